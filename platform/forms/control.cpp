#include <algorithm>

#include "platform/forms/detail.h"
#include "platform/forms/forms.h"

namespace forms {

using detail::Replace;

Control::Control(Component* owner, std::string name) : Component(owner, std::move(name)) {}

Control::Control(Component* owner, std::string name, bool visible) : Control(owner, std::move(name)) {
  visible_ = visible;
}

Control::~Control() {
  if (parent_) std::erase(parent_->children_, this);
  for (Control* child : children_) child->parent_ = nullptr;
  if (Form* form = OwningForm(); form && form->activeControl_ == this) form->activeControl_ = nullptr;
  if (Application* app = App(); app && app->focused_ == this) app->focused_ = nullptr;
}

void Control::SetParent(Control* parent) {
  if (parent == parent_) return;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Changed();
}

Form* Control::OwningForm() const {
  for (const Control* c = this; c; c = c->parent_)
    if (auto* form = dynamic_cast<const Form*>(c)) return const_cast<Form*>(form);
  for (Component* c = Owner(); c; c = c->Owner())
    if (auto* form = dynamic_cast<Form*>(c)) return form;
  return nullptr;
}

void Control::SetLeft(int v) { SetBounds(v, top_, width_, height_); }
void Control::SetTop(int v) { SetBounds(left_, v, width_, height_); }
void Control::SetWidth(int v) { SetBounds(left_, top_, v, height_); }
void Control::SetHeight(int v) { SetBounds(left_, top_, width_, v); }

void Control::SetBounds(int left, int top, int width, int height) {
  const bool moved = Replace(left_, left) | Replace(top_, top);
  const bool resized = Replace(width_, width) | Replace(height_, height);
  if (moved || resized) Changed();
  if (resized) Resized();
}

void Control::SetVisible(bool v) {
  if (!Replace(visible_, v)) return;
  Changed();
  VisibleChanged();
}

bool Control::Showing() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  const Form* form = OwningForm();
  return form && form->Visible();
}

void Control::SetEnabled(bool v) {
  if (Replace(enabled_, v)) Changed();
}

void Control::SetCaption(std::string v) {
  if (Replace(caption_, std::move(v))) Changed();
}

void Control::SetColor(Color c) {
  if (Replace(color_, c)) Changed();
}

void Control::SetFont(const gfx::Font& f) {
  if (Replace(font_, f)) Changed();
}

void Control::FontChanged() { Changed(); }

void Control::SetAlign(Align a) {
  if (Replace(align_, a)) Changed();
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

void Control::KeyDown(uint16_t& key, ShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void Control::KeyUp(uint16_t& key, ShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void Control::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void Control::MouseDown(MouseButton b, ShiftState s, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, b, s, x, y);
}

void Control::MouseMove(ShiftState s, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, s, x, y);
}

void Control::MouseUp(MouseButton b, ShiftState s, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, b, s, x, y);
}

void Control::Changed() {
  if (App() && App()->GetFrontEnd()) App()->GetFrontEnd()->ControlChanged(*this);
}

void Control::Resized() {
  if (OnResize) OnResize(this);
}

}  // namespace forms
