#pragma once
// A feature window's part that the folders below the window's own read and
// drive through one global reference: the window's form derives from the
// part, so the reference is set before the form's creation handler runs and
// cleared when the form goes.
#include <string>
#include <utility>

#include "platform/forms/forms.h"

template <class Part, Part*& Reference>
class WindowPart : public forms::Form {
protected:
  // The part passes itself: this base cannot cast to a part not made yet.
  WindowPart(Part* self, forms::Component* owner, std::string name)
      : forms::Form(owner, std::move(name)), self_(self) {
    Reference = self;
  }
  ~WindowPart() override {
    if (Reference == self_) Reference = nullptr;
  }

private:
  Part* const self_;
};
