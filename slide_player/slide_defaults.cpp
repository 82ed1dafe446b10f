// The format slots, and the defaults file "スライド前ロール規定値.txt".
#include <algorithm>
#include <optional>

#include "base/file_names.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_mae_9s.h"
#include "slide_player/slide_setting_lines.h"

// All fourteen slots are overwritten on every call, so nothing of the previous text survives;
// fields beyond the fourteenth stay behind in the local `fields`.
int SlideFormatSlots::LoadFormatSlots(const std::string& text) {
  SlideFields fields = SplitSlideFields(text);
  ReportExtraCommas(fields, sj(u8"このページ指示にはカンマが多すぎる!"));
  std::move(fields.Field.begin(), fields.Field.begin() + FormatSlots.size(), FormatSlots.begin());
  const bool offset = FormatSlots[1].starts_with('o') || FormatSlots[2].starts_with('o');
  RubyMark = offset || FormatSlots[1] == sj(u8"ルビ") ? sj(u8"ルビ") : std::string();
  return 0;
}

void TF_slide_mae_9s::Button30Click(forms::Component*) {
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  if (!forms::OfferFile(dialog, "txt", sj(u8"スライド前ロール規定値.txt"), sj(u8"テキスト(*txt)|*.txt|全てのファイル(*.*)|*.*")))
    return;
  const std::string fileName = dialog.FileName;
  // The name is captured by value because the dialog belongs to the main window and may hold
  // another name by the time the file has been read.
  ReadSlideTextFileOffLoop(*this, fileName, SettingLines::InPlace, [this, fileName](SlideTextFile&& file) {
    Memo1->TakeLines(std::move(file.Lines));
    Label44->SetCaption(BareName(fileName));
    // A reading that stopped early returns 1 and leaves the current page as it was.
    if (ReadDefaultsFile() == 0) TakeDefaultsIntoCurrentPage();
  });
}

void TF_slide_mae_9s::Button31Click(forms::Component*) {
  // WriteDefaultsFile does not empty Memo1 itself, so lines of an earlier load would otherwise
  // remain.
  Memo1->Lines().Clear();
  WriteDefaultsFile();
  SaveLinesAsText(*talk2e->SaveDialog1, sj(u8"スライド前ロール規定値.txt"), *Memo1, *Label44);
}

// Values gather in a local record and reach the window only at a line numbered 1999; those after
// the last such line are dropped. With a good setting, 1999 and then a number "abc", the first
// setting stays applied although the result is 1.
int TF_slide_mae_9s::ReadDefaultsFile() {
  text::Strings& help = RichEdit4->Lines();
  SlideDefaultsRecords records;
  for (const std::string& line : Memo1->Lines().Lines()) {
    const SettingFields setting(line);
    if (setting.Marker != SettingMarker()) {
      help.Add(sj(u8"$設定$ではない：") + setting.Quoted());
      continue;
    }
    const std::optional<int> number = text::ParseInt(setting.Number);
    if (!number) {
      const std::string notice = sj(u8"規定値の番号が数字ではないので、ここで読込を中止しました：") + setting.Quoted();
      help.Add(notice);
      talk2e->PostMessageLog(notice);
      return 1;
    }
    if (*number == 1000) continue;
    if (*number == 1999) {
      records.ApplyTo(*this, *Edit19);
    } else if (std::string* slot = records.Slot(*number)) {
      *slot = setting.Value;
    } else {
      help.Add(sj(u8"未定義の番号：") + setting.Quoted());
    }
  }
  return 0;
}

int TF_slide_mae_9s::WriteDefaultsFile() {
  text::Strings& out = Memo1->Lines();
  AddSettingNotes(out);
  // The lambda returns a copy of the array, so the next split cannot alter slots already handed
  // out; FormatSlots and RubyMark keep the last text split.
  AddDefaultsSettings(out, *this, *Edit19, [this](const std::string& text) {
    LoadFormatSlots(text);
    return FormatSlots;
  });
  AddApplySetting(out);
  return 0;
}

void SlideEngine::TakeDefaultsIntoCurrentPage() {
  LoadHeaderKeepingTitle(Edit22->Text());
  LoadLineKeepingText(Edit23->Text());
  MarkAndApply();
}
