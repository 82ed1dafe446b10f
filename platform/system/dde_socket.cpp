/*
 * Names the socket files of the conversations and makes the system calls on them. Server and
 * client both get the file name from SocketPath, so equal service and topic names lead them to the
 * same socket. ListenAt binds first and only on an address in use probes with ConnectTo, to tell a
 * live server from a leftover file. ReadInto and WriteFrom make one system call each and report a
 * socket that is not ready apart from a closed one.
 */
#include "platform/system/dde_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/system/dde.h"
#include "platform/system/environment.h"

namespace sys::dde {

namespace {

constexpr int kBacklog = 16;
constexpr size_t kReadChunk = 64 * 1024;

// Two digits per byte, so a name holding a slash or CP932 bytes still makes a legal file name.
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 0xF]);
  }
  return out;
}

// FNV-1a: long names only need a short, stable, well-spread file name.
std::string HashHex(const std::string& bytes) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
  std::string raw;
  for (int shift = 56; shift >= 0; shift -= 8) raw.push_back(static_cast<char>((hash >> shift) & 0xFF));
  return Hex(raw);
}

std::optional<sockaddr_un> AddressOf(const std::string& path) {
  sockaddr_un address{};
  // The closing zero must fit too, so a path exactly as long as sun_path is refused.
  if (path.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return std::nullopt;
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

int NewSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

int BindAndListen(const sockaddr_un& address) {
  const int fd = NewSocket();
  if (fd < 0) return -1;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, kBacklog) != 0) {
    // close may change errno, and ListenAt chooses its next step by the value that bind or listen
    // left.
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace

std::string SocketDirectory() {
  if (std::string dir = EnvironmentOrEmpty("HANASO_DDE_DIR"); !dir.empty()) return dir;
  if (std::string runtime = EnvironmentOrEmpty("XDG_RUNTIME_DIR"); !runtime.empty()) return runtime + "/hanaso-dde";
  return "/tmp/hanaso-dde-" + std::to_string(getuid());
}

std::string SocketPath(const std::string& service, const std::string& topic) {
  const std::string folder = SocketDirectory() + "/";
  const std::string plain = "s" + Hex(service) + "." + Hex(topic);
  // Service "AB" and topic "C" give "s4142.43". The strict comparison leaves a byte for the
  // closing zero, and the differing first letters keep plain names apart from hashed ones.
  if (folder.size() + plain.size() < sizeof(sockaddr_un{}.sun_path)) return folder + plain;
  return folder + "h" + HashHex(service) + "." + HashHex(topic);
}

// A folder of another user (a shared /tmp) must not carry our conversations.
bool EnsureSocketDirectory() {
  const std::string dir = SocketDirectory();
  // An existing entry is accepted here because the checks below judge it. Only the last folder of
  // the path is created, so its parent must exist.
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  // lstat does not follow a symbolic link, so a link in the folder's place fails S_ISDIR even when
  // it points to a folder.
  return lstat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

int ConnectTo(const std::string& path) {
  const auto address = AddressOf(path);
  if (!address) return -1;
  const int fd = NewSocket();
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// A refused probe means the file outlived its server; any other failure to
// connect (a full backlog) still means someone listens.
int ListenAt(const std::string& path) {
  const auto address = AddressOf(path);
  if (!address) return -1;
  if (const int fd = BindAndListen(*address); fd >= 0 || errno != EADDRINUSE) return fd;
  if (const int probe = ConnectTo(path); probe >= 0) {
    close(probe);
    return -1;
  }
  if (errno != ECONNREFUSED && errno != ENOENT) return -1;
  // ENOENT means the leftover file is already gone, which serves the second bind just as well.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
  return BindAndListen(*address);
}

Io ReadInto(int fd, FrameReader& reader) {
  std::array<char, kReadChunk> chunk;
  const ssize_t got = recv(fd, chunk.data(), chunk.size(), 0);
  if (got > 0) {
    reader.Append({chunk.data(), static_cast<size_t>(got)});
    return Io::Progress;
  }
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return Io::WouldBlock;
  // A recv of 0 bytes, the end of the stream, lands here along with real errors.
  return Io::Closed;
}

Io WriteFrom(int fd, std::string& out) {
  // Without MSG_NOSIGNAL, writing to a peer that has closed would raise SIGPIPE, which ends the
  // process by default.
  const ssize_t sent = send(fd, out.data(), out.size(), MSG_NOSIGNAL);
  if (sent >= 0) {
    // send may take only part of the bytes; the rest stays in front for the next call.
    out.erase(0, static_cast<size_t>(sent));
    return Io::Progress;
  }
  if (errno == EAGAIN || errno == EINTR) return Io::WouldBlock;
  return Io::Closed;
}

}  // namespace sys::dde
