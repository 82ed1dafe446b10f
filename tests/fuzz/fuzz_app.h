#pragma once
// The whole main program on the manual loop, as the window tests build it,
// built once per process and put back at the end of every fuzz input, so
// that what an input allocated is also freed within it (libFuzzer runs an
// input twice, and checks it for leaks, when it ends with more allocations
// than frees): what the
// controls hold (and so what their handlers set up from it), the message
// log, the dialogs' script and records, what was sent on the simulated LAN,
// the scroll state, the typists' table, the anti-drop memory, the punch
// record, the timers' phase and the program folder's files. State kept
// elsewhere in the windows' fields is not put back: a crash that an input
// alone does not repeat points there. A
// handler that throws is a crash here: the program's guard would only have
// shown it in a message box.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"

namespace hanaso_fuzz {

// One input's use of the program: made at the start of the input, gone at its end.
class FuzzApp {
public:
  // The program folder holds these files while the input runs.
  struct File {
    std::string utf8Name, bytes;
  };
  // The program's own address on the simulated LAN.
  static const char* const kOwnIP;

  // Builds the program the first time, then writes the files.
  explicit FuzzApp(std::initializer_list<File> files = {});
  // A set-up that every input of a target starts from (a mode on, rows
  // filled) costs each input nothing when it is made once: prepare runs on
  // the started program, before the state that inputs are put back to is
  // taken. Only the process's first FuzzApp makes the program.
  using Prepare = void (*)(net::SimLan& lan);
  FuzzApp(Prepare prepare, std::initializer_list<File> files = {});
  // Serves what the input left queued; aborts when a handler threw; then
  // puts the program back as it stood after its start.
  ~FuzzApp();
  FuzzApp(const FuzzApp&) = delete;
  FuzzApp& operator=(const FuzzApp&) = delete;

  // Aborts, naming the exception, when a handler threw since the input began.
  void ExpectNoHandlerException() const;
  // Errors the program shows on purpose the way the class library shows an
  // exception (a field's conversion error): those whose message ends with
  // ending are not taken for a handler that threw.
  void AcceptShownErrors(std::string_view ending);
  // A PC of the LAN probes the display port, as members do before they
  // send; aborts when the program has not answered 50 ms later.
  void ExpectProbeAnswered();
  // The same for the server at to:port, probed from the PC at from.
  void ExpectProbeAnswered(uint16_t port, const std::string& to, const std::string& from);
  // Puts control back after this input without its change handler: for a
  // handler whose work the put-back undoes anyway (a page box that shows the
  // page it names, only for the page's fields to be put back after it).
  void PutBackQuietly(forms::TextControl& control);
  // Runs the scroll timer for a number of its ticks.
  void Ticks(int count);
  // Runs the loop until done holds (a worker's read has ended); a wait that
  // runs out fails the input, naming what it waited for.
  void WaitFor(const std::function<bool()>& done, const char* what);
  // Puts these fields back at the end of the input as they are now, after
  // the controls: what the input can change of a window beside its controls.
  template <class... T>
  void PutBackFields(T&... fields) {
    (fields_.push_back([&fields, kept = fields]() mutable { fields = std::move(kept); }), ...);
  }
  // The program folder, as a CP932 path ending in "/".
  std::string FolderSj() const;

  evloop::ManualLoop& loop;
  net::SimLan& lan;
  forms::ScriptedDialogs& dialogs;

private:
  int exceptionsBefore_;
  int acceptedErrors_ = 0;
  std::vector<forms::TextControl*> quiet_;
  std::vector<std::function<void()>> fields_;
};

// Member slots 1 to n take these addresses, enabled: the team whose
// datagrams the input plays.
void EnableMembers(std::initializer_list<const char*> addresses);
// Ticks boxes[k] for every bit k set in bits.
void TickBoxes(const std::vector<forms::CheckBox*>& boxes, unsigned bits);

// Reads a fuzz input front to back; past the end every read gives zeros and
// empty pieces, so that any input is a valid script.
class InputReader {
public:
  InputReader(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  bool Done() const { return rest_.empty(); }
  uint8_t Byte();
  // A piece of length given by the next two bytes (little-endian), cut at the end of the input.
  std::string Piece();
  std::string Rest();

private:
  std::string_view rest_;
};

}  // namespace hanaso_fuzz
