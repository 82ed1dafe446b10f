// What a written pane or name box sets off: the automatic order of the rows,
// the member's input-process rows on the main display, the reports to the
// bridge members' monitors and the team-support line.
#include <vector>

#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/renraku_9i.h"

bool TFmoni8_9i::IsIdlePaneText(const std::string& text) {
  return text.empty() || text == " " || text == sj(u8"●消去●") || text == sj(u8"○消去○") ||
         text == sj(u8"$改行$");
}

// Rows move by the home positions of the last layout; a row's place is the
// position whose top its name box stands at.
void TFmoni8_9i::ArrangePanesByActivity() {
  std::vector<int> active, idle;
  for (int position = 1; position <= 8; ++position)
    for (int row = 1; row <= 8; ++row) {
      if (RowTop(row) != HomeTop(position)) continue;
      (IsIdlePaneText(Panes()[static_cast<size_t>(row - 1)]->Text()) ? idle : active).push_back(row);
      break;
    }
  active.insert(active.end(), idle.begin(), idle.end());
  for (size_t at = 0; at < active.size(); ++at) MoveRow(active[at], homeTop_[at]);
}

void TFmoni8_9i::PaneChanged(int row) {
  const auto k = static_cast<size_t>(row - 1);
  const std::string text = Panes()[k]->Text();
  const bool idleText = IsIdlePaneText(text);
  // The rows move when a row starts receiving text and when it turns idle,
  // not while a member keeps typing.
  if (CheckBox2->Checked()) {
    if (PaneIdle[k] || idleText) ArrangePanesByActivity();
    PaneIdle[k] = idleText;
  }
  if (talk2e->CheckBox83->Checked() && !talk2e->CorrectionInProgress) ShowPaneInInputProcess(text, row);
  if (talk2e->StartupComplete) ReportPaneToBridge(row, text);
  ForwardToTeamSupportLine(text);
}

// Each write replaces the rows the member's last write showed, and only
// those: the member's committed lines around them stay. Enter, an erase, or
// the blank the panes show in their place ends the in-progress text.
void TFmoni8_9i::ShowPaneInInputProcess(const std::string& text, int row) {
  auto& typist = talk2e->Typist(row);
  std::string& shown = ProcessText[static_cast<size_t>(row - 1)];
  // A committed line that arrived meanwhile has taken the rows away already.
  if (typist.ProcessShown) talk2e->RemoveTypistProcessRows(shown, false, row);
  if (IsIdlePaneText(text)) {
    typist.ProcessShown = false;
    typist.ProcessColumn = 0;
    talk2e->ResetTypistRows(row);
    shown.clear();
    return;
  }
  if (!typist.ProcessShown) talk2e->MeasureTypistColumn(row);
  typist.ProcessShown = true;
  talk2e->ShowTypistProcessRows(text, row);
  shown = text;
}

namespace {

// The internet window's "８人ﾓﾆﾀをﾒﾝﾊﾞのﾌﾞﾘｯｼﾞ8人ﾓﾆﾀにを転送する".
bool BridgeReportsOn() { return Fip_listShared->CheckBox14->Checked(); }

}  // namespace

// "0<k><text>", then "1<k><name>", to the members' bridge monitors.
void TFmoni8_9i::ReportPaneToBridge(int row, const std::string& text) {
  if (!BridgeReportsOn()) return;
  SendMonitor8ToMembers("0" + std::to_string(row) + text);
  ReportNameToBridge(row);
}

// Unlike the panes, names are reported before the start-up has completed too.
void TFmoni8_9i::NameChanged(int row) {
  if (BridgeReportsOn()) ReportNameToBridge(row);
}

void TFmoni8_9i::ReportNameToBridge(int row) {
  SendMonitor8ToMembers("1" + std::to_string(row) + NameBoxes()[static_cast<size_t>(row - 1)]->Text());
}

// In two-person input within the team, a text that begins with the main
// window's mark shows on the line above its monitor part.
void TFmoni8_9i::ForwardToTeamSupportLine(const std::string& text) {
  if (!talk2e->CheckBox112->Checked() || !talk2e->RadioButton4->Checked() || !Frenraku_9i->CheckBox9->Checked())
    return;
  if (!text.starts_with(talk2e->Edit45->Text())) return;
  talk2e->RichEdit11->SetVisible(true);
  talk2e->RichEdit11->SetText(text);
}
