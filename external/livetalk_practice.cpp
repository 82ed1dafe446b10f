// The LiveTalk correction practice: recognised texts of a problem file are
// played into the LiveTalk path while the speech program reads the spoken ones.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "external/dll_main.h"
#include "external/softalk.h"
#include "main_window/feature_controls.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/strings.h"

namespace {

constexpr const char8_t* kHeader = u8"＜LiveTalk訂正練習＞";
constexpr const char8_t* kFileName = u8"LiveTalk訂正練習.txt";
constexpr const char8_t* kFilter = u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";
constexpr const char8_t* kNothingLoaded = u8"読み込み無し";
constexpr const char8_t* kLoadFirst = u8"LiveTalk訂正練習用の問題を読み込んでください。";
constexpr int kFirstFeedMs = 1000;

// A speed text as a slider position: a decimal number cut to its integer
// part; nothing for a text that is no number.
std::optional<int> SliderPosition(const std::string& speed) {
  double value = 0;
  const char* end = speed.data() + speed.size();
  const auto [stop, error] = std::from_chars(speed.data(), end, value);
  if (speed.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return static_cast<int>(std::trunc(std::clamp(value, -1e9, 1e9)));
}

// The slider follows its speed box; the box follows the slider only when the
// slider moved away from what the box says, so that a fraction or a speed
// past the slider's range stays as typed.
void MoveSlider(forms::TrackBar& slider, const forms::Edit& speed) {
  if (const std::optional<int> position = SliderPosition(speed.Text())) slider.SetPosition(*position);
}

void FollowSlider(forms::Edit& speed, const forms::TrackBar& slider) {
  const std::optional<int> typed = SliderPosition(speed.Text());
  if (typed && std::clamp(*typed, slider.Min(), slider.Max()) == slider.Position()) return;
  speed.SetText(std::to_string(slider.Position()));
}

// The first two of at most ten comma-separated fields, each cut on a whole
// character; a missing second field is empty.
std::pair<std::string, std::string> PracticePair(std::string_view line) {
  std::vector<std::string> fields = text::SplitFields(line, ',', TF_DLL_main::kMaxPracticeFields);
  fields.resize(std::max<size_t>(fields.size(), 2));
  const auto bounded = [](const std::string& field) {
    return std::string(text::CutBytes(field, TF_DLL_main::kMaxPracticeFieldBytes));
  };
  return {bounded(fields[0]), bounded(fields[1])};
}

void ShowTemplatePreroll() { TemplatePreroll().Window->Show(); }

}  // namespace

bool TF_DLL_main::LiveTalkPracticeLoaded() const { return Label50->Caption() != sj(kNothingLoaded); }

void TF_DLL_main::Button38Click(forms::Component*) {
  OpenDialog1->DefaultExt = "txt";
  OpenDialog1->FileName = sj(kFileName);
  OpenDialog1->Filter = sj(kFilter);
  if (!OpenDialog1->Execute()) return;
  LoadLiveTalkPractice(OpenDialog1->FileName);
}

// A refused file leaves the problem loaded before, its text and its name, whole.
void TF_DLL_main::LoadLiveTalkPractice(const std::string& fileName) {
  text::Strings file;
  if (RefusedBySize(fileName, kMaxPracticeFileBytes)) return;
  // Past the pairs a file may give, one line more tells that it went on; a
  // file cut short of those lines went past its bytes.
  constexpr int kLinesRead = kMaxPracticePairs + 3;
  const std::optional<CappedLoad> load = LoadCappedLines(file, fileName, kMaxPracticeFileBytes, kLinesRead).Load;
  if (!load || (load->LeftOut && load->KeptLines < kLinesRead)) {
    talk2e->PostMessageLog(sj(u8"LiveTalk訂正練習の問題を読み込めませんでした。") + fileName);
    return;
  }
  if (file.Count() == 0 || (file[0] != sj(kHeader) && file[0] != sj(kHeader) + ",")) {
    forms::ShowMessage(sj(u8"開いたファイルがLiveTalk訂正練習とは形式が違います。"));
    return;
  }
  Memo5->Lines().Assign(file);
  Label50->SetCaption(BareName(fileName));
  const std::vector<std::string>& lines = Memo5->Lines().Lines();
  if (lines.size() > size_t{kMaxPracticePairs} + 2)
    talk2e->PostMessageLog(sj(u8"LiveTalk訂正練習の問題は") + std::to_string(kMaxPracticePairs) +
                           sj(u8"行までを読み込みました。"));
  std::vector<std::string> recognised, spoken;
  for (size_t i = 1; i < lines.size() && i < size_t{kMaxPracticePairs} + 2; ++i) {
    auto [first, second] = PracticePair(lines[i]);
    if (i == 1) {
      Edit15->SetText(first);
      Edit16->SetText(second);
      continue;
    }
    recognised.push_back(std::move(first));
    spoken.push_back(std::move(second));
  }
  ManuscriptPreroll().RichEdit7->Lines().Assign(std::move(recognised));
  ManuscriptPreroll().RichEdit10->Lines().Assign(std::move(spoken));
  OnRebuildRollA();
  OnRebuildRollB();
  ManuscriptPreroll().Edit1->SetText(Edit15->Text());
  ManuscriptPreroll().CheckBox8->SetChecked(true);
  if (SofTalkPresent()) StartSofTalk(Edit16->Text(), std::nullopt);
  ManuscriptPreroll().CheckBox7->SetChecked(true);
  *ManuscriptPreroll().SpokenChars = 0;
  ShowTemplatePreroll();
}

void TF_DLL_main::Button39Click(forms::Component*) {
  if (!LiveTalkPracticeLoaded()) return forms::ShowMessage(sj(kLoadFirst));
  const ManuscriptPrerollControls& manuscript = ManuscriptPreroll();
  if (talk2e->ManuscriptLines[ManuscriptPrerollControls::kRollA] >= manuscript.RichEdit7->Lines().Count())
    return forms::ShowMessage(sj(u8"最後まで流しました。巻き戻ししてください。"));
  if (!manuscript.CheckBox8->Checked() || !manuscript.CheckBox7->Checked())
    return forms::ShowMessage(sj(u8"原稿前ロールのチェックが入っていません。"));
  manuscript.Edit_9g_2->SetText("0");
  manuscript.Timer1->SetInterval(0);
  manuscript.Timer1->SetInterval(kFirstFeedMs);
  if (talk2e->CheckBox77->Checked()) {
    TemplatePreroll().Window->Show();
    TemplatePreroll().Window->SetWindowState(forms::WindowState::Normal);
  } else if (TemplatePreroll().Window->Visible()) {
    TemplatePreroll().Window->BringToFront();
  }
  StartSofTalk(Edit16->Text(), std::nullopt);
  Label60->SetCaption(sj(u8"○動作中"));
  ShowSpeedSliders(false);
  ShowTemplatePreroll();
}

void TF_DLL_main::Button40Click(forms::Component*) {
  ManuscriptPreroll().Timer1->SetInterval(0);
  talk2e->CheckBox53->SetChecked(false);
  ManuscriptPreroll().Edit_9g_2->SetText("0");
  Label60->SetCaption(sj(u8"●停止中"));
  ShowSpeedSliders(true);
  ShowTemplatePreroll();
}

// A running play goes on from the first lines.
void TF_DLL_main::Button41Click(forms::Component*) {
  if (!LiveTalkPracticeLoaded()) return forms::ShowMessage(sj(kLoadFirst));
  talk2e->ManuscriptLines[ManuscriptPrerollControls::kRollA] = 1;
  OnRefreshRolls();
  talk2e->ManuscriptLines[ManuscriptPrerollControls::kRollB] = 1;
  OnRefreshRolls();
  Label60->SetCaption(sj(u8"●巻戻し"));
  ShowTemplatePreroll();
}

void TF_DLL_main::Button42Click(forms::Component*) {
  SaveDialog1->DefaultExt = "txt";
  SaveDialog1->FileName = talk2e->DatedFileName(sj(kFileName));
  SaveDialog1->Filter = sj(kFilter);
  if (SaveDialog1->Execute()) SaveLiveTalkPractice(SaveDialog1->FileName);
  ShowTemplatePreroll();
}

// The problem with the speeds is written first: a file that could not be
// written leaves the problem and the name of the one loaded as they were.
void TF_DLL_main::SaveLiveTalkPractice(const std::string& fileName) {
  text::Strings lines;
  lines.Assign(Memo5->Lines());
  // Without a problem the file gets the header before its speeds.
  if (lines.Count() == 0) lines.Add(sj(kHeader));
  const std::string speeds = Edit15->Text() + "," + Edit16->Text();
  if (lines.Count() == 1)
    lines.Add(speeds);
  else
    lines.Put(1, speeds);
  if (!lines.SaveToFile(fileName)) {
    talk2e->PostMessageLog(sj(u8"LiveTalk訂正練習の問題を保存できませんでした。") + fileName);
    return;
  }
  Memo5->Lines().Assign(std::move(lines));
  Label50->SetCaption(BareName(fileName));
}

void TF_DLL_main::Button43Click(forms::Component*) {
  talk2e->PostMessageLog(sj(u8"「LiveTalk練習機能のために推奨機能のチェックをいれました。"));
  for (const char8_t* line :
       {u8"メインウィンドウの「空行のみ改行」「。」で自動改行」「全角「、」も」「テンプレート前ロールでも流す」チェックをいれました。",
        u8"テンプレート前ロールの「Enterで流す」「、」で改行する」「Tabで行内を移動」チェックをいれました。",
        u8"テンプレート前ロールの「順方向・キーワド飛び」「逆方向・文字種類ごと」チェックをいれました。",
        u8"テンプレート前ロールの「自動訂正する対象」枠の「LiveTalk」、「確認」ページの「ロール2自動訂正に登録」チェックをいれました。",
        u8"LiveTalkページの「指定桁数で行を分割」チェックをいれました。"})
    AddBareLogLine(sj(line));
  const TemplatePrerollControls& preroll = TemplatePreroll();
  const std::pair<forms::CheckBox*, bool> boxes[] = {
      {talk2e->CheckBox8, true},  {talk2e->CheckBox64, true},  {talk2e->CheckBox110, true}, {talk2e->CheckBox121, true},
      {preroll.CheckBox50, true}, {preroll.CheckBox33, false}, {preroll.CheckBox51, true},  {preroll.CheckBox53, true},
      {preroll.CheckBox54, true}, {preroll.CheckBox61, true},  {preroll.CheckBox56, true},  {preroll.CheckBox59, true},
      {CheckBox16, true},         {CheckBox19, true},          {CheckBox20, true},          {CheckBox21, true}};
  for (const auto& [box, ticked] : boxes) box->SetChecked(ticked);
  ShowTemplatePreroll();
}

void TF_DLL_main::Edit15Change(forms::Component*) {
  ManuscriptPreroll().Edit1->SetText(Edit15->Text());
  MoveSlider(*TrackBar1, *Edit15);
}

void TF_DLL_main::TrackBar1Change(forms::Component*) { FollowSlider(*Edit15, *TrackBar1); }
void TF_DLL_main::Edit16Change(forms::Component*) { MoveSlider(*TrackBar2, *Edit16); }
void TF_DLL_main::TrackBar2Change(forms::Component*) { FollowSlider(*Edit16, *TrackBar2); }

void TF_DLL_main::ShowSpeedSliders(bool shown) {
  for (forms::Control* control : {static_cast<forms::Control*>(TrackBar1), static_cast<forms::Control*>(TrackBar2),
                                  static_cast<forms::Control*>(Label53), static_cast<forms::Control*>(Label54),
                                  static_cast<forms::Control*>(Label55), static_cast<forms::Control*>(Label56),
                                  static_cast<forms::Control*>(Label57), static_cast<forms::Control*>(Label58)})
    control->SetVisible(shown);
  Label59->SetVisible(!shown);
}
