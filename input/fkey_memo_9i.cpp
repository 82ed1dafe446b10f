// The function-key memo window: its file, its font and the layout of its rows.
#include "input/fkey_memo_9i.h"

#include <string>

#include "base/file_read_notice.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kRowCount = 9;
constexpr int kFileLines = 2 * kRowCount;
// A memo file is nine short texts and nine flags; anything bigger is no memo file.
constexpr size_t kMaxMemoFileBytes = 64 * 1024;
constexpr int kRowGap = 4;
// Below row 8 the notes of F9 and F10 take the place of a row.
constexpr int kF11RowGap = 38;
// Step between two note lines under the rows. The wider gap above F11 is one row gap and two of
// these: 4 + 17 + 17 = 38.
constexpr int kNoteLine = 17;
// Taken off the window's width for the fields, which start at 42: a width of 330 leaves them 285.
constexpr int kFieldMargin = 45;

// Loading ticks a box only when its line equals this word exactly; other text, an empty line
// included, clears it.
const std::string& Ticked() { return sj(u8"チェック"); }

// The name after the last folder separator, found at character boundaries
// (a trail byte may be a '\').
std::string FileNameOnly(const std::string& path) {
  // Stays 0 when the path has no separator, so a bare file name comes back whole; a path ending in
  // a separator gives an empty name.
  size_t start = 0;
  for (size_t pos = 0; pos < path.size(); pos += text::CharLength(path, pos))
    if (path[pos] == '\\' || path[pos] == '/') start = pos + 1;
  return path.substr(start);
}

}  // namespace

// Index 0 to 7 are F1 to F8 and index 8 is F11. Saving, loading and layout pair this array by
// index with RowBoxes and KeyLabels, so all three must keep one order.
std::array<forms::Edit*, 9> TFfkey_memo_9i::RowTexts() const {
  return {Edit45, Edit56, Edit57, Edit58, Edit59, Edit60, Edit61, Edit62, Edit65};
}

std::array<forms::CheckBox*, 9> TFfkey_memo_9i::RowBoxes() const {
  return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9};
}

template <class Dialog>
bool TFfkey_memo_9i::ChooseMemoFile(Dialog& dialog) {
  // The dialogs belong to the main window, so extension, name and filter are set again before each
  // run instead of relying on what an earlier use left there.
  dialog.DefaultExt = "txt";
  dialog.FileName = sj(u8"Fキーメモ.txt");
  dialog.Filter = sj(u8"Fキーメモ(*.txt)|*.txt|全てのファイル(*.*)|*.*");
  return dialog.Execute();
}

void TFfkey_memo_9i::ShowFileName(const std::string& path, gfx::Color colour) {
  Label164->SetCaption(FileNameOnly(path));
  Label164->SetFontColor(colour);
}

void TFfkey_memo_9i::Button1Click(forms::Component*) {
  forms::SaveDialog& dialog = *talk2e->SaveDialog1;
  if (!ChooseMemoFile(dialog)) return;
  std::vector<std::string> lines;
  for (forms::Edit* row : RowTexts()) lines.push_back(row->Text());
  for (forms::CheckBox* box : RowBoxes()) lines.push_back(box->Checked() ? Ticked() : sj(u8"なし"));
  Memo1->Lines().Assign(std::move(lines));
  // A failed save returns before ShowFileName, so the label keeps the name it had.
  if (!Memo1->Lines().SaveToFile(dialog.FileName)) {
    forms::App()->ShowException(SaveFailedNotice(sj(u8"ファイル ") + dialog.FileName + sj(u8" を作成できません。")));
    return;
  }
  // Red marks a name just saved, blue one just loaded.
  ShowFileName(dialog.FileName, gfx::kRed);
}

void TFfkey_memo_9i::Button2Click(forms::Component*) {
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  if (!ChooseMemoFile(dialog)) return;
  text::Strings& lines = Memo1->Lines();
  const text::FileRead read = text::LoadLinesWithin(lines, dialog.FileName, kMaxMemoFileBytes);
  if (!read) {
    forms::App()->ShowException(
        FileNotReadNotice(dialog.FileName, read, sj(u8"ファイル ") + dialog.FileName + sj(u8" を開けません。")));
    return;
  }
  // Checked before a row is touched: a file of 17 or 19 lines leaves the texts, the boxes and the
  // shown name as they were.
  if (lines.Count() != kFileLines) {
    forms::ShowMessage(sj(u8"読み込んだファイルの行数が18行ではありません。\nＦキーメモのファィルは18行固定です。"));
    return;
  }
  ShowFileName(dialog.FileName, gfx::kBlue);
  const auto texts = RowTexts();
  const auto boxes = RowBoxes();
  for (int row = 0; row < kRowCount; ++row) {
    texts[static_cast<size_t>(row)]->SetText(lines[row]);
    boxes[static_cast<size_t>(row)]->SetChecked(lines[kRowCount + row] == Ticked());
  }
}

void TFfkey_memo_9i::Button3Click(forms::Component*) {
  FontDialog1->Font = Edit45->Font();
  // Only row 1 takes the chosen font here; LayoutFromFont copies it to the other rows and moves
  // them to suit the new height.
  if (FontDialog1->Execute()) Edit45->SetFont(FontDialog1->Font);
  LayoutFromFont();
}

void TFfkey_memo_9i::LayoutFromFont() {
  const auto texts = RowTexts();
  const auto boxes = RowBoxes();
  // A field is as high as its font needs, as an auto-sized edit is.
  const int h = Edit45->Font().Height() + 8;
  // Row 1 is the fixed point, and every other top follows from it. With a top of 8 and h = 21, F2
  // comes to 33, F8 to 183 and F11 to 183 + 21 + 38 = 242.
  int top = Edit45->Top();
  for (size_t row = 0; row < texts.size(); ++row) {
    forms::Edit& field = *texts[row];
    if (row > 0) {
      field.SetFont(Edit45->Font());
      top += h + (row == 8 ? kF11RowGap : kRowGap);
      field.SetTop(top);
      boxes[row]->SetTop(top);
      KeyLabels[row]->SetTop(top);
    }
    field.SetHeight(h);
  }
  // Read back only after the loop, once the fields have their new tops; the notes that replace a
  // row must land on that row.
  const int row7 = Edit61->Top(), row8 = Edit62->Top(), row9 = Edit65->Top();
  Label1->SetTop(row8);
  Label3->SetTop(row7);
  Label4->SetTop(row9);
  Label2->SetTop(Edit45->Top() + 2);
  // With F8 at 183 and h = 21, the F9 line stands at 208, the F10 line at 225 and the buttons at
  // 221, all above the F11 row at 242.
  LabelF9->SetTop(row8 + h + kRowGap);
  Label164->SetTop(row8 + h + kRowGap);
  LabelF10->SetTop(row8 + h + kRowGap + kNoteLine);
  LabelF10Note->SetTop(LabelF10->Top());
  LabelF12->SetTop(row9 + h + kRowGap);
  LabelF12Note->SetTop(LabelF12->Top());
  LabelCheckNote->SetTop(LabelF12->Top() + kNoteLine);
  for (forms::Button* button : {Button1, Button2, Button3}) button->SetTop(LabelF10->Top() - kRowGap);
}

void TFfkey_memo_9i::FormResize(forms::Component*) {
  // Only the widths depend on the window's size; the tops come from the font alone.
  for (forms::Edit* field : RowTexts()) field->SetWidth(Width() - kFieldMargin);
  RestoreWhenMinimised(*this);
}

void TFfkey_memo_9i::FormCreate(forms::Component*) {
  // The callback captures this window, so it must not be called once the window is gone.
  talk2e->OnFkeyMemoFontApplied = [this] { LayoutFromFont(); };
}

void TFfkey_memo_9i::FormActivate(forms::Component*) {
  // Until start-up is complete the focus stays where it is. Later it goes to F1's field, or to
  // F2's while ShowReadingMemoNote hides F1's, since its note then takes that place.
  if (!talk2e->StartupComplete) return;
  (Edit45->Visible() ? Edit45 : Edit56)->SetFocus();
}
