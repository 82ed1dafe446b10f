// A small stand-in of the TCP relay program for tests:
//   Hanaso_tcp_ip <service of the main program>
// The main program starts it from its own folder. It serves "Hanaso_tcp_ip"
// / "DdeServerConv2", links back to the main program's service and pokes
// "01$open$"; the main program then asks it to be the TCP server ("01...")
// or a client of a server address ("02<address>"), which it answers once it
// listens or is connected. From then on every caption frame ("2" and a
// channel character) the main program pokes goes to the other stand-in over
// TCP, one line a frame, and comes back to the own main program as a
// broadcast would; frames from the other stand-in are poked into the own
// main program. It ends when the main program says "$close$" or its link is
// lost.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/loop/event_loop.h"
#include "platform/system/dde.h"

namespace {

constexpr const char* kOwnService = "Hanaso_tcp_ip";
constexpr const char* kLinkTopic = "DdeServerConv2";
constexpr const char* kLinkItem = "DdeServerItem2";
constexpr uint16_t kRelayPort = 47310;
// A frame is a header of 47 bytes and at most 1023 bytes of data.
constexpr size_t kMaxFrameBytes = 2048;
constexpr evloop::Millis kConnectRetryMs = 50;
constexpr int kConnectTries = 200;  // ten seconds

class TcpRelayStandIn {
public:
  TcpRelayStandIn(evloop::EventLoop& loop, std::string mainService)
      : loop_(loop), mainService_(std::move(mainService)), server_(kOwnService, kLinkTopic) {}
  ~TcpRelayStandIn() {
    DropPeer();
    if (listener_ >= 0) {
      loop_.Unwatch(listenWatch_);
      close(listener_);
    }
  }

  // Serves the own service and greets the main program; false when either fails.
  bool Start() {
    server_.OnPoke = [this](const std::string& item, const std::string& data) {
      if (item == kLinkItem) FromMainProgram(data);
    };
    if (!server_.Open()) return Fail("cannot serve Hanaso_tcp_ip");
    toMain_.OnClose = [this] { loop_.Quit(0); };
    if (!toMain_.SetLink(mainService_, kLinkTopic)) return Fail("cannot link to " + mainService_);
    return toMain_.PokeDataAsync(kLinkItem, "01$open$") || Fail("cannot greet the main program");
  }

private:
  bool Fail(const std::string& why) {
    std::fprintf(stderr, "Hanaso_tcp_ip: %s\n", why.c_str());
    return false;
  }

  void FromMainProgram(const std::string& text) {
    if (text == "$close$") return loop_.Quit(0);
    if (text == "01$tcp_server$") return Listen();
    if (text.starts_with("02")) return ConnectTo(text.substr(2));
    if (text.starts_with('2')) return Relay(text);
    // The own settings ("11" to "16") and anything else need nothing here.
  }

  void Listen() {
    // Not blocking: Relay also takes a connection that waits to be accepted.
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = RelayAddress(INADDR_ANY);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 1) != 0) {
      Fail("cannot listen");
      return loop_.Quit(1);
    }
    listenWatch_ = loop_.WatchReadable(listener_, [this] { Accept(); });
    toMain_.PokeDataAsync(kLinkItem, "02$tcp_server_active_ok$");
  }

  void Accept() {
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    if (peer_ >= 0) {
      close(fd);  // one client at a time
      return;
    }
    TakePeer(fd);
  }

  // The server may not listen yet: tries again every few milliseconds.
  void ConnectTo(const std::string& host) {
    in_addr ip{};
    if (inet_pton(AF_INET, host.c_str(), &ip) != 1) {
      Fail("not an address: " + host);
      return loop_.Quit(1);
    }
    int tries = 0;
    connectTimer_ = loop_.StartTimer(kConnectRetryMs, [this, ip, tries]() mutable {
      const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in address = RelayAddress(ntohl(ip.s_addr));
      if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        loop_.StopTimer(connectTimer_);
        TakePeer(fd);
        toMain_.PokeDataAsync(kLinkItem, "03$tcp_client_connect_ok$");
        return;
      }
      if (fd >= 0) close(fd);
      if (++tries < kConnectTries) return;
      loop_.StopTimer(connectTimer_);
      toMain_.PokeDataAsync(kLinkItem, "03$tcp_client_connect_failed$");
    });
  }

  static sockaddr_in RelayAddress(in_addr_t hostOrder) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kRelayPort);
    address.sin_addr.s_addr = htonl(hostOrder);
    return address;
  }

  void TakePeer(int fd) {
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    peer_ = fd;
    peerWatch_ = loop_.WatchReadable(peer_, [this] { ReadPeer(); });
  }

  void DropPeer() {
    if (peer_ < 0) return;
    loop_.Unwatch(peerWatch_);
    close(peer_);
    peer_ = -1;
    received_.clear();
  }

  // To the other PC, and back to the own main program as the sender of a
  // broadcast hears it too.
  void Relay(const std::string& frame) {
    if (frame.size() > kMaxFrameBytes || frame.find('\n') != std::string::npos) return;
    toMain_.PokeDataAsync(kLinkItem, frame);
    // The client may have connected before the loop came round to accepting it.
    if (peer_ < 0 && listener_ >= 0) Accept();
    if (peer_ < 0) return;
    const std::string line = frame + "\n";
    if (send(peer_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) DropPeer();
  }

  // Each whole line from the other PC is a frame for the own main program; a
  // line longer than any frame ends the connection.
  void ReadPeer() {
    char chunk[4096];
    const ssize_t got = recv(peer_, chunk, sizeof chunk, 0);
    if (got <= 0) return DropPeer();
    received_.append(chunk, static_cast<size_t>(got));
    size_t end;
    while ((end = received_.find('\n')) != std::string::npos) {
      toMain_.PokeDataAsync(kLinkItem, received_.substr(0, end));
      received_.erase(0, end + 1);
    }
    if (received_.size() > kMaxFrameBytes) DropPeer();
  }

  evloop::EventLoop& loop_;
  std::string mainService_;
  sys::dde::Server server_;
  sys::dde::Client toMain_;
  int listener_ = -1, peer_ = -1;
  evloop::WatchId listenWatch_ = 0, peerWatch_ = 0;
  evloop::TimerId connectTimer_ = 0;
  std::string received_;
};

// The main program's standard output may be a test's pipe: this program
// neither reads nor writes it, nor keeps it open.
void LeaveTheMainProgramsStreams() {
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null < 0) return;
  dup2(null, STDIN_FILENO);
  dup2(null, STDOUT_FILENO);
  close(null);
}

}  // namespace

int main(int argc, char** argv) {
  LeaveTheMainProgramsStreams();
  if (argc != 2) {
    std::fputs("usage: Hanaso_tcp_ip <service of the main program>\n", stderr);
    return 2;
  }
  evloop::RealLoop loop;
  evloop::SetCurrent(&loop);
  int code = 1;
  {
    TcpRelayStandIn relay(loop, argv[1]);
    if (relay.Start()) code = loop.Run();
  }
  evloop::SetCurrent(nullptr);
  return code;
}
