#pragma once
// The numbered remote commands, one entry per code: what this PC logs when a
// command arrives, what it answers to the address in field 3, and what it
// does. Each topic file adds the entries of its codes.
#include <array>
#include <functional>
#include <string>

#include "peer_command/peer_command_datagram.h"

class TFip_list;

struct NumericCommand {
  // Logged first, with the field ReceivedField appended when it is not 0;
  // empty: the action logs for itself.
  std::string Received;
  int ReceivedField = 0;
  // Then answered to field 3; empty: the action answers for itself.
  std::string Answer;
  std::function<void(TFip_list& window, const PeerCommandDatagram& command, bool throughBridge)> Action;
  // Taken only from a PC this program knows (TFip_list::KnowsPc); from any
  // other it is refused with a line naming the sender, and not answered.
  bool KnownSendersOnly = false;
};

inline constexpr int kNumericCommandCount = 79;
using NumericCommandTable = std::array<NumericCommand, kNumericCommandCount>;

void AddWindowAndSettingsCommands(NumericCommandTable& table);  // numeric_commands.cpp
void AddCameraCommands(NumericCommandTable& table);             // camera_commands.cpp
void AddPairingCommand(NumericCommandTable& table);             // pairing_command.cpp
void AddAlertCommands(NumericCommandTable& table);              // monitor_alerts.cpp
void AddOwnSettingsCommands(NumericCommandTable& table);        // settings_commands.cpp
