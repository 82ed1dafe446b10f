#pragma once
// The widget-set interface a screen implements; the forms work the same
// without one (headless runs have none).
//  - When a form is shown for the first time, the front end makes a peer for
//    the form and for every component it owns. A component made later gets
//    its peer at the next sync.
//  - A setter reports the property it changed. Once per turn of the loop the
//    application syncs every peer whose component changed, once, with the
//    properties changed since its last sync, and then tells the front end
//    where the focus went when it moved.
//  - What a peer does while it syncs never comes back as a user's action:
//    AsUser does nothing during a sync.
#include <memory>

#include "platform/forms/properties.h"

namespace forms {

class Component;
class Control;

class Peer {
public:
  virtual ~Peer() = default;
  // Brings the view up to date with the component; changes is never empty.
  virtual void Sync(const PropertySet& changes) = 0;
};

class FrontEnd {
public:
  virtual ~FrontEnd() = default;
  // A peer that shows the component as it stands now, or null for one the
  // screen does not show. It dies with the component, or when the
  // application leaves this front end, and must not read the component then.
  virtual std::unique_ptr<Peer> MakePeer(Component& component) = 0;
  virtual void FocusChanged(Control* focused) = 0;
};

}  // namespace forms
