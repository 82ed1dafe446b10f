#pragma once
// Controls of the feature windows that the core acts on: each window
// registers its own with the core when its form is made. The lists live as
// long as the application's windows.
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/forms/forms.h"

// The typing boxes that keep the keyboard in their window when the message
// log pops up.
void KeepKeyboardIn(forms::Form& window, std::initializer_list<forms::Control*> controls);
// The window one of whose registered typing boxes has the focus; null when none has.
forms::Form* WindowOfFocusedInput();

// A window that follows the page and explanation-text colours; the labels it
// names keep their warning colour whatever explanation colour is chosen.
struct ColouredWindow {
  forms::Form* window;
  std::vector<const char*> red, maroon;
};
void FollowWindowColours(forms::Form& window, std::vector<const char*> red = {}, std::vector<const char*> maroon = {});
// The registered windows, in the order they were made.
const std::vector<ColouredWindow>& ColouredWindows();

// Feature windows that go with the display window: given its chroma key and
// opacity (DisplayEffects), or kept in the front-most band with it (FrontMost).
enum class WindowGroup { DisplayEffects, FrontMost };
void JoinWindowGroup(WindowGroup group, forms::Form& window);
const std::vector<forms::Form*>& WindowGroupMembers(WindowGroup group);

// Caption windows shown again, when visible, in front of a desktop cover;
// one of a higher rank ends in front of one of a lower rank.
void KeepInFrontOfCovers(forms::Form& window, int rank);
// Those windows, lowest rank first.
std::vector<forms::Form*> WindowsInFrontOfCovers();

// Controls that show one of the user colours as their font colour.
void ShowUserColourOn(int index, forms::Control& control);
const std::vector<std::pair<int, forms::Control*>>& UserColourMarkers();

// Windows that show the channel number in front of their caption, which
// follows the number.
void ShowChannelInCaption(forms::Form& window, const char8_t* caption);
const std::vector<std::pair<forms::Form*, const char8_t*>>& ChannelCaptionWindows();
