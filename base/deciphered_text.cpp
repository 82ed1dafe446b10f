#include "base/deciphered_text.h"

#include <algorithm>
#include <string_view>

#include "platform/text/cp932.h"

namespace {

// A byte that stands for itself in what a sender enciphers: its cleaning
// keeps CR, LF and the printable bytes, and turns every other into "@" (a
// tab into a space).
bool IsKeptSingleByte(unsigned char c) {
  return c == '\r' || c == '\n' || (c >= 0x20 && c <= 0x7F) || (c >= 0xA1 && c <= 0xDF);
}

// Whole characters of only such bytes: a text a sender may have enciphered.
bool IsCleanedText(std::string_view text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size();) {
    const size_t length = text::CharLength(text, i);
    if (length == 1 && !IsKeptSingleByte(static_cast<unsigned char>(text[i]))) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::optional<std::string> DecipheredCaptionText(const std::string& datagram, std::string deciphered) {
  if (datagram.empty()) return std::string();
  if (!IsCleanedText(deciphered)) return std::nullopt;
  return deciphered;
}

bool UndecipheredSenders::FirstFrom(const std::string& sender) {
  if (std::find(told_.begin(), told_.end(), sender) != told_.end()) return false;
  if (told_.size() == kMaxSenders) told_.pop_front();
  told_.push_back(sender);
  return true;
}
