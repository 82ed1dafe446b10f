// A relay companion that joins programs through a hub of the test's: on "new"
// it binds a Unix datagram socket next to itself, tells the hub (whose socket
// path is in "relay_hub.txt" next to itself) that it is there with an empty
// datagram, and sends every packet it is handed there without its kind. A
// thread of its own reads what the hub sends and calls the program's data
// callback from that thread. "close" ends the thread and the socket and tells
// the program through the control callback.
#include <dlfcn.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

namespace {

using Callback = void (*)(const char*);

// The longest datagram taken from the hub; a longer one is dropped (the
// program itself drops packets past its smaller work area).
constexpr size_t kMaxDatagram = 4096;
// "telecomクローズ" in the program's code page.
constexpr char kClosed[] = "telecom\x83\x4e\x83\x8d\x81\x5b\x83\x59";

std::atomic<Callback> controlCallback{nullptr};
std::atomic<Callback> dataCallback{nullptr};

// This library's folder, with its closing slash; empty when unknown.
std::string OwnFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || !info.dli_fname) return {};
  const std::string path = info.dli_fname;
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A Unix socket address of path; false when the path does not fit.
bool UnixAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

// The hub's socket path: the first line of the file, at most a socket path long.
std::string HubPath(const std::string& folder) {
  std::ifstream file(folder + "relay_hub.txt");
  char line[sizeof(sockaddr_un::sun_path)] = {};
  file.getline(line, sizeof line);
  return file || file.eof() ? std::string(line) : std::string();
}

class HubLink {
public:
  ~HubLink() { Close(); }

  bool Open() {
    if (socket_ >= 0) return true;
    const std::string folder = OwnFolder();
    sockaddr_un own{}, hub{};
    ownPath_ = folder + "relay_hub_client.sock";
    if (!UnixAddress(ownPath_, own) || !UnixAddress(HubPath(folder), hub)) return false;
    socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    stop_ = eventfd(0, EFD_CLOEXEC);
    unlink(ownPath_.c_str());
    if (socket_ < 0 || stop_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
        connect(socket_, reinterpret_cast<sockaddr*>(&hub), sizeof hub) != 0 || send(socket_, "", 0, 0) != 0) {
      Close();
      return false;
    }
    receiver_ = std::thread([this] { Receive(); });
    return true;
  }

  void Send(const std::string& text) {
    if (socket_ >= 0) send(socket_, text.data(), text.size(), 0);
  }

  void Close() {
    if (receiver_.joinable()) {
      const uint64_t one = 1;
      [[maybe_unused]] const ssize_t told = write(stop_, &one, sizeof one);
      receiver_.join();
    }
    for (int* fd : {&socket_, &stop_})
      if (*fd >= 0) close(std::exchange(*fd, -1));
    if (!ownPath_.empty()) unlink(ownPath_.c_str());
    ownPath_.clear();
  }

  bool IsOpen() const { return socket_ >= 0; }

private:
  void Receive() {
    char datagram[kMaxDatagram + 1];
    for (;;) {
      pollfd waits[2] = {{socket_, POLLIN, 0}, {stop_, POLLIN, 0}};
      if (poll(waits, 2, -1) < 0 || waits[1].revents != 0) return;
      const ssize_t got = recv(socket_, datagram, sizeof datagram, MSG_TRUNC);
      if (got < 0 || static_cast<size_t>(got) > kMaxDatagram) continue;
      datagram[got] = '\0';
      if (const Callback data = dataCallback.load()) data(datagram);
    }
  }

  int socket_ = -1;
  int stop_ = -1;
  std::string ownPath_;
  std::thread receiver_;
};

HubLink hub;

}  // namespace

extern "C" {

void dll_telecom_show(const char* command) {
  const std::string given = command ? command : "";
  if (given == "new" || given == "show") {
    hub.Open();
  } else if (given == "close" && hub.IsOpen()) {
    hub.Close();
    if (const Callback control = controlCallback.load()) control(kClosed);
  }
}

void dll_telecom_SetFuncMainApp(Callback control, Callback data) {
  controlCallback = control;
  dataCallback = data;
}

// A packet: its kind character, then what goes to the other programs.
void dll_telecom_sndmsg(const char* text) {
  if (text && text[0] == '2') hub.Send(text + 1);
}
}
