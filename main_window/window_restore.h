#pragma once
#include "platform/forms/forms.h"

// With the main window's option "ウィンドを最小化しても自動的に戻る" ticked, a
// window that was minimised comes back at once: every window's resize calls this.
void RestoreWhenMinimised(forms::Form& window);

// Shows a window in its normal state, also when it was minimised.
void ShowInNormalState(forms::Form& window);
