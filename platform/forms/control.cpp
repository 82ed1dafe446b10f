#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/detail.h"
#include "platform/forms/layout.h"
#include "platform/forms/standard_controls.h"

namespace forms {

using detail::Replace;

Control::Control(Component* owner, std::string name) : Component(owner, std::move(name)) {}

Control::Control(Component* owner, std::string name, bool visible) : Control(owner, std::move(name)) {
  visible_ = visible;
}

Control::~Control() {
  Layout::Forget(*this);
  if (parent_) std::erase(parent_->children_, this);
  for (Control* child : children_) child->parent_ = nullptr;
  if (Form* form = OwningForm(); form && form->activeControl_ == this) form->activeControl_ = nullptr;
  if (Application* app = App(); app && app->focused_ == this) app->focused_ = nullptr;
}

void Control::SetParent(Control* parent) {
  if (parent == parent_) return;
  if (parent_) {
    std::erase(parent_->children_, this);
    Layout::ContentChanged(*parent_);
    Layout::ChildrenOf(*parent_);
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Changed(Property::Parent);
}

Form* Control::OwningForm() const {
  for (const Control* c = this; c; c = c->parent_)
    if (auto* form = dynamic_cast<const Form*>(c)) return const_cast<Form*>(form);
  for (Component* c = Owner(); c; c = c->Owner())
    if (auto* form = dynamic_cast<Form*>(c)) return form;
  return nullptr;
}

void Control::SetLeft(int v) {
  const Placement before = PlacementNow();
  hasPlace_ = true;
  MoveTo(v, top_, width_, height_);
  RequestParentLayoutSince(before);
}

void Control::SetTop(int v) {
  const Placement before = PlacementNow();
  hasPlace_ = true;
  MoveTo(left_, v, width_, height_);
  RequestParentLayoutSince(before);
}

void Control::SetWidth(int v) { ResizeFromCode(v, std::nullopt); }

void Control::SetHeight(int v) { ResizeFromCode(std::nullopt, v); }

void Control::SetSize(int width, int height) { ResizeFromCode(width, height); }

void Control::ResizeFromCode(std::optional<int> width, std::optional<int> height) {
  const Placement before = PlacementNow();
  hasWidth_ = hasWidth_ || width;
  hasHeight_ = hasHeight_ || height;
  Layout::SizeSet(*this, width.has_value(), height.has_value());
  setWidth_ = width.value_or(setWidth_);
  setHeight_ = height.value_or(setHeight_);
  MoveTo(left_, top_, width.value_or(width_), height.value_or(height_));
  RequestParentLayoutSince(before);
}

void Control::SetBounds(int left, int top, int width, int height) {
  const Placement before = PlacementNow();
  hasPlace_ = hasWidth_ = hasHeight_ = true;
  Layout::SizeSet(*this, true, true);
  setWidth_ = width;
  setHeight_ = height;
  MoveTo(left, top, width, height);
  RequestParentLayoutSince(before);
}

void Control::MoveTo(int left, int top, int width, int height) {
  const bool moved = Replace(left_, left) | Replace(top_, top);
  const bool resized = Replace(width_, width) | Replace(height_, height);
  if (moved || resized) Changed(Property::Bounds);
  if (resized) Resized();
}

void Control::SetVisible(bool v) {
  if (SetProperty(visible_, v, Property::Visible)) VisibleChanged();
}

bool Control::Showing() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  const Form* form = OwningForm();
  return form && form->Visible();
}

// A hidden form still lets its controls take the focus, so that headless runs
// and tests can type into windows nobody shows.
bool Control::CanFocus() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->enabled_) return false;
    if (!c->visible_ && !dynamic_cast<const Form*>(c)) return false;
  }
  return true;
}

void Control::SetFocus() {
  if (App() && CanFocus()) App()->SetFocusedControl(this);
}

bool Control::Focused() const { return App() && App()->FocusedControl() == this; }

void Control::Click() {
  if (OnClick) OnClick(this);
}

void Control::TypeChar(std::string character) {
  if (character.size() == 1 && OnKeyPress) {
    char key = character[0];
    OnKeyPress(this, key);
    character = key ? std::string(1, key) : std::string();
  }
  if (!character.empty() && OnCharInput) OnCharInput(this, character);
  if (!character.empty()) InsertTyped(character);
}

void Control::Resized() {
  Layout::ChildrenOf(*this);
  if (OnResize) OnResize(this);
}

// What moves the control or changes the size it asks for lays its parent out again.
void Control::PropertyChanged(Property p) {
  switch (p) {
    case Property::Items:
      // A radio group is as large as its items; a list scrolls over them.
      if (!dynamic_cast<RadioGroup*>(this)) break;
      [[fallthrough]];
    case Property::Columns:
    case Property::Caption:
    case Property::Font:
    case Property::AutoSize:
    case Property::Picture:
      // A container's own measure reads its caption and font.
      if (p != Property::Picture) Layout::ContentChanged(*this);
      // A control whose size code set asks for nothing new: a picture drawn
      // on every scroll tick lays nothing out.
      if (hasWidth_ && hasHeight_) break;
      measuredWidth_ = measuredHeight_ = -1;
      RequestParentLayout();
      break;
    case Property::Parent:
    case Property::Visible:
    case Property::Align:
    case Property::Associate:
    case Property::Orientation:
      RequestParentLayout();
      break;
    default:
      break;
  }
}

void Control::RequestParentLayout() {
  if (!parent_) return;
  Layout::ContentChanged(*parent_);
  Layout::ChildrenOf(*parent_);
}

Control::Placement Control::PlacementNow() const {
  return {left_, top_, width_, height_, setWidth_, setHeight_, hasPlace_, hasWidth_, hasHeight_,
          Layout::LeastWidth(*this), Layout::LeastHeight(*this)};
}

// A place or size set again as it stood gives the parent's layout nothing
// new: a page of fields written back as they were lays nothing out.
void Control::RequestParentLayoutSince(const Placement& before) {
  if (PlacementNow() != before) RequestParentLayout();
}

}  // namespace forms
