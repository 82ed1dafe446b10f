/*
 * Gives each control of the forms its Qt peer and finds that peer again later. MakePeer hands the
 * makers one shared registry, and FocusChanged and WidgetOf look controls up in it.
 */
#include "platform/qt/qt_front_end.h"

#include "platform/qt/qt_peer.h"

namespace qtview {

struct QtFrontEnd::Impl {
  PeerRegistry registry;
};

QtFrontEnd::QtFrontEnd() : impl_(std::make_unique<Impl>()) {}
QtFrontEnd::~QtFrontEnd() = default;

std::unique_ptr<forms::Peer> QtFrontEnd::MakePeer(forms::Component& component) {
  auto* control = dynamic_cast<forms::Control*>(&component);
  if (!control) return nullptr;
  // The makers are tried in this order and the first peer made wins; a control none of them takes
  // gets null.
  for (auto make : {MakeFormPeer, MakeTextPeer, MakeButtonPeer, MakeListPeer, MakeRangePeer, MakeWebPeer,
                    MakeMediaPeer})
    if (std::unique_ptr<forms::Peer> peer = make(*control, impl_->registry)) return peer;
  return nullptr;
}

void QtFrontEnd::FocusChanged(forms::Control* focused) {
  // A null or peerless control leaves Qt's focus where it is.
  if (ControlPeer* peer = impl_->registry.PeerOf(focused)) peer->Widget()->setFocus(Qt::OtherFocusReason);
}

QWidget* QtFrontEnd::WidgetOf(const forms::Control& control) const {
  ControlPeer* peer = impl_->registry.PeerOf(&control);
  return peer ? peer->Widget() : nullptr;
}

}  // namespace qtview
