// The practice remote's window: its place beside the main window, the pages,
// the problems it loads, the check page and the saved captions.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "external/renshu.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

// Keeps the practice remote aligned with the main window and loads what it practises.
// ModelPageShown and ModelPageHeight link the resize and page handlers: the model page keeps the
// height the user gave it, while the check page uses the full display height. Problems from the
// list or from a file both go through LoadRollA, which replaces roll A and rebuilds its views. The
// remaining handlers save the display text, set fonts and colours, and scroll the two check panes.
constexpr int kLeastHeight = 184;
constexpr int kModelPageTopOffset = 50;
// A problem file larger than this is refused; of a file with more lines,
// the first are read (a file of line breaks would cost a line object of
// roll A and its views for every two bytes).
constexpr size_t kLargestProblemFile = 1u << 20;
constexpr int kMostProblemLines = 50000;

int DisplayHeight() { return talk2e->RichEdit2->Height(); }

}  // namespace

// Starts with the timers off, so no model line runs before the start button. The size is set
// before Height and Width are read: a display 400 high gives a model page height of 200.
void TF_renshu::FormCreate(forms::Component*) {
  StopTimers();
  SetBounds(0, 0, talk2e->Width(), DisplayHeight() / 2);
  ModelPageHeight = Height();
  ProgressBar1->SetMax(Width());
  ModelPageShown = true;
  EmptyModelLine = false;
}

// Takes its place anew on each show, since the main window may have moved or changed size. Half
// the display height is used but at least kLeastHeight: a display of 300 would give 150, so 184 is
// taken.
void TF_renshu::FormShow(forms::Component*) {
  PageControl1->SetActivePage(TabSheet1);
  SetTop(talk2e->Top() + kModelPageTopOffset);
  SetLeft(talk2e->Left());
  SetHeight(std::max(DisplayHeight() / 2, kLeastHeight));
  SetWidth(talk2e->Width());
  ModelPageHeight = Height();
  RichEdit2->SetWidth(Width() / 2);
}

void TF_renshu::FormResize(forms::Component*) {
  // The bar's maximum equals the window width, and the countdown sets ten units per second, so a
  // second keeps about the same length on screen at any width.
  ProgressBar1->SetMax(Width());
  // Heights are remembered only on the model page; otherwise the taller check page would overwrite
  // the height to return to.
  if (ModelPageShown) ModelPageHeight = Height();
  if (talk2e->CheckBox115->Checked() && WindowState() == forms::WindowState::Minimized)
    SetWindowState(forms::WindowState::Normal);
}

void TF_renshu::PageControl1Change(forms::Component*) {
  // Must be set before SetHeight, because the resize handler reads it. With the old value, the
  // check page's height would be stored as the model page's.
  ModelPageShown = PageControl1->ActivePage() == TabSheet1;
  if (!ModelPageShown) return SetHeight(DisplayHeight());
  SetHeight(ModelPageHeight);
  talk2e->Show();
}

// Closing the remote ends the practice: the PC rejoins its team.
void TF_renshu::FormClose(forms::Component*, forms::CloseAction&) {
  talk2e->CheckBox22->SetChecked(true);
  talk2e->PostMessageLog(sj(u8"◆「メンバーを探す」ボタンを押した。"));
  Routines.RestartMemberSearch();
  // Without this a practice still running would go on feeding lines after the window is closed.
  // FinishPractice isn't called here, so the check panes keep what they had.
  StopTimers();
  talk2e->CheckBox74->SetChecked(false);
}

// The rebuild has to follow each assignment, since it derives roll A's views from these lines. The
// line count that ends a practice is read from the same pane.
void TF_renshu::LoadRollA(const std::vector<std::string>& lines) {
  ManuscriptPreroll().RichEdit7->Lines().Assign(lines);
  Routines.RebuildRollA();
}

// An index past the end throws, so callers pass one they have checked or the fixed 0.
void TF_renshu::LoadProblem(size_t k) { LoadRollA(Problems.at(k)->Lines().Lines()); }

void TF_renshu::ListBox1DblClick(forms::Component*) {
  const int k = ListBox1->ItemIndex();
  // A double click with nothing selected gives a negative index, and the list may show more rows
  // than there are problems; both are ignored.
  if (k < 0 || k >= static_cast<int>(Problems.size())) return;
  LoadProblem(static_cast<size_t>(k));
  talk2e->PostMessageLog(sj(u8"練習問題を読み込みました"));
}

// Reads into a local list first, so a cancelled dialog or a refused file leaves roll A as it was.
void TF_renshu::Button7Click(forms::Component*) {
  if (!talk2e->OpenDialog1->Execute()) return;
  text::Strings lines;
  const std::string& fileName = talk2e->OpenDialog1->FileName;
  const CappedRead read = LoadCappedLines(lines, fileName, kLargestProblemFile, kMostProblemLines);
  if (!read.Load) {
    talk2e->PostMessageLog(FileNotReadNotice(
        fileName, read.Size,
        sj(u8"練習問題「") + BareName(fileName) + sj(u8"」を読み込めませんでした（1Mバイトまでのテキストファイルです）。")));
    return;
  }
  // A file with too many lines is still loaded up to the limit; the notice tells the user that the
  // rest was left out.
  if (read.Load->LeftOut) talk2e->PostMessageLog(LinesLeftOutNotice(BareName(fileName), *read.Load));
  LoadRollA(lines.Lines());
}

void TF_renshu::Button21Click(forms::Component*) {
  if (!talk2e->SaveDialog1->Execute()) return;
  const std::string& file = talk2e->SaveDialog1->FileName;
  if (!talk2e->RichEdit2->Lines().SaveToFile(file)) {
    talk2e->PostMessageLog(sj(u8"表示文を「") + BareName(file) + sj(u8"」に保存できませんでした。"));
    return;
  }
  // The name is shown in both windows only after the save succeeded, so the captions don't name a
  // file that wasn't written.
  Label29->SetCaption(BareName(file));
  talk2e->Label5->SetCaption(BareName(file));
}

// === Looks ====================================================================

namespace {

// The first pane supplies the font the dialog opens with, and the chosen font goes to all panes
// given, so a pair ends up alike. The list must not be empty. Cancelling changes no pane.
void ChooseFont(forms::FontDialog& dialog, std::initializer_list<forms::Control*> panes) {
  dialog.Font = (*panes.begin())->Font();
  if (!dialog.Execute()) return;
  for (forms::Control* pane : panes) pane->SetFont(dialog.Font);
}

// Works as ChooseFont does, for the background colour. The starting colour is set on each call, so
// a choice made earlier for other panes doesn't carry over in the shared dialog.
void ChooseColor(forms::ColorDialog& dialog, std::initializer_list<forms::Control*> panes) {
  dialog.SelColor = (*panes.begin())->Color();
  if (!dialog.Execute()) return;
  for (forms::Control* pane : panes) pane->SetColor(dialog.SelColor);
}

}  // namespace

void TF_renshu::Button4Click(forms::Component*) { ChooseFont(*FontDialog1, {RichEdit1}); }
void TF_renshu::Button5Click(forms::Component*) { ChooseColor(*ColorDialog1, {RichEdit1}); }
void TF_renshu::Button8Click(forms::Component*) { ChooseFont(*FontDialog1, {RichEdit2, RichEdit3}); }
void TF_renshu::Button9Click(forms::Component*) { ChooseColor(*ColorDialog1, {RichEdit2, RichEdit3}); }

// === Check page ===============================================================

void TF_renshu::ScrollPanes(int lines, bool model, bool captions) {
  // RichEdit2 holds the model and RichEdit3 the captions. Moving one alone lines up matching
  // passages, after which both can be moved together without losing the offset.
  if (model) RichEdit2->LineScroll(lines);
  if (captions) RichEdit3->LineScroll(lines);
}

void TF_renshu::Button10Click(forms::Component*) { ScrollPanes(1, true, false); }
void TF_renshu::Button11Click(forms::Component*) { ScrollPanes(1, false, true); }
void TF_renshu::Button12Click(forms::Component*) { ScrollPanes(1, true, true); }
void TF_renshu::Button13Click(forms::Component*) { ScrollPanes(-1, true, false); }
void TF_renshu::Button14Click(forms::Component*) { ScrollPanes(-1, false, true); }
void TF_renshu::Button15Click(forms::Component*) { ScrollPanes(-1, true, true); }
