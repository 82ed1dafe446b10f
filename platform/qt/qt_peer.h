#pragma once
// A control's widget and what all of them share: place in the parent,
// bounds, visibility, colours, font, hint, cursor; the mouse, keys and focus
// sent back to the model as a user's actions.
#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/front_end.h"

namespace qtview {

class ControlPeer;

// The peers alive, found by their control: a child finds its parent's
// widget here, and one made before its parent waits here to be placed.
class PeerRegistry {
public:
  ControlPeer* PeerOf(const forms::Control* control) const;
  void Add(ControlPeer& peer);
  void Remove(ControlPeer& peer);
  // A child made before its parent's peer, placed when that peer comes.
  void Wait(ControlPeer& child);
  // The peer whose widget is widget or holds it as a part of its own.
  ControlPeer* PeerHolding(const QWidget* widget) const;

private:
  std::map<const forms::Control*, ControlPeer*> peers_;
  std::map<const QWidget*, ControlPeer*> byWidget_;
  std::vector<ControlPeer*> waiting_;
};

class ControlPeer : public QObject, public forms::Peer {
public:
  ControlPeer(forms::Control& control, QWidget* widget, PeerRegistry& registry);
  ~ControlPeer() override;
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  // Places the widget and shows the control as it stands: the second step
  // of making a peer, once the derived peer is whole.
  void Start();
  void Sync(const forms::PropertySet& changes) final;

  forms::Control& Model() const { return control_; }
  QWidget* Widget() const { return widget_; }
  // The widget that holds the control's children.
  virtual QWidget* Container() const { return widget_; }
  // Puts the widget into its parent's container at the bounds the model's
  // layout gave it.
  virtual void Place();

protected:
  virtual void SyncOwn(const forms::PropertySet& changes) {}
  // Whether key strokes stop at the model (text) or go on to the widget.
  virtual bool KeepsKeys() const { return false; }
  // Whether the widget itself acts on the mouse (else the press stops here).
  virtual bool TakesMouse() const { return true; }
  // The palette role the control's Color paints; NoRole leaves it to the style.
  virtual QPalette::ColorRole BackgroundRole() const { return QPalette::Window; }
  virtual QPalette::ColorRole TextRole() const { return QPalette::WindowText; }
  virtual void ShowVisibility();
  virtual void ShowBounds();
  // Whether the widget sits in its parent's container (a form always does).
  bool Placed() const { return placed_; }
  void SetPlaced(bool placed) { placed_ = placed; }
  // Runs a user's action on the model unless this peer is syncing, then
  // brings the widget back to the model's state (a handler may have undone it).
  void AsUserAction(const std::function<void()>& action);
  // What a user's action may have changed in the widget by itself.
  virtual forms::PropertySet UserState() const { return {}; }
  bool Syncing() const { return syncing_; }
  PeerRegistry& Registry() const { return registry_; }
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void SyncCommon(const forms::PropertySet& changes);
  void ShowStyle();
  bool PassedOnByAChild() const;
  void ForwardKey(const class QKeyEvent& key);
  bool ForwardMouse(QEvent& event);
  void TakeModelFocus();
  // How far the container's content is scrolled.
  QPoint ScrollOffset() const;
  // Scroll bars where the content is larger than the widget, at its edges.
  void ShowScrollBars();
  void ScrollChildren();
  bool Wheel(const QWheelEvent& wheel);

  forms::Control& control_;
  QPointer<QWidget> widget_;
  QPointer<QScrollBar> vertical_, horizontal_;
  PeerRegistry& registry_;
  bool syncing_ = false;
  bool placed_ = false;
};

// Makes a peer of type T and starts it.
template <class T, class Model, class... Args>
std::unique_ptr<forms::Peer> StartPeer(Model& model, PeerRegistry& registry, Args&&... args) {
  auto peer = std::make_unique<T>(model, registry, std::forward<Args>(args)...);
  peer->Start();
  return peer;
}

// The peers by kind; null for a control this front end does not show.
std::unique_ptr<forms::Peer> MakeFormPeer(forms::Control& control, PeerRegistry& registry);
std::unique_ptr<forms::Peer> MakeButtonPeer(forms::Control& control, PeerRegistry& registry);
std::unique_ptr<forms::Peer> MakeListPeer(forms::Control& control, PeerRegistry& registry);
std::unique_ptr<forms::Peer> MakeRangePeer(forms::Control& control, PeerRegistry& registry);
std::unique_ptr<forms::Peer> MakeTextPeer(forms::Control& control, PeerRegistry& registry);
std::unique_ptr<forms::Peer> MakeWebPeer(forms::Control& control, PeerRegistry& registry);
std::unique_ptr<forms::Peer> MakeMediaPeer(forms::Control& control, PeerRegistry& registry);

}  // namespace qtview
