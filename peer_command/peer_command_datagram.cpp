/*
 * Splits a datagram's text into fields, turns a field into a command number and judges whether an
 * answer may go to an address. The functions share no state, and each reports bad input through
 * its return value.
 */
#include "peer_command/peer_command_datagram.h"

#include "base/dotted_address.h"

namespace {

constexpr int kMaxCommas = 8;
constexpr size_t kMaxCodeDigits = 9;

}  // namespace

std::optional<PeerCommandDatagram> FramePeerCommand(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  PeerCommandDatagram framed;
  int field = 0;
  size_t start = 0;
  // Runs one step past the end so that the last field is closed like the others. Fields 6 to 8 are
  // checked for length but not stored.
  for (size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != ',') continue;
    if (at - start > kPeerFieldLimit) return std::nullopt;
    if (field < static_cast<int>(framed.Field.size())) framed.Field[field] = std::string(text.substr(start, at - start));
    if (at < text.size() && ++field > kMaxCommas) return std::nullopt;
    start = at + 1;
  }
  return framed;
}

std::optional<int> PeerCommandCode(std::string_view field) {
  const bool negative = !field.empty() && field.front() == '-';
  std::string_view digits = negative ? field.substr(1) : field;
  // Nine digits reach at most 999999999, so the sum below cannot overflow a 32-bit int.
  if (digits.empty() || digits.size() > kMaxCodeDigits) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

bool IsPeerReplyAddress(std::string_view address) {
  const DottedFields dotted = SplitDotted(address);
  if (dotted.Error != 0) return false;
  const std::array<int, 4>& v = dotted.Value;
  for (int octet : v)
    if (octet > 255) return false;
  if (v[0] == 0 || v[0] >= 224) return false;  // "this network", multicast and above
  // The broadcast of the address's class: host bits all ones.
  const int hostOctets = v[0] < 128 ? 3 : v[0] < 192 ? 2 : 1;
  for (int i = 4 - hostOctets; i < 4; ++i)
    if (v[static_cast<size_t>(i)] != 255) return true;
  return false;
}
