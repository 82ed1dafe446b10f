#pragma once
// Components: named, owned by their form (or another component), dying with
// it. The form-and-component library's naming rule holds for every class of
// the platform: a property is read by a getter named like it (Checked(),
// Color()) and set by SetName(value), with no Get prefix; events are public
// std::function members named OnName; a property a screen shows changes only
// through its setter, which reports it (Property); public fields hold values
// no screen shows and are named like properties.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/properties.h"

namespace forms {

class Component;
class Peer;

using NotifyEvent = std::function<void(Component* Sender)>;

class Component {
public:
  Component(Component* owner, std::string name);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& Name() const { return name_; }
  Component* Owner() const { return owner_; }
  // Components this one owns, in creation order; they die with it.
  const std::vector<std::unique_ptr<Component>>& Components() const { return owned_; }
  Component* FindComponent(std::string_view name) const;

  // Creates a component owned by this one: the form description's tool.
  template <class T, class... Args>
  T* Make(std::string name, Args&&... args) {
    auto p = std::make_unique<T>(this, std::move(name), std::forward<Args>(args)...);
    T* raw = p.get();
    owned_.push_back(std::move(p));
    Made(*raw);
    return raw;
  }

  int Tag = 0;
  // How many changes its setters have reported (Changed): a shown property
  // read from it still holds while the count stands.
  uint64_t ChangeCount() const { return changeCount_; }

protected:
  // Destroys the owned components now, last created first.
  void DestroyComponents();
  // Reports a property that changed to the front end, if there is one.
  void Changed(Property p);
  // A setter's work: stores value in field and reports p, only when that
  // changes the field; true then.
  template <class T, class U>
  bool SetProperty(T& field, U&& value, Property p) {
    if (field == value) return false;
    field = std::forward<U>(value);
    Changed(p);
    return true;
  }
  // Runs when this component's peer has read it, made or synced.
  virtual void PeerSynced() {}
  // Runs for every property reported, with or without a front end.
  virtual void PropertyChanged(Property p) {}

private:
  friend class Application;
  static void Made(Component& component);

  Component* owner_;
  std::string name_;
  std::vector<std::unique_ptr<Component>> owned_;
  // The front end's view of this component, and what changed since it last synced.
  std::unique_ptr<Peer> peer_;
  bool peerAsked_ = false;
  bool queued_ = false;
  PropertySet pending_;
  uint64_t changeCount_ = 0;
};

}  // namespace forms
