// What the relay companion gets of the own committed line.
#include <string>

#include "external/dll_main.h"

void TF_DLL_main::CopyCommittedLineToRelay(const std::string& text, bool palette) {
  if (palette || !RelayOpen()) return;
  RelaySendPacket("2", "6711", OnEncipherIfEnabled ? OnEncipherIfEnabled(text) : text);
  // The line is done: the members' monitors of this PC's input empty.
  RelaySendPacketEncoded("2", "6712", "");
}
