// The partner program's settings file: every input is written as a ".dp6"
// file, read back through ReadSettingsFile (byte-order marks, size bound) and
// applied to the partner window, from the defaults with a few options and
// the desktop's size chosen by the input.
//
// Besides running without a crash or an escaping exception, the window keeps
// these:
// - a text whose first line is not the header changes nothing and shows
//   only "表示設定ファイルのバージョンが違います"; a file that starts with
//   the header line in CP932 is never refused;
// - a control changes only when some line names a key that reaches it
//   (the factor box also through the factor's key, whose change unticks it);
//   the window's place and size only through the keys 0 to 3, or when it was
//   off the desktop before;
// - the window stays reachable: at least 200 × 150, no larger than the
//   desktop, its title bar on the desktop and at least 200 pixels of its
//   width (or the whole desktop's) on it;
// - one input shows at most kMaxMessages messages.
//
// Input: one byte of starting state, then the file's bytes. Bits 0-1 the
// desktop's size; bit 2 CheckBox14 unticked; bit 3 CheckBox16 ticked; bit 4
// a factor that is not a number; bit 5 the factor box ticked; bit 6 the old
// speech tool; bit 7 CheckBox23 unticked.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

#include "partner/partner.h"
#include "tests/fuzz/partner_window.h"
#include "partner/partner_program.h"
#include "platform/forms/application.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kLeastWidth = 200, kLeastHeight = 150;
// The notice of skipped lines and one of the factor box's.
constexpr size_t kMaxMessages = 2;

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "partner settings: %s\n", invariant);
  std::abort();
}

struct Harness : PartnerFuzzWindow {
  std::string file;

  Harness() : PartnerFuzzWindow("/tmp/partner-settings-fuzz-XXXXXX"), file(folder + "/fuzz.dp6") {}
};

Harness& TheHarness() {
  static Harness harness;
  return harness;
}

struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};

Bounds BoundsOf(const TFpartner& w) { return {w.Left(), w.Top(), w.Width(), w.Height()}; }

// On the desktop, the union of every screen.
bool Reachable(const Bounds& b, const forms::ScreenInfo& screen) {
  const gfx::Rect desktop = screen.DesktopArea();
  if (b.width < kLeastWidth || b.height < kLeastHeight) return false;
  if (b.width > std::max(kLeastWidth, desktop.Width()) || b.height > std::max(kLeastHeight, desktop.Height()))
    return false;
  if (b.top < desktop.Top || int64_t{b.top} + kLeastHeight > desktop.Top + std::max(kLeastHeight, desktop.Height()))
    return false;
  const int64_t shown = std::min<int64_t>(int64_t{b.left} + b.width, desktop.Right) - std::max(b.left, desktop.Left);
  return shown >= std::min(kLeastWidth, desktop.Width());
}

// What the settings reach, besides the window's bounds.
struct Controls {
  bool speedFollows, inFront, factorBox, oldTool, longSwitch;
  forms::FormStyle style;
  std::string factor;
  // Controls no key reaches.
  bool measuring, playing;
  std::string correction, fileLabel;
  bool operator==(const Controls&) const = default;
};

Controls ControlsOf(const TFpartner& w) {
  return {w.CheckBox14->Checked(), w.CheckBox16->Checked(), w.CheckBox17->Checked(), w.RadioButton39->Checked(),
          w.CheckBox23->Checked(), w.FormStyle(),           w.Edit6->Text(),          w.CheckBox13->Checked(),
          w.CheckBox6->Checked(),  w.Edit5->Text(),         w.Label18->Caption()};
}

void StartFrom(Harness& h, uint8_t state) {
  // The last: a 4K screen left of the primary one.
  static const forms::ScreenInfo kScreens[] = {{.Width = 1920, .Height = 1080},
                                                {.Width = 800, .Height = 600},
                                                {.Width = 150, .Height = 100},
                                                {.Width = 1920, .Height = 1080, .Desktop = gfx::Rect{-3840, 0, 1920, 2160}}};
  forms::Screen() = kScreens[state & 3];
  TFpartner& w = *Fpartner;
  w.Button29Click(w.Button29);
  if (state & 0x04) w.CheckBox14->SetChecked(false);
  if (state & 0x08) w.CheckBox16->SetChecked(true);
  if (state & 0x10) w.Edit6->SetText("1,5");
  if (state & 0x20) w.CheckBox17->SetChecked(true);
  if (state & 0x40) w.RadioButton39->SetChecked(true);
  if (state & 0x80) w.CheckBox23->SetChecked(false);
  w.Memo5_settei->Lines().Clear();
  h.dialogs.Records.clear();
}

// The key a line names: the decimal number before its first ":".
std::optional<int> NamedKey(std::string_view line) {
  line = line.substr(0, line.find(':'));
  const bool negative = !line.empty() && line[0] == '-';
  if (negative) line.remove_prefix(1);
  if (line.empty()) return std::nullopt;
  int64_t value = 0;
  for (const char c : line) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > int64_t{1} << 31) return std::nullopt;
  }
  value = negative ? -value : value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::set<int> NamedKeys(const std::vector<std::string>& lines) {
  std::set<int> keys;
  for (size_t i = 1; i < lines.size(); ++i)
    if (const std::optional<int> key = NamedKey(lines[i])) keys.insert(*key);
  return keys;
}

bool StartsWithHeader(std::string_view bytes) {
  const std::string& header = sj(u8"1000:＜番号付き表示設定ファイル４＞");
  if (bytes.substr(0, header.size()) != header) return false;
  bytes.remove_prefix(header.size());
  return bytes.empty() || bytes[0] == '\r' || bytes[0] == '\n';
}

void CheckUnreachedControls(const Controls& before, const Controls& after, const std::set<int>& keys) {
  auto named = [&keys](int key) { return keys.count(key) > 0; };
  if (after.speedFollows != before.speedFollows && !named(4)) Broken("CheckBox14 changed without key 4");
  if ((after.inFront != before.inFront || after.style != before.style) && !named(5))
    Broken("staying in front changed without key 5");
  if (after.factorBox != before.factorBox && !named(6) && !named(7)) Broken("CheckBox17 changed without key 6 or 7");
  if (after.factor != before.factor && !named(7)) Broken("Edit6 changed without key 7");
  if (after.oldTool != before.oldTool && !named(8)) Broken("the speech tool's version changed without key 8");
  if (after.longSwitch != before.longSwitch && !named(9)) Broken("CheckBox23 changed without key 9");
  if (after.measuring != before.measuring || after.playing != before.playing || after.correction != before.correction ||
      after.fileLabel != before.fileLabel)
    Broken("a control no key reaches changed");
  if (after.inFront != (after.style == forms::FormStyle::StayOnTop))
    Broken("CheckBox16 and the window's band disagree");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Harness& h = TheHarness();
  TFpartner& w = *Fpartner;
  StartFrom(h, data[0]);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::ofstream(h.file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  const forms::ScreenInfo screen = forms::Screen();
  const Bounds boundsBefore = BoundsOf(w);
  const Controls before = ControlsOf(w);
  const size_t messagesBefore = h.dialogs.Records.size();
  try {
    if (!w.ReadSettingsFile(h.file)) Broken("a small file was not read");
    w.ApplyPartnerSettings();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    Broken("an exception escaped");
  }
  const std::vector<std::string> lines = w.Memo5_settei->Lines().Lines();
  const std::vector<forms::ScriptedDialogs::Record> shown(h.dialogs.Records.begin() + messagesBefore,
                                                          h.dialogs.Records.end());

  const bool refused = lines.empty() || lines[0] != sj(u8"1000:＜番号付き表示設定ファイル４＞");
  if (refused) {
    if (StartsWithHeader(bytes)) Broken("a file that starts with the header was refused");
    if (shown.size() != 1 || shown[0].Text != sj(u8"表示設定ファイルのバージョンが違います"))
      Broken("a refused file did not show the version message alone");
    if (!(BoundsOf(w) == boundsBefore) || !(ControlsOf(w) == before)) Broken("a refused file changed something");
    return 0;
  }
  if (shown.size() > kMaxMessages) Broken("too many messages for one file");
  const std::set<int> keys = NamedKeys(lines);
  CheckUnreachedControls(before, ControlsOf(w), keys);
  const bool windowKeys = keys.count(0) || keys.count(1) || keys.count(2) || keys.count(3);
  if (!(BoundsOf(w) == boundsBefore) && !windowKeys && Reachable(boundsBefore, screen))
    Broken("the window moved without a window key");
  if (!Reachable(BoundsOf(w), screen)) Broken("the window left the desktop");
  return 0;
}
