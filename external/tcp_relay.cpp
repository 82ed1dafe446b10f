// Frames to the TCP relay program.
#include <string>

#include "external/dll_main.h"
#include "platform/text/cp932.h"

namespace {

constexpr size_t kMaxTcpRelayData = 1023;

// Left-aligned in width characters; a longer text is kept whole.
std::string PadRight(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string OrVoid(const std::string& text) { return text.empty() ? "$void$" : text; }

}  // namespace

bool TF_DLL_main::SendToTcpRelay(const std::string& code, const std::string& ownIP, const std::string& host,
                                 const std::string& port, const std::string& data) {
  if (data.size() > kMaxTcpRelayData) return false;
  const std::string frame = PadRight(code.empty() ? "00" : code, 2) + PadRight(OrVoid(ownIP), 15) +
                            PadRight(OrVoid(host), 15) + PadRight(OrVoid(port), 15) + OrVoid(data);
  // Without a link to the relay program the frame goes nowhere, as a poke to
  // a closed conversation does.
  DdeClientConv2.PokeDataAsync("DdeServerItem2", frame);
  AddLogLine(*Memo101, sj(u8"【DDE送信】") + frame);
  return true;
}
