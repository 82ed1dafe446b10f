#pragma once
// Tools for form descriptions: placing a control with its caption, and
// binding an event to a method of the form.
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/forms/forms.h"
#include "platform/text/cp932.h"

namespace forms {

template <class T>
T* Place(T* control, Control* parent, const char8_t* caption = nullptr) {
  control->SetParent(parent);
  if (caption) control->SetCaption(sj(caption));
  return control;
}

// A check box with its caption and design state.
inline CheckBox* Box(Component& owner, const char* name, Control* parent, const char8_t* caption,
                     bool checked = false) {
  CheckBox* box = Place(owner.Make<CheckBox>(name), parent, caption);
  box->SetChecked(checked);
  return box;
}

inline Label* LabelText(Component& owner, const char* name, Control* parent, const char8_t* caption) {
  return Place(owner.Make<Label>(name), parent, caption);
}

// Bounds for a control the owner made under that name: the table of places
// of a dense panel, whose labels the form keeps no pointer to.
inline void PlaceNamed(Component& owner, const char* name, int left, int top, int width, int height) {
  dynamic_cast<Control&>(*owner.FindComponent(name)).SetBounds(left, top, width, height);
}

// One entry of such a table.
struct NamedPlace {
  const char* Name;
  int Left, Top, Width, Height;
};

inline void PlaceNamed(Component& owner, std::initializer_list<NamedPlace> places) {
  for (const NamedPlace& place : places) PlaceNamed(owner, place.Name, place.Left, place.Top, place.Width, place.Height);
}

inline Button* PushButton(Component& owner, const char* name, Control* parent, const char8_t* caption) {
  return Place(owner.Make<Button>(name), parent, caption);
}

inline GroupBox* Group(Component& owner, const char* name, Control* parent, const char8_t* caption) {
  return Place(owner.Make<GroupBox>(name), parent, caption);
}

// An edit with its design text.
inline Edit* Field(Component& owner, const char* name, Control* parent, const char8_t* text) {
  Edit* edit = Place(owner.Make<Edit>(name), parent);
  edit->SetText(sj(text));
  return edit;
}

inline RadioButton* Choice(Component& owner, const char* name, Control* group, const char8_t* caption) {
  return Place(owner.Make<RadioButton>(name), group, caption);
}

// Up-down arrows beside a value box, which they change.
inline UpDown* Arrows(Component& owner, const char* name, Edit* edit, int min, int max, int step = 1) {
  UpDown* arrows = Place(owner.Make<UpDown>(name), edit->Parent());
  arrows->SetMin(min);
  arrows->SetMax(max);
  arrows->SetIncrement(step);
  arrows->SetAssociate(edit);
  return arrows;
}

inline Panel* AlignedPanel(Component& owner, const char* name, Control* parent, Align align) {
  Panel* panel = Place(owner.Make<Panel>(name), parent);
  panel->SetAlign(align);
  return panel;
}

inline TabSheet* Page(Component& owner, const char* name, PageControl* pages, const char8_t* caption) {
  return Place(owner.Make<TabSheet>(name, pages), pages, caption);
}

// A form's method as the handler of any event (notify, key, mouse ...).
template <class F, class... Args>
std::function<void(Component*, Args...)> Handler(F* form, void (F::*method)(Component*, Args...)) {
  return [form, method](Component* sender, Args... args) { (form->*method)(sender, std::forward<Args>(args)...); };
}

}  // namespace forms
