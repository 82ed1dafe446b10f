#pragma once
// The properties a screen shows, as flags: a setter reports the one it
// changed, and a peer learns from a set of them what to bring up to date.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace forms {

enum class Property : uint8_t {
  // Every control.
  Parent, Bounds, Visible, Enabled, Caption, Color, Font, Align, TabStop, Hint, Cursor,
  // Text controls. Text: the text changed (in a memo, the lines its
  // ChangedLines() names); LinesAppended: a memo only gained lines at its end.
  Text, LinesAppended, Selection, ReadOnly, MaxLength, PasswordChar, AutoSelect, TextHint,
  WordWrap, HideSelection, WantReturns, WantTabs, PlainText, CompositionColors,
  // Text controls: the program ended a composition (the view drops its preedit).
  Composition,
  // Rich edits: the attribute runs of the text and the lines' alignment;
  // the caret's shape.
  ColorRuns, CaretShape,
  // Memos: the first line shown.
  TopLine,
  // Buttons, lists and pages.
  Checked, Items, ItemIndex, ActivePage, TabVisible, Columns,
  // Labels and images.
  Transparent, AutoSize, Stretch, Picture,
  // Web browsers: the target navigated to.
  Url,
  // Up-downs and track bars (a track bar's selected range is its Selection).
  Min, Max, Increment, Position, Associate, Orientation, PageSize, Frequency, TickStyle,
  // Media players: the file opened or closed, the mode, the display or the
  // picture's place on it (a move of the playing position is Position).
  Media, Mode, Display,
  // Menu items.
  ShortCut,
  // Forms.
  WindowState, FormStyle, BorderStyle, AlphaBlend, TransparentColor, ZOrder,
};

class PropertySet {
public:
  PropertySet() = default;
  PropertySet(std::initializer_list<Property> properties) {
    for (Property p : properties) Add(p);
  }
  bool Has(Property p) const { return bits_.test(Index(p)); }
  bool Empty() const { return bits_.none(); }
  void Add(Property p) { bits_.set(Index(p)); }
  bool operator==(const PropertySet&) const = default;

private:
  static constexpr size_t kCount = static_cast<size_t>(Property::ZOrder) + 1;
  static size_t Index(Property p) { return static_cast<size_t>(p); }
  std::bitset<kCount> bits_;
};

}  // namespace forms
