// The application's side of the front end: peers made when a form is first
// shown, and synced once per turn of the loop.
#include <algorithm>
#include <utility>

#include "platform/forms/application.h"
#include "platform/forms/media_player.h"

namespace forms {
namespace {

const Form* FormOf(const Component& component) {
  if (auto* control = dynamic_cast<const Control*>(&component)) return control->OwningForm();
  for (const Component* owner = component.Owner(); owner; owner = owner->Owner())
    if (auto* form = dynamic_cast<const Form*>(owner)) return form;
  return nullptr;
}

// Raised for the length of a sync: AsUser does nothing meanwhile.
class SyncScope {
public:
  explicit SyncScope(bool& syncing) : syncing_(syncing) { syncing_ = true; }
  ~SyncScope() { syncing_ = false; }
  SyncScope(const SyncScope&) = delete;
  SyncScope& operator=(const SyncScope&) = delete;

private:
  bool& syncing_;
};

}  // namespace

void Application::SetFrontEnd(forms::FrontEnd* frontEnd) {
  if (frontEnd == frontEnd_) return;
  DropPeers(*this);
  dirty_.clear();
  focusMoved_ = false;
  frontEnd_ = frontEnd;
  if (!frontEnd_) return;
  for (const auto& owned : Components())
    if (auto* form = dynamic_cast<Form*>(owned.get()); form && form->shownOnce_) MakePeers(*form);
}

void Application::Queue(Component& component) {
  if (!component.queued_) {
    component.queued_ = true;
    dirty_.push_back(&component);
  }
  RequestSync();
}

void Application::Unqueue(Component& component) {
  std::erase(dirty_, &component);
  component.queued_ = false;
}

// One sync per turn: the first change of a turn posts it behind what the
// loop already has to do.
void Application::RequestSync() {
  if (std::exchange(syncRequested_, true)) return;
  loop_.Post([] {
    if (Application* app = App()) app->SyncPeers();
  });
}

void Application::SyncPeers() {
  syncRequested_ = false;
  if (!frontEnd_) return;
  const SyncScope scope(syncing_);
  const std::vector<Component*> dirty = std::exchange(dirty_, {});
  for (Component* component : dirty) component->queued_ = false;
  for (Component* component : dirty) SyncPeer(*component);
  if (std::exchange(focusMoved_, false)) frontEnd_->FocusChanged(focused_);
}

void Application::SyncPeer(Component& component) {
  const PropertySet changes = std::exchange(component.pending_, {});
  if (component.peer_) {
    if (changes.Empty()) return;
    component.peer_->Sync(changes);
    component.PeerSynced();
    return;
  }
  if (ViewDue(component)) MakePeers(component);
}

// A component's view is due once its form has been shown; a media player's
// also once the form of its display has, since its picture plays there even
// while its own window stays hidden.
bool Application::ViewDue(const Component& component) {
  const Form* form = FormOf(component);
  if (form && form->shownOnce_) return true;
  const auto* player = dynamic_cast<const MediaPlayer*>(&component);
  return player && player->Display() && ViewDue(*player->Display());
}

// Peers for root and everything it owns that has none yet; a component the
// front end declined is not asked again.
void Application::MakePeers(Component& root) {
  if (!root.peerAsked_) {
    root.peerAsked_ = true;
    root.pending_ = {};
    root.peer_ = frontEnd_->MakePeer(root);
    root.PeerSynced();
  }
  for (const auto& owned : root.Components()) MakePeers(*owned);
}

void Application::DropPeers(Component& root) {
  for (const auto& owned : root.Components()) DropPeers(*owned);
  root.peer_.reset();
  root.peerAsked_ = false;
  root.pending_ = {};
  root.queued_ = false;
}

}  // namespace forms
