#pragma once
// The hub between relay companions of driven programs: a Unix datagram
// socket that takes an empty datagram as a companion's arrival and passes
// every other datagram to every other companion that has arrived, in a
// thread of its own. A program folder gets the hub companion as its relay
// library and the file that tells it where the hub is.
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/lan_end_to_end/driven_network.h"

namespace driven {

// A namespace of the set whose only device besides loopback is eth0, holding
// address, a veth whose peer lies in the same namespace without an address:
// nothing sent there reaches anybody. False when it cannot be made.
inline bool AddIsolatedNamespace(NamedNamespaces& namespaces, const std::string& ns, const std::string& address) {
  return namespaces.Add(ns) && Run("ip -n " + ns + " link add eth0 type veth peer name sink0") &&
         Run("ip -n " + ns + " address add " + address + "/24 broadcast + dev eth0") &&
         Run("ip -n " + ns + " link set eth0 up") && Run("ip -n " + ns + " link set sink0 up") &&
         Run("ip -n " + ns + " link set lo up");
}

class RelayHub {
public:
  // Datagrams past this are dropped, as the companions drop them.
  static constexpr size_t kMaxDatagram = 4096;

  explicit RelayHub(const std::filesystem::path& socketPath) : path_(socketPath.string()) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path_.size() >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, path_.data(), path_.size());
    unlink(path_.c_str());
    socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    stop_ = eventfd(0, EFD_CLOEXEC);
    if (socket_ < 0 || stop_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    passer_ = std::thread([this] { Pass(); });
  }
  ~RelayHub() {
    if (passer_.joinable()) {
      const uint64_t one = 1;
      [[maybe_unused]] const ssize_t told = write(stop_, &one, sizeof one);
      passer_.join();
    }
    for (int fd : {socket_, stop_})
      if (fd >= 0) close(fd);
    unlink(path_.c_str());
  }
  RelayHub(const RelayHub&) = delete;
  RelayHub& operator=(const RelayHub&) = delete;

  bool Running() const { return passer_.joinable(); }
  const std::string& Path() const { return path_; }

  // Waits until count companions have arrived; false when they do not within
  // ten seconds.
  bool AwaitCompanions(size_t count) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return companions_.size() >= count; });
  }

  // Makes folder a program folder whose relay library is the hub companion
  // (dll_tarvik_hub.so of the plug-in folder).
  void Furnish(const std::filesystem::path& folder, const std::filesystem::path& plugins) const {
    std::filesystem::copy_file(plugins / "dll_tarvik_hub.so", folder / "dll_tarvik.so",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder / "relay_hub.txt") << path_ << '\n';
  }

private:
  void Pass() {
    char datagram[kMaxDatagram + 1];
    for (;;) {
      pollfd waits[2] = {{socket_, POLLIN, 0}, {stop_, POLLIN, 0}};
      if (poll(waits, 2, -1) < 0 || waits[1].revents != 0) return;
      sockaddr_un from{};
      socklen_t fromLength = sizeof from;
      const ssize_t got =
          recvfrom(socket_, datagram, sizeof datagram, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &fromLength);
      if (got < 0 || static_cast<size_t>(got) > kMaxDatagram || fromLength <= sizeof(sa_family_t)) continue;
      const std::string sender(from.sun_path, strnlen(from.sun_path, fromLength - sizeof(sa_family_t)));
      if (got == 0)
        Arrive(sender);
      else
        PassOn(sender, datagram, static_cast<size_t>(got));
    }
  }

  void Arrive(const std::string& companion) {
    std::lock_guard lock(mutex_);
    if (std::find(companions_.begin(), companions_.end(), companion) == companions_.end())
      companions_.push_back(companion);
    arrived_.notify_all();
  }

  void PassOn(const std::string& sender, const char* datagram, size_t length) {
    std::vector<std::string> others;
    {
      std::lock_guard lock(mutex_);
      for (const std::string& companion : companions_)
        if (companion != sender) others.push_back(companion);
    }
    for (const std::string& companion : others) {
      sockaddr_un to{};
      to.sun_family = AF_UNIX;
      std::memcpy(to.sun_path, companion.data(), std::min(companion.size(), sizeof to.sun_path - 1));
      sendto(socket_, datagram, length, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
  }

  std::string path_;
  int socket_ = -1;
  int stop_ = -1;
  std::thread passer_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::string> companions_;
};

}  // namespace driven
