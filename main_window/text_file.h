#pragma once
// Text files the windows save on the user's command.
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

// Offers defaultName in the save dialog and, when it is confirmed, writes the
// memo's lines there as Shift-JIS text with CR LF after each line; the label
// then shows the saved file's name without its folder. A failed write is
// reported in the message log and leaves the label as it was.
void SaveLinesAsText(forms::SaveDialog& dialog, const std::string& defaultName, const forms::CustomMemo& memo,
                     forms::Label& label);
