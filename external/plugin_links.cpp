// What the main window hands the webcam plug-in.
#include <string>

#include "external/dll_main.h"
#include "main_window/talk2e.h"

namespace {

// Addresses come first, then names, one field per slot. A slot not enabled leaves its field empty,
// so both halves keep slot order: with slots 1 and 3 of three in use, "a1,,a3,n1,,n3".
std::string WebcamIpList(const MemberSlots& members) {
  std::string addresses, names;
  for (size_t k = 0; k < members.size(); ++k) {
    const MemberSlot& member = members[k];
    const bool inUse = member.Enable->Checked();
    const std::string separator = k == 0 ? "" : ",";
    addresses += separator + (inUse ? member.Address->Text() : "");
    names += separator + (inUse ? member.Name->Text() : "");
  }
  return addresses + "," + names;
}

}  // namespace

void TF_DLL_main::SendWebcamIpList() {
  if (WebcamReceiveIpList) WebcamReceiveIpList(WebcamIpList(talk2e->Members));
}
