#pragma once
// Opens the desktop the program shows its windows on: the display Qt would
// use, its loop, the view of the forms, its dialogs and its clipboard.
#include <memory>
#include <string>

class QApplication;

#include "platform/forms/desktop.h"

namespace qtview {

// The toolkit's application, made as the views need it (the web engine's
// module, loaded later, draws through contexts shared with the windows).
// Threads Qt starts leave SIGTERM and SIGINT to the calling thread.
QApplication* MakeApplication(int& argc, char** argv);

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
