#pragma once
// The relay companion opened through the tests' own plug-in: what the program
// hands it is read back packet by packet, as a receiving PC would take it.
#include <string>
#include <vector>

namespace hanaso_test {

struct RelayPacket {
  std::string Kind;     // "2" or "3"
  std::string Port;     // "6711" ...
  std::string Payload;  // as the receiver hands it on: decoded unless the LAN cipher is on, "$null$" empty
  bool operator==(const RelayPacket&) const = default;
};

class RelayTap {
public:
  // Loads the plug-in into the relay's slot, marks its window open and hands
  // it the callbacks, without the start's rest from the LAN, dialogs and
  // address fetch.
  RelayTap();
  // Closes the relay and frees its library.
  ~RelayTap();
  RelayTap(const RelayTap&) = delete;
  RelayTap& operator=(const RelayTap&) = delete;

  // Every text the plug-in was handed, as it came (UTF-8 with the relay's
  // UTF-8 option).
  std::vector<std::string> Sent() const;
  // The datagram copies among them, header and UTF-8 taken off.
  std::vector<RelayPacket> Packets() const;
  // The same, each as kind + separator + port + separator + payload.
  std::vector<std::string> Joined(const std::string& separator = ",") const;
  // The payloads as they went, still encoded.
  std::vector<RelayPacket> Wire() const;
  // The commands ("1" + command), without the "1".
  std::vector<std::string> Commands() const;
  // The window commands, one per line.
  std::string Shown() const;
  void Reset() const;

  // The plug-in calls the program back.
  void Control(const std::string& text) const;
  void Data(const std::string& text) const;
  void DataFromThread(const std::string& text) const;

private:
  void* library_ = nullptr;
};

// The path of the tests' relay plug-in.
std::string RelayPluginFolder();

}  // namespace hanaso_test
