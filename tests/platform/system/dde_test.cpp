// Conversations on real local sockets: within one process (client and server
// on the same manual loop, as a program talking to itself) and with a server
// in a child process.
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/system/dde.h"
#include "platform/system/dde_frame.h"
#include "platform/text/cp932.h"
#include "scoped_env.h"

namespace sys::dde {
namespace {

namespace fs = std::filesystem;
using Poke = std::pair<std::string, std::string>;

// Checks the conversation layer from its smallest part up: cutting frames, naming sockets, then
// Client and Server linked over Unix sockets. Where a test needs a peer that is silent, sends
// garbage or sends in pieces, a raw socket takes that side. DdeTest sets the current loop and the
// socket folder before a test makes a server or client, and RecordingServer keeps what arrives. A
// client's waiting call lets the shared loop serve the server meanwhile, so a whole exchange can
// finish within one call on one thread.
const std::string kService = "Hanaso_Vuzevoz8";
const std::string kTopic = "DdeServerConv2";
const std::string kItem = "DdeServerItem2";

// A frame's length field, four bytes with the highest first: 258 gives 0, 0, 1, 2. It does not go
// through EncodeFrame, so the tests can also announce lengths that no valid frame has.
std::string Length(uint32_t n) {
  return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}

// The structure starts zeroed and at most its size less one byte is copied, so the path stays
// terminated.
sockaddr_un AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return address;
}

// The folder must exist already, or bind fails and the result is -1; otherwise the caller closes
// the descriptor. A Unix socket's connect succeeds once it is queued, so a client can link to this
// listener even if the test never accepts.
int RawListen(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un address = AddressOf(path);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Succeeds as soon as the connection is queued at the listener, so the server's loop need not run
// first. The caller closes the descriptor.
int RawConnect(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un address = AddressOf(path);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// MSG_NOSIGNAL makes a write to a closed peer fail instead of raising SIGPIPE, which would end the
// whole test program. A partial send counts as failure and is not continued.
bool SendAll(int fd, const std::string& bytes) {
  return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// A result of 0 is the end of the stream, while -1 mostly means that nothing has come yet. A
// waiting byte gives 1 and is consumed, so an answer queued before the close is eaten byte by byte
// as the condition is asked again.
bool PeerClosed(int fd) {
  char byte;
  return recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

// The next count frames on a raw socket, served by the loop meanwhile.
std::vector<Frame> ReceiveFrames(evloop::ManualLoop& loop, int fd, size_t count) {
  // Lives across all calls of the condition below, so a frame split between two reads is completed
  // by the later one.
  FrameReader reader;
  std::vector<Frame> frames;
  loop.RunUntil([&] {
    char chunk[256];
    const ssize_t got = recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (got > 0) reader.Append({chunk, static_cast<size_t>(got)});
    Frame frame;
    while (reader.Next(frame) == FrameReader::Result::Whole) frames.push_back(frame);
    // One chunk can hold several frames, so more than count may come back; a caller comparing the
    // whole list then notices the surplus.
    return frames.size() >= count;
  });
  return frames;
}

// What a server sends back for a poke it has taken: an answer with both fields empty.
const Frame kAcknowledgement{FrameKind::Answer, "", ""};

// Writes down what it gets; answers a request with "<item>=<last poked data>".
struct RecordingServer {
  // The handlers hold this object's address, so it must stay where it was made. The topic can be
  // chosen so that two such servers can be open side by side.
  explicit RecordingServer(const std::string& topic = kTopic) : server(kService, topic) {
    server.OnPoke = [this](const std::string& item, const std::string& data) { pokes.emplace_back(item, data); };
    server.OnRequest = [this](const std::string& item) {
      return item + "=" + (pokes.empty() ? "" : pokes.back().second);
    };
    server.OnExecute = [this](const std::string& macro) { macros.push_back(macro); };
    server.OnOpen = [this] { ++opened; };
    server.OnClose = [this] { ++closed; };
  }
  Server server;
  std::vector<Poke> pokes;
  std::vector<std::string> macros;
  int opened = 0;
  int closed = 0;
};

TEST(FrameReader, CutsWholeFramesHoweverTheBytesArrive) {
  const Frame first{FrameKind::Poke, sj(u8"字幕項目"), sj(u8"こんにちは　字幕です")};
  const Frame second{FrameKind::Execute, "", "[Send(abc)]"};
  const std::string firstBytes = EncodeFrame(first);
  const std::string bytes = firstBytes + EncodeFrame(second);
  // Goes from 0 to the full size inclusive, so at the first split the first append is empty and at
  // the last split the second one is.
  for (size_t split = 0; split <= bytes.size(); ++split) {
    FrameReader reader;
    std::vector<Frame> frames;
    const auto takeWhole = [&] {
      Frame frame;
      while (reader.Next(frame) == FrameReader::Result::Whole) frames.push_back(frame);
    };
    reader.Append(std::string_view(bytes).substr(0, split));
    takeWhole();
    // Each comparison counts as 0 or 1: no frame before the first one's last byte, one frame from
    // there on, and two only when every byte is in.
    EXPECT_EQ(frames.size(), (split >= firstBytes.size()) + (split == bytes.size())) << split;
    reader.Append(std::string_view(bytes).substr(split));
    takeWhole();
    EXPECT_EQ(frames, (std::vector{first, second})) << split;
  }
}

TEST(FrameReader, JudgesAHeaderBeforeWaitingForTheBytes) {
  const uint32_t max = kMaxFieldBytes;
  // The limit itself is allowed: a length of max is waited for, while max + 1 is refused as soon
  // as its four bytes are there, before any of the field. Two bytes of a length cannot be judged
  // yet, so they ask for more.
  const struct {
    const char* what;
    std::string bytes;
    FrameReader::Result expected;
  } cases[] = {
      {"unknown kind", "X" + Length(0) + Length(0), FrameReader::Result::Broken},
      {"kind in lower case", "p" + Length(0) + Length(0), FrameReader::Result::Broken},
      {"item over the limit", "P" + Length(max + 1), FrameReader::Result::Broken},
      {"item of 4 GiB", "R" + Length(0xFFFFFFFF), FrameReader::Result::Broken},
      {"data over the limit", "P" + Length(1) + "i" + Length(max + 1), FrameReader::Result::Broken},
      {"item at the limit", "P" + Length(max), FrameReader::Result::NeedMore},
      {"data at the limit", "E" + Length(0) + Length(max), FrameReader::Result::NeedMore},
      {"half a length", "P" + Length(0).substr(0, 2), FrameReader::Result::NeedMore},
  };
  for (const auto& c : cases) {
    FrameReader reader;
    reader.Append(c.bytes);
    Frame frame;
    EXPECT_EQ(reader.Next(frame), c.expected) << c.what;
  }
}

TEST(SocketDirectory, OverrideThenRuntimeFolderThenTmp) {
  const std::string tmp = "/tmp/hanaso-dde-" + std::to_string(getuid());
  // An empty variable counts like an unset one: the third case, with two empty strings, ends at
  // the same folder as the fourth, with none set.
  const struct {
    std::optional<std::string> override, runtime;
    std::string expected;
  } cases[] = {
      {"/x/dde", "/run/user/5", "/x/dde"},
      {std::nullopt, "/run/user/5", "/run/user/5/hanaso-dde"},
      {"", "", tmp},
      {std::nullopt, std::nullopt, tmp},
  };
  for (const auto& c : cases) {
    // Both variables are given for every case, so that no result depends on the environment the
    // tests were started in.
    ScopedEnv override("HANASO_DDE_DIR", c.override);
    ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
    EXPECT_EQ(SocketDirectory(), c.expected);
  }
}

TEST(SocketPath, AnyNamesGiveDistinctSafeFileNamesThatFit) {
  ScopedEnv dir("HANASO_DDE_DIR", "/tmp/dde-names");
  const std::string longName(200, 'L');
  // Pairs that a simpler naming would confuse or could not store. The first two join to the same
  // text; others hold a slash, a zero byte or dots; the names of 200 bytes are longer than a
  // socket path may be and differ only at the end or in the topic, so cutting them short would
  // make them equal.
  const Poke names[] = {
      {"Pasdor", "Command"},     {"Pasdo", "rCommand"},       {"", ""},
      {"a/b", ".."},             {std::string("\0/", 2), "."}, {sj(u8"話そう"), sj(u8"会話")},
      {longName, "Command"},     {longName, "Command2"},      {longName + "L", "Command"},
  };
  std::set<std::string> paths;
  for (const auto& [service, topic] : names) {
    const fs::path path = SocketPath(service, topic);
    // Strictly less, which leaves room for the terminating zero.
    EXPECT_LT(path.native().size(), sizeof(sockaddr_un{}.sun_path)) << path;
    EXPECT_EQ(path.parent_path(), "/tmp/dde-names") << path;
    const std::string name = path.filename();
    EXPECT_EQ(name.find_first_not_of("0123456789abcdefhs."), std::string::npos) << name;
    EXPECT_TRUE(name != "." && name != "..") << name;
    paths.insert(path);
  }
  EXPECT_EQ(paths.size(), std::size(names));
}

class DdeTest : public ::testing::Test {
protected:
  // mkdtemp writes the chosen name into the array, so this cannot be a string literal. A failure
  // gives an empty string, which SetUp turns into a failed test, as ASSERT macros cannot be used
  // in a constructor.
  static std::string MakeTempDir() {
    char pattern[] = "/tmp/dde_test_XXXXXX";
    return mkdtemp(pattern) ? pattern : "";
  }
  DdeTest() { evloop::SetCurrent(&loop); }
  // Servers and clients are locals of the test bodies, so they are gone before the current loop is
  // taken away and the folder removed.
  ~DdeTest() override {
    evloop::SetCurrent(nullptr);
    fs::remove_all(root);
  }
  void SetUp() override { ASSERT_FALSE(root.empty()); }

  evloop::ManualLoop loop;
  std::string root = MakeTempDir();
  // Missing until a server opens: Open makes it.
  std::string dir = root + "/sockets";
  ScopedEnv ddeDir{"HANASO_DDE_DIR", dir};
  // SocketPath reads the folder from the environment, so this must stay below ddeDir; members are
  // initialised in the order they are declared.
  std::string path = SocketPath(kService, kTopic);
};

TEST_F(DdeTest, PokeRequestAndMacroReachTheServerAndComeBack) {
  RecordingServer partner;
  ASSERT_TRUE(partner.server.Open());
  // Open made this folder itself, and gave rights to its owner alone.
  EXPECT_EQ(fs::status(dir).permissions(), fs::perms::owner_all);
  Client client;
  ASSERT_TRUE(client.SetLink(kService, kTopic));

  const std::string item = sj(u8"字幕項目");
  const std::string data = sj(u8"こんにちは、表示します");
  EXPECT_TRUE(client.PokeData(item, data));
  EXPECT_EQ(partner.pokes, (std::vector{Poke{item, data}}));
  EXPECT_EQ(client.RequestData(item), item + "=" + data);
  const std::string macro = "[Send(" + sj(u8"日本語の字幕") + ")]";
  EXPECT_TRUE(client.ExecuteMacro(macro));
  EXPECT_EQ(partner.macros, std::vector{macro});
  // The three calls above shared one link.
  EXPECT_EQ(partner.opened, 1);
  EXPECT_TRUE(client.Linked());
}

TEST_F(DdeTest, AServerWithoutHandlersRefusesAndKeepsTheLink) {
  Server bare(kService, kTopic);
  ASSERT_TRUE(bare.Open());
  Client client;
  ASSERT_TRUE(client.SetLink(kService, kTopic));
  // Without a handler the server still answers, but with a refusal. The client has to tell this
  // from a lost link: the call fails and Linked stays true.
  EXPECT_FALSE(client.PokeData(kItem, "x"));
  EXPECT_EQ(client.RequestData(kItem), std::nullopt);
  EXPECT_FALSE(client.ExecuteMacro("[Send(x)]"));
  EXPECT_TRUE(client.Linked());
}

// Far more than a socket buffer holds: client and server share one thread,
// so neither side may block on a full socket.
TEST_F(DdeTest, FieldsUpToTheLimitPassAndLongerOnesAreRefused) {
  RecordingServer partner;
  ASSERT_TRUE(partner.server.Open());
  Client client;
  ASSERT_TRUE(client.SetLink(kService, kTopic));
  const std::string full(kMaxFieldBytes, 'p');

  EXPECT_TRUE(client.PokeData(kItem, full));
  EXPECT_EQ(partner.pokes, (std::vector{Poke{kItem, full}}));
  partner.server.OnRequest = [](const std::string& item) {
    // The comparison adds one byte for the item "over" and none otherwise, so "full" gets exactly
    // the limit.
    return std::string(kMaxFieldBytes + (item == "over"), 'r');
  };
  EXPECT_EQ(client.RequestData("full"), std::string(kMaxFieldBytes, 'r'));
  EXPECT_EQ(client.RequestData("over"), std::nullopt);

  // One byte too many in the data, the macro and the item in turn. None of these reaches the
  // server, whose count stays at the one earlier poke, and the link survives each refusal.
  EXPECT_FALSE(client.PokeData(kItem, full + "p"));
  EXPECT_FALSE(client.ExecuteMacro(full + "p"));
  EXPECT_EQ(client.RequestData(full + "p"), std::nullopt);
  EXPECT_EQ(partner.pokes.size(), 1u);
  EXPECT_TRUE(partner.macros.empty());
  EXPECT_TRUE(client.Linked());
}

TEST_F(DdeTest, OnlyOneServerPerServiceAndTopic) {
  Server first(kService, kTopic), second(kService, kTopic), otherTopic(kService, "DdeServerConv3");
  ASSERT_TRUE(first.Open());
  EXPECT_FALSE(second.Open());
  EXPECT_TRUE(otherTopic.Open());
  // Closing removes the socket file and frees the pair of names. The second server can then open,
  // although its first attempt failed.
  first.Close();
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(second.Open());
}

TEST_F(DdeTest, ASocketFileLeftByADeadServerIsReplaced) {
  fs::create_directories(dir);
  // Closing a listener does not remove its file, so this leaves a socket file with nobody behind
  // it, as a killed server does.
  close(RawListen(path));
  ASSERT_TRUE(fs::is_socket(path));
  Client client;
  // The file alone is not enough to link to. The failed attempt leaves the client usable, and the
  // same one links further down.
  EXPECT_FALSE(client.SetLink(kService, kTopic));

  RecordingServer partner;
  ASSERT_TRUE(partner.server.Open());
  ASSERT_TRUE(client.SetLink(kService, kTopic));
  EXPECT_TRUE(client.PokeData(kItem, "x"));
}

TEST_F(DdeTest, LinkingToAMissingServiceFails) {
  Client client;
  EXPECT_FALSE(client.SetLink("Pasdor", "Command"));
  EXPECT_FALSE(client.Linked());
  EXPECT_FALSE(client.ExecuteMacro("[Send(abc)]"));
  EXPECT_FALSE(client.PokeData(kItem, "x"));
  // A failed request gives no value at all, which keeps it apart from an answer that is an empty
  // string.
  EXPECT_EQ(client.RequestData(kItem), std::nullopt);
}

TEST_F(DdeTest, ClosingTheServerEndsEveryLink) {
  RecordingServer partner;
  ASSERT_TRUE(partner.server.Open());
  Client first, second;
  int lost = 0;
  first.OnClose = second.OnClose = [&] { ++lost; };
  ASSERT_TRUE(first.SetLink(kService, kTopic));
  ASSERT_TRUE(second.SetLink(kService, kTopic));
  // A link can exist while the server has yet to accept it. An answered poke proves that the
  // server has, so opened is certain to be 2 below.
  EXPECT_TRUE(first.PokeData(kItem, "1"));
  EXPECT_TRUE(second.PokeData(kItem, "2"));
  EXPECT_EQ(partner.opened, 2);

  partner.server.Close();
  EXPECT_FALSE(fs::exists(path));
  // The clients learn of the end from their sockets, so the loop has to run before OnClose is
  // called.
  EXPECT_TRUE(loop.RunUntil([&] { return lost == 2; }));
  EXPECT_FALSE(first.Linked());
  EXPECT_FALSE(second.Linked());
  EXPECT_FALSE(first.PokeData(kItem, "3"));
  // The server's OnClose reports links that end from the other side, not those it ends by its own
  // Close.
  EXPECT_EQ(partner.closed, 0);
}

TEST_F(DdeTest, AClientClosingItsLinkIsSeenByTheServerOnly) {
  RecordingServer partner;
  ASSERT_TRUE(partner.server.Open());
  Client client;
  int lost = 0;
  client.OnClose = [&] { ++lost; };
  ASSERT_TRUE(client.SetLink(kService, kTopic));
  // Waits until the server has accepted the link, so that the closing which follows is that of a
  // link it knows.
  EXPECT_TRUE(loop.RunUntil([&] { return partner.opened == 1; }));
  client.CloseLink();
  EXPECT_TRUE(loop.RunUntil([&] { return partner.closed == 1; }));
  EXPECT_FALSE(client.Linked());
  EXPECT_EQ(lost, 0);
}

TEST_F(DdeTest, ABrokenFrameDropsOnlyThatClient) {
  RecordingServer partner;
  ASSERT_TRUE(partner.server.Open());
  Client good;
  ASSERT_TRUE(good.SetLink(kService, kTopic));
  // The first three cannot be read as frames. The fourth is well formed but of a kind that a
  // server does not take. The fifth has a valid poke in front, which must be served before the
  // stray byte breaks the link.
  const std::pair<const char*, std::string> garbage[] = {
      {"unknown kind", "X" + Length(0) + Length(0)},
      {"item of 4 GiB", "P" + Length(0xFFFFFFFF)},
      {"data over the limit", "P" + Length(1) + "i" + Length(kMaxFieldBytes + 1)},
      {"an answer sent to a server", "A" + Length(0) + Length(0)},
      {"a good poke then noise", EncodeFrame({FrameKind::Poke, kItem, "ok"}) + "?"},
  };
  for (const auto& [what, bytes] : garbage) {
    const int raw = RawConnect(path);
    ASSERT_GE(raw, 0) << what;
    ASSERT_TRUE(SendAll(raw, bytes)) << what;
    EXPECT_TRUE(loop.RunUntil([&] { return PeerClosed(raw); })) << what;
    close(raw);
    // Asked after each broken client, to show that the server still serves its other link.
    EXPECT_TRUE(good.PokeData(kItem, what)) << what;
  }
  EXPECT_EQ(partner.closed, static_cast<int>(std::size(garbage)));
  // The good client's five pokes and the one "ok" from the last raw client make six.
  EXPECT_EQ(partner.pokes.size(), std::size(garbage) + 1);
  EXPECT_TRUE(good.Linked());
}

TEST_F(DdeTest, AFrameArrivingInPiecesIsServedOnceWhole) {
  RecordingServer partner;
  ASSERT_TRUE(partner.server.Open());
  const int raw = RawConnect(path);
  ASSERT_GE(raw, 0);
  const Poke poke{kItem, sj(u8"少しずつ届く字幕")};
  const std::string bytes = EncodeFrame({FrameKind::Poke, poke.first, poke.second});
  // The loop runs after each byte, so the server meets the unfinished frame at every length. The
  // last byte is held back to show that nothing is handed out early.
  for (char byte : bytes.substr(0, bytes.size() - 1)) {
    ASSERT_TRUE(SendAll(raw, std::string(1, byte)));
    loop.RunPending();
  }
  EXPECT_TRUE(partner.pokes.empty());
  ASSERT_TRUE(SendAll(raw, bytes.substr(bytes.size() - 1)));
  EXPECT_EQ(ReceiveFrames(loop, raw, 1), std::vector{kAcknowledgement});
  EXPECT_EQ(partner.pokes, std::vector{poke});
  close(raw);
}

TEST_F(DdeTest, AServerThatNeverAnswersLosesTheLink) {
  fs::create_directories(dir);
  // Accepts nothing and answers nothing, yet the client's connection is queued and SetLink
  // succeeds.
  const int silent = RawListen(path);
  ASSERT_GE(silent, 0);
  Client client;
  int lost = 0;
  client.OnClose = [&] { ++lost; };
  ASSERT_TRUE(client.SetLink(kService, kTopic));
  client.SetAnswerTimeLimit(50);
  EXPECT_FALSE(client.PokeData(kItem, "x"));
  EXPECT_FALSE(client.Linked());
  // OnClose is awaited through the loop, as it need not have been called by the time PokeData
  // returns.
  EXPECT_TRUE(loop.RunUntil([&] { return lost == 1; }));
  close(silent);
}

// The program talking to itself: a handler of one server calls another
// server of the same thread, but never the client that waits for it.
TEST_F(DdeTest, AHandlerMayCallAnotherServerOfTheSameProcess) {
  RecordingServer inner("DdeServerConv3");
  Server outer(kService, "DdeServerConv1");
  Client toInner, toOuter;
  // Starts as true, so the false expected at the end shows both that the handler ran and that its
  // call was turned down.
  bool reentered = true;
  outer.OnPoke = [&](const std::string& item, const std::string& data) { toInner.PokeData(item, data); };
  outer.OnRequest = [&](const std::string& item) { return toInner.RequestData(item).value_or("none"); };
  // Calls the very client that is waiting for this handler. Its answer could not come before the
  // handler returns, so the call has to fail rather than wait.
  outer.OnExecute = [&](const std::string& macro) { reentered = toOuter.ExecuteMacro(macro); };
  ASSERT_TRUE(inner.server.Open());
  ASSERT_TRUE(outer.Open());
  ASSERT_TRUE(toInner.SetLink(kService, "DdeServerConv3"));
  ASSERT_TRUE(toOuter.SetLink(kService, "DdeServerConv1"));

  const std::string data = sj(u8"中継");
  EXPECT_TRUE(toOuter.PokeData(kItem, data));
  EXPECT_EQ(inner.pokes, (std::vector{Poke{kItem, data}}));
  EXPECT_EQ(toOuter.RequestData(kItem), kItem + "=" + data);
  EXPECT_TRUE(toOuter.ExecuteMacro("[Send(x)]"));
  EXPECT_FALSE(reentered);
  EXPECT_TRUE(toOuter.Linked());
}

// A client that sends its next frame while the handler of its last one still
// runs (and serves other sockets meanwhile) is answered in order.
TEST_F(DdeTest, FramesArrivingDuringAHandlerWaitForIt) {
  RecordingServer inner("DdeServerConv3");
  Server outer(kService, kTopic);
  Client toInner;
  int raw = -1;
  std::vector<std::string> steps;
  outer.OnPoke = [&](const std::string& item, const std::string& data) {
    steps.push_back("begin " + data);
    // The second frame is in the socket before the call below serves the loop. Were it handled
    // there, "begin 2" would be logged ahead of "end 1".
    if (data == "1") SendAll(raw, EncodeFrame({FrameKind::Poke, item, "2"}));
    toInner.PokeData(item, data);
    steps.push_back("end " + data);
  };
  ASSERT_TRUE(inner.server.Open());
  ASSERT_TRUE(outer.Open());
  ASSERT_TRUE(toInner.SetLink(kService, "DdeServerConv3"));
  raw = RawConnect(path);
  ASSERT_GE(raw, 0);

  ASSERT_TRUE(SendAll(raw, EncodeFrame({FrameKind::Poke, kItem, "1"})));
  EXPECT_EQ(ReceiveFrames(loop, raw, 2), (std::vector{kAcknowledgement, kAcknowledgement}));
  EXPECT_EQ(steps, (std::vector<std::string>{"begin 1", "end 1", "begin 2", "end 2"}));
  EXPECT_EQ(inner.pokes.size(), 2u);
  close(raw);
}

// The sender goes on at once; the server takes the pokes when its loop runs,
// and a waiting call after them is answered as its own, in order.
TEST_F(DdeTest, PokesThatDoNotWaitKeepTheirOrderAndTheLink) {
  RecordingServer partner;
  ASSERT_TRUE(partner.server.Open());
  Client client;
  int lost = 0;
  client.OnClose = [&] { ++lost; };
  ASSERT_TRUE(client.SetLink(kService, kTopic));

  EXPECT_TRUE(client.PokeDataAsync(kItem, "1"));
  EXPECT_TRUE(client.PokeDataAsync(kItem, "2"));
  // The loop has not run since the two pokes were sent, so the server cannot have taken them.
  EXPECT_TRUE(partner.pokes.empty());
  // Two older answers arrive ahead of this call's own. The client must count them off, or it would
  // take the answer to "1" for the answer to "3".
  EXPECT_TRUE(client.PokeData(kItem, "3"));
  EXPECT_EQ(partner.pokes, (std::vector<Poke>{{kItem, "1"}, {kItem, "2"}, {kItem, "3"}}));

  // Answers that come while no call waits are taken from the loop.
  EXPECT_TRUE(client.PokeDataAsync(kItem, "4"));
  EXPECT_TRUE(loop.RunUntil([&] { return partner.pokes.size() == 4; }));
  // Lets the client take the answer to "4" while no call is waiting.
  loop.RunPending();
  EXPECT_EQ(client.RequestData(kItem), kItem + "=4");
  EXPECT_TRUE(client.Linked());
  EXPECT_EQ(lost, 0);

  // Refused pokes are answers too.
  Server bare("Hanaso_tcp_ip", kTopic);
  ASSERT_TRUE(bare.Open());
  ASSERT_TRUE(client.SetLink("Hanaso_tcp_ip", kTopic));
  EXPECT_TRUE(client.PokeDataAsync(kItem, "x"));
  loop.RunPending();
  // The false result belongs to "y". The refusal of "x" came earlier and must neither be mixed up
  // with it nor end the link.
  EXPECT_FALSE(client.PokeData(kItem, "y"));
  EXPECT_TRUE(client.Linked());

  client.CloseLink();
  EXPECT_FALSE(client.PokeDataAsync(kItem, "z"));
  EXPECT_FALSE(client.PokeDataAsync(kItem, std::string(kMaxFieldBytes + 1, 'z')));
}

// A server that reads nothing cannot make the sender keep more than a bound.
TEST_F(DdeTest, AServerThatNeverReadsLosesTheLinkPastTheBound) {
  fs::create_directories(dir);
  const int silent = RawListen(path);
  ASSERT_GE(silent, 0);
  Client client;
  ASSERT_TRUE(client.SetLink(kService, kTopic));
  const std::string chunk(64 * 1024, 'p');
  // Counts the chunks so that the loop cannot go on for ever. Beyond the client's own bound, 1000
  // more chunks of 64 KiB, or 62.5 MiB, are allowed for what the system's socket buffers take.
  size_t pokes = 0;
  while (client.PokeDataAsync(kItem, chunk)) ASSERT_LT(++pokes, Client::kMaxUnsentBytes / chunk.size() + 1000);
  EXPECT_FALSE(client.Linked());
  close(silent);
}

// A server that sends what no poke asked for breaks the conversation.
TEST_F(DdeTest, AnAnswerNobodyWaitsForLosesTheLink) {
  fs::create_directories(dir);
  const int listener = RawListen(path);
  ASSERT_GE(listener, 0);
  Client client;
  int lost = 0;
  client.OnClose = [&] { ++lost; };
  ASSERT_TRUE(client.SetLink(kService, kTopic));
  // Does not block, because the link made above is already queued.
  const int peer = accept(listener, nullptr, nullptr);
  ASSERT_GE(peer, 0);
  // A valid acknowledgement, wrong only because no poke or call is outstanding.
  ASSERT_TRUE(SendAll(peer, EncodeFrame({FrameKind::Answer, "", ""})));
  EXPECT_TRUE(loop.RunUntil([&] { return lost == 1; }));
  EXPECT_FALSE(client.Linked());
  close(peer);
  close(listener);
}

// Killed unless waited for, so that a failing test leaves no child behind.
struct ChildProcess {
  ~ChildProcess() {
    // Wait leaves -1 here, so a child already waited for is left alone. The check matters for kill
    // as well, which takes 0 and negative numbers as groups of processes.
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  // Blocks until the child ends. Gives its exit code, or -1 if a signal ended it or there is no
  // child to wait for; a second call therefore gives -1.
  int Wait() {
    int status = 0;
    const pid_t done = waitpid(std::exchange(pid, -1), &status, 0);
    return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_t pid;
};

// The partner program: serves on its own real loop until told "[Quit]",
// answering the item "big" with the most a frame carries.
[[noreturn]] void RunPartnerProcess(int readyFd) {
  // Stays 1 if the server cannot open or the parent cannot be told.
  int code = 1;
  {
    evloop::RealLoop loop;
    evloop::SetCurrent(&loop);
    RecordingServer partner;
    // Copied before the handler is replaced, since the new one passes every item but "big" on to
    // it.
    auto answer = partner.server.OnRequest;
    partner.server.OnRequest = [answer](const std::string& item) {
      return item == "big" ? std::string(kMaxFieldBytes, 'b') : answer(item);
    };
    partner.server.OnExecute = [&](const std::string& macro) {
      if (macro == "[Quit]") loop.Quit();
    };
    const char opened = partner.server.Open() ? '1' : '0';
    if (write(readyFd, &opened, 1) == 1 && opened == '1') code = loop.Run();
  }
  // Skips the exit handlers and unwritten output that fork copied from the test program. It runs
  // no destructors either, so the block above ends first, closing the server and its loop.
  _exit(code);
}

TEST_F(DdeTest, ConversationWithAServerInAnotherProcess) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The child inherits the environment with the fixture's socket folder, so both processes work
  // out the same path.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(ready[0]);
    RunPartnerProcess(ready[1]);
  }
  // With this end closed, the read below sees the end of the pipe if the child dies before it
  // writes, instead of waiting for ever.
  close(ready[1]);
  ChildProcess child{pid};
  char opened = 0;
  ASSERT_EQ(read(ready[0], &opened, 1), 1);
  close(ready[0]);
  ASSERT_EQ(opened, '1');

  Server rival(kService, kTopic);
  // The rule of one server per pair holds between processes too.
  EXPECT_FALSE(rival.Open());

  Client client;
  int lost = 0;
  client.OnClose = [&] { ++lost; };
  ASSERT_TRUE(client.SetLink(kService, kTopic));
  const std::string data = sj(u8"別のプロセスへの字幕");
  EXPECT_TRUE(client.PokeData(kItem, data));
  EXPECT_EQ(client.RequestData(kItem), kItem + "=" + data);
  EXPECT_EQ(client.RequestData("big"), std::string(kMaxFieldBytes, 'b'));
  // The child still has to send this answer, although its handler has just told the loop to quit.
  ASSERT_TRUE(client.ExecuteMacro("[Quit]"));
  EXPECT_EQ(child.Wait(), 0);

  // Wait blocked the thread without serving the loop, so the lost link is noticed once the loop
  // runs again.
  EXPECT_TRUE(loop.RunUntil([&] { return lost == 1; }));
  EXPECT_FALSE(client.Linked());
  EXPECT_FALSE(client.PokeData(kItem, data));
}

}  // namespace
}  // namespace sys::dde
