#include "base/base64.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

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
    for (size_t j = 0; j < 4; ++j)
      out += j <= count ? kBase64Alphabet[(group >> (18 - 6 * j)) & 0x3Fu] : '=';
  }
  return out;
}
