#pragma once
// Keys whose value reaches more components than the one their registry row
// names: fonts and colours that panes, dialogs and drawing surfaces share.
#include <cstdint>
#include <vector>

namespace settings {

// What a shared component takes once the key's own component has its value.
enum class Takes : uint8_t {
  SameField,           // the value, on the key's field
  Colour,              // the value, as the component's own colour
  WholeFont,           // the whole font of the key's component
  WholeStyle,          // the style of the key's component's font
  CompositionColours,  // the four composition colours of the key's rich edit
};

struct SharedTarget {
  const char* window;
  const char* control;
  Takes takes;
};

// The components besides its own that a key sets, in the order they are set.
std::vector<SharedTarget> SharedTargetsOf(int key);

}  // namespace settings
