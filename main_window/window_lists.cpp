/*
 * Keeps the registries through which windows announce themselves and the core later finds them.
 * Registering functions append to one WindowLists component, which Lists() finds in the
 * application by name or makes on first use; the getters read the same component. The entries are
 * plain pointers that nothing here removes, so a registered window or control has to last as long
 * as the lists are read.
 */
#include "main_window/window_lists.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Owned by the application, so that the lists end with its windows.
class WindowLists : public forms::Component {
public:
  using Component::Component;
  struct TypingWindow {
    forms::Form* window;
    std::vector<forms::Control*> controls;
  };
  std::vector<TypingWindow> typing;
  std::vector<ColouredWindow> coloured;
  std::vector<std::pair<int, forms::Control*>> userColourMarkers;
  // Indexed by the value of WindowGroup, so a third group needs a larger array.
  std::array<std::vector<forms::Form*>, 2> groups;
  // By rank, lowest first.
  std::vector<std::pair<int, forms::Form*>> inFrontOfCovers;
  std::vector<std::pair<forms::Form*, const char8_t*>> channelCaptions;
};

const char* const kListsName = "WindowLists";

WindowLists& Lists() {
  forms::Application& app = *forms::App();
  // The cast also gives null when no component has that name, and the lists are then made.
  if (auto* lists = dynamic_cast<WindowLists*>(app.FindComponent(kListsName))) return *lists;
  return *app.Make<WindowLists>(kListsName);
}

}  // namespace

void KeepKeyboardIn(forms::Form& window, std::initializer_list<forms::Control*> controls) {
  Lists().typing.push_back({&window, controls});
}

// Searches in registration order and stops at the first control that has the focus.
forms::Form* WindowOfFocusedInput() {
  for (const WindowLists::TypingWindow& entry : Lists().typing)
    for (forms::Control* control : entry.controls)
      if (control->Focused()) return entry.window;
  return nullptr;
}

void FollowWindowColours(forms::Form& window, std::vector<const char*> red, std::vector<const char*> maroon) {
  Lists().coloured.push_back({&window, std::move(red), std::move(maroon)});
}

const std::vector<ColouredWindow>& ColouredWindows() { return Lists().coloured; }

void ShowUserColourOn(int index, forms::Control& control) { Lists().userColourMarkers.emplace_back(index, &control); }

const std::vector<std::pair<int, forms::Control*>>& UserColourMarkers() { return Lists().userColourMarkers; }

void JoinWindowGroup(WindowGroup group, forms::Form& window) {
  Lists().groups[static_cast<size_t>(group)].push_back(&window);
}

const std::vector<forms::Form*>& WindowGroupMembers(WindowGroup group) {
  return Lists().groups[static_cast<size_t>(group)];
}

void KeepInFrontOfCovers(forms::Form& window, int rank) {
  auto& windows = Lists().inFrontOfCovers;
  // upper_bound finds the first entry of a strictly higher rank, so windows of equal rank keep
  // their registration order: rank 2 added to 1, 2, 3 goes in just before the 3.
  const auto place = std::upper_bound(windows.begin(), windows.end(), rank,
                                      [](int r, const std::pair<int, forms::Form*>& entry) { return r < entry.first; });
  windows.insert(place, {rank, &window});
}

// Returns a copy, so the caller's walk is unaffected by later registrations.
std::vector<forms::Form*> WindowsInFrontOfCovers() {
  std::vector<forms::Form*> windows;
  for (const auto& entry : Lists().inFrontOfCovers) windows.push_back(entry.second);
  return windows;
}

// Only the caption's pointer is stored, so the text must outlive the entry, as a string literal
// does.
void ShowChannelInCaption(forms::Form& window, const char8_t* caption) {
  Lists().channelCaptions.emplace_back(&window, caption);
}

const std::vector<std::pair<forms::Form*, const char8_t*>>& ChannelCaptionWindows() {
  return Lists().channelCaptions;
}
