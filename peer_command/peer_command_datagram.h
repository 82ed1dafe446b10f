#pragma once
// The text datagrams of the inquiry port: up to nine comma-separated fields,
// of which the first six are read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every request, command, report and answer goes to this port, whatever the channel.
inline constexpr uint16_t kPeerCommandPort = 6715;
// A datagram of this many bytes or more is ignored before anything is looked at.
inline constexpr size_t kPeerDatagramLimit = 1024;
// A field holds at most this many bytes.
inline constexpr size_t kPeerFieldLimit = 99;

struct PeerCommandDatagram {
  // Fields 0 to 5; a field the datagram does not reach is empty.
  std::array<std::string, 6> Field;
};

// The fields of text up to its first NUL byte; nullopt when a ninth comma
// or a field of more than kPeerFieldLimit bytes drops the datagram.
std::optional<PeerCommandDatagram> FramePeerCommand(std::string_view text);

// Field 0 as a command code: decimal digits with an optional leading "-";
// nullopt for anything else, or for a number too long to be a code.
std::optional<int> PeerCommandCode(std::string_view field);

// Whether an answer may go to address: a dotted IPv4 unicast address. An
// empty text, a name (never looked up), the limited broadcast, a class
// broadcast and a multicast address are refused.
bool IsPeerReplyAddress(std::string_view address);
