#include <atomic>

#include "platform/system/system.h"

namespace sys {

namespace {

std::atomic<Beeper*> installed{nullptr};
std::atomic<int> recorded{0};

}  // namespace

void Beep() {
  if (Beeper* beeper = installed.load())
    beeper->Beep();
  else
    ++recorded;
}

// nullptr goes back to counting.
void SetBeeper(Beeper* beeper) { installed.store(beeper); }

int RecordedBeeps() { return recorded.load(); }

}  // namespace sys
