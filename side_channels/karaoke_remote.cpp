// The karaoke remote: picture and character karaoke, sent, received and drawn.
#include "side_channels/karaoke.h"

// PLACEHOLDER (foundation)
void TFkaraoke::NextPictureLine() {}
void TFkaraoke::PrevPictureLine() {}
void TFkaraoke::ApplyPictureKaraokeCommand(const std::string&) {}
void TFkaraoke::ApplyCharKaraokeCommand(const std::string&) {}
