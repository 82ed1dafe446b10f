#pragma once
// The partner program's one window: it records what the trainee, the partner
// and the eight LAN typists type into a 100-millisecond practice table, keeps
// practice logs as files, and talks with the main program over its DDE link.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "partner/log_table.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"
#include "platform/system/dde.h"

class TFpartner : public forms::Form {
public:
  TFpartner(forms::Component* owner, std::string name);
  ~TFpartner() override;

#include "partner/partner_window.inc"

public:
  // === Shared state ===
  bool StartupPending = true;
  // The program folder with a trailing "/"; empty until the start check.
  std::string PartnerFolder;
  LogTable Table;
  // Playback position and counters.
  int CurrentRow = 0;
  int HighlightedLine = 0;
  int DelayCountdown = 0;
  // The speed correction: the stored correction, and the measurement's
  // ticks left, last wall-clock time (ms since midnight) and its ten newest
  // intervals, newest first.
  int SpeedCorrection = 0;
  int MeasureTicksLeft = 0;
  int MeasureLastTime = 0;
  std::array<int, 10> MeasureIntervals{};
  bool PreparedByDelayedStart = false;
  bool StepArmed = true;
  std::array<bool, 4> ShownAFlags{}, ShownBFlags{};
  int RepeatsLeft = 1;
  int ABStep = 0;
  int PlaybackClock = 0;
  int PassStartTime = 0;
  // Wall-clock milliseconds since midnight after which the log function stops.
  int LogDeadline = 0;

#include "partner/partner_startup_link.inc"
#include "partner/partner_speech_build.inc"
#include "partner/partner_dispatch.inc"
#include "partner/partner_files_ranges.inc"
#include "partner/partner_playback.inc"
#include "partner/partner_udp.inc"
};

// The one partner window of the process; set before its creation handler runs.
extern TFpartner* Fpartner;

// The command line's arguments (CP932), options left out: the first is the
// main program's name, its DDE service.
std::vector<std::string>& PartnerCommandLine();
