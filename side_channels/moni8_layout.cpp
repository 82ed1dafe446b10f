// The layout of the eight-person monitor: rows from the line count and pane
// 1's font, the button column, the controls under the rows, and the font,
// colour and frame options.
#include <algorithm>

#include "main_window/talk2e.h"
#include "platform/text/numbers.h"
#include "side_channels/moni8_9i.h"

namespace {

// Lays out the eight rows and the controls beneath them, with the line count from the main window
// and the font and colour from pane 1. RelayoutPanes is the full pass: it checks the count,
// spreads the font, gives the rows one height, stacks them and resets the tops that swapping and
// automatic ordering work from. FormCreate hooks it to the main window, so a font applied there
// runs it too. MoveRow, HideRow and ShowRow treat the five controls of a row as one unit.
constexpr int kRowGap = 4;
// Pixels. A splitter drag that leaves a panel at 0 or 1 is answered by widening it to 2.
constexpr int kNarrowestColumn = 2;
// A pane this high already fills a screen: a huge font size from a settings
// line stops here.
constexpr long long kTallestPane = 4096;

}  // namespace

void TFmoni8_9i::FormCreate(forms::Component*) {
  // Both callbacks capture this form, so they are valid only as long as it exists.
  talk2e->OnMonitorPaneFontApplied = [this] { RelayoutPanes(); };
  talk2e->OnMonitorPaneColourApplied = [this] { ApplyPaneColourToAll(); };
  SetLeft(0);
  SetTop(0);
  for (int row = 1; row <= 8; ++row) {
    const auto k = static_cast<size_t>(row - 1);
    NameBoxes()[k]->SetLeft(0);
    Panes()[k]->SetLeft(0);
    RequestButtons()[k]->SetLeft(0);
    ReleaseButtons()[k]->SetLeft(RequestButtons()[k]->Width());
    AlertMarkButtons[k]->SetLeft(Button3->Width() + Button4->Width());
    // Until the first RelayoutPanes, the tops the rows have at creation serve as both the home
    // positions and the swap slots.
    slotTop_[k] = homeTop_[k] = RowTop(row);
  }
  swapPending_ = false;
  PaneIdle.fill(true);
  PlaceControlsBelowRows();
}

void TFmoni8_9i::FormResize(forms::Component*) {
  // Undoes a minimise while the main window's option is on. Once the state is Normal the test
  // fails, so a further resize event ends here.
  if (talk2e->CheckBox115->Checked() && WindowState() == forms::WindowState::Minimized)
    SetWindowState(forms::WindowState::Normal);
}

void TFmoni8_9i::Panel1Resize(forms::Component*) {
  for (forms::Edit* name : NameBoxes()) name->SetWidth(Panel1->Width());
}

void TFmoni8_9i::Panel2Resize(forms::Component*) {
  for (forms::RichEdit* pane : Panes()) pane->SetWidth(Panel2->Width());
}

// Request and release buttons side by side, the alert mark after them.
void TFmoni8_9i::Panel3Resize(forms::Component*) {
  const int column = Panel3->Width();
  // A 90 pixel column gives three buttons of 30. At 50 the first two keep 20 each and only 10
  // pixels of the mark fit; at 30 they shrink to 15 each and the mark starts just past the column.
  const int button = column <= 40 ? column / 2 : column <= 60 ? 20 : column / 3;
  const int alert = column <= 60 ? 20 : column / 3;
  for (size_t k = 0; k < 8; ++k) {
    RequestButtons()[k]->SetWidth(button);
    ReleaseButtons()[k]->SetLeft(button);
    ReleaseButtons()[k]->SetWidth(button);
    AlertMarkButtons[k]->SetLeft(2 * button);
    AlertMarkButtons[k]->SetWidth(alert);
  }
}

void TFmoni8_9i::Splitter1Moved(forms::Component*) {
  if (Panel1->Width() < kNarrowestColumn) Panel1->SetWidth(kNarrowestColumn);
}

void TFmoni8_9i::Splitter2Moved(forms::Component*) {
  if (Panel3->Width() < kNarrowestColumn) Panel3->SetWidth(kNarrowestColumn);
}

void TFmoni8_9i::Button1Click(forms::Component*) {
  FontDialog1->Font = RichEdit1->Font();
  if (FontDialog1->Execute()) RichEdit1->SetFont(FontDialog1->Font);
  // Runs after a cancelled dialog too: the font stays, but the rows return to home order and a
  // pending swap ends.
  RelayoutPanes();
}

void TFmoni8_9i::Button2Click(forms::Component*) {
  if (!ColorDialog1->Execute()) return;
  RichEdit1->SetColor(ColorDialog1->SelColor);
  ApplyPaneColourToAll();
}

void TFmoni8_9i::CheckBox3Click(forms::Component*) {
  SetBorderStyle(CheckBox3->Checked() ? forms::BorderStyle::None : forms::BorderStyle::Sizeable);
  MatchNameBoxHeights();
}

// Automatic order and swapping exclude each other: a pending swap keeps the
// box unticked.
void TFmoni8_9i::CheckBox2Click(forms::Component*) {
  if (CheckBox2->Checked() && swapPending_) CheckBox2->SetChecked(false);
  // With a valid line count this also clears the pending swap and shows its hidden row, so the
  // next tick of the box is accepted.
  RelayoutPanes();
}

// The main window's "行数"; its own change handler has explained a text it refused.
std::optional<int> TFmoni8_9i::PaneLineCount() const {
  const std::optional<int> lines = text::ParseInt(talk2e->Edit20->Text());
  // An empty result makes RelayoutPanes return before it touches anything, so the last good layout
  // stays.
  if (!lines || *lines < 1 || *lines > kMostPaneLines) return std::nullopt;
  return lines;
}

void TFmoni8_9i::RelayoutPanes() {
  const std::optional<int> lines = PaneLineCount();
  if (!lines) return;
  for (forms::RichEdit* pane : Panes()) pane->SetFont(RichEdit1->Font());
  for (forms::Edit* name : NameBoxes()) name->SetFont(RichEdit1->Font());
  // Two pixels a point for each line, and the frame.
  const long long points = std::max(RichEdit1->Font().Size, 1);
  // Three lines at size 12 give 3 * 2 * 12 + 2 = 74 pixels, and tops of 0, 78, 156 and so on to
  // 546. The product is taken in long long so that a huge font size cannot overflow before the cap
  // applies.
  const int height = static_cast<int>(std::min(*lines * 2LL * points + 2, kTallestPane));
  for (forms::RichEdit* pane : Panes()) pane->SetHeight(height);
  MatchNameBoxHeights();
  for (int row = 1; row <= 8; ++row) {
    const int top = (row - 1) * (height + kRowGap);
    MoveRow(row, top);
    // The home top is what ArrangePanesByActivity compares against, the slot top is what a swap
    // exchanges. Setting both here drops earlier swaps.
    slotTop_[static_cast<size_t>(row - 1)] = homeTop_[static_cast<size_t>(row - 1)] = top;
  }
  // Marks even filled panes idle, so in automatic order the next change of each pane sorts the
  // rows again.
  PaneIdle.fill(true);
  ShowAllPanes();
  PlaceControlsBelowRows();
}

void TFmoni8_9i::ApplyPaneColourToAll() {
  for (forms::RichEdit* pane : Panes()) pane->SetColor(RichEdit1->Color());
  for (forms::Edit* name : NameBoxes()) name->SetColor(RichEdit1->Color());
}

void TFmoni8_9i::MatchNameBoxHeights() {
  for (forms::Edit* name : NameBoxes()) name->SetHeight(RichEdit1->Height());
}

void TFmoni8_9i::ShowAllPanes() {
  swapPending_ = false;
  for (int row = 1; row <= 8; ++row) ShowRow(row);
}

std::array<forms::Control*, 5> TFmoni8_9i::RowControls(int row) const {
  const auto k = static_cast<size_t>(row - 1);
  // Rows count from 1 to 8. A row of 0 would wrap to a huge index.
  return {NameBoxes()[k], Panes()[k], RequestButtons()[k], ReleaseButtons()[k], AlertMarkButtons[k]};
}

void TFmoni8_9i::MoveRow(int row, int top) {
  for (forms::Control* control : RowControls(row)) control->SetTop(top);
}

void TFmoni8_9i::HideRow(int row) {
  for (forms::Control* control : RowControls(row)) control->SetVisible(false);
}

void TFmoni8_9i::ShowRow(int row) {
  const auto k = static_cast<size_t>(row - 1);
  NameBoxes()[k]->SetVisible(true);
  Panes()[k]->SetVisible(true);
  // The two buttons copy the main window's visibility, so showing a row does not reveal a button
  // that is hidden there.
  RequestButtons()[k]->SetVisible(talk2e->PartnerRequestButtons[k]->Visible());
  ReleaseButtons()[k]->SetVisible(talk2e->PartnerReleaseButtons[k]->Visible());
  AlertMarkButtons[k]->SetVisible(true);
}

// Each column's controls under its rows, from the bottom of pane 8.
void TFmoni8_9i::PlaceControlsBelowRows() {
  // Pane 8 is lowest only in home order, which is why RelayoutPanes stacks the rows first. With
  // rows of 74 pixels this is 546 + 74 + 4 = 624.
  const int below = RichEdit8->Top() + RichEdit8->Height() + kRowGap;
  Button1->SetTop(below);
  Label131->SetTop(below);
  Button2->SetTop(Button1->Top());
  // From here on tops are read back from controls placed just before, so the order of the lines
  // matters. From 624, Button27 lands at 635, Label4 at 666 and Button28 at 677.
  Label1->SetTop(Label131->Top() + Label131->Height() + kRowGap);
  CheckBox1->SetTop(Label1->Top() + Label1->Height() + kRowGap);
  CheckBox3->SetTop(CheckBox1->Top());
  CheckBox2->SetTop(CheckBox1->Top() + 16);
  Label2->SetTop(CheckBox2->Top() + 8);
  Label3->SetTop(Button1->Top());
  Button27->SetTop(Label3->Top() + 11);
  Label4->SetTop(Button27->Top() + 31);
  Button28->SetTop(Button27->Top() + 42);
}
