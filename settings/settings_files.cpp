// The settings files of page "保存": saving the settings text under a chosen
// name ("保存") and as the start-up file ("起動時設定にする").
#include <string>
#include <string_view>

#include "base/saved_file_label.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/text/cp932.h"
#include "settings/lowered_flag.h"

namespace {

// The file name without its folder, found on whole characters: the trail byte
// of "表" is a backslash.
std::string SettingsFileTitle(std::string_view path) {
  size_t nameStart = 0;
  for (size_t at = 0; at < path.size(); at += text::CharLength(path, at))
    if (path[at] == '\\' || path[at] == '/') nameStart = at + 1;
  return std::string(path.substr(nameStart));
}

}  // namespace

bool Ttalk2e::RefuseSaveWhileZoomed() {
  if (!CheckBox124->Checked()) return false;
  forms::ShowMessage(sj(u8"「行桁固定で拡大表示(枠なし画面)」チェックが入っている時は保存できません。"));
  return true;
}

void Ttalk2e::Button21Click(forms::Component*) {
  if (RefuseSaveWhileZoomed()) return;
  const bool displayOnly = DisplayOnlyEdition();
  SaveDialog1->DefaultExt = displayOnly ? "dpk" : "dp9";
  SaveDialog1->FileName = displayOnly ? sj(u8"表示全般設定.dpk") : sj(u8"表示全般設定.dp9");
  SaveDialog1->Filter = displayOnly ? sj(u8"表示全体設定(*.dpk)|*.dpk|全てのファイル(*.*)|*.*")
                                    : sj(u8"表示全体設定(*.dp9)|*.dp9|全てのファイル(*.*)|*.*");
  if (!SaveDialog1->Execute()) return;
  Memo5->Lines().Clear();
  WriteSettingsLines();
  AppendSavedFileLines();
  const std::string& file = SaveDialog1->FileName;
  SaveThenName(*Label67, SettingsFileTitle(file), [&] { return SaveTextFile(Memo5->Lines(), file); });
}

void Ttalk2e::Button20Click(forms::Component*) {
  OpenDialog1->DefaultExt = "dp9";
  OpenDialog1->FileName = sj(u8"表示全般設定.dp9");
  OpenDialog1->Filter = sj(u8"表示全体設定(*.dp9)|*.dp9|全てのファイル(*.*)|*.*");
  Memo5->Lines().Clear();
  if (!OpenDialog1->Execute()) return;
  // Lowered, the option handlers the reader runs post no notices.
  const settings::LoweredFlag quiet(StartupComplete);
  const std::string title = SettingsFileTitle(OpenDialog1->FileName);
  Label67->SetCaption(title);
  UntickSearchAddressRows();
  ApplySettingsFile(OpenDialog1->FileName, title);
  if (!CheckBox124->Checked()) {
    RichEdit2->SetWidth(Panel6->Width());
    RichEdit2->SetHeight(Panel6->Height());
  }
  RenderDisplay();
  RenderSecondDisplay();
}

// The rows of the internet window's search-address list, which a loaded
// file's keys tick afresh.
void Ttalk2e::UntickSearchAddressRows() {
  forms::Component* ipList = Owner()->FindComponent("Fip_list");
  if (!ipList) return;
  for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox8", "CheckBox9", "CheckBox10",
                           "CheckBox11"})
    if (auto* box = dynamic_cast<forms::CheckBox*>(ipList->FindComponent(name))) box->SetChecked(false);
}

void Ttalk2e::Button66Click(forms::Component*) {
  if (RefuseSaveWhileZoomed()) return;
  const std::string& fileName = DisplayOnlyEdition() ? sj(u8"自動読込表示設定.dpk") : sj(u8"自動読込表示設定.dp9");
  SaveThenName(*Label67, fileName, [&] { return SaveStartupSettingsFile(ProgramFolder + fileName); });
}
