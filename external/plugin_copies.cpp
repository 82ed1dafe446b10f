// What the plug-ins get of the lines shown on the own display.
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"

void TF_DLL_main::CopyCommittedLineToPlugins(const std::string& text) {
  CopyReceivedLineToPlugins(talk2e->Edit35->Text(), text, false);
}

// With no bridge open nothing is framed: this runs for every line.
void TF_DLL_main::CopyReceivedLineToPlugins(const std::string& sender, const std::string& line, bool fromQuosk) {
  if (!fromQuosk) QuoskSendMessage(line);
  if (!AnyBridgeOpen()) return;
  const std::string framed = BridgeLineText(sender, line);
  SendTtcFrameA(framed);
  SendColFrameA(framed);
}
