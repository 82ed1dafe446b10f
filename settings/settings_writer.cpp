// Writing the settings text from the windows.
#include <string>

#include "base/settings_text.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

std::string KeyLine(int key, const std::string& value, const std::string& comment) {
  std::string digits = std::to_string(key);
  return std::string(5 - std::min<size_t>(5, digits.size()), '0') + digits + ":" + value + ":" + comment;
}

// Values never contain a colon: the reader splits at every one.
std::string WithoutColons(std::string value) {
  for (char& c : value)
    if (c == ':') c = ';';
  return value;
}

}  // namespace

void Ttalk2e::WriteSettingsLines() {
  text::Strings& lines = Memo5->Lines();
  lines.Add(SettingsHeader());
  lines.Add(KeyLine(831, std::to_string(F_msg_box->Width()), sj(u8"メッセージＷのウィンドの幅")));
  lines.Add(KeyLine(832, std::to_string(F_msg_box->Top()), sj(u8"メッセージＷのウィンドの縦位置")));
  lines.Add(KeyLine(833, std::to_string(F_msg_box->Left()), sj(u8"訂メッセージＷのウィンドの横位置")));
  lines.Add(KeyLine(834, WithoutColons(Caption()), sj(u8"メインウィンドのきゃプション")));
}

void Ttalk2e::SaveDisplayOnlyStartupFile() {
  text::Strings& lines = Memo5->Lines();
  lines.Clear();
  WriteSettingsLines();
  if (ComboBox2->ItemIndex() != 0 || TeamNumber != 1) {
    lines.Add("801:" + std::to_string(ComboBox2->ItemIndex()) + ":" + sj(u8"チャンネル"));
    lines.Add("802:" + std::to_string(TeamNumber) + ":" + sj(u8"班"));
  }
  lines.Add("166:" + Edit30->Text() + ":" + sj(u8"自分のパソコンのホスト名（最後に書く）"));
  const std::string fileName = ProgramFolder + sj(u8"自動読込表示設定.dpk");
  SaveTextFile(lines, fileName);
}
