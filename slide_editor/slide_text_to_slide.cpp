// The editor's reader of the slide text format: page lines and content
// lines, with the kinds "ルビ" and "連結", into pages of the working roll
// built from the four defaults.
#include <vector>

#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_fields.h"
#include "slide_player/slide_roll_files.h"

namespace {

// Format symbols are "1" to "8"; other characters from "0" to "z" name no
// colour (a colour name such as "clRed" keeps the default's colour).
constexpr char kFirstPlainCharacter = '0';
constexpr char kLastPlainCharacter = 'z';

void PostFirstLineNotice() {
  talk2e->PostMessageLog(NoticeText({
      u8"読み込んだ前ロールの一行目がページ区切り記号ではないためｽﾗｲﾄﾞ前ﾛｰﾙにできません。",
      u8"以下の手順でページ区切り記号を追加してください。",
      u8"",
      u8"1)「(5)ｷｬﾚｯﾄ形式・保存」ボタンを押して編集した前ロールを一度保存します。",
      u8"2)「操作の流れ」ページで保存した前ロールを読み込みます。（メモ帳などでも可）",
      u8"3) 半角の「/」だけの行を先頭に追加し、保存します。",
      u8"4) 「編集」ページで読み込み、「ｽﾗｲﾄﾞ前ﾛｰﾙ保存」ボタンで保存します。",
  }));
}

// A symbol's size is typed by the user: a comma in it would shift the line's
// fields, so only what stands before it is taken.
std::string FirstField(const std::string& value) { return SplitSlideFields(value)[0]; }

}  // namespace

// An offset position makes a ruby line whatever the kind says: "連結" counts
// only on a line that is no ruby line.
int TF_slide_editer::LoadFormatSlots(const std::string& text) {
  SlideFormatSlots::LoadFormatSlots(text);
  LineKind = RubyMark.empty() && FormatSlots[1] == sj(u8"連結") ? sj(u8"連結") : RubyMark;
  return 0;
}

int TF_slide_editer::TextToSlide() {
  const std::vector<std::string> input = RichEdit3->Lines().Lines();
  const std::string separator = Edit19->Text();
  if (input.empty() || (LoadFormatSlots(input[0]), FormatSlots[0] != separator)) {
    PostFirstLineNotice();
    return 1;
  }
  text::Strings& roll = RichEdit2->Lines();
  std::vector<std::string> pages;
  BoundedRoll out(pages, roll.Chars() + static_cast<size_t>(roll.Count()));
  int pageNumber = 1;
  bool pagePending = false;
  std::string title;
  std::string time;
  for (const std::string& line : input) {
    LoadFormatSlots(line);
    const std::string format = FormatSlots[2];
    if (FormatSlots[0] == separator) {
      pagePending = true;
      time = FormatSlots[1];
      title = FormatSlots[2];
      continue;
    }
    std::string text = FormatSlots[0];
    const std::string kind = LineKind;
    if (pagePending && !out.Add(NewPageHeader(title, time, pageNumber))) return RefuseLargeRoll();
    if (text.empty()) text = sj(u8"　");

    if (pagePending) {
      LoadFormatSlots(Edit23->Text());
    } else if (kind == sj(u8"ルビ")) {
      LoadFormatSlots(Edit43->Text());
    } else {
      LoadFormatSlots(Edit25->Text());
      if (kind == sj(u8"連結")) {
        FormatSlots[1] = ContinuationDirection ? "c" : "";
        FormatSlots[2] = ContinuationDirection ? "" : "c";
      }
    }
    const char first = format.empty() ? '\0' : format[0];
    if (first >= '1' && first <= '8') {
      const FormatSymbol symbol = FormatSymbols()[first - '1'];
      FormatSlots[4] = FirstField(symbol.Colour->Caption());
      if (LineKind != sj(u8"ルビ")) FormatSlots[3] = FirstField(symbol.Size->Text());
    } else if (first < kFirstPlainCharacter || first > kLastPlainCharacter) {
      if (!format.empty() && !CheckBox10->Checked()) FormatSlots[4] = format;
    }
    FormatSlots[0] = text;
    if (!out.Add(JoinSlideFields(FormatSlots))) return RefuseLargeRoll();
    pagePending = false;
  }
  std::vector<std::string> whole = roll.Lines();
  whole.insert(whole.end(), pages.begin(), pages.end());
  roll.Assign(std::move(whole));
  return 0;
}
