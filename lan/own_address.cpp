// The own PC name and IPv4 addresses, and the one address check.
#include <string>

#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"

namespace {

void ShowAddressChoiceList(Ttalk2e& w) {
  w.Button39->SetVisible(false);
  w.ListBox2->SetVisible(true);
  w.ListBox2->SetColor(gfx::kRed);
}

}  // namespace

int Ttalk2e::ReadOwnAddresses() {
  const sys::HostAddresses host = sys::ReadHostAddresses();
  if (host.HostName.empty()) return 0;
  Edit30->SetText(text::FromUtf8(host.HostName));
  // A failed look-up leaves the addresses and the re-read button as they are.
  if (host.LookupFailed) return 0;
  if (host.IPv4.empty()) {
    ShowAddressChoiceList(*this);
    ListBox2->Items().Add(sj(u8"0 またはDHCPサーバ"));
    return 0;
  }
  Edit35->SetText(host.IPv4.front());
  ListBox2->Items().Clear();
  if (StartupComplete) Fip_list->ListBox3->Items().Clear();
  for (const std::string& address : host.IPv4) {
    ListBox2->Items().Add(address);
    if (StartupComplete) Fip_list->ListBox3->Items().Add(address);
  }
  if (ListBox2->Items().Count() > 1) ShowAddressChoiceList(*this);
  return 0;
}

int Ttalk2e::CheckIpAddress(const std::string& address) const {
  if (address.empty()) return 2;
  int fields[4];
  int count = 0;
  size_t start = 0;
  while (true) {
    const size_t dot = address.find('.', start);
    const std::string field = address.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (field.empty() || count == 4) return 1;
    int value = 0;
    for (char c : field) {
      if (c < '0' || c > '9') return 1;
      value = value * 10 + (c - '0');
      if (value > 255) return 1;  // also stops long fields from overflowing
    }
    fields[count++] = value;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (count != 4) return 1;
  const int first = fields[0];
  return (first >= 1 && first <= 126) || first >= 128 ? 0 : 1;
}
