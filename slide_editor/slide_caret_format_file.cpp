// The caret format file ".sh1": every format of the format tab as setting
// lines, those of the slide defaults file and the editor's own: the
// easy-setting choices, the format symbols and the continuation direction.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/file_names.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_setting_lines.h"

namespace {

struct EasyChoice {
  forms::RadioButton* TF_slide_editer::*Button;
  const char8_t* Comment;  // of its setting line, which stores the choice's place from 1
};

struct EasySettingGroup {
  int Number;
  std::span<const EasyChoice> Choices;
};

constexpr EasyChoice kResolutionChoices[] = {
    {&TF_slide_editer::RadioButton68, u8",[簡単設定]表示機の解像度640"},
    {&TF_slide_editer::RadioButton69, u8",[簡単設定]表示機の解像度800"},
    {&TF_slide_editer::RadioButton86, u8",[簡単設定]表示機の解像度1024"},
    {&TF_slide_editer::RadioButton85, u8",[簡単設定]表示機の解像度1280"},
};
constexpr EasyChoice kSubtitleKindChoices[] = {
    {&TF_slide_editer::RadioButton81, u8",[簡単設定]字幕の種類[横]ルビ付き"},
    {&TF_slide_editer::RadioButton82, u8",[簡単設定]字幕の種類[横]ルビなし"},
    {&TF_slide_editer::RadioButton83, u8",[簡単設定]字幕の種類[縦]ルビ付き"},
    {&TF_slide_editer::RadioButton84, u8",[簡単設定]字幕の種類[縦]ルビなし"},
};
constexpr EasyChoice kTextSizeChoices[] = {
    {&TF_slide_editer::RadioButton79, u8",[簡単設定]文字大きさ３６ポ"},
    {&TF_slide_editer::RadioButton80, u8",[簡単設定]文字大きさ４８ポ"},
    {&TF_slide_editer::RadioButton78, u8",[簡単設定]文字大きさ６０ポ"},
};
constexpr EasyChoice kBackgrounds[] = {
    {&TF_slide_editer::RadioButton70, u8",[簡単設定]背景色 白"},
    {&TF_slide_editer::RadioButton71, u8",[簡単設定]背景色 黒"},
    {&TF_slide_editer::RadioButton72, u8",[簡単設定]背景色 青"},
    {&TF_slide_editer::RadioButton73, u8",[簡単設定]背景色 緑"},
};
constexpr EasyChoice kTextColours[] = {
    {&TF_slide_editer::RadioButton74, u8",[簡単設定]文字色 白"},
    {&TF_slide_editer::RadioButton75, u8",[簡単設定]文字色 黒"},
    {&TF_slide_editer::RadioButton76, u8",[簡単設定]文字色 青"},
    {&TF_slide_editer::RadioButton77, u8",[簡単設定]文字色 緑"},
};
constexpr EasySettingGroup kEasySettingGroups[] = {
    {1901, kResolutionChoices}, {1902, kSubtitleKindChoices}, {1903, kTextSizeChoices}, {1904, kBackgrounds}, {1905, kTextColours},
};

// Symbol n (from 0) has its colour at 1411 + n and its size at 1419 + n.
constexpr int kFirstSymbolColour = 1411;
constexpr int kFirstSymbolSize = 1419;
constexpr int kSymbolCount = 8;
constexpr int kContinuationDirection = 1501;

const std::string& CaretFormatFileName() { return sj(u8"キャレット前ロール書式.sh1"); }

template <class FileDialog>
bool AskForFormatFile(FileDialog& dialog, const char* defaultExt) {
  return forms::OfferFile(dialog, defaultExt, CaretFormatFileName(),
                         sj(u8"キャレット書式(*.sh1)|*.sh1|全てのファイル(*.*)|*.*"));
}

// The line of the first ticked choice of the group; none when none is ticked.
void AddEasySettingLine(text::Strings& out, const TF_slide_editer& w, const EasySettingGroup& group) {
  for (size_t place = 0; place < group.Choices.size(); ++place) {
    const EasyChoice& choice = group.Choices[place];
    if (!(w.*choice.Button)->Checked()) continue;
    out.Add(SettingLine(group.Number, std::to_string(place + 1), sj(choice.Comment)));
    return;
  }
}

void AddFormatSymbolLines(text::Strings& out, const TF_slide_editer& w) {
  const std::array<TF_slide_editer::FormatSymbol, kSymbolCount> symbols = w.FormatSymbols();
  for (int n = 0; n < kSymbolCount; ++n)
    out.Add(SettingLine(kFirstSymbolColour + n, symbols[n].Colour->Caption(),
                        sj(u8",［書式記号］") + std::to_string(n + 1) + sj(u8"色 ")));
  for (int n = 0; n < kSymbolCount; ++n)
    out.Add(SettingLine(kFirstSymbolSize + n, symbols[n].Size->Text(),
                        sj(u8",［書式記号］") + std::to_string(n + 1) + sj(u8"フォント大きさ ")));
}

// The reading stops at a number, or a value that must be one, that is no
// decimal integer: the line is told once in the message log.
bool StopAtNonInteger(const SettingFields& setting) {
  talk2e->PostMessageLog(sj(u8"書式ファイルの番号か設定値が整数ではないので、ここで読込を中止しました：") +
                         QuotedText(setting.Quoted()));
  return false;
}

const EasySettingGroup* EasySettingGroupOf(int number) {
  for (const EasySettingGroup& group : kEasySettingGroups)
    if (group.Number == number) return &group;
  return nullptr;
}

// Ticks the choice at the value's place from 1; another integer ticks nothing.
bool TickEasySetting(TF_slide_editer& w, const EasySettingGroup& group, const SettingFields& setting) {
  const std::optional<int> place = text::ParseInt(setting.Value);
  if (!place) return StopAtNonInteger(setting);
  if (*place >= 1 && *place <= static_cast<int>(group.Choices.size()))
    (w.*group.Choices[*place - 1].Button)->SetChecked(true);
  return true;
}

bool SetSymbolColour(const TF_slide_editer::FormatSymbol& symbol, const SettingFields& setting) {
  const std::optional<int> colour = text::ParseInt(setting.Value);
  if (!colour) return StopAtNonInteger(setting);
  TF_slide_editer::ShowSymbolColour(symbol, *colour);
  symbol.Colour->SetCaption(setting.Value);
  return true;
}

// One setting line: false when it stopped the reading.
bool ApplyFormatSetting(TF_slide_editer& w, const SettingFields& setting, SlideDefaultsRecords& records) {
  const std::optional<int> number = text::ParseInt(setting.Number);
  if (!number) return StopAtNonInteger(setting);
  if (std::string* slot = records.Slot(*number)) {
    *slot = setting.Value;
  } else if (*number == 1999) {
    records.ApplyTo(w, *w.Edit19);
  } else if (*number >= kFirstSymbolColour && *number < kFirstSymbolColour + kSymbolCount) {
    return SetSymbolColour(w.FormatSymbols()[*number - kFirstSymbolColour], setting);
  } else if (*number >= kFirstSymbolSize && *number < kFirstSymbolSize + kSymbolCount) {
    w.FormatSymbols()[*number - kFirstSymbolSize].Size->SetText(setting.Value);
  } else if (*number == kContinuationDirection) {
    w.ContinuationDirection = setting.Value == "true";
  } else if (const EasySettingGroup* group = EasySettingGroupOf(*number)) {
    return TickEasySetting(w, *group, setting);
  }
  return true;
}

}  // namespace

void TF_slide_editer::Button30Click(forms::Component*) {
  if (!AskForFormatFile(*OpenDialog1, "sh1")) return;
  const std::string& fileName = OpenDialog1->FileName;
  ReadSlideTextFileOffLoop(*this, fileName, SettingLines::Parsed, [this, fileName](SlideTextFile&& file) {
    ResetEasySettings();
    Memo1->TakeLines(std::move(file.Lines));
    Label44->SetCaption(BareName(fileName));
    if (ApplyCaretFormatSettings(file.Fields) != 0) return;
    // The refresh draws the defaults as the file gave them instead of taking
    // them back from the controls, which would pad them to the fields a
    // composed header or line has.
    KeepDefaultFormats = true;
    TakeDefaultsIntoCurrentPage();
  });
}

void TF_slide_editer::Button31Click(forms::Component*) {
  if (!AskForFormatFile(*SaveDialog1, "txt")) return;
  Memo1->Lines().Clear();
  WriteCaretFormatFile();
  if (SaveMemoLines(*Memo1, SaveDialog1->FileName)) Label44->SetCaption(BareName(SaveDialog1->FileName));
}

int TF_slide_editer::ReadCaretFormatFile() {
  return ApplyCaretFormatSettings(SettingLinesFields(Memo1->Lines().Lines()));
}

// The fields are apart from Memo1: what a line sets may rebuild the format
// sample, which works in Memo1.
int TF_slide_editer::ApplyCaretFormatSettings(const std::vector<SettingFields>& settings) {
  LoadingFormatFile = true;
  SlideDefaultsRecords records;
  int result = 0;
  for (const SettingFields& setting : settings) {
    if (!ApplyFormatSetting(*this, setting, records)) {
      result = 1;
      break;
    }
  }
  LoadingFormatFile = false;
  return result;
}

int TF_slide_editer::WriteCaretFormatFile() {
  text::Strings& out = Memo1->Lines();
  AddSettingNotes(out);
  for (const EasySettingGroup& group : kEasySettingGroups) AddEasySettingLine(out, *this, group);
  out.Add(SettingSeparatorLine());
  AddDefaultsSettings(out, *this, *Edit19, [this](const std::string& text) {
    LoadFormatSlots(text);
    return FormatSlots;
  });
  out.Add(SettingSeparatorLine());
  AddFormatSymbolLines(out, *this);
  out.Add(SettingSeparatorLine());
  out.Add(ContinuationDirection ? SettingLine(kContinuationDirection, "true", sj(u8",「行継続の方向」横書き"))
                                : SettingLine(kContinuationDirection, "false", sj(u8",「行継続の方向」縦書き")));
  AddApplySetting(out);
  return 0;
}
