#pragma once
// The whole main program on the manual loop and a simulated LAN: tests act
// through the controls and handlers as a user or a peer would.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"
#include "program/program.h"

namespace hanaso_test {

// CP932 text from a UTF-8 literal (u8"..." or a std::u8string).
std::string Sj(const std::u8string& utf8);

// The simulated LAN with socket faults: closing the socket bound at
// failingClosePort, or sending to failingSendPort, throws a socket error
// (0: no fault).
class FaultyLan final : public net::UdpBackend {
public:
  explicit FaultyLan(net::SimLan& lan) : lan_(lan) {}
  uint16_t failingClosePort = 0, failingSendPort = 0;

  int Open(net::UdpServer& server, const net::Binding& binding, bool broadcast) override;
  void Close(int handle) override;
  void SendFrom(int handle, const std::string& sourceIP, const std::string& host, uint16_t port,
                const std::string& data, bool broadcast) override;

private:
  net::SimLan& lan_;
  std::map<int, uint16_t> ports_;
};

class AppFixture : public ::testing::Test {
protected:
  static constexpr const char* kOwnIP = "192.168.1.10";

  AppFixture();
  ~AppFixture() override;

  // Creates every window with the given own addresses (comma-separated,
  // "" for none).
  void Create(const std::string& ownAddresses = kOwnIP);
  // Creates the windows and runs the deferred start; then, unless the test
  // clears ShowAllFunctions, the user chooses the level that shows every option.
  void Start(const std::string& ownAddresses = kOwnIP);
  bool ShowAllFunctions = true;
  void AdvanceToDeferredStart() { loop.Advance(5000); }
  // Closes the main window as the user does and takes the exit save of the
  // display log to its end, which ends the program.
  void CloseMainWindow();

  // The program folder, as a CP932 path ending in "/".
  std::string FolderSj() const;
  std::filesystem::path FolderPath() const { return folder_; }
  // Settings lines ("00947:true:c") applied as the settings file is at start-up.
  void ApplySettings(const std::vector<std::string>& lines) const;
  // Writes a file of raw bytes into the program folder.
  void WriteFile(const std::string& utf8Name, const std::string& bytes) const;
  // The message log's text as UTF-8, for searching.
  std::string LogUtf8() const;
  bool LogContains(const std::u8string& utf8) const;
  // How often a text (UTF-8) stands in the message log.
  int LogCount(std::string_view utf8) const;
  int LogCount(const std::u8string& utf8) const {
    return LogCount(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
  }

  evloop::ManualLoop loop;
  net::SimLan lan;
  forms::ScriptedDialogs dialogs;
  std::unique_ptr<forms::Application> app;

private:
  std::filesystem::path folder_;
};

}  // namespace hanaso_test
