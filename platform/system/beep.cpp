/*
 * Hands each beep to the installed beeper, or counts it while none is installed.
 */
#include <atomic>

#include "platform/system/system.h"

namespace sys {

namespace {

std::atomic<Beeper*> installedBeeper{nullptr};
std::atomic<int> recorded{0};

}  // namespace

void Beep() {
  if (Beeper* beeper = installedBeeper.load())
    beeper->Beep();
  else
    ++recorded;
}

// nullptr goes back to counting.
void SetBeeper(Beeper* beeper) { installedBeeper.store(beeper); }

// Beeps that went to an installed beeper are not counted.
int RecordedBeeps() { return recorded.load(); }

}  // namespace sys
