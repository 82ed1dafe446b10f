// The fixed-form layout file: the designer's 127 field texts, one a line.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/application.h"
#include "platform/forms/layout.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "slide_player/slide_fields.h"

namespace {

constexpr int kLayoutLineCount = 127;
// 127 short lines take a few kilobytes; a file far beyond that is no layout.
constexpr size_t kMostLayoutFileBytes = 64u << 10;
// How much of a refused line its notice quotes.
constexpr size_t kMostShownLineBytes = 40;

// What a line of the file must hold, and how it reaches its field.
enum class LineRule {
  AnyText,      // a name, or a screen position that no change action reads
  Colour,       // the font colour: a colour name or an integer, not empty
  DisplaySize,  // an integer, applied even when the field already holds it
  FrameValue,   // an integer, or empty to leave the frame edit as it is
};

struct LayoutLine {
  forms::Edit* Field;
  LineRule Rule;
};

using LayoutLines = std::array<LayoutLine, kLayoutLineCount>;

// The fields in file order: the display and font, the places and sizes of
// frames 1 to 15, the screen position, the widths of frames 1 to 15, the
// places and sizes of frames 16 to 30, the widths of frames 16 to 30.
LayoutLines LayoutOf(const TFtabletennis2& designer) {
  LayoutLines lines{};
  size_t at = 0;
  const auto add = [&](forms::Edit* field, LineRule rule) { lines.at(at++) = {field, rule}; };
  const auto placesAndSizes = [&](int first, int last) {
    for (int n = first; n <= last; ++n) {
      const FrameFields& fields = designer.FieldsOf(n);
      for (forms::Edit* field : {fields.X, fields.Y, fields.Size}) add(field, LineRule::FrameValue);
    }
  };
  const auto widths = [&](int first, int last) {
    for (int n = first; n <= last; ++n) add(designer.FieldsOf(n).Width, LineRule::FrameValue);
  };
  add(designer.Edit92, LineRule::AnyText);
  add(designer.Edit48, LineRule::DisplaySize);
  add(designer.Edit49, LineRule::DisplaySize);
  add(designer.Edit87, LineRule::AnyText);
  add(designer.Edit88, LineRule::Colour);
  placesAndSizes(1, 15);
  add(designer.Edit1, LineRule::AnyText);
  add(designer.Edit2, LineRule::AnyText);
  widths(1, 15);
  placesAndSizes(16, 30);
  widths(16, 30);
  return lines;
}

template <class Dialog>
bool AskForLayoutFile(Dialog& dialog) {
  dialog.DefaultExt = "tt1";
  dialog.FileName = sj(u8"定型スライド前ロール設定.tt1");
  dialog.Filter = sj(u8"定型スライド設定(*.tt1)|*.tt1|全てのファイル(*.*)|*.*");
  return dialog.Execute();
}

// Line i (from 0) of the file; a line the file does not have is empty.
const std::string& LineAt(const text::Strings& lines, size_t i) {
  static const std::string kMissing;
  return static_cast<int>(i) < lines.Count() ? lines[static_cast<int>(i)] : kMissing;
}

bool LineFits(const std::string& line, LineRule rule) {
  switch (rule) {
    case LineRule::AnyText:
      return true;
    case LineRule::FrameValue:
      if (line.empty()) return true;
      [[fallthrough]];
    case LineRule::DisplaySize:
      return text::StrToInt(line).has_value();
    case LineRule::Colour:
      return SlideColourValue(line).has_value();
  }
  return false;
}

// The first line (from 0) that its field cannot take, or -1.
int FirstUnfitLine(const LayoutLines& layout, const text::Strings& lines) {
  for (size_t i = 0; i < layout.size(); ++i)
    if (!LineFits(LineAt(lines, i), layout[i].Rule)) return static_cast<int>(i);
  return -1;
}

// Reads the whole file, bounded; a file that cannot be read is reported.
bool ReadLayoutFile(const std::string& fileName, text::Strings& lines) {
  std::string content;
  const text::FileRead read = text::ReadFileWithin(fileName, kMostLayoutFileBytes, content);
  if (read) {
    lines.SetText(content);
    return true;
  }
  if (read.TooLarge())
    talk2e->PostMessageLog(FileTooLargeNotice(fileName, read, u8"フォーマットファイル"));
  else
    forms::App()->ShowException(sj(u8"ファイル ") + fileName + sj(u8" を開けません。"));
  return false;
}

// Writes the line into its field, whose change action applies it; a display
// size is applied even when the field already held it.
void PutLine(const LayoutLine& line, const std::string& text) {
  forms::Edit& field = *line.Field;
  if (line.Rule == LineRule::DisplaySize && field.Text() == text && field.OnChange)
    field.OnChange(&field);
  else
    field.SetText(text);
}

}  // namespace

void TFtabletennis2::SaveFixedFormat() {
  std::vector<std::string> texts;
  for (const LayoutLine& line : LayoutOf(*this)) texts.push_back(line.Field->Text());
  Memo2->Lines().Assign(std::move(texts));
  forms::SaveDialog& dialog = *talk2e->SaveDialog1;
  if (!AskForLayoutFile(dialog) || !SaveMemoLines(*Memo2, dialog.FileName)) return;
  Label117->SetCaption(BareName(dialog.FileName));
}

// The whole file is checked before the first field changes, so that a bad
// line never leaves half a layout applied.
void TFtabletennis2::LoadFixedFormat() {
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  if (!AskForLayoutFile(dialog)) return;
  text::Strings lines;
  if (!ReadLayoutFile(dialog.FileName, lines)) return;
  const LayoutLines layout = LayoutOf(*this);
  if (const int unfit = FirstUnfitLine(layout, lines); unfit >= 0) {
    const std::string_view shown = text::CutBytes(LineAt(lines, static_cast<size_t>(unfit)), kMostShownLineBytes);
    talk2e->PostMessageLog(sj(u8"フォーマットファイルの") + std::to_string(unfit + 1) + sj(u8"行目「") +
                           std::string(shown) + sj(u8"」が整数ではないので読み込みません：") + dialog.FileName);
    return;
  }
  Label117->SetCaption(BareName(dialog.FileName));
  Memo2->Lines().Assign(lines);
  // The frame area is laid out once, after the last field.
  forms::Layout::Batched(*Ftabletennis1->Panel1, [&] {
    for (size_t i = 0; i < layout.size(); ++i) PutLine(layout[i], LineAt(lines, i));
  });
}

void TFtabletennis2::Button62Click(forms::Component*) { SaveFixedFormat(); }
void TFtabletennis2::Button63Click(forms::Component*) { LoadFixedFormat(); }
