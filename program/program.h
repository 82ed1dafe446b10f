#pragma once
// The program entry: single-copy check, the windows in their fixed order,
// the message loop.
#include <functional>
#include <string>

#include "base/program_folder.h"
#include "platform/forms/desktop.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"


// The version mark of a caption: the up to five characters that follow the
// first "Hanaso"; empty when the word is absent.
std::string VersionMark(const std::string& caption);

// Creates the splash window and the thirty windows, in order, on app.
void CreateAllWindows(forms::Application& app);
// Clears every window's global reference once the application is gone.
void ForgetAllWindows();

// Runs HanasoMain on the desktop given: its loop, view, dialogs and clipboard
// serve the windows, and what they replaced comes back at the end. With no
// desktop the run is headless: the poll loop, every message-log entry on
// standard error, and dialogs answered by "--answers yes,no,..." in order.
// Returns the exit code. A test copy of the program attaches what drives it
// once the windows exist.
int RunHanasoMain(int argc, char** argv, const std::function<void(forms::Application&)>& windowsCreated = {},
                  forms::Desktop* desktop = nullptr);
