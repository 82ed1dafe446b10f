/*
 * Gathers the host's name and IPv4 addresses. When HANASO_FAKE_IPV4 is set, even to an empty text,
 * its list replaces the system's and no interface is read; otherwise the addresses come from
 * interfaces that are up and not loopback. LookupFailed reports a failed getifaddrs, so an empty
 * list without it means that no usable address was found.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string_view>

#include "platform/system/system.h"
#include "platform/text/cp932.h"

namespace sys {

namespace {

bool IsDottedIpv4(const std::string& address) {
  in_addr parsed{};
  return inet_pton(AF_INET, address.c_str(), &parsed) == 1;
}

// Entries that are not dotted IPv4 addresses are dropped.
std::vector<std::string> ParseFakeAddresses(std::string_view list) {
  std::vector<std::string> addresses;
  while (!list.empty()) {
    const size_t comma = list.find(',');
    std::string entry(text::Trim(list.substr(0, comma)));
    if (IsDottedIpv4(entry)) addresses.push_back(std::move(entry));
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
  }
  return addresses;
}

bool IsUsableIpv4(const ifaddrs& entry) {
  // ifa_addr may be null for an interface without an address, so it is tested before its family is
  // read.
  return entry.ifa_addr && entry.ifa_addr->sa_family == AF_INET && (entry.ifa_flags & IFF_UP) &&
         !(entry.ifa_flags & IFF_LOOPBACK);
}

bool ReadInterfaceAddresses(std::vector<std::string>& addresses) {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!IsUsableIpv4(*entry)) continue;
    char buffer[INET_ADDRSTRLEN];
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, buffer, sizeof buffer)) addresses.emplace_back(buffer);
  }
  freeifaddrs(list);
  return true;
}

std::string HostName() {
  // The spare zero byte ends the name even if gethostname cuts it short without one.
  char buffer[HOST_NAME_MAX + 1] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
  return buffer;
}

}  // namespace

HostAddresses ReadHostAddresses() {
  HostAddresses result;
  result.HostName = HostName();
  if (const char* fake = std::getenv("HANASO_FAKE_IPV4"))
    result.IPv4 = ParseFakeAddresses(fake);
  else
    result.LookupFailed = !ReadInterfaceAddresses(result.IPv4);
  return result;
}

}  // namespace sys
