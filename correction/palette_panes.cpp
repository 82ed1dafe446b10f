// The confirmation palette's window: its six panes, their compaction and
// remote follow, the layout, font, background, help page and shortcuts.
#include <algorithm>
#include <array>
#include <string>

#include "correction/kakunin.h"
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"

namespace {

// Below this page height every pane keeps its least height.
constexpr int kLeastPageHeight = 141;
// Six panes of 20 with five gaps of 2 take 130 of the page's height.
constexpr int kLeastPaneHeight = 20;
constexpr int kPaneGap = 2;
// The row of page tabs above the pages.
constexpr int kTabRowHeight = 24;

}  // namespace

// Panes are numbered from 1, so k runs from 1 to 6. A k of 0 or 7 makes at() throw
// std::out_of_range instead of reading past the array.
forms::RichEdit& TFkakunin::Pane(int k) const {
  const std::array<forms::RichEdit*, 6> panes{RichEdit1, RichEdit2, RichEdit3, RichEdit4, RichEdit5, RichEdit6};
  return *panes.at(static_cast<size_t>(k - 1));
}

void TFkakunin::FormCreate(forms::Component*) { SetBounds(0, 0, 410, 360); }

void TFkakunin::FormResize(forms::Component*) {
  const int width = ClientWidth();
  PageControl1->SetBounds(0, 0, width, ClientHeight());
  for (forms::TabSheet* page : {TabSheet1, TabSheet2})
    page->SetBounds(0, kTabRowHeight, width, std::max(0, ClientHeight() - kTabRowHeight));
  const int pageHeight = TabSheet1->Height();
  // The 10 is the five gaps between six panes. A page 336 high gives (336 - 10) / 6 = 54 for each
  // pane, and the remainder of 2 stays free at the bottom.
  const int paneHeight = pageHeight < kLeastPageHeight ? kLeastPaneHeight : (pageHeight - 10) / 6;
  int top = 0;
  for (int k = 1; k <= 6; ++k) {
    Pane(k).SetBounds(0, top, width, paneHeight);
    top += paneHeight + kPaneGap;
  }
  RestoreWhenMinimised(*this);
}

void TFkakunin::FormClose(forms::Component*, forms::CloseAction& Action) {
  // The window is hidden, not destroyed, so the pane texts are still there when it is shown again.
  Action = forms::CloseAction::Hide;
  talk2e->CheckBox21->Show();
  // Leaving sync mode here also lets EmptyPane compact the panes again.
  talk2e->CheckBox30->SetChecked(false);
}

void TFkakunin::Button1Click(forms::Component*) {
  if (!FontDialog1->Execute()) return;
  RichEdit1->SetFont(FontDialog1->Font);
  for (int k = 2; k <= 6; ++k) Pane(k).SetFont(RichEdit1->Font());
}

void TFkakunin::Button2Click(forms::Component*) {
  if (!ColorDialog1->Execute()) return;
  RichEdit1->SetColor(ColorDialog1->SelColor);
  for (int k = 2; k <= 6; ++k) Pane(k).SetColor(RichEdit1->Color());
}

void TFkakunin::Button3Click(forms::Component*) {
  forms::SaveDialog& save = *talk2e->SaveDialog1;
  save.DefaultExt = "txt";
  save.FileName = sj(u8"説明ページ保存.txt");
  save.Filter = sj(u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*");
  if (save.Execute()) talk2e->SaveTextFile(RichEdit7->Lines(), save.FileName);
}

void TFkakunin::CheckBox1Click(forms::Component*) { talk2e->LendCtrlShortcuts(*this, CheckBox1->Checked()); }

void TFkakunin::CompactPanes() {
  // Going down the panes lets one gap travel to the end: with A, empty, C, D in panes 1 to 4, pane
  // 2 takes C, which empties pane 3, which then takes D. Where the pane below is empty as well,
  // nothing moves at that step.
  for (int k = 1; k <= 5; ++k) {
    forms::RichEdit& pane = Pane(k);
    forms::RichEdit& below = Pane(k + 1);
    if (!pane.Text().empty() || below.Text().empty()) continue;
    pane.SetText(below.Text());
    below.SetText("");
  }
}

void TFkakunin::PushDisplayedLine(const std::string& line) {
  // The order matters: each pane is read by the one above it before its own text is replaced. The
  // old text of pane 1 drops out and pane 6 becomes free for the new line.
  for (int k = 1; k <= 5; ++k) Pane(k).SetText(Pane(k + 1).Text());
  Pane(6).SetText(line);
}

void TFkakunin::EmptyPane(int k) {
  // Emptying pane 6 leaves no gap above other text, so only panes 1 to 5 call for compaction.
  Pane(k).SetText("");
  // In sync mode the panes stay where they are on every synced palette.
  if (!talk2e->CheckBox30->Checked() && k != 6) CompactPanes();
}
