/*
 * Starts a private Xvfb process and inspects its screen over XCB. The server's constructor blocks
 * until Xvfb reports a display number through a pipe; that number becomes the display string that
 * programs and the screen connection use. The connection watches the root window for changes to
 * its children, and a wait alternates between listing the viewable children and sleeping on the
 * connection's socket. The server object has to outlive whatever uses its display, since its
 * destructor ends the process.
 */
#include "tests/program/x_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

extern char** environ;

namespace xtest {
namespace {

// Tries each PATH entry in order: with "/a:/b" it tests "/a/Xvfb", then "/b/Xvfb". Returns an
// empty string when none is executable.
std::string FindInPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const std::string candidate = rest.substr(0, colon) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  }
  return "";
}

// Reads what fd gives until a new line or the deadline.
std::string ReadLine(int fd, std::chrono::steady_clock::time_point deadline) {
  std::string line;
  while (line.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    // The time left is worked out again on each pass, so input arriving in pieces can't extend the
    // deadline. A timeout, an error or end of file discards a partial line.
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return "";
    char buf[64];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return "";
    line.append(buf, static_cast<size_t>(n));
  }
  return line.substr(0, line.find('\n'));
}

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// XCB allocates replies with malloc and leaves freeing them to the caller. A null reply, meaning
// the request failed, stays null, so callers test the result.
template <class Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

}  // namespace

// Xvfb writes its display number to -displayfd once it accepts clients.
OwnXServer::OwnXServer() {
  const std::string xvfb = FindInPath("Xvfb");
  if (xvfb.empty()) return;
  int fds[2];
  if (pipe(fds) != 0) return;
  // The child inherits the pipe's write end under the same descriptor number, so that number can
  // be passed as text.
  const std::string displayFd = std::to_string(fds[1]);
  std::vector<std::string> args = {xvfb, "-displayfd", displayFd, "-nolisten", "tcp", "-screen", "0", "1280x1024x24"};
  std::vector<char*> argv;
  // These pointers refer to the strings inside args, which must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const bool spawned = posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy closed, an Xvfb that exits early gives end of file at once instead of
  // using up the 20 seconds.
  close(fds[1]);
  // The destructor signals any positive pid, so a failed spawn must not leave one here. If Xvfb
  // starts but reports nothing, pid_ stays set and the process is still stopped.
  if (!spawned) pid_ = -1;
  const std::string number = spawned ? ReadLine(fds[0], std::chrono::steady_clock::now() + std::chrono::seconds(20)) : "";
  close(fds[0]);
  if (!number.empty()) display_ = ":" + number;
}

std::vector<std::string> OwnXServer::ProgramEnvironment() const {
  std::vector<std::string> env = {"DISPLAY=" + display_};
  if (const char* leakOptions = getenv("LSAN_OPTIONS"))
    env.push_back(std::string("LSAN_OPTIONS=") + leakOptions + ":fast_unwind_on_malloc=0");
  return env;
}

OwnXServer::~OwnXServer() {
  // kill() with 0 or -1 would signal a whole group of processes rather than one.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

XScreen::XScreen(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
  if (!Connected()) return;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  // Reports children of the root being created, mapped or destroyed; these events wake
  // WaitForWindow.
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
  xcb_flush(connection_);
}

XScreen::~XScreen() { xcb_disconnect(connection_); }

xcb_atom_t XScreen::Atom(const char* name) {
  auto reply = Owned(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// _NET_WM_NAME (UTF-8) when set, else WM_NAME.
std::string XScreen::Name(xcb_window_t window) {
  // The length of 1024 counts 4-byte units, so at most 4096 bytes of a name are read.
  for (const xcb_atom_t property : {Atom("_NET_WM_NAME"), static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)}) {
    auto reply = Owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (reply && xcb_get_property_value_length(reply.get()) > 0)
      return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                         static_cast<size_t>(xcb_get_property_value_length(reply.get())));
  }
  return "";
}

bool XScreen::IsDialog(xcb_window_t window) {
  auto reply = Owned(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 32),
      nullptr));
  if (!reply) return false;
  const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: 8 bytes make two atoms. A window without the property gives 0 and is
  // no dialog.
  const int count = xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t));
  const xcb_atom_t dialog = Atom("_NET_WM_WINDOW_TYPE_DIALOG");
  for (int i = 0; i < count; ++i)
    if (types[i] == dialog) return true;
  return false;
}

std::vector<TopWindow> XScreen::ViewableTopWindows() {
  std::vector<TopWindow> windows;
  auto tree = Owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
  if (!tree) return windows;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    auto attributes = Owned(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
    // A window destroyed since the tree was queried has no attributes reply and is skipped.
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
      windows.push_back({children[i], Name(children[i]), IsDialog(children[i])});
  }
  return windows;
}

std::optional<TopWindow> XScreen::WaitForWindow(const std::function<bool(const TopWindow&)>& matches, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (Connected() && std::chrono::steady_clock::now() < deadline) {
    for (const TopWindow& window : ViewableTopWindows())
      if (matches(window)) return window;
    // Events that came while the screen was read ask for another look;
    // otherwise wait for the next one (a window mapped), or the deadline.
    bool changed = false;
    // Waiting for replies can already have moved events from the socket into XCB's queue, where
    // poll() would not see them. Draining the queue first keeps a window mapped during the listing
    // from being missed.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      std::free(event);
      changed = true;
    }
    if (changed) continue;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
  }
  return std::nullopt;
}

void XScreen::Close(xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom("WM_PROTOCOLS");
  message.data.data32[0] = Atom("WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty event mask the server delivers the message to the client that created the
  // window. Nothing here waits for the window to go.
  xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);
}

}  // namespace xtest
