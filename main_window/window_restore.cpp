/*
 * Returns windows to their normal state, on request or, while CheckBox115 of an existing talk2e is
 * ticked, from minimised.
 */
#include "main_window/window_restore.h"

#include "main_window/talk2e.h"

void RestoreWhenMinimised(forms::Form& window) {
  if (talk2e && talk2e->CheckBox115->Checked() && window.WindowState() == forms::WindowState::Minimized)
    window.SetWindowState(forms::WindowState::Normal);
}

void ShowInNormalState(forms::Form& window) {
  window.Show();
  window.SetWindowState(forms::WindowState::Normal);
}
