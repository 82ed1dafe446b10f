#include "tests/fuzz/fuzz_app.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/forms/desktop.h"
#include "platform/text/cp932.h"
#include "side_channels/renraku_9i.h"
#include "tests/support/app_fixture.h"

namespace hanaso_fuzz {

namespace {

// A small screen keeps each run short: the display surfaces are screen-sized and drawn whole.
constexpr int kScreenWidth = 160, kScreenHeight = 120;
// A PC of the LAN that probes the program, and how long the program may take to answer.
constexpr const char* kProber = "192.168.1.77";
constexpr evloop::Millis kProbeAnswerTime = 50;
// How long a worker's read may take, in real time: far longer than any input
// file needs, and well within the run's time-out of an input.
constexpr evloop::Millis kWaitForWorkerMs = 10000;
// Handlers that one restored value runs may move another; a few rounds settle them.
constexpr int kRestoreRounds = 4;

// What a user or a peer can change in the controls, as the start left it.
// Values go back through the setters, so that the handlers undo what the
// values had set up (ports bound, timers, modes).
class ControlValues {
public:
  explicit ControlValues(const forms::Component& root) { TakeAll(root); }
  // Puts every value back, in rounds until they settle: a handler that one
  // restored value runs may move another. A value checked after the last one
  // that moved saw every handler of its round, so the next round checks only
  // those up to it.
  void Restore() {
    size_t unsettled = restorers_.size();
    for (int round = 0; round < kRestoreRounds && unsettled > 0; ++round) unsettled = RestoreFirst(unsettled);
  }
  // Restarts every running timer, so that its ticks fall as they did after the start.
  void RestartTimers() const {
    for (forms::Timer* timer : timers_) {
      if (!timer->Enabled() || timer->Interval() <= 0) continue;
      timer->SetEnabled(false);
      timer->SetEnabled(true);
    }
  }

private:
  // Puts the first count values back; gives how many of them lead up to the last one that moved.
  size_t RestoreFirst(size_t count) {
    size_t unsettled = 0;
    for (size_t i = 0; i < count; ++i)
      if (restorers_[i].PutBack()) unsettled = i + 1;
    return unsettled;
  }

  using PutBackValue = std::function<bool()>;
  // A control that has reported no change since its value was last found in
  // place needs no look: most controls are passed over at the cost of a
  // count, read in a plain walk over this table.
  struct Restorer {
    const forms::Control* shown;  // none: the value is compared on every restore
    uint64_t held;
    PutBackValue putBack;

    bool PutBack() {
      if (shown && shown->ChangeCount() == held) return false;
      if (putBack()) return true;
      if (shown) held = shown->ChangeCount();
      return false;
    }
  };

  // Sets value when get gives another; true when that moved what get gives.
  // A value its setter leaves as it was (the layout keeps an aligned
  // control's place) would not move in another round either.
  template <class Get, class T, class Set>
  static bool PutBack(const Get& get, const T& value, const Set& set) {
    const auto before = get();
    if (before == value) return false;
    set(value);
    return get() != before;
  }

  // Keeps the value get gives now; the restorer puts it back.
  template <class T, class Get, class Set>
  static PutBackValue Kept(T& object, Get get, Set set) {
    return [&object, get, set, saved = std::decay_t<decltype(get(object))>(get(object))] {
      return PutBack([&] { return get(object); }, saved, [&](const auto& v) { set(object, v); });
    };
  }

  void KeepShown(const forms::Control& control, PutBackValue putBack) {
    restorers_.push_back({&control, control.ChangeCount(), std::move(putBack)});
  }

  void KeepCompared(PutBackValue putBack) { restorers_.push_back({nullptr, 0, std::move(putBack)}); }

  template <class C, class Get, class Set>
  void Keep(C& control, Get get, Set set) {
    KeepShown(control, Kept(control, get, set));
  }

  void TakeAll(const forms::Component& root) {
    for (const auto& owned : root.Components()) {
      Take(*owned);
      TakeAll(*owned);
    }
  }

  void Take(forms::Component& component) {
    if (auto* timer = dynamic_cast<forms::Timer*>(&component)) return TakeTimer(*timer);
    auto* control = dynamic_cast<forms::Control*>(&component);
    if (!control) return;
    TakeControl(*control);
    if (auto* box = dynamic_cast<forms::CheckBox*>(control))
      Keep(*box, [](auto& c) { return c.Checked(); }, [](auto& c, bool v) { c.SetChecked(v); });
    else if (auto* radio = dynamic_cast<forms::RadioButton*>(control))
      Keep(*radio, [](auto& c) { return c.Checked(); }, [](auto& c, bool v) { c.SetChecked(v); });
    else if (auto* edit = dynamic_cast<forms::Edit*>(control))
      Keep(*edit, [](auto& c) { return c.Text(); }, [](auto& c, const std::string& v) { c.SetText(v); });
    else if (auto* memo = dynamic_cast<forms::CustomMemo*>(control))
      TakeLines(memo->Lines());
    else if (auto* list = dynamic_cast<forms::ListBox*>(control))
      TakeList(*list);
    else if (auto* combo = dynamic_cast<forms::ComboBox*>(control))
      TakeCombo(*combo);
    else if (auto* upDown = dynamic_cast<forms::UpDown*>(control))
      TakeRange(*upDown);
    else if (auto* track = dynamic_cast<forms::TrackBar*>(control))
      TakeRange(*track);
    else if (auto* pages = dynamic_cast<forms::PageControl*>(control))
      Keep(*pages, [](auto& c) { return c.ActivePage(); }, [](auto& c, forms::TabSheet* v) { c.SetActivePage(v); });
  }

  // What every control shows, kept and put back by one restorer per control.
  struct Shown {
    bool visible, enabled;
    std::string caption;
    gfx::Color color;
    gfx::Font font;
    std::array<int, 4> bounds;
  };
  static std::array<int, 4> Bounds(const forms::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

  void TakeControl(forms::Control& control) {
    Shown saved{control.Visible(), control.Enabled(), control.Caption(), control.Color(), control.Font(), Bounds(control)};
    KeepShown(control, [&control, saved = std::move(saved)] {
      // In the order the values were kept: visibility first, bounds last.
      bool moved = PutBack([&] { return control.Visible(); }, saved.visible, [&](bool v) { control.SetVisible(v); });
      moved |= PutBack([&] { return control.Enabled(); }, saved.enabled, [&](bool v) { control.SetEnabled(v); });
      moved |= PutBack([&] { return control.Caption(); }, saved.caption, [&](const auto& v) { control.SetCaption(v); });
      moved |= PutBack([&] { return control.Color(); }, saved.color, [&](gfx::Color v) { control.SetColor(v); });
      moved |= PutBack([&] { return control.Font(); }, saved.font, [&](const auto& v) { control.SetFont(v); });
      moved |= PutBack([&] { return Bounds(control); }, saved.bounds,
                       [&](const auto& b) { control.SetBounds(b[0], b[1], b[2], b[3]); });
      return moved;
    });
  }

  // Lines whose version has not moved since they last held the kept lines
  // still hold them: a long display or log is compared only once it changed.
  // The kept lines carry their counts: lines put back are not counted again.
  void TakeLines(text::Strings& strings) {
    text::Strings saved;
    saved.Assign(strings);
    KeepCompared([&strings, saved = std::move(saved), held = strings.Version()]() mutable {
      if (strings.Version() == held) return false;
      if (strings.Lines() == saved.Lines() && strings.EndsWithLineBreak() == saved.EndsWithLineBreak()) {
        held = strings.Version();
        return false;
      }
      strings.Assign(text::Strings(saved));
      return true;
    });
  }

  void TakeList(forms::ListBox& list) {
    TakeLines(list.Items());
    Keep(list, [](auto& c) { return c.ItemIndex(); }, [](auto& c, int v) { c.SetItemIndex(v); });
  }

  void TakeCombo(forms::ComboBox& combo) {
    TakeLines(combo.Items());
    Keep(combo, [](auto& c) { return c.ItemIndex(); }, [](auto& c, int v) { c.SetItemIndex(v); });
    Keep(combo, [](auto& c) { return c.Text(); }, [](auto& c, const std::string& v) { c.SetText(v); });
  }

  template <class Range>
  void TakeRange(Range& range) {
    Keep(range, [](auto& c) { return c.Min(); }, [](auto& c, int v) { c.SetMin(v); });
    Keep(range, [](auto& c) { return c.Max(); }, [](auto& c, int v) { c.SetMax(v); });
    Keep(range, [](auto& c) { return c.Position(); }, [](auto& c, int v) { c.SetPosition(v); });
  }

  // A timer reports no changes: its values are compared on every restore.
  void TakeTimer(forms::Timer& timer) {
    timers_.push_back(&timer);
    KeepCompared(Kept(timer, [](auto& t) { return t.Interval(); }, [](auto& t, int v) { t.SetInterval(v); }));
    KeepCompared(Kept(timer, [](auto& t) { return t.Enabled(); }, [](auto& t, bool v) { t.SetEnabled(v); }));
  }

  std::vector<Restorer> restorers_;
  std::vector<forms::Timer*> timers_;
};

// The program folder's files as the start left them. The folder's change
// notices name what an input touched, so that only those are read back.
class FolderFiles {
public:
  explicit FolderFiles(std::filesystem::path folder)
      : folder_(std::move(folder)), notices_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (entry.is_regular_file()) files_[entry.path()] = Read(entry.path());
    if (notices_ >= 0 && inotify_add_watch(notices_, folder_.c_str(), kTouches) < 0) {
      close(notices_);
      notices_ = -1;
    }
  }
  ~FolderFiles() {
    if (notices_ >= 0) close(notices_);
  }
  FolderFiles(const FolderFiles&) = delete;
  FolderFiles& operator=(const FolderFiles&) = delete;

  // Removes what an input added, and every folder (what happens inside one
  // goes unnoticed), and writes back what it changed.
  void Restore() const {
    const std::optional<std::set<std::filesystem::path>> touched = Touched();
    if (touched) {
      for (const auto& path : *touched) PutBack(path);
      RemoveFolders();
    } else {
      RestoreAll();
    }
    Touched();  // the notices of the writes just made
  }

private:
  static constexpr uint32_t kTouches =
      IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

  // The files named by the notices since the last call; none when the notices
  // cannot tell (no watch, a full queue, the folder itself moved).
  std::optional<std::set<std::filesystem::path>> Touched() const {
    if (notices_ < 0) return std::nullopt;
    std::set<std::filesystem::path> touched;
    bool complete = true;
    alignas(inotify_event) char buffer[16 * 1024];
    for (ssize_t got; (got = read(notices_, buffer, sizeof buffer)) > 0;)
      for (ssize_t at = 0; at < got;) {
        const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
        if (notice->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) complete = false;
        if (notice->len > 0) touched.insert(folder_ / notice->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
      }
    if (!complete) return std::nullopt;
    return touched;
  }

  void RemoveFolders() const {
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (!entry.is_regular_file()) folders.push_back(entry.path());
    for (const auto& path : folders) std::filesystem::remove_all(path);
  }

  void RestoreAll() const {
    std::vector<std::filesystem::path> present;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) present.push_back(entry.path());
    for (const auto& path : present) PutBack(path);
    for (const auto& kept : files_) PutBack(kept.first);
  }

  // Removes path when the start did not have it, and writes back the file the start had there.
  void PutBack(const std::filesystem::path& path) const {
    const auto kept = files_.find(path);
    if (kept == files_.end()) {
      std::filesystem::remove_all(path);
      return;
    }
    if (!std::filesystem::is_regular_file(path) || Read(path) != kept->second) {
      std::filesystem::remove_all(path);
      std::ofstream(path, std::ios::binary) << kept->second;
    }
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path folder_;
  std::map<std::filesystem::path, std::string> files_;
  int notices_;
};

// What the windows keep beside their controls that inputs change, as the start left it.
class WindowState {
public:
  WindowState()
      : scroll_(talk2e->Scroll),
        captionBases_(talk2e->CaptionBases),
        parallel_(talk2e->Parallel),
        antiDrop_(talk2e->AntiDrop),
        punchStatus_(Fip_list->PunchStatus),
        log_(F_msg_box->RichEdit1->Lines().Lines()),
        notices_(F_msg_box->Notices) {}

  void Restore() const {
    // Emptying the log as the user does also forgets the entries it trimmed.
    F_msg_box->Button3->Click();
    F_msg_box->RichEdit1->Lines().Assign(log_);
    F_msg_box->Notices = notices_;
    talk2e->Scroll = scroll_;
    talk2e->CaptionBases = captionBases_;
    talk2e->Parallel = parallel_;
    talk2e->AntiDrop = antiDrop_;
    Fip_list->PunchStatus = punchStatus_;
  }

private:
  Ttalk2e::ScrollState scroll_;
  std::array<std::string, 6> captionBases_;
  Ttalk2e::ParallelTypistTable parallel_;
  AntiDropState antiDrop_;
  PunchStatusTable punchStatus_;
  std::vector<std::string> log_;
  NoticeRate notices_;
};

// Saves sync their files to the disk, which costs more than most inputs;
// the program folder goes into memory where the machine has a folder there.
struct FolderInMemory {
  FolderInMemory() {
    if (std::filesystem::is_directory(kMemoryFolder)) setenv("TMPDIR", kMemoryFolder, 1);
  }
  static constexpr const char* kMemoryFolder = "/dev/shm";
};

// The one program of the process, started as the window tests start it.
class Program : private FolderInMemory, public hanaso_test::AppFixture {
public:
  explicit Program(FuzzApp::Prepare prepare) {
    forms::Screen() = {kScreenWidth, kScreenHeight};
    Start();
    if (prepare) {
      prepare(lan);
      loop.RunPending();
    }
    start_.emplace(*app, FolderPath(), loop.LocalTime());
  }
  void TestBody() override {}

  // Puts the program back as it stood after its start.
  void PutBack() {
    // The sync the captions shown wait for, and the sends still paced, end
    // with the input, so that their timers do not outlive the input that
    // started them, nor their datagrams reach the next input's LAN.
    talk2e->ShownCaptions.Sync();
    talk2e->FinishPacedSends();
    for (net::PacedQueue* pacing : {&Fip_list->ProbePacing, &Fip_list->LoadTestPacing, &Fip_list->RelayPacing,
                                    &Fip_list->ReportPacing, &Fip_list->OptionRowPacing, &Frenraku_9i->ContactCopies})
      pacing->RunAllNow();
    dialogs.Answers.clear();
    start_->controls.Restore();
    start_->windows.Restore();
    loop.RunPending();
    start_->controls.RestartTimers();
    loop.SetLocalTime(start_->localTime);
    start_->files.Restore();
    lan.ClearSent();
    dialogs.Records.clear();
  }

  using AppFixture::app;
  using AppFixture::dialogs;
  using AppFixture::FolderSj;
  using AppFixture::kOwnIP;
  using AppFixture::lan;
  using AppFixture::loop;
  using AppFixture::WriteFile;

private:
  struct StartState {
    StartState(const forms::Component& root, std::filesystem::path folder, text::DateTime time)
        : controls(root), files(std::move(folder)), localTime(time) {}
    ControlValues controls;
    WindowState windows;
    FolderFiles files;
    text::DateTime localTime;
  };
  std::optional<StartState> start_;
};

// The first call makes it, prepared as its caller asks.
Program& TheProgram(FuzzApp::Prepare prepare = nullptr) {
  static Program program(prepare);
  return program;
}

}  // namespace

const char* const FuzzApp::kOwnIP = Program::kOwnIP;

FuzzApp::FuzzApp(std::initializer_list<File> files) : FuzzApp(nullptr, files) {}

FuzzApp::FuzzApp(Prepare prepare, std::initializer_list<File> files)
    : loop(TheProgram(prepare).loop), lan(TheProgram().lan), dialogs(TheProgram().dialogs) {
  Program& program = TheProgram();
  for (const File& file : files) program.WriteFile(file.utf8Name, file.bytes);
  exceptionsBefore_ = program.app->ExceptionCount();
}

FuzzApp::~FuzzApp() {
  loop.RunPending();
  ExpectNoHandlerException();
  std::vector<forms::NotifyEvent> handlers;
  for (forms::TextControl* control : quiet_) handlers.push_back(std::exchange(control->OnChange, nullptr));
  TheProgram().PutBack();
  for (size_t i = 0; i < quiet_.size(); ++i) quiet_[i]->OnChange = std::move(handlers[i]);
  for (const std::function<void()>& putBack : fields_) putBack();
}

void FuzzApp::WaitFor(const std::function<bool()>& done, const char* what) {
  if (loop.RunUntil(done, kWaitForWorkerMs)) return;
  std::fprintf(stderr, "%s did not end within %lld ms.\n", what, static_cast<long long>(kWaitForWorkerMs));
  std::abort();
}

void FuzzApp::PutBackQuietly(forms::TextControl& control) { quiet_.push_back(&control); }

void FuzzApp::AcceptShownErrors(std::string_view ending) {
  acceptedErrors_ = 0;
  for (const auto& record : dialogs.Records)
    if (record.Kind == "message" && record.Text.ends_with(ending)) ++acceptedErrors_;
}

void FuzzApp::ExpectNoHandlerException() const {
  if (TheProgram().app->ExceptionCount() == exceptionsBefore_ + acceptedErrors_) return;
  std::fprintf(stderr, "A handler threw; the message boxes shown:\n");
  for (const auto& record : dialogs.Records)
    if (record.Kind == "message") std::fprintf(stderr, "  %s\n", text::ToUtf8(record.Text).c_str());
  std::abort();
}

void FuzzApp::Ticks(int count) { loop.Advance(int64_t{count} * std::max(talk2e->Scroll.TickInterval, 1)); }

void FuzzApp::ExpectProbeAnswered() { ExpectProbeAnswered(static_cast<uint16_t>(talk2e->DisplayPort), kOwnIP, kProber); }

void FuzzApp::ExpectProbeAnswered(uint16_t port, const std::string& to, const std::string& from) {
  const size_t sentBefore = lan.Sent().size();
  lan.Inject(from, port, to, port, "$UPP1$");
  loop.Advance(kProbeAnswerTime);
  const std::vector<net::SimLan::Datagram>& sent = lan.Sent();
  const auto answered = std::any_of(sent.begin() + static_cast<std::ptrdiff_t>(sentBefore), sent.end(),
                                    [&](const auto& d) { return d.ToIP == from && d.Data == "$UPP2$"; });
  if (answered) return;
  std::fprintf(stderr, "The program left a probe on %s:%u unanswered.\n", to.c_str(), port);
  std::abort();
}

std::string FuzzApp::FolderSj() const { return TheProgram().FolderSj(); }

void EnableMembers(std::initializer_list<const char*> addresses) {
  size_t slot = 0;
  for (const char* address : addresses) {
    talk2e->Members[slot].Address->SetText(address);
    talk2e->Members[slot++].Enable->SetChecked(true);
  }
}

void TickBoxes(const std::vector<forms::CheckBox*>& boxes, unsigned bits) {
  for (size_t bit = 0; bit < boxes.size(); ++bit)
    if (bits & (1u << bit)) boxes[bit]->SetChecked(true);
}

uint8_t InputReader::Byte() {
  if (rest_.empty()) return 0;
  const auto byte = static_cast<uint8_t>(rest_.front());
  rest_.remove_prefix(1);
  return byte;
}

std::string InputReader::Piece() {
  const size_t length = Byte() | size_t{Byte()} << 8;
  const std::string piece(rest_.substr(0, length));
  rest_.remove_prefix(piece.size());
  return piece;
}

std::string InputReader::Rest() {
  std::string rest(rest_);
  rest_ = {};
  return rest;
}

}  // namespace hanaso_fuzz
