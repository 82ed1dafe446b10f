#pragma once
#include <cstddef>
#include <functional>
#include <string>

// The global address the relay header and the status lines carry when none
// was found.
inline constexpr const char* kNoGlobalAddress = "10.12.1.100";

// The bytes a text exchanged with the relay plug-in may have: its work
// areas hold 2047 and a terminating zero.
inline constexpr size_t kRelayWorkArea = 2047;
// A relay packet's port field, and with the address header each address field.
inline constexpr size_t kRelayPortWidth = 4;
inline constexpr size_t kRelayAddressWidth = 15;

// What the relay demultiplexer does with a packet for one channel port;
// each step takes the decoded payload and may be empty.
struct RelayPortRow {
  std::function<void(const std::string& text)> Receive;
  // Passing it on to the LAN members: run only while "Brg受信" is ticked.
  std::function<void(const std::string& text)> Forward;
  // After the forward, in every case.
  std::function<void(const std::string& text)> Then;
};
