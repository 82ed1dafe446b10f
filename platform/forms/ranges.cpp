/*
 * Holds the positions of up-downs and track bars within their range. Moves made here end in
 * MovePosition, which clamps the value and tells whether the position changed. Callers rely on
 * that answer to rewrite the associated text or run OnChange only after a real move.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/extended_controls.h"
#include "platform/text/numbers.h"

namespace forms {

RangeControl::RangeControl(Component* owner, std::string name, int max)
    : Control(owner, std::move(name)), max_(max) {}

// Max wins over Min when they cross, as a position can never pass Max.
bool RangeControl::MovePosition(int v) {
  // With min 10 and max 5, a v of 7 is raised to 10 and then cut to 5.
  return SetProperty(position_, std::min(std::max(v, min_), max_), Property::Position);
}

TextControl* UpDown::AssociatedText() const { return dynamic_cast<TextControl*>(associate_); }

void UpDown::TakeAssociateNumber() {
  const TextControl* box = AssociatedText();
  if (!box) return;
  const std::optional<int> shown = text::ParseInt(box->Text());
  // Text that is no number, or a number outside the range, leaves the position alone instead of
  // being clamped.
  if (shown && *shown >= Min() && *shown <= Max()) MovePosition(*shown);
}

// Computed wide, so that a large increment stops at the end of the range.
int UpDown::PositionAfter(int direction) const {
  const int64_t target = int64_t{Position()} + int64_t{direction} * increment_;
  return static_cast<int>(std::clamp<int64_t>(target, INT_MIN, INT_MAX));
}

bool UpDown::AllowsChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void UpDown::MoveByArrow(int direction) {
  // At the end of the range nothing moves, so the text is not rewritten.
  if (!MovePosition(PositionAfter(direction))) return;
  if (TextControl* text = AssociatedText()) text->SetText(std::to_string(Position()));
}

void TrackBar::SetPosition(int v) {
  if (MovePosition(v) && OnChange) OnChange(this);
}

void TrackBar::OwnKeyDown(uint16_t key, ShiftState) {
  constexpr uint16_t kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36, kLeft = 37, kUp = 38, kRight = 39,
                     kDown = 40;
  // No case checks the range, as SetPosition clamps: with Max 10, PageSize 4 and Position 8, Page
  // Down asks for 12 and gets 10. Pressed again, it changes nothing and OnChange stays quiet.
  switch (key) {
    case kLeft:
    case kUp: return SetPosition(Position() - 1);
    case kRight:
    case kDown: return SetPosition(Position() + 1);
    case kPageUp: return SetPosition(Position() - PageSize());
    case kPageDown: return SetPosition(Position() + PageSize());
    case kHome: return SetPosition(Min());
    case kEnd: return SetPosition(Max());
    default: return;
  }
}

void TrackBar::SetSelection(int start, int end) {
  if (start == selStart_ && end == selEnd_) return;
  selStart_ = start;
  selEnd_ = end;
  Changed(Property::Selection);
}

}  // namespace forms
