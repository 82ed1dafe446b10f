// The "Julius" tab: roll 3 as the recogniser's word/reading list, and the
// start of a recognition kit's dictionary tool through the batch file that
// comes with the program.
#include <string>
#include <utility>

#include "external/dll_main.h"
#include "external/outside_programs.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "preroll/temp_mae_9i.h"

namespace {

constexpr const char8_t* kNothingLoaded = u8"読み込み無し";
constexpr const char8_t* kStartupWordList = u8"Julius「単語・読み」リスト.txt";
// A word list is a dictionary's additions: some thousands of words.
constexpr PickedFileLimits kWordListLimits{4u << 20, 50000};

constexpr const char8_t* kWordListQuestion =
    u8"「ロール1」で範囲選択してF6キーを押すと選択した単語を「ロール3」に追記します。\n"
    u8"単語に読みを追記して、保存し、「辞書登録ツール」で読み込んで辞書登録します。\n\n"
    u8"このチェックを「起動時保存」すると、次の起動時に自動的に「Julius「単語・読み」リスト.txt」をロール3に読み込みます。\n"
    u8"「前ロールの読込」枠の「３」ホダンで「訂正前ロール」を読み込むか、ロール３を消去してください。\n\n"
    u8"ロール３を消去しますか？";

constexpr const char8_t* kSpontaneousToolMissing =
    u8"dictool.exeが「ssr-kit-v4.4.2.1a」フォルダー内に見つかりません。\n\n"
    u8"「話し言葉音声認識キット」のHPを開くので\n 「ssr-kit-v4.4.2.1a.zip」をダウンロードして\n"
    u8"zipファイル内の「ssr-kit-v4.4.2.1a」フォルダーを  \nHanasoのフォルダーに、そのままコピーしてください。";

// A recognition kit as the registration uses it: the kit whose folder is
// tested for its dictionary tool, the batch file started.
struct RecognitionKit {
  const JuliusKit* Kit;
  const char* BatchFile;
  const char8_t* ToolMissing;
  const char8_t* Preface;  // said before ToolMissing, or nullptr
};

constexpr RecognitionKit kSpontaneousKit{&kSpontaneousSpeechKit, "Julius_ssr-kit-v4.4.2.1a_dictool.bat",
                                         kSpontaneousToolMissing, nullptr};
constexpr RecognitionKit kLectureKit{
    &kLectureSpeechKit, "Julius_lsr-kit-v4.4.2.1a_dictool.bat",
    u8"dictool.exeが「lsr-kit-v4.4.2.1a」フォルダー内に見つかりません。\n\n"
    u8"「講演音声認識キット」のHPを開くので\n 「lsr-kit-v4.4.2.1a.zip」をダウンロードして\n"
    u8"zipファイル内の「lsr-kit-v4.4.2.1a」フォルダーを  \nHanasoのフォルダーに、そのままコピーしてください。",
    nullptr};
// The manual registration uses the spontaneous-speech kit's tool.
constexpr RecognitionKit kManualRegistration{
    &kSpontaneousSpeechKit, "Julius_ssr-kit-v4.4.2.1a_dictool_manu.bat", kSpontaneousToolMissing,
    u8"マニュアル指定の辞書登録は「話し言葉音声認識キット」のdictool.exeを使います。\n\n"};

const RecognitionKit* ChosenKit(const TFtemp_mae_9i& form) {
  if (form.RadioButton15->Checked()) return &kSpontaneousKit;
  if (form.RadioButton16->Checked()) return &kLectureKit;
  if (form.RadioButton17->Checked()) return &kManualRegistration;
  return nullptr;
}

std::string ToolMissingMessage(const RecognitionKit& kit) {
  return (kit.Preface ? sj(kit.Preface) : std::string()) + sj(kit.ToolMissing);
}

// The mode of roll 1 or 3 that keeps the word list from being ticked, with what
// the operator is told; nullptr when none is on.
const char8_t* WordListRefusal(const TFtemp_mae_9i& form) {
  const std::pair<const forms::CheckBox*, const char8_t*> conflicts[] = {
      {form.CheckBox30, u8"「ﾛｰﾙ1確認修正」チェックを外してください。"},
      {form.CheckBox25, u8"「ロール3に表示を残す(F6訂正送信)」チェックを外してください。"},
      {form.CheckBox40, u8"「F4キーで読み原稿訂正送信」チェックを外してください。"},
  };
  for (const auto& [box, refusal] : conflicts)
    if (box->Checked()) return refusal;
  return nullptr;
}

}  // namespace

void TFtemp_mae_9i::CheckBox48Click(forms::Component*) {
  if (!CheckBox48->Checked()) return Label29->SetCaption(sj(kNothingLoaded));
  if (const char8_t* refusal = WordListRefusal(*this)) {
    talk2e->ShowOptionMessage(sj(refusal));
    CheckBox48->SetChecked(false);
    return;
  }
  if (!RadioButton3->Checked() && !RadioButton5->Checked()) RadioButton5->SetChecked(true);
  // A partner's block keeps the roll, as every mode of this window does.
  if (SettingFromAfar()) return;
  // Settings being applied: the list file of its key fills the empty roll.
  if (!talk2e->StartupComplete) return RichEdit3->SetText("");
  if (forms::MessageDlg(sj(kWordListQuestion), forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo) !=
      forms::mrYes)
    return;
  RichEdit3->SetText("");
  Label29->SetCaption(sj(kNothingLoaded));
}

void TFtemp_mae_9i::LoadStartupWordList(bool on) {
  const std::string name = sj(kStartupWordList);
  const std::string path = talk2e->ProgramFolder + name;
  if (!on || !text::FileExists(path)) return;
  ReadListFileIntoRoll(*RichEdit3, path, kWordListLimits, [this, name] {
    Label29->SetCaption(name);
    WordListFileName = name;
  });
}

// The batch file starts in the program folder, where it was found, and the
// program goes on without waiting for it.
void TFtemp_mae_9i::Button25Click(forms::Component*) {
  const RecognitionKit* kit = ChosenKit(*this);
  if (!kit) return forms::ShowMessage(sj(u8"下のラジオボタンを入れてください。"));
  const std::string& folder = talk2e->ProgramFolder;
  if (F_DLL_main->CheckBox7->Checked() && !text::FileExists(folder + kit->Kit->Folder + "/dictool.exe")) {
    forms::ShowMessage(ToolMissingMessage(*kit));
    F_DLL_main->OpenUrlInBrowser(kit->Kit->DownloadPage);
    return;
  }
  const std::string batchFile = kit->BatchFile;
  if (!text::FileExists(folder + batchFile)) return forms::ShowMessage(MissingScriptMessage(batchFile));
  StartFromProgramFolder(batchFile);
}

void TFtemp_mae_9i::RadioButton15Click(forms::Component*) { RadioButton15->SetTabStop(false); }
void TFtemp_mae_9i::RadioButton16Click(forms::Component*) { RadioButton16->SetTabStop(false); }
void TFtemp_mae_9i::RadioButton17Click(forms::Component*) { RadioButton17->SetTabStop(false); }
