/*
 * Turns bytes into padded Base64 and back, three bytes to four digits, through a 24-bit group
 * filled from its high end. The encoder stops at the first zero byte of its input. The decoder
 * reads padding as zero digits and relies on the zero bytes these give to end a group.
 */
#include "base/base64.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of a Base64 character ("=" counts 0), or -1 outside the alphabet.
int Base64Value(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  if (c == '=') return 0;
  return -1;
}

}  // namespace

std::string EncodeBase64(const std::string& bytes) {
  const std::string input = bytes.substr(0, bytes.find('\0'));
  std::string out;
  out.reserve((input.size() + 2) / 3 * 4);
  for (size_t i = 0; i < input.size(); i += 3) {
    const size_t count = std::min<size_t>(3, input.size() - i);
    uint32_t group = 0;
    for (size_t j = 0; j < 3; ++j)
      group = (group << 8) | (j < count ? static_cast<unsigned char>(input[i + j]) : 0u);
    // count bytes fill count + 1 digits and "=" takes the rest: "A" makes the group 0x410000 and
    // gives "QQ==".
    for (size_t j = 0; j < 4; ++j)
      out += j <= count ? kBase64Alphabet[(group >> (18 - 6 * j)) & 0x3Fu] : '=';
  }
  return out;
}

int DecodeBase64(const std::string& text, std::string& out) {
  out.clear();
  if (text.empty()) return -1;
  if (text.size() % 4 != 0) return -2;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t group = 0;
    for (size_t j = 0; j < 4; ++j) {
      const int value = Base64Value(static_cast<unsigned char>(text[i + j]));
      if (value < 0) {
        out.clear();
        return -3;
      }
      group = (group << 6) | static_cast<uint32_t>(value);
    }
    // A group's bytes end at its first zero byte, so padding adds nothing.
    for (int shift = 16; shift >= 0; shift -= 8) {
      const char byte = static_cast<char>((group >> shift) & 0xFFu);
      // This ends the current group only, and the next one is still decoded: "QQ==QUJD" gives
      // "AABC".
      if (byte == '\0') break;
      out += byte;
    }
  }
  return 0;
}
