// The karaoke pre-roll: recording the picture page's operations and received
// lines with their times of day, and replaying them.
#include "side_channels/karaoke.h"

// PLACEHOLDER (foundation)
void TFkaraoke::RecordKaraokeOperation(const std::string&, const std::string&) {}
