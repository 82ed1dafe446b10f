#pragma once
// The program entry: single-copy check, the windows in their fixed order,
// the message loop.
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"

// The folder of the program file (UTF-8, one trailing "/"); tests point it
// at a folder of their own.
std::string ProgramFileFolder();
void SetProgramFileFolder(std::string utf8Folder);

// The version mark of a caption: the up to five characters that follow the
// first "Hanaso"; empty when the word is absent.
std::string VersionMark(const std::string& caption);

// Creates the splash window and the thirty windows, in order, on app.
void CreateAllWindows(forms::Application& app);
// Clears every window's global reference once the application is gone.
void ForgetAllWindows();

// Runs HanasoMain: "--headless" (the only front end there is for now) and
// "--answers yes,no,..." to answer dialogs in order. Returns the exit code.
int RunHanasoMain(int argc, char** argv);
