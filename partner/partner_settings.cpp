// The settings file: the window's size and place and a few options, kept as
// a numbered settings text in ".dp6" files.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "base/notice_text.h"
#include "base/saved_file_label.h"
#include "base/settings_text.h"
#include "partner/partner.h"
#include "platform/text/byte_order_mark.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace {

constexpr const char8_t* kSettingsHeader = u8"1000:＜番号付き表示設定ファイル４＞";
constexpr const char8_t* kDialogFileName = u8"表示全般Partner設定.dp6";
constexpr const char8_t* kDialogFilter = u8"表示全体Partner設定(*.dp6)|*.dp6|全てのファイル(*.*)|*.*";
constexpr const char8_t* kDefaultSizeFactor = u8"1.5";
// The reader of the settings holds fields of this many bytes.
constexpr size_t kMaxValueBytes = 299;
constexpr int kLeastWidth = 200, kLeastHeight = 150;
// A file of bad lines gives one message, not one per line.
constexpr int kSkippedLinesNamed = 3;

constexpr const char8_t* kKeyFault = u8"行目は番号が読めないので読み飛ばしました。";
constexpr const char8_t* kValueFault = u8"行目は値が読めないので読み飛ばしました。";

std::string OnOff(bool on) { return on ? "on" : "off"; }

// The factor as a single-precision number; nothing for a text that is not a
// number or is beyond what one holds.
std::optional<float> SizeFactorOf(const std::string& text) {
  const std::optional<double> factor = text::ParseDecimal(text);
  if (!factor || *factor > FLT_MAX || *factor < -FLT_MAX) return std::nullopt;
  return static_cast<float>(*factor);
}

// The size times the factor, truncated toward zero, within an int.
int ScaledSize(int size, float factor) {
  const float scaled = static_cast<float>(size) * factor;
  return static_cast<int>(std::clamp(static_cast<double>(scaled), double{INT_MIN}, double{INT_MAX}));
}

class SkippedLines {
public:
  void Note(size_t lineNumber, const char8_t* fault) {
    if (++count_ <= kSkippedLinesNamed) named_.push_back(sj(u8"表示設定ファイルの") + std::to_string(lineNumber) + sj(fault));
  }
  void Report() const {
    if (count_ == 0) return;
    std::string notice;
    for (const std::string& line : named_) notice += (notice.empty() ? "" : "\n") + line;
    if (count_ > kSkippedLinesNamed)
      notice += sj(u8"\nほかに") + std::to_string(count_ - kSkippedLinesNamed) + sj(u8"行を読み飛ばしました。");
    forms::ShowMessage(notice);
  }

private:
  int count_ = 0;
  std::vector<std::string> named_;
};

}  // namespace

const std::string& TFpartner::StartSettingsFileName() { return sj(u8"自動読込表示Partner設定.dp6"); }

void TFpartner::BuildPartnerSettings() {
  text::Strings& lines = Memo5_settei->Lines();
  lines.BeginUpdate();
  lines.Add(sj(kSettingsHeader));
  const float factor = SavedSizeFactor();
  lines.Add("00000:" + std::to_string(ScaledSize(Height(), factor)) + sj(u8":ウィンドウの高さ"));
  lines.Add("00001:" + std::to_string(ScaledSize(Width(), factor)) + sj(u8":メインウィンドの幅"));
  lines.Add("00002:" + std::to_string(Top()) + sj(u8":メインウィンドの縦位置"));
  lines.Add("00003:" + std::to_string(Left()) + sj(u8":メイウィンドの横位置"));
  // The two comments of key 00004 differ, as files of earlier versions have them.
  lines.Add(CheckBox14->Checked() ? sj(u8"00004:on:Softalk速度自動調整存をするか？")
                                  : sj(u8"00004:off:Softalk速度自動調整をするか？"));
  lines.Add("00005:" + OnOff(CheckBox16->Checked()) + sj(u8":Hanasoより前面に表示をするか？"));
  lines.Add("00006:" + OnOff(CheckBox17->Checked()) + sj(u8":ディスプレイの拡大率のチェック"));
  lines.Add("00007:" + Edit6->Text() + sj(u8":ディスプレイの拡大率の値"));
  lines.Add(RadioButton38->Checked() ? sj(u8"00008:new:Softalkバージョン新バージョン") : sj(u8"00008:old:Softalk古いバージョン"));
  lines.Add("00009:" + OnOff(CheckBox23->Checked()) + sj(u8":「AB切替時間を長く」チェック"));
  lines.EndUpdate();
}

float TFpartner::SavedSizeFactor() {
  if (!CheckBox17->Checked()) return 1;
  if (const std::optional<float> factor = SizeFactorOf(Edit6->Text())) return *factor;
  CheckBox17->SetChecked(false);
  Edit6->SetText(sj(kDefaultSizeFactor));
  return 1;
}

// Every line is applied through the controls, so that their handlers run as
// for a user's change; a line that does not convert is skipped and named,
// and the rest still applies.
void TFpartner::ApplyPartnerSettings() {
  // A copy: a box's handler may show a message, and a message box runs the loop.
  const std::vector<std::string> lines = Memo5_settei->Lines().Lines();
  if (lines.empty() || lines[0] != sj(kSettingsHeader)) {
    forms::ShowMessage(sj(u8"表示設定ファイルのバージョンが違います"));
    return;
  }
  SkippedLines skipped;
  {
    // Set while the lines apply, also when a handler throws out of them.
    struct Applying {
      bool& flag;
      explicit Applying(bool& applying) : flag(applying) { flag = true; }
      ~Applying() { flag = false; }
    } applying(ApplyingSettings);
    FactorNoticeShown = false;
    for (size_t i = 1; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      if (const char8_t* fault = ApplyPartnerSettingsLine(lines[i])) skipped.Note(i + 1, fault);
    }
  }
  KeepWindowOnDesktop();
  skipped.Report();
}

const char8_t* TFpartner::ApplyPartnerSettingsLine(const std::string& line) {
  const std::optional<SettingsLine> read = ParseSettingsLine(line);
  if (!read) return kKeyFault;
  const std::string& value = read->value;
  if (value.size() > kMaxValueBytes) return kValueFault;
  switch (read->key) {
    case 0: case 1: case 2: case 3: return ApplyWindowValue(read->key, value) ? nullptr : kValueFault;
    case 4: CheckBox14->SetChecked(value == "on"); break;
    case 5: CheckBox16->SetChecked(value == "on"); break;
    case 6: CheckBox17->SetChecked(value == "on"); break;
    case 7: Edit6->SetText(value); break;
    case 8: (value == "old" ? RadioButton39 : RadioButton38)->SetChecked(true); break;
    case 9: CheckBox23->SetChecked(value == "on"); break;
    default: break;  // keys of later versions
  }
  return nullptr;
}

bool TFpartner::ApplyWindowValue(int key, const std::string& value) {
  const std::optional<int> number = text::ParseInt(value);
  if (!number) return false;
  switch (key) {
    case 0: SetHeight(*number); break;
    case 1: SetWidth(*number); break;
    case 2: SetTop(*number); break;
    default: SetLeft(*number); break;
  }
  return true;
}

// A file from a larger desktop, or one edited by hand, must not leave the
// window where nobody can reach it: at least its least size lies on the
// desktop (every screen, a second one too), its top edge (the title bar)
// included. A window placed partly off the desktop on purpose stays where it is.
void TFpartner::KeepWindowOnDesktop() {
  const gfx::Rect desktop = forms::Screen().DesktopArea();
  const int width = std::clamp(Width(), kLeastWidth, std::max(kLeastWidth, desktop.Width()));
  const int height = std::clamp(Height(), kLeastHeight, std::max(kLeastHeight, desktop.Height()));
  const int left =
      std::clamp(Left(), desktop.Left + kLeastWidth - width, std::max(desktop.Left, desktop.Right - kLeastWidth));
  const int top = std::clamp(Top(), desktop.Top, std::max(desktop.Top, desktop.Bottom - kLeastHeight));
  SetBounds(left, top, width, height);
}

bool TFpartner::ReadSettingsFile(const std::string& path) {
  std::string bytes;
  const text::FileRead read = text::ReadFileWithin(path, kMaxSettingsFileBytes, bytes);
  if (!read) {
    forms::ShowMessage(FileNotReadNotice(path, read, sj(u8"「") + BareName(path) + sj(u8"」ファイルを読み込めませんでした。")));
    return false;
  }
  std::string settings = text::Cp932OfMarkedText(bytes);
  const CappedLoad load = KeepFirstLines(settings, kMaxSettingsFileLines);
  if (load.LeftOut) forms::ShowMessage(LinesLeftOutNotice(BareName(path), load));
  Memo5_settei->Lines().SetText(settings);
  return true;
}

bool TFpartner::WriteSettingsFile(const std::string& path) {
  Memo5_settei->Lines().Clear();
  BuildPartnerSettings();
  if (Memo5_settei->Lines().SaveToFile(path)) return true;
  forms::App()->ShowException(SaveFailedNotice(sj(u8"ファイル ") + path + sj(u8" を作成できません。")));
  return false;
}

void TFpartner::Button26Click(forms::Component*) {
  if (!forms::OfferFile(*SaveDialog1, "dp6", PartnerFolder + sj(kDialogFileName), sj(kDialogFilter))) return;
  const std::string path = SaveDialog1->FileName;
  SaveThenName(*Label18, BareName(path), [&] { return WriteSettingsFile(path); });
}

void TFpartner::Button27Click(forms::Component*) {
  Memo5_settei->Lines().Clear();
  if (!forms::OfferFile(*OpenDialog1, "dp6", PartnerFolder + sj(kDialogFileName), sj(kDialogFilter))) return;
  const std::string path = OpenDialog1->FileName;
  if (!ReadSettingsFile(path)) return;
  Label18->SetCaption(BareName(path));
  ApplyPartnerSettings();
}

void TFpartner::Button28Click(forms::Component*) {
  const std::string& name = StartSettingsFileName();
  SaveThenName(*Label18, name, [&] { return WriteSettingsFile(PartnerFolder + name); });
}

void TFpartner::Button29Click(forms::Component*) {
  Label18->SetCaption(sj(u8"初期値に戻した"));
  SetBounds(18, 332, 1881, 753);
  CheckBox14->SetChecked(true);
  RadioButton38->SetChecked(true);
  CheckBox16->SetChecked(false);
  CheckBox17->SetChecked(false);
  Edit6->SetText(sj(kDefaultSizeFactor));
  CheckBox23->SetChecked(true);
}

void TFpartner::CheckBox16Click(forms::Component*) {
  SetFormStyle(CheckBox16->Checked() ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal);
}

// The check runs on every click; a ticked box with a factor that is not a
// number is unticked, and that click shows the message, once.
void TFpartner::CheckBox17Click(forms::Component*) {
  if (SizeFactorOf(Edit6->Text())) return;
  if (CheckBox17->Checked()) {
    CheckBox17->SetChecked(false);
    return;
  }
  if (ApplyingSettings && std::exchange(FactorNoticeShown, true)) return;
  forms::ShowMessage(sj(u8"補正係数が数値ではない。"));
}

// A new factor takes effect only once the box is ticked again, which checks it.
void TFpartner::Edit6Change(forms::Component*) { CheckBox17->SetChecked(false); }
