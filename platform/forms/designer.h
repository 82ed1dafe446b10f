#pragma once
// Tools for form descriptions: placing a control with its caption, and
// binding an event to a method of the form.
#include "platform/forms/forms.h"
#include "platform/text/cp932.h"

namespace forms {

template <class T>
T* Place(T* control, Control* parent, const char8_t* caption = nullptr) {
  control->SetParent(parent);
  if (caption) control->SetCaption(sj(caption));
  return control;
}

template <class F>
NotifyEvent Handler(F* form, void (F::*method)(Component*)) {
  return [form, method](Component* sender) { (form->*method)(sender); };
}

}  // namespace forms
