// The display commands "undo", "del" and "cls" sent to the own input team or
// to every team of the channel.
#include "main_window/talk2e.h"

int Ttalk2e::SendDisplayCommand(const std::string& word) {
  if (!CheckBox22->Checked()) return 0;
  if (CheckBox73->Checked())
    BroadcastDisplayCommand(word);
  else
    SendDisplayCommandToTeam(word, true, true);
  return 0;
}

void Ttalk2e::SendDisplayCommandToTeam(const std::string& word, bool toBridged, bool toLan) {
  SendCommandToMembers(word, toBridged, toLan);
}

int Ttalk2e::SendUndoCommand() {
  if (CheckBox22->Checked()) SendDisplayCommandToTeam("undo", true, true);
  RichEdit2->SetSelStart(Display->Length());
  if (WordProcessorStage != 1 && CheckBox40->Checked()) {
    ScrollPhase = 0;
    JumpDisplayToNewest();
  }
  return 0;
}
