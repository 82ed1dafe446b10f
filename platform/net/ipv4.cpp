#include "platform/net/ipv4.h"

#include <charconv>

namespace net {

namespace {

// One decimal part of a dotted quad starting at pos; moves pos past it.
std::optional<uint32_t> ParsePart(const std::string& text, size_t& pos) {
  uint32_t value = 0;
  const size_t start = pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + static_cast<uint32_t>(text[pos] - '0');
    if (value > 255) return std::nullopt;
    ++pos;
  }
  if (pos == start) return std::nullopt;
  return value;
}

}  // namespace

std::optional<uint32_t> ParseIPv4(const std::string& text) {
  uint32_t address = 0;
  size_t pos = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (pos >= text.size() || text[pos] != '.') return std::nullopt;
      ++pos;
    }
    const auto value = ParsePart(text, pos);
    if (!value) return std::nullopt;
    address = (address << 8) | *value;
  }
  if (pos != text.size()) return std::nullopt;
  return address;
}

// Written into one buffer: every datagram received names its sender this way.
std::string FormatIPv4(uint32_t address) {
  char text[16];
  char* end = text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    end = std::to_chars(end, text + sizeof text, (address >> shift) & 0xFF).ptr;
    if (shift > 0) *end++ = '.';
  }
  return std::string(text, end);
}

// Empty when either is not a dotted quad.
std::string BroadcastOf(const std::string& ip, const std::string& netmask) {
  const auto address = ParseIPv4(ip);
  const auto mask = ParseIPv4(netmask);
  if (!address || !mask) return "";
  return FormatIPv4(*address | ~*mask);
}

}  // namespace net
