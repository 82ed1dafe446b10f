// The display commands "undo", "del" and "cls" sent to the own input team or
// to every team of the channel.
#include "main_window/talk2e.h"

int Ttalk2e::SendDisplayCommand(const std::string& word) {
  if (!CheckBox22->Checked()) return 0;
  if (CheckBox73->Checked())
    BroadcastDisplayCommand(word);
  else
    SendCommandToMembers(word, true, true);
  return 0;
}

int Ttalk2e::SendUndoCommand() {
  if (CheckBox22->Checked()) SendCommandToMembers("undo", true, true);
  ShowDisplayAfterUndo();
  return 0;
}
