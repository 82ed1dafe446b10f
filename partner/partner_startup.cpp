// Start-up, the start check, shutdown and the splitter guards.
#include <cstdlib>
#include <ctime>
#include <string>

#include "base/notice_text.h"
#include "base/program_folder.h"
#include "partner/partner.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace {

// Edit302 gets the open message at creation and again once Timer3Timer finishes the start, and the
// close message as the form closes.
constexpr const char* kOpenMessage = "01$open$";
constexpr const char* kCloseMessage = "00$close$";

constexpr int kSplitterThickness = 5;
constexpr int kLeastPanel = 10;
// Below 10 a panel is set to 12, so a height of 9 becomes 12 while 10 and 11 stay as they are.
constexpr int kPanelAfterGuard = 12;

// Any alignment other than Top is handled as an upright splitter, placed by its Left and measured
// by its Width.
bool Horizontal(const forms::Splitter& splitter) { return splitter.Align() == forms::Align::Top; }

int PositionOf(const forms::Splitter& splitter) { return Horizontal(splitter) ? splitter.Top() : splitter.Left(); }

void KeepThin(forms::Splitter& splitter) {
  if (Horizontal(splitter) && splitter.Height() > kSplitterThickness) splitter.SetHeight(kSplitterThickness);
  if (!Horizontal(splitter) && splitter.Width() > kSplitterThickness) splitter.SetWidth(kSplitterThickness);
}

void KeepHigh(forms::Panel& panel) {
  if (panel.Height() < kLeastPanel) panel.SetHeight(kPanelAfterGuard);
}

void KeepWide(forms::Panel& panel) {
  if (panel.Width() < kLeastPanel) panel.SetWidth(kPanelAfterGuard);
}

// An aligned splitter stands where the layout puts it, after the control it
// sizes: it moves by giving that control the difference.
void MoveSplitterTo(forms::Splitter& splitter, int position) {
  forms::Control* sized = splitter.SizedControl();
  if (!sized) return;
  // With the splitter at 4 and position 15 the difference is 11, so a sized control 20 high
  // becomes 31 high and pushes the splitter down. A negative difference shrinks the control.
  const int by = position - PositionOf(splitter);
  if (Horizontal(splitter))
    sized->SetHeight(sized->Height() + by);
  else
    sized->SetWidth(sized->Width() + by);
}

// least itself is still allowed: with 10 and 15, a splitter at 10 stays and one at 9 goes to 15.
void KeepSplitterFrom(forms::Splitter& splitter, int least, int restAt) {
  if (PositionOf(splitter) < least) MoveSplitterTo(splitter, restAt);
}

std::string StartErrorText(const char8_t* reason) {
  return NoticeText({u8"【起動エラー】", u8"Hanaso_Partnerは、Hanasoから起動されるソフトです。", reason, u8"終了してください。"});
}

std::string WithoutTrailingSlash(std::string folder) {
  // The length test keeps the root "/" whole; a longer path loses one slash.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

void TFpartner::FormCreate(forms::Component*) {
  SetBounds(18, 332, 1881, 753);
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // Stays set until Timer3Timer clears it, so a start that the check refuses never leaves the
  // pending state.
  StartupPending = true;
  // Ours is open before the main program hears "01" and links to it.
  OpenDdeServer();
  const std::vector<std::string>& arguments = PartnerCommandLine();
  // Without arguments no link is set here, and Timer100Timer ends the program later.
  if (!arguments.empty()) DdeClientConv2.SetLink(arguments.front(), kLinkTopic);
  Edit302->SetText(kOpenMessage);
  for (forms::RichEdit* view : {RichEdit4, RichEdit5, RichEdit7, RichEdit9, RichEdit2}) view->Lines().Clear();
  for (forms::ListBox* list : {ListBox1, ListBox2}) list->Items().Clear();
  Memo1->Lines().Clear();
  Table.RowCount = Table.BuiltRowCount = 0;
  ComboBox1->SetItemIndex(0);
  ComboBox2->SetItemIndex(0);
  UpDown3->SetPosition(2);
  Table.RowLimit = 72700;
  Table.TimeLimit = 7270000;
  // A port that cannot be opened is reported inside OpenUdpLink and does not stop the start.
  OpenUdpLink();
}

void TFpartner::FormShow(forms::Component*) { SetWindowState(forms::WindowState::Normal); }

void TFpartner::Timer100Timer(forms::Component*) {
  // Zero stops the timer, so the check runs once. Timer3Timer does the same with its own timer.
  Timer100->SetInterval(0);
  PageControl1->Hide();
  StartupPending = true;
  const std::vector<std::string>& arguments = PartnerCommandLine();
  if (arguments.empty()) {
    forms::ShowMessage(StartErrorText(u8"直接、単独で起動しても正常に動作しません。"));
    Close();
    return;
  }
  if (arguments.front().find("Hanaso") == std::string::npos) {
    forms::ShowMessage(StartErrorText(u8"Hanaso以外から起動されました。"));
    Close();
    return;
  }
  PartnerFolder = text::FromUtf8(ProgramFileFolder());
  // File names are appended straight to PartnerFolder, as in LoadStartSettings, so it must end in
  // a slash. The dialogs get the same folder without it.
  if (PartnerFolder.empty() || PartnerFolder.back() != '/') PartnerFolder += '/';
  OpenDialog1->InitialDir = WithoutTrailingSlash(PartnerFolder);
  SaveDialog1->InitialDir = OpenDialog1->InitialDir;
  // Only a start that passed both tests arms Timer3; the refused ones return above with the pages
  // still hidden.
  Timer3->SetInterval(100);
}

void TFpartner::Timer3Timer(forms::Component*) {
  Timer3->SetInterval(0);
  PageControl1->Show();
  StartupPending = false;
  Edit302->SetText(kOpenMessage);
  PageControl1->SetActivePage(TabSheet2);
  Memo5_settei->Lines().Clear();
  LoadStartSettings();
  RunStartupMessages();
}

void TFpartner::LoadStartSettings() {
  const std::string file = PartnerFolder + StartSettingsFileName();
  // A missing or unreadable file leaves the controls as they are, and the caption names the file
  // only after it was read.
  if (!text::FileExists(file) || !ReadSettingsFile(file)) return;
  Label18->SetCaption(StartSettingsFileName());
  ApplyPartnerSettings();
}

void TFpartner::FormClose(forms::Component*, forms::CloseAction&) { Edit302->SetText(kCloseMessage); }

// === Splitter guards ==============================================================

void TFpartner::Splitter4Moved(forms::Component*) { KeepHigh(*Panel7); }

void TFpartner::Splitter1Moved(forms::Component*) {
  KeepHigh(*Panel1);
  // Measured last, because a panel grown by KeepHigh can already have moved the splitter.
  KeepSplitterFrom(*Splitter1, 10, 15);
}

void TFpartner::Splitter2Moved(forms::Component*) {
  KeepThin(*Splitter2);
  KeepHigh(*Panel10);
  KeepSplitterFrom(*Splitter2, 10, 15);
}

void TFpartner::Splitter5Moved(forms::Component* Sender) {
  KeepThin(*Splitter5);
  // Splitter2 is put right first because its Top is the base for the limit below. With Splitter2
  // at 100, Splitter5 at 105 is under 110 and goes to 120.
  Splitter2Moved(Sender);
  KeepHigh(*Panel11);
  KeepSplitterFrom(*Splitter5, Splitter2->Top() + 10, Splitter2->Top() + 20);
}

void TFpartner::Splitter6Moved(forms::Component*) {
  KeepThin(*Splitter6);
  KeepWide(*Panel13);
  KeepSplitterFrom(*Splitter6, 10, 15);
}

// The panel after the splitter follows it: at the splitter's left plus its
// 5 pixels, 30 right of the splitter before.
void TFpartner::Splitter7Moved(forms::Component*) {
  KeepThin(*Splitter7);
  KeepWide(*Panel14);
  // Limit and resting place are the same here: with Splitter6 at 200, anything left of 225 goes to
  // 225.
  KeepSplitterFrom(*Splitter7, Splitter6->Left() + 25, Splitter6->Left() + 25);
}

void TFpartner::Splitter8Moved(forms::Component*) {
  KeepThin(*Splitter8);
  KeepWide(*Panel15);
  KeepSplitterFrom(*Splitter8, Splitter7->Left() + 25, Splitter7->Left() + 25);
}
