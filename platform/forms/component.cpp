#include "platform/forms/component.h"

#include "platform/forms/application.h"
#include "platform/forms/front_end.h"

namespace forms {

Component::Component(Component* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

Component::~Component() {
  DestroyComponents();
  if (queued_)
    if (Application* app = App()) app->Unqueue(*this);
}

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

void Component::Changed(Property p) {
  ++changeCount_;
  PropertyChanged(p);
  Application* app = App();
  if (!app || !app->FrontEnd()) return;
  pending_.Add(p);
  app->Queue(*this);
}

// A component made after its form was first shown gets its peer at the next sync.
void Component::Made(Component& component) {
  Application* app = App();
  if (app && app->FrontEnd()) app->Queue(component);
}

}  // namespace forms
