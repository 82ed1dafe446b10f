// Team membership on real sockets: a member-search request to the "Ans" it
// brings back, and a partner request to its acceptance. The program runs on
// the real loop with 192.168.77.1; the asking peer is a plain socket at
// 192.168.77.2 in a network namespace of its own, joined by a veth pair, so
// that both may use the team's ports and nothing leaves this machine. Needs
// root; skipped otherwise.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/real_program.h"
#include "bench/sender_process.h"
#include "main_window/talk2e.h"
#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"

namespace {

constexpr const char* kOwnIP = "192.168.77.1";
constexpr const char* kPeerIP = "192.168.77.2";
constexpr uint16_t kSearchAnswerPort = 6718, kPartnerPort = 6719, kSearchRequestPort = 6722;

bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// The calling thread in a fresh network namespace holding kOwnIP, and a named
// namespace holding kPeerIP at the other end of a veth pair; both go when
// this is destroyed.
class PeerNetwork {
public:
  // nullptr, with why, when the namespaces cannot be made.
  static std::unique_ptr<PeerNetwork> Make(std::string& why) {
    why = "needs root to make network namespaces";
    if (geteuid() != 0) return nullptr;
    why = "cannot make a network namespace here";
    const int original = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (original < 0) return nullptr;
    if (unshare(CLONE_NEWNET) != 0) {
      close(original);
      return nullptr;
    }
    std::unique_ptr<PeerNetwork> network(new PeerNetwork(original));
    const std::string& peer = network->peer_;
    if (!Run("ip link set lo up && ip link add hb0 type veth peer name hb1 && ip netns add " + peer +
             " && ip link set hb1 netns " + peer + " && ip -n " + peer + " address add " + kPeerIP +
             "/24 dev hb1 && ip -n " + peer + " link set hb1 up && ip -n " + peer +
             " link set lo up && ip address add " + std::string(kOwnIP) + "/24 dev hb0 && ip link set hb0 up")) {
      why = "cannot wire the peer's namespace (iproute2 missing?)";
      return nullptr;
    }
    return network;
  }
  ~PeerNetwork() {
    for (int fd : sockets_) close(fd);
    Run("ip netns delete " + peer_);
    setns(original_, CLONE_NEWNET);
    close(original_);
  }

  // A socket of the peer bound to kPeerIP:port; -1 when that fails.
  int PeerSocket(uint16_t port) {
    int fd = -1;
    std::thread inPeer([&] {
      const int ns = open(("/var/run/netns/" + peer_).c_str(), O_RDONLY | O_CLOEXEC);
      if (ns < 0 || setns(ns, CLONE_NEWNET) != 0) return;
      close(ns);
      fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(port);
      inet_pton(AF_INET, kPeerIP, &address.sin_addr);
      if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        fd = -1;
      }
    });
    inPeer.join();
    if (fd >= 0) sockets_.push_back(fd);
    return fd;
  }

private:
  explicit PeerNetwork(int original) : original_(original), peer_("hmbench" + std::to_string(getpid() % 100000)) {}
  int original_;
  std::string peer_;
  std::vector<int> sockets_;
};

void SendTo(int fd, uint16_t port, const std::string& data) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  inet_pton(AF_INET, kOwnIP, &to.sin_addr);
  sendto(fd, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

// Runs the program's loop until the peer's socket gets a datagram holding
// word; false after a second without it.
bool AwaitAnswer(RealProgram& program, int fd, const std::string& word) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  char buffer[2048];
  while (std::chrono::steady_clock::now() < deadline) {
    program.Loop().RunOnce(0);
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) continue;
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got > 0 && std::string(buffer, static_cast<size_t>(got)).find(word) != std::string::npos) return true;
  }
  return false;
}

// Times each request from its send to the peer's receipt of the answer.
void TimeRequests(benchmark::State& state, RealProgram& program, int fd, uint16_t port, const std::string& request,
                  const std::string& answer) {
  std::vector<double> micros;
  for (auto _ : state) {
    const int64_t start = MonotonicNanos();
    SendTo(fd, port, request);
    if (!AwaitAnswer(program, fd, answer)) return state.SkipWithError(("no " + answer + " came back").c_str());
    const int64_t took = MonotonicNanos() - start;
    state.SetIterationTime(static_cast<double>(took) * 1e-9);
    micros.push_back(static_cast<double>(took) / 1000.0);
  }
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
}

void BM_SearchRequestToItsAnswer(benchmark::State& state) {
  std::string why;
  const std::unique_ptr<PeerNetwork> network = PeerNetwork::Make(why);
  if (!network) return state.SkipWithError(why.c_str());
  RealProgram program(kOwnIP);
  const int peer = network->PeerSocket(kSearchAnswerPort);
  if (peer < 0) return state.SkipWithError("the peer's search-answer port is taken");
  TimeRequests(state, program, peer, kSearchRequestPort, std::string(kPeerIP) + ",peer,Req,1", ",Ans");
}
BENCHMARK(BM_SearchRequestToItsAnswer)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PartnerRequestToItsAcceptance(benchmark::State& state) {
  std::string why;
  const std::unique_ptr<PeerNetwork> network = PeerNetwork::Make(why);
  if (!network) return state.SkipWithError(why.c_str());
  RealProgram program(kOwnIP);
  const int peer = network->PeerSocket(kPartnerPort);
  if (peer < 0) return state.SkipWithError("the peer's partner port is taken");
  talk2e->Members[0].Name->SetText("peer");
  talk2e->Members[0].Address->SetText(kPeerIP);
  talk2e->Members[0].Enable->SetChecked(true);
  TimeRequests(state, program, peer, kPartnerPort,
               std::string(kPeerIP) + "," + kOwnIP + ",peer,Req-Partner,Req", "Req-Partner,Ans");
}
BENCHMARK(BM_PartnerRequestToItsAcceptance)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
