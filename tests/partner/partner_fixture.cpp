/*
 * Builds the surroundings in which the partner window runs inside a test: a fresh program folder,
 * a simulated network, scripted dialogs and a peer that plays the main program. The constructor
 * sets these up before a test creates the window, and the destructor takes them down with the
 * application first. Messages travel both ways over DDE but are handled only while the manual loop
 * runs, so the helpers that poke or wait also turn the loop. Speech calls are real child processes
 * that leave their traces in a file of the program folder.
 */
#include "tests/partner/partner_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "base/program_folder.h"
#include "partner/partner_program.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"

namespace partner_test {

std::string Sj(const std::u8string& utf8) { return text::FromUtf8(std::string(utf8.begin(), utf8.end())); }

std::string Utf8(const std::string& cp932) { return text::ToUtf8(cp932); }

std::string WithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string LogHeader(const std::u8string& lastTitle) {
  return Sj(u8"<-- 時間 -->,1 [音声],2 [手本] ,3 [手本a],4[手本b] ,5 [手本2],6 [要約],7 [要約a],8 [要約b],9 [要約2],"
            u8"10[指示a],11[指示b],12[表示t],13[経過t],14[表示a1],15[表示b1],16[経過a1],17[経過b1],18[表示a2],"
            u8"19[表示b2],20[経過a2],21[経過b2],22[表示a3],23[表示b3],24[経過a3],25[経過b3],26[表示a4],27[表示b4],"
            u8"28[経過a4],29[経過b4],30[表示r],31[経過r],") +
         Sj(lastTitle);
}

// The result has 33 fields and so 32 commas, whatever cells are given. With column 12 alone set,
// the time is followed by twelve commas, the text and twenty more commas. A column past 32 makes
// at() throw, and the tags are written last, so they win over a cell given for column 32.
std::string LogRow(const std::string& time, const std::vector<std::pair<int, std::u8string>>& cells,
                   const std::u8string& tags) {
  std::vector<std::string> fields(33);
  fields[0] = time;
  for (const auto& [column, text] : cells) fields.at(static_cast<size_t>(column)) = Sj(text);
  fields[32] = Sj(tags);
  std::string row = fields[0];
  for (size_t i = 1; i < fields.size(); ++i) row += "," + fields[i];
  return row;
}

MainProgramPeer::MainProgramPeer(const std::string& service) : server_(service, "DdeServerConv2") {
  // The handler keeps a pointer to this object, so the peer has to stay where it was built. Pokes
  // into other items are not recorded.
  server_.OnPoke = [this](const std::string& item, const std::string& data) {
    if (item == "DdeServerItem2") Received.push_back(data);
  };
}

namespace {

// Short: the DDE sockets live below it, and a socket's path is at most 107 bytes.
std::filesystem::path FreshFolder() {
  static int count = 0;
  // The process id separates test programs running side by side, the counter the tests within one:
  // the second fixture of process 4321 gets hp-4321-2. A folder left by an earlier process with
  // the same id is removed first.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("hp-" + std::to_string(getpid()) + "-" + std::to_string(++count));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "dde");
  setenv("HANASO_DDE_DIR", (folder / "dde").c_str(), 1);
  return folder;
}

}  // namespace

PartnerFixture::PartnerFixture() : folder_(FreshFolder()) {
  SetProgramFileFolder(folder_.string());
  lan.SetDefaultIP(kOwnAddress);
  net::SetBackend(&lan);
  app = std::make_unique<forms::Application>(loop);
  app->SetDialogs(&dialogs);
  EXPECT_TRUE(peer.Open());
}

PartnerFixture::~PartnerFixture() {
  // The application goes first, while the network and the folder it was using are still in place.
  // The global window pointer is cleared next, so that a later test cannot reach the old window
  // through it.
  app.reset();
  Fpartner = nullptr;
  net::SetBackend(nullptr);
  SetProgramFileFolder("");
  unsetenv("HANASO_DDE_DIR");
  // With an error code remove_all reports failure without a filesystem exception, which must not
  // leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void PartnerFixture::Create(std::vector<std::string> arguments) { CreatePartnerWindow(*app, std::move(arguments)); }

void PartnerFixture::Start(std::vector<std::string> arguments) {
  Create(std::move(arguments));
  // One advance of the manual clock covers both start steps, so no real time is spent waiting. The
  // peer links only afterwards, when the partner's server is up.
  loop.Advance(1100);
  loop.RunPending();
  ASSERT_TRUE(peer.Link());
}

void PartnerFixture::ShowBuiltLog(const std::vector<std::string>& rows) {
  LogTable& table = Window().Table;
  for (size_t row = 0; row < rows.size(); ++row) {
    // A row that does not split into 33 fields stops the helper here, before its cells are
    // written.
    const std::vector<std::string> fields = text::SplitFields(rows[row], ',');
    ASSERT_EQ(fields.size(), 33u) << Utf8(rows[row]);
    for (size_t column = 0; column < fields.size(); ++column)
      table.Cell(static_cast<int>(column), static_cast<int>(row)) = fields[column];
  }
  table.RowCount = table.BuiltRowCount = static_cast<int>(rows.size());
  Window().RichEdit9->Lines().Assign(rows);
  Window().RichEdit4->Lines().Assign(rows);
}

void PartnerFixture::StartRecordingSends() {
  Start();
  forms::Edit& box = *Window().Edit302;
  // The new handler copies the old one before replacing it and calls it afterwards. The text is
  // recorded first because sending empties the box, and empty texts are skipped so that this
  // emptying is not taken for a message.
  box.OnChange = [this, &box, send = box.OnChange](forms::Component* sender) {
    if (!box.Text().empty()) Sent.push_back(box.Text());
    if (send) send(sender);
  };
}

void PartnerFixture::PokeAndRun(const std::string& message) {
  EXPECT_TRUE(peer.Poke(message)) << Utf8(message);
  loop.RunPending();
}

// After a timeout the test is marked as failed but still gets what has arrived. The reference is
// to the live list, which grows with later messages.
const std::vector<std::string>& PartnerFixture::ReceivedAtLeast(size_t count) {
  EXPECT_TRUE(loop.RunUntil([&] { return peer.Received.size() >= count; })) << "waited for " << count;
  return peer.Received;
}

const std::vector<std::string>& PartnerFixture::SettledReceived() {
  loop.RunPending();
  return peer.Received;
}

void PartnerFixture::WriteFile(const std::string& utf8Name, const std::string& bytes) const {
  std::ofstream(folder_ / utf8Name, std::ios::binary) << bytes;
}

std::string PartnerFixture::ReadFile(const std::string& utf8Name) const {
  std::ifstream in(folder_ / utf8Name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void PartnerFixture::WriteSpeechTool() const {
  std::filesystem::create_directories(folder_ / "softalk");
  const std::filesystem::path tool = folder_ / "softalk" / "SofTalk.exe";
  // One write per call, so that calls running at once never mix their lines.
  std::ofstream(tool) << "#!/bin/sh\nline=\"$#\"\nfor a in \"$@\"; do line=\"$line\t$a\"; done\n"
                         "printf '%s\\n' \"$line\" >> \"$(dirname \"$0\")/calls.txt\"\n";
  std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
}

// Before the first call the file does not exist, and the result is an empty list.
std::vector<std::string> PartnerFixture::SpeechToolCalls() const {
  std::ifstream in(folder_ / "softalk" / "calls.txt", std::ios::binary);
  std::vector<std::string> calls;
  for (std::string line; std::getline(in, line);) calls.push_back(line);
  return calls;
}

std::vector<std::string> PartnerFixture::SpeechToolCallsAtLeast(size_t count) {
  EXPECT_TRUE(loop.RunUntil([&] { return SpeechToolCalls().size() >= count; }, 5000)) << "waited for " << count;
  return SpeechToolCalls();
}

namespace {

// Whether a process this test started (a speech call) still runs or waits to be reaped.
bool ChildProcessesLeft() {
  // Linux lists children under the thread that started them, so every thread of this process is
  // looked at.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream children(task.path() / "children");
    std::string pid;
    if (children >> pid) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> PartnerFixture::SettledSpeechToolCalls() {
  EXPECT_TRUE(loop.RunUntil([] { return !ChildProcessesLeft(); }, 5000)) << "speech calls still running";
  return SpeechToolCalls();
}

std::vector<std::string> PartnerFixture::LinesOf(const forms::CustomMemo& memo) {
  std::vector<std::string> lines;
  for (int i = 0; i < memo.Lines().Count(); ++i) lines.push_back(memo.Lines()[i]);
  return lines;
}

}  // namespace partner_test
