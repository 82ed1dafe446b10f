#pragma once
// Opens the desktop the program shows its windows on: the display Qt would
// use, its loop, the view of the forms, its dialogs and its clipboard.
#include <memory>
#include <string>

#include "platform/forms/desktop.h"

namespace qtview {

// Null, with whyNot set, when no display can be opened: the display is
// probed before Qt sees it, because Qt ends the process when it cannot
// connect. With QT_QPA_PLATFORM naming a platform without a display
// (offscreen) nothing is probed. Sets forms::Screen() from the primary
// screen. Only one desktop may exist at a time.
std::unique_ptr<forms::Desktop> OpenDesktop(const std::string& programPath, std::string& whyNot);

}  // namespace qtview

namespace qtview {

// The desktop unless "--headless" stands on the command line; when no
// display opens, one line on standard error says why and the run goes on
// headless (null).
std::unique_ptr<forms::Desktop> OpenDesktopUnlessHeadless(int argc, char** argv);

}  // namespace qtview
