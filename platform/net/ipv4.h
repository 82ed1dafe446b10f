#pragma once
// Dotted IPv4 helpers.
#include <cstdint>
#include <optional>
#include <string>

namespace net {

// Strict dotted quad ("192.168.1.5"); nullopt otherwise.
std::optional<uint32_t> ParseIPv4(const std::string& text);
std::string FormatIPv4(uint32_t address);
// The broadcast address of ip under mask.
std::string BroadcastOf(const std::string& ip, const std::string& netmask);

}  // namespace net
