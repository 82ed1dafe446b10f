#pragma once
// A front end that records what the application tells it: the peers it
// makes, every sync with its properties, where the focus went.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace forms::test {

class RecordingFrontEnd final : public FrontEnd {
public:
  struct Sync {
    std::string name;
    PropertySet changes;
  };
  // Controls and menu items get peers; other components (timers) none.
  std::unique_ptr<Peer> MakePeer(Component& component) override {
    if (!dynamic_cast<Control*>(&component) && !dynamic_cast<MenuItem*>(&component)) return nullptr;
    made.push_back(component.Name());
    return std::make_unique<RecordedPeer>(*this, component);
  }
  void FocusChanged(Control* focused) override { this->focused.push_back(focused); }

  // The syncs of one component, in order.
  std::vector<PropertySet> SyncsOf(const std::string& name) const {
    std::vector<PropertySet> found;
    for (const Sync& s : syncs)
      if (s.name == name) found.push_back(s.changes);
    return found;
  }

  std::vector<std::string> made;  // names given a peer, in order
  std::vector<Sync> syncs;
  std::vector<Control*> focused;
  int livePeers = 0;
  // Runs inside each sync, as a toolkit reacting to what the peer set would.
  std::function<void(Component&)> whileSyncing;

private:
  class RecordedPeer final : public Peer {
  public:
    RecordedPeer(RecordingFrontEnd& frontEnd, Component& component) : frontEnd_(frontEnd), component_(component) {
      ++frontEnd_.livePeers;
    }
    ~RecordedPeer() override { --frontEnd_.livePeers; }
    void Sync(const PropertySet& changes) override {
      frontEnd_.syncs.push_back({component_.Name(), changes});
      if (frontEnd_.whileSyncing) frontEnd_.whileSyncing(component_);
    }

  private:
    RecordingFrontEnd& frontEnd_;
    Component& component_;
  };
};

}  // namespace forms::test
