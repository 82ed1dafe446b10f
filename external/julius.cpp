// The Julius page: the recognition kits and their audio tool, the bridge that
// hands Julius results to the palette receiver, and the browser that opens
// the outside programs' pages.
#include <string>

#include "external/dll_main.h"
#include "external/outside_programs.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace {

constexpr const char* kJuliusBridge = "Julius2Hanaso.exe";

std::string MissingKitMessage(const JuliusKit& kit, bool audioTool) {
  const std::string folder = kit.Folder;
  const std::string head = audioTool ? sj(u8"adintool-gui.exeが「") + folder + sj(u8"」フォルダー内に見つかりません。")
                                     : sj(u8"Julius本体が見つかりません。");
  return head + sj(u8"\n\n「") + sj(kit.Title) + sj(u8"」のHPを開くので\n 「") + folder +
         sj(u8".zip」をダウンロードして\nzipファイル内の「") + folder + sj(u8"」フォルダーを") +
         // The lecture kit's messages have two blanks before this line break.
         (&kit == &kLectureSpeechKit ? "  " : "") + sj(u8"\nHanasoのフォルダーに、そのままコピーしてください。");
}

}  // namespace

void TF_DLL_main::OpenUrlInBrowser(const std::string& url) {
  if (!sys::StartProgram(BrowserProgram, {text::ToUtf8(url)}))
    talk2e->PostMessageLog(BrowserProgram + sj(u8"でページを開けませんでした。") + url);
}

void TF_DLL_main::Button14Click(forms::Component*) {
  if (!text::FileExists(talk2e->ProgramFolder + kJuliusBridge)) {
    forms::ShowMessage(
        sj(u8"「Julius2Hanaso.exe」　が見つかりません。\n\nHanasoのフォルダーの中に「Julius2Hanaso.exe」をコピーしてください。"
           u8"\n\n「Julius2Hanaso.exe」は、Hanasoに同梱されています。"));
    return;
  }
  // Choosing another entry changes the channel through the box's own
  // handler; on "1ch" already the change runs all the same.
  if (talk2e->ComboBox2->ItemIndex() != 0)
    talk2e->ComboBox2->SetItemIndex(0);
  else if (OnChangeChannel)
    OnChangeChannel();
  JuliusBridgeStarted = true;
  talk2e->ComboBox2->SetEnabled(false);
  StartFromProgramFolder(kJuliusBridge);
}

void TF_DLL_main::Button15Click(forms::Component*) { StartJuliusKitProgram(false); }
void TF_DLL_main::Button16Click(forms::Component*) { StartJuliusKitProgram(true); }

// The kit's recogniser or its audio tool, started through the kit's script.
void TF_DLL_main::StartJuliusKitProgram(bool audioTool) {
  const JuliusKit* kit = RadioButton4_julius->Checked()   ? &kSpontaneousSpeechKit
                         : RadioButton5_julius->Checked() ? &kLectureSpeechKit
                                                          : nullptr;
  if (!kit) return;
  const std::string folder = kit->Folder;
  const std::string program = folder + (audioTool ? "/adintool-gui.exe" : "/julius.exe");
  const std::string script = "Julius_" + folder + (audioTool ? "_adintool-gui.bat" : "_run.bat");
  if (CheckBox7->Checked() && !text::FileExists(talk2e->ProgramFolder + program)) {
    forms::ShowMessage(MissingKitMessage(*kit, audioTool));
    OpenUrlInBrowser(kit->DownloadPage);
    return;
  }
  if (!text::FileExists(talk2e->ProgramFolder + script)) {
    forms::ShowMessage(MissingScriptMessage(script));
    return;
  }
  StartFromProgramFolder(script);
}

// Julius results reach the palettes of other PCs only uncoloured in roll 1.
void TF_DLL_main::CheckBox5Click(forms::Component*) {
  if (CheckBox5->Checked())
    UntickRoll1CorrectionColours(u8"Julius", u8"他のHanasoの確認修正パレットへも送信(自分のパレットにも入れる)");
}
