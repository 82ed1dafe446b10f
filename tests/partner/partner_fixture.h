#pragma once
// The partner window on the manual loop, in a program folder of its own,
// against a test peer that serves the main program's DDE service: the peer
// records what the partner pokes and pokes the partner's item as the main
// program would.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "partner/partner.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"
#include "platform/system/dde.h"

namespace partner_test {

// The raw-log view's colours in an A/B run: sky blue in a turn of typist A,
// yellow in one of B.
inline constexpr int kSkyBlue = 15780518;
inline constexpr int kYellow = 65535;

// The port of the partners' UDP link.
inline constexpr uint16_t kUdpLinkPort = 6725;

// CP932 text from a UTF-8 literal (u8"..." or a std::u8string).
std::string Sj(const std::u8string& utf8);
// UTF-8 of a CP932 text, for messages and comparisons.
std::string Utf8(const std::string& cp932);
// The bytes of a UTF-8 literal as a plain string.
inline std::string U8(const std::u8string& text) { return std::string(text.begin(), text.end()); }
// Lines as a file holds them, each ended by CR LF.
std::string WithCrLf(const std::vector<std::string>& lines);

// The header line of a log; a log saved from the table ends it in
// "[コメント行]" in place of "データ順番".
std::string LogHeader(const std::u8string& lastTitle = u8"データ順番");
// A log row of 33 fields: the time text, the cells given by column (1 to
// 31), the tags.
std::string LogRow(const std::string& time, const std::vector<std::pair<int, std::u8string>>& cells,
                   const std::u8string& tags);

// The main program's side of the link, played by the test.
class MainProgramPeer {
public:
  explicit MainProgramPeer(const std::string& service = "HanasoMain");
  // Opens the peer's server; false when another holds the name.
  bool Open() { return server_.Open(); }
  // Links to the partner's server, as the main program does after "01".
  bool Link() { return toPartner_.SetLink("Hanaso_Vuzevoz8", "DdeServerConv2"); }
  void Unlink() { toPartner_.CloseLink(); }
  // Pokes a message into the partner's item; true when it was answered.
  bool Poke(const std::string& message) { return toPartner_.PokeData("DdeServerItem2", message); }
  // Every message the partner poked into the peer, in order.
  std::vector<std::string> Received;

private:
  sys::dde::Server server_;
  sys::dde::Client toPartner_;
};

class PartnerFixture : public ::testing::Test {
private:
  // First: the folder and its DDE directory exist before the peer opens.
  std::filesystem::path folder_;

protected:
  PartnerFixture();
  ~PartnerFixture() override;

  // Creates the window with these arguments (the main program's name first).
  void Create(std::vector<std::string> arguments = {"HanasoMain"});
  // Creates it and runs the start check and the second start step.
  void Start(std::vector<std::string> arguments = {"HanasoMain"});
  TFpartner& Window() { return *Fpartner; }

  // Shows the rows in the log view and puts them into the table as a build
  // would; the raw-log view holds them as the write-back gives them. Every
  // row has 33 fields, so that the write-back reproduces it.
  void ShowBuiltLog(const std::vector<std::string>& rows);

  // Sends a message as the main program does and lets the partner handle it.
  void PokeAndRun(const std::string& message);
  void PokeAndRun(const std::u8string& message) { PokeAndRun(Sj(message)); }
  // Waits until the peer received count messages; the messages then.
  const std::vector<std::string>& ReceivedAtLeast(size_t count);
  // The peer's messages once nothing is pending.
  const std::vector<std::string>& SettledReceived();

  // Starts the window; from then on Sent collects every text it puts into
  // its send box, as it puts it there (the peer gets them from the loop).
  void StartRecordingSends();
  std::vector<std::string> Sent;

  // The program folder (UTF-8, without a trailing "/").
  std::filesystem::path FolderPath() const { return folder_; }
  void WriteFile(const std::string& utf8Name, const std::string& bytes) const;
  std::string ReadFile(const std::string& utf8Name) const;
  // A speech tool in the program folder that appends each call to a file as
  // one line: its argument count, then each argument after a tab.
  void WriteSpeechTool() const;
  // The calls recorded so far, and after waiting until there are count.
  std::vector<std::string> SpeechToolCalls() const;
  std::vector<std::string> SpeechToolCallsAtLeast(size_t count);
  // Every call once each speech process started so far has ended: the
  // calls started last need not be the last to write.
  std::vector<std::string> SettledSpeechToolCalls();
  // The lines of a text control as one text of CR LF-free lines joined by "\n".
  static std::vector<std::string> LinesOf(const forms::CustomMemo& memo);

  evloop::ManualLoop loop;
  // The window's port 6725 lives here, never on the real network; the
  // window's own address on it is kOwnAddress.
  static constexpr const char* kOwnAddress = "192.168.0.10";
  net::SimLan lan;
  forms::ScriptedDialogs dialogs;
  std::unique_ptr<forms::Application> app;
  MainProgramPeer peer;
};

}  // namespace partner_test
