#include "platform/forms/forms.h"

namespace forms {

Component::Component(Component* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

Component::~Component() { DestroyComponents(); }

void Component::DestroyComponents() {
  // Each one leaves the list before it dies, so its destructor never sees itself listed.
  while (!owned_.empty()) {
    std::unique_ptr<Component> last = std::move(owned_.back());
    owned_.pop_back();
  }
}

Component* Component::FindComponent(std::string_view name) const {
  for (const auto& c : owned_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

}  // namespace forms
