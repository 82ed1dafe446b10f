// Take-note view: the line work that quotes and colours a selection on the
// stopped display.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_names.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "web_and_logs/log_viewer1.h"

namespace {

// A display line of this many bytes cannot be split by width.
constexpr size_t kTooLongNoteLine = 1024;
// The width before x that still leaves a character out.
constexpr int kRightMargin = 10;
constexpr char kCodeMark = '`';
// The take-note bar while the display is stopped: light pink.
constexpr gfx::Color kStoppedBarColour = 15124474;
constexpr int kBarInset = 10;

// The pieces a marked line is cut between: whole characters, a backquote
// bound to the whole character after it. A backquote that is the second
// byte of a double-byte character is text.
template <class Visit>
void ForEachMarkupPiece(std::string_view line, Visit&& visit) {
  // "a`1b" is visited as "a", "`1", "b". A backquote before a double-byte character makes a piece
  // of three bytes. A backquote at the very end of the line has nothing to bind to and is visited
  // alone.
  for (size_t i = 0; i < line.size();) {
    size_t length = text::CharLength(line, i);
    if (length == 1 && line[i] == kCodeMark && i + 1 < line.size()) length += text::CharLength(line, i + 1);
    visit(line.substr(i, length));
    i += length;
  }
}

// Looks at the first byte only, so a piece must not be empty. A lone backquote at the end of a
// line counts as a code too.
bool IsCode(std::string_view piece) { return piece[0] == kCodeMark; }

// Cuts out the first place where the part is found and leaves later repeats alone. An empty or
// absent part gives the text back whole. The callers pass a prefix cut from the same text, which
// is what makes the first match the right one.
std::string WithoutFirst(const std::string& text, const std::string& part) {
  const size_t at = text::FindText(text, part);
  if (part.empty() || at == std::string::npos) return text;
  return text.substr(0, at) + text.substr(at + part.size());
}

}  // namespace

// Keeps the pieces that are not codes: "a`1b`0" becomes "ab".
std::string Ttalk2e::StripMarkup(std::string_view text) {
  std::string plain;
  ForEachMarkupPiece(text, [&](std::string_view piece) {
    if (!IsCode(piece)) plain += piece;
  });
  return plain;
}

// Ruby marks turn into visible brackets and other codes pass through as they are.
// ApplyNoteSelection does this before it cuts a line, since StripMarkup would drop the marks and
// run the reading into the text before it.
std::string Ttalk2e::RubyMarksToBrackets(std::string_view text) {
  std::string bracketed;
  ForEachMarkupPiece(text, [&](std::string_view piece) {
    if (piece == "`r")
      bracketed += sj(u8"（");
    else if (piece == "`s")
      bracketed += sj(u8"）");
    else
      bracketed += piece;
  });
  return bracketed;
}

// 1023 bytes still pass. From 1024 on the length is reported and the answer is false, upon which
// both callers return an empty prefix.
bool Ttalk2e::NoteLineFits(std::string_view line) {
  if (line.size() < kTooLongNoteLine) return true;
  PostMessageLog(sj(u8"【エラー】PCテイクノートで表示の１行が長すぎます。⇒") + std::to_string(line.size()));
  return false;
}

// Finds the character at pixel x by measuring ever longer prefixes of whole characters. With
// double-byte characters 20 pixels wide and x = 45, the first ends at 20 + 10 = 30 and the second
// at 40 + 10 = 50, so the second is the hit: shorter gives one character, otherwise two. If the
// hit is a single-byte first character, both forms give an empty string. An x past the end of the
// line gives the whole text.
std::string Ttalk2e::PrefixByWidth(const std::string& text, int x, bool shorter) {
  if (!NoteLineFits(text)) return "";
  gfx::Canvas& canvas = Image1->Canvas();
  for (size_t start = 0; start < text.size();) {
    const size_t end = start + text::CharLength(text, start);
    // The prefix is measured as one string from the line's start, not as a sum of character
    // widths.
    if (canvas.TextWidth(std::string_view(text).substr(0, end)) + kRightMargin >= x) {
      if (end == 1) return "";
      return text.substr(0, shorter ? start : end);
    }
    start = end;
  }
  return text;
}

// Carries a cut found in the plain text over to the line with its codes. The byte count of the
// plain prefix is the width to reach, so DisplayWidth has to count in the same unit. Codes after
// the last fitting character that add no width are taken into the prefix.
std::string Ttalk2e::MarkedPrefixOfWidth(const std::string& marked, const std::string& plainPrefix) {
  if (!NoteLineFits(marked) || marked.empty() || plainPrefix.empty()) return "";
  const int width = static_cast<int>(plainPrefix.size());
  std::vector<size_t> ends;
  size_t end = 0;
  // Collects the byte offset after each piece. Cuts are made only at these offsets, so neither a
  // code nor a double-byte character is split.
  ForEachMarkupPiece(marked, [&](std::string_view piece) { ends.push_back(end += piece.size()); });
  // The width only grows with the prefix: the last end that still fits.
  const auto past = std::partition_point(ends.begin(), ends.end(), [&](size_t e) {
    return DisplayWidth(std::string_view(marked).substr(0, e)) <= width;
  });
  // The search stops at the first end that is too wide, and the one before it is the cut. If the
  // first piece is already too wide, nothing is taken.
  return past == ends.begin() ? "" : marked.substr(0, *(past - 1));
}

// Cuts the line into the part before the selection, the selection and the rest. Selecting the
// middle of "あいう" with colour "`2" gives startPart "あ", endPart "あい", selected "い" and rest "う",
// and so the line "あ`2い`0う" with the quote "い". Codes inside the selection are dropped.
Ttalk2e::NoteMark Ttalk2e::MarkSelectionInLine(const std::string& line, int startX, int endX,
                                               const NoteColour& colour) {
  const std::string plain = StripMarkup(line);
  const std::string startPart = MarkedPrefixOfWidth(line, PrefixByWidth(plain, startX, true));
  const std::string endPart = MarkedPrefixOfWidth(line, PrefixByWidth(plain, endX, false));
  const std::string selected = StripMarkup(WithoutFirst(endPart, startPart));
  const std::string rest = WithoutFirst(line, endPart);
  // The colour has three states: no value takes the codes out of the selection, an empty string
  // leaves the line as it is, and a code is put around the selection. The quote is the plain
  // selection in all three.
  if (!colour) return {startPart + selected + rest, selected};
  if (colour->empty()) return {line, selected};
  return {startPart + *colour + selected + "`0" + rest, selected};
}

// First row of a selection over several rows: it runs from startX to the end of the line. The
// colour is opened here without a closing "`0", which MarkSelectionToX writes in the last row.
Ttalk2e::NoteMark Ttalk2e::MarkSelectionFromX(const std::string& line, int startX, const NoteColour& colour) {
  const std::string startPart = MarkedPrefixOfWidth(line, PrefixByWidth(StripMarkup(line), startX, true));
  const std::string tail = StripMarkup(WithoutFirst(line, startPart));
  if (!colour) return {startPart + tail, tail};
  if (colour->empty()) return {line, tail};
  return {startPart + *colour + tail, tail};
}

// Last row of such a selection. The colour was opened in the first row, so it is enough to know
// whether to close it. The head loses its codes either way.
Ttalk2e::NoteMark Ttalk2e::MarkSelectionToX(const std::string& line, int endX, bool colour) {
  const std::string endPart = MarkedPrefixOfWidth(line, PrefixByWidth(StripMarkup(line), endX, false));
  const std::string head = StripMarkup(endPart);
  const std::string rest = WithoutFirst(line, endPart);
  return {head + (colour ? "`0" : "") + rest, head};
}

void Ttalk2e::CheckBox81Click(forms::Component*) {
  if (CheckBox81->Checked()) {
    Panel5->SetVisible(true);
    Panel5->SetTop(kBarInset);
    // Right-aligned with the inset: in a panel 800 wide, a bar of 300 starts at 490.
    Panel5->SetLeft(Panel6->Width() - Panel5->Width() - kBarInset);
    ResetCursors({Panel6, this});
    CheckBox9->SetChecked(false);
    CheckBox60->SetChecked(false);
    CheckBox_sub_45->SetChecked(false);
    CheckBox_9s_32->SetChecked(true);
    // A length in bytes, not in lines or characters.
    NoteLengthAtStart = static_cast<int>(Flog_viewer1->RichEdit8->Text().size());
    return;
  }
  PageControl1->SetActivePage(TabSheet1);
  CheckBox82->SetChecked(false);
  // Releases the pointer if Shift still holds it in the window.
  Edit26Exit(Edit26);
  NoteMarkShown = NoteMarkDragging = false;
  // The pen is back in copy mode before the display is drawn again.
  Image1->Canvas().Pen.Mode = gfx::PenMode::Copy;
  RenderDisplay();
  Panel5->SetVisible(false);
}

void Ttalk2e::CheckBox82Click(forms::Component*) {
  Edit26->SetFocus();
  if (CheckBox82->Checked()) {
    Panel5->SetColor(kStoppedBarColour);
    // The field takes over the line where the display stands, so the keys quote from what is on
    // screen.
    Edit26->SetText(std::to_string(Scroll.BottomLine));
    RenderDisplay();  // with the marker over the quote range
    return;
  }
  Panel5->SetColor(Panel6->Color());
  // An interval of 0 means the scroll timer is off. A timer that still runs keeps its interval.
  if (Timer1->Interval() == 0) Timer1->SetInterval(Scroll.TickInterval);
}

// While the display is stopped, a number in the field becomes its bottom line. Text that is no
// number is ignored. The number is not limited to the buffer here: NoteRowLine and
// QuoteLinesUnderMarker check which lines exist.
void Ttalk2e::Edit26Change(forms::Component*) {
  const std::optional<int> position = text::ParseInt(Edit26->Text());
  if (!position || !CheckBox82->Checked()) return;
  Scroll.BottomLine = *position;
  UpDown9->SetPosition(*position);
  TopColour = EndColour = RichEdit2->Font().Color;
  RenderDisplay();
  // The mark was drawn over rows that now show other lines.
  NoteMarkShown = false;
}

// Only the field is set; moving the display is left to Edit26Change.
void Ttalk2e::UpDown9Click(forms::Component*) { Edit26->SetText(std::to_string(UpDown9->Position())); }

void Ttalk2e::ShowNewestNoteLines() {
  // The bottom line is one past the last line shown, so it equals the line count: with 120 lines
  // it is 120 and the lowest row shows index 119.
  Scroll.LineTotal = Scroll.BottomLine = Display->LineCount();
  Scroll.ScrollPhase = 0;
  RenderDisplay();
  Edit26->SetText(std::to_string(Scroll.BottomLine));
}

void Ttalk2e::BookmarkMouseDown(int which, forms::Edit& field, forms::MouseButton Button, forms::ShiftState Shift) {
  if (Button == forms::MouseButton::Left) {
    if (Shift & forms::ssShift) {
      // A bookmark holds the first line under the marker, not the position. With three quote rows,
      // position 50 is kept as 47, and the jump back adds the three again.
      Bookmarks[which] = text::ParseInt(Edit26->Text()).value_or(0) - kNoteQuoteRows;
      field.SetText(DisplayLine(Bookmarks[which]));
    } else if (field.Text().empty()) {
      PostMessageLog(sj(u8"栞がセットされていません。  "));
    } else {
      Edit26->SetText(std::to_string(Bookmarks[which] + kNoteQuoteRows));
    }
  }
  // The quoting keys are handled by this field, so the focus goes back to it whichever button was
  // pressed.
  Edit26->SetFocus();
}

void Ttalk2e::Edit27MouseDown(forms::Component*, forms::MouseButton Button, forms::ShiftState Shift, int, int) {
  BookmarkMouseDown(0, *Edit27, Button, Shift);
}
void Ttalk2e::Edit28MouseDown(forms::Component*, forms::MouseButton Button, forms::ShiftState Shift, int, int) {
  BookmarkMouseDown(1, *Edit28, Button, Shift);
}
void Ttalk2e::Edit29MouseDown(forms::Component*, forms::MouseButton Button, forms::ShiftState Shift, int, int) {
  BookmarkMouseDown(2, *Edit29, Button, Shift);
}
void Ttalk2e::Edit27Click(forms::Component*) { Edit26->SetFocus(); }
void Ttalk2e::Edit28Click(forms::Component*) { Edit26->SetFocus(); }
void Ttalk2e::Edit29Click(forms::Component*) { Edit26->SetFocus(); }

// The live captions stay until a file was chosen and read; it is read off
// the loop, so that captions keep coming meanwhile.
void Ttalk2e::Button17Click(forms::Component*) {
  OpenDialog1->DefaultExt = "txt";
  OpenDialog1->FileName = sj(u8"表示ログ.txt");
  OpenDialog1->Filter = sj(u8"表示ログ(*.txt)|*.txt|全てのファイル(*.*)|*.*");
  if (!OpenDialog1->Execute()) return;
  // The name is copied, since the dialog can be used again before the read has ended.
  const std::string file = OpenDialog1->FileName;
  const std::string unreadable = sj(u8"表示ログを読み込めませんでした：") + file;
  LoadPickedFileOffLoop(*this, file, unreadable, [this, file](text::Strings&& loaded) {
    // The lines go in before the caption and the field are set, as the field reads the bottom line
    // that belongs to the new lines.
    RestartDisplayWithLines(std::move(loaded));
    Label5->SetCaption(BareName(file));
    // A stopped display is at the new newest line; the keys quote from the field.
    if (CheckBox82->Checked()) Edit26->SetText(std::to_string(Scroll.BottomLine));
  });
}
