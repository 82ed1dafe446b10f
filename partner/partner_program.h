#pragma once
// The partner program's entry: one copy per PC, its window, the message loop.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/desktop.h"

// Runs Hanaso_Vuzevoz8 on the desktop given, or headless without one
// ("--answers yes,no,..." answers its dialogs in order). The first argument
// that is not an option is the main program's name. Returns the exit code:
// 1 when another copy runs. A test copy attaches what drives it once the
// window exists.
int RunPartnerProgram(int argc, char** argv, const std::function<void(forms::Application&)>& windowCreated = {},
                      forms::Desktop* desktop = nullptr);

// Sets the command line, creates the window on app and shows it; Fpartner is
// set before its creation handler runs.
void CreatePartnerWindow(forms::Application& app, std::vector<std::string> arguments);

// The command line's arguments as CP932 texts, the options "--headless" and
// "--answers <list>" left out.
std::vector<std::string> PartnerArgumentsOf(int argc, char** argv);
