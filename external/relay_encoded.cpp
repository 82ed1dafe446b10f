// Copies to the relay companion whose payload travels Base64-encoded.
#include <string>

#include "base/base64.h"
#include "external/dll_main.h"

void TF_DLL_main::RelaySendPacketEncoded(const std::string& kind, const std::string& port,
                                         const std::string& payload) {
  if (RelayCompanionOpen()) RelaySendPacket(kind, port, EncodeBase64(payload));
}
