/*
 * Keeps a Qt widget and a forms control in step, in both directions. Start registers the peer and
 * pushes the control's whole state into the widget through Sync; later Syncs push just the changed
 * properties. In the other direction eventFilter turns Qt's key, mouse, wheel and focus events
 * into AsUser calls on the control. The syncing_ flag separates the two paths, so that events
 * caused by a Sync are not reported as the user's. PeerRegistry links peers to each other: a child
 * looks up its parent's peer there for a container and scroll offset, and waits there if that peer
 * does not exist yet.
 */
#include "platform/qt/qt_peer.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/forms/as_user.h"
#include "platform/forms/layout.h"
#include "platform/forms/standard_controls.h"
#include "platform/qt/qt_peer_keys.h"
#include "platform/qt/qt_peer_style.h"

namespace qtview {
namespace {

using P = forms::Property;

// Relies on ZOrder having the highest value in Property: one numbered above it would be left out
// of the first Sync.
forms::PropertySet EveryProperty() {
  forms::PropertySet all;
  for (int p = 0; p <= static_cast<int>(P::ZOrder); ++p) all.Add(static_cast<P>(p));
  return all;
}

// Other reasons, such as a window being activated or setFocus called from code, do not count as
// the user's and leave the model's focus alone.
bool MovedByUser(Qt::FocusReason reason) {
  return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

// Contrast of two colours as the ratio of their relative luminances, from 1
// (the same) to 21 (black on white).
double Luminance(const QColor& colour) {
  // Undoes the sRGB gamma curve, because the weights below apply to linear light.
  const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero for black:
// black and white give 1.05 / 0.05 = 21.
double Contrast(const QColor& a, const QColor& b) {
  const double first = Luminance(a), second = Luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A text colour chosen for its meaning (a user colour, a colour number shown
// in itself) may vanish into the background, as yellow on white: such text
// gets the black or white behind it that sets it off the most.
constexpr double kReadableContrast = 2.0;

bool ShowsCaptionOnItsBackground(const forms::Control& control) {
  return (dynamic_cast<const forms::Label*>(&control) || dynamic_cast<const forms::CheckBox*>(&control) ||
          dynamic_cast<const forms::RadioButton*>(&control)) &&
         !control.Caption().empty();
}

QColor ReadableBehind(const QColor& text, const QColor& background) {
  // Yellow on white: luminances of about 0.93 and 1 give 1.05 / 0.98, or 1.07, which is below 2.
  // Black against yellow gives about 19.6, so black goes behind the text.
  if (Contrast(text, background) >= kReadableContrast) return background;
  return Contrast(text, Qt::black) >= Contrast(text, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

// Null is a valid argument and finds nothing, since Add stores addresses of real controls. Place
// depends on this for a control without a parent.
ControlPeer* PeerRegistry::PeerOf(const forms::Control* control) const {
  const auto found = peers_.find(control);
  return found == peers_.end() ? nullptr : found->second;
}

// Climbs from the widget itself, so the nearest enclosing peer wins and an inner part of a
// composite widget resolves to the peer that owns it.
ControlPeer* PeerRegistry::PeerHolding(const QWidget* widget) const {
  for (; widget; widget = widget->parentWidget())
    if (const auto found = byWidget_.find(widget); found != byWidget_.end()) return found->second;
  return nullptr;
}

void PeerRegistry::Add(ControlPeer& peer) {
  // The maps are filled before any child is placed, because the child's Place looks this peer up
  // with PeerOf.
  peers_[&peer.Model()] = &peer;
  byWidget_[peer.Widget()] = &peer;
  std::vector<ControlPeer*> adopted;
  std::erase_if(waiting_, [&](ControlPeer* child) {
    if (child->Model().Parent() != &peer.Model()) return false;
    adopted.push_back(child);
    return true;
  });
  // Placed after erase_if has finished: Place can call Wait, which appends to waiting_ and would
  // disturb the running erase.
  for (ControlPeer* child : adopted) child->Place();
}

void PeerRegistry::Remove(ControlPeer& peer) {
  peers_.erase(&peer.Model());
  // Searched by peer, not by widget key, since the peer's widget pointer may already be null here.
  std::erase_if(byWidget_, [&](const auto& entry) { return entry.second == &peer; });
  std::erase(waiting_, &peer);
}

void PeerRegistry::Wait(ControlPeer& child) {
  // Place may run again while the parent's peer is still absent, so a child already waiting is not
  // added twice.
  if (std::find(waiting_.begin(), waiting_.end(), &child) == waiting_.end()) waiting_.push_back(&child);
}

ControlPeer::ControlPeer(forms::Control& control, QWidget* widget, PeerRegistry& registry)
    : control_(control), widget_(widget), registry_(registry) {
  widget_->setObjectName(QString::fromStdString(control.Name()));
  // Without tracking, Qt sends moves just while a button is held, and the model would miss plain
  // hovering.
  widget_->setMouseTracking(true);
}

ControlPeer::~ControlPeer() {
  registry_.Remove(*this);
  if (widget_) widget_->removeEventFilter(this);
  // Qt deletes child widgets along with their parent widget. The QPointer is null in that case,
  // and the delete does nothing.
  delete widget_.data();
}

void ControlPeer::Start() {
  widget_->installEventFilter(this);
  registry_.Add(*this);
  Sync(EveryProperty());
}

void ControlPeer::Sync(const forms::PropertySet& changes) {
  if (!widget_) return;
  syncing_ = true;
  {
    // The blocker silences the widget's own signals; syncing_ covers what it does not, such as
    // events and the signals of inner widgets.
    const QSignalBlocker blocker(widget_.data());
    SyncCommon(changes);
    SyncOwn(changes);
  }
  syncing_ = false;
}

void ControlPeer::SyncCommon(const forms::PropertySet& changes) {
  // Parent comes first because Place sets placed_, and the base ShowBounds and ShowVisibility do
  // nothing without it.
  if (changes.Has(P::Parent)) Place();
  if (changes.Has(P::Bounds)) {
    ShowBounds();
    // Called directly because eventFilter ignores the Resize that setGeometry sends during a Sync.
    ShowScrollBars();
  }
  if (changes.Has(P::Visible)) ShowVisibility();
  if (changes.Has(P::Enabled)) widget_->setEnabled(control_.Enabled());
  if (changes.Has(P::Color) || changes.Has(P::Font)) ShowStyle();
  if (changes.Has(P::Hint)) widget_->setToolTip(ToView(control_.Hint()));
  if (changes.Has(P::Cursor)) widget_->setCursor(ToQCursor(control_.Cursor()));
}

void ControlPeer::Place() {
  ControlPeer* parent = registry_.PeerOf(control_.Parent());
  placed_ = parent != nullptr;
  if (!parent) {
    widget_->hide();
    // A control with no parent at all is just hidden; one whose parent has no peer yet is placed
    // later by PeerRegistry::Add.
    if (control_.Parent()) registry_.Wait(*this);
    return;
  }
  widget_->setParent(parent->Container());
  ShowBounds();
  // Needed after setParent, which hides the widget.
  ShowVisibility();
  // A newly added child lands on top of its siblings, so the bars are raised above it again.
  if (parent->vertical_) parent->vertical_->raise();
  if (parent->horizontal_) parent->horizontal_->raise();
}

void ControlPeer::ShowBounds() {
  if (!placed_) return;
  const ControlPeer* parent = registry_.PeerOf(control_.Parent());
  // The model's bounds ignore scrolling: a child with Top 200 under a bar at 50 is shown at 150.
  const QPoint offset = parent ? parent->ScrollOffset() : QPoint();
  widget_->setGeometry(control_.Left() - offset.x(), control_.Top() - offset.y(), std::max(control_.Width(), 0),
                       std::max(control_.Height(), 0));
}

QPoint ControlPeer::ScrollOffset() const {
  return {horizontal_ ? horizontal_->value() : 0, vertical_ ? vertical_->value() : 0};
}

// The bars overlay the container's right and bottom edges; each shows only
// while the content reaches past that edge.
void ControlPeer::ShowScrollBars() {
  if (!forms::Layout::Scrolls(control_)) return;
  QWidget& area = *Container();
  const int extra[2] = {control_.ContentWidth() - area.width(), control_.ContentHeight() - area.height()};
  auto made = [&](Qt::Orientation orientation) {
    auto* bar = new QScrollBar(orientation, &area);
    QObject::connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollChildren(); });
    return bar;
  };
  if (extra[0] > 0 && !horizontal_) horizontal_ = made(Qt::Horizontal);
  if (extra[1] > 0 && !vertical_) vertical_ = made(Qt::Vertical);
  const QPoint before = ScrollOffset();
  for (QScrollBar* bar : {horizontal_.data(), vertical_.data()}) {
    if (!bar) continue;
    const bool across = bar->orientation() == Qt::Horizontal;
    const int thickness = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int more = across ? extra[0] : extra[1];
    // setRange may clamp the value and emit valueChanged. With that blocked, the children are
    // moved once at the end, if the offset really changed.
    const QSignalBlocker blocker(bar);
    // The bar covers part of the content, so its thickness is added to the range: 100 pixels of
    // overflow and a 16 pixel bar give 0 to 116, which lets the last content scroll clear.
    bar->setRange(0, std::max(more + thickness, 0));
    bar->setPageStep(across ? area.width() : area.height());
    bar->setSingleStep(20);
    if (across)
      bar->setGeometry(0, area.height() - thickness, area.width() - (vertical_ ? thickness : 0), thickness);
    else
      bar->setGeometry(area.width() - thickness, 0, thickness, area.height());
    bar->setVisible(more > 0);
    // The range can still be above zero here (-5 + 16 = 11), so hiding the bar alone could leave
    // the children shifted.
    if (more <= 0) bar->setValue(0);
    bar->raise();
  }
  if (ScrollOffset() != before) ScrollChildren();
}

void ControlPeer::ScrollChildren() {
  for (forms::Control* child : control_.Controls())
    if (ControlPeer* peer = registry_.PeerOf(child)) peer->ShowBounds();
}

bool ControlPeer::Wheel(const QWheelEvent& wheel) {
  const QPoint at = wheel.position().toPoint();
  // The model gets the wheel first, and the bars move if it does not take it. Qt counts 120 per
  // notch, so one notch up scrolls back 1 * 3 * 20 = 60 pixels.
  if (forms::AsUser(control_).TurnWheel(wheel.angleDelta().y() / 120, ShiftOf(wheel.modifiers(), wheel.buttons()), at.x(), at.y()))
    return true;
  QScrollBar* bar = vertical_ && vertical_->isVisible() ? vertical_.data() : horizontal_.data();
  if (!bar || !bar->isVisible()) return false;
  bar->setValue(bar->value() - wheel.angleDelta().y() / 120 * 3 * bar->singleStep());
  return true;
}

void ControlPeer::ShowVisibility() {
  if (placed_) widget_->setVisible(control_.Visible());
}

void ControlPeer::ShowStyle() {
  const QPalette system = QApplication::palette();
  QPalette palette = widget_->palette();
  if (BackgroundRole() != QPalette::NoRole) {
    palette.setColor(BackgroundRole(), ToQColor(control_.Color(), system));
    widget_->setAutoFillBackground(BackgroundRole() == QPalette::Window);
  }
  const QColor text = ToQColor(control_.Font().Color, system);
  palette.setColor(TextRole(), text);
  if (ShowsCaptionOnItsBackground(control_)) {
    // What the widget fills itself with: its own colour, or the toolkit's.
    const QPalette::ColorRole behind = widget_->backgroundRole();
    // Neither source can carry over the black or white set by an earlier call: the palette entry
    // was just refreshed from the model, and otherwise the system palette is read.
    const QColor painted = behind == BackgroundRole() ? palette.color(behind) : system.color(behind);
    palette.setColor(behind, ReadableBehind(text, painted));
  }
  widget_->setPalette(palette);
  widget_->setFont(ToQFont(control_.Font()));
}

void ControlPeer::AsUserAction(const std::function<void()>& action) {
  if (syncing_) return;
  action();
  // Qt may have changed the widget before the model decided, as a check box toggles on a click;
  // this puts the model's answer back.
  if (const forms::PropertySet state = UserState(); !state.Empty()) Sync(state);
}

bool ControlPeer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_ || syncing_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Qt offers a key that a child ignored to its parent widget, which would otherwise report
      // the same stroke a second time.
      if (PassedOnByAChild()) return false;
      ForwardKey(static_cast<QKeyEvent&>(*event));
      return KeepsKeys();
    case QEvent::Wheel:
      return Wheel(static_cast<QWheelEvent&>(*event));
    case QEvent::Resize:
      ShowScrollBars();
      return false;
    case QEvent::FocusIn:
      if (MovedByUser(static_cast<QFocusEvent&>(*event).reason())) TakeModelFocus();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return ForwardMouse(*event);
    default:
      return false;
  }
}

// A key that a child control's widget left is that control's, not this one's.
bool ControlPeer::PassedOnByAChild() const {
  const QWidget* focus = QApplication::focusWidget();
  // Focus on an inner part of this peer's own widget still counts as its own, hence the
  // PeerHolding test.
  return focus && focus != widget_ && widget_->isAncestorOf(focus) && registry_.PeerHolding(focus) != this;
}

// Key-down and the characters on press (and on each repeat), key-up on the
// release of the key.
void ControlPeer::ForwardKey(const QKeyEvent& key) {
  const KeyStroke stroke = KeyStrokeOf(key);
  forms::AsUser user(control_);
  if (key.type() == QEvent::KeyRelease) {
    // Releases made by auto-repeat are dropped, so a held key gives several KeyStroke calls but
    // one KeyUp.
    if (stroke.key && !key.isAutoRepeat()) user.KeyUp(stroke.key, stroke.shift);
  } else if (stroke.key) {
    user.KeyStroke(stroke.key, stroke.shift, stroke.typed);
  } else if (!stroke.typed.empty()) {
    user.Type(stroke.typed);
  }
}

bool ControlPeer::ForwardMouse(QEvent& event) {
  const auto& mouse = static_cast<QMouseEvent&>(event);
  const QPoint at = mouse.position().toPoint();
  const forms::ShiftState shift = ShiftOf(mouse.modifiers(), mouse.buttons());
  forms::AsUser user(control_);
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      user.MouseDown(ButtonOf(mouse.button()), shift, at.x(), at.y());
      break;
    case QEvent::MouseButtonDblClick:
      user.DblClick();
      // Qt sends the double click in place of the second press, so the MouseDown is made here to
      // pair with the MouseUp that follows.
      user.MouseDown(ButtonOf(mouse.button()), shift | forms::ssDouble, at.x(), at.y());
      break;
    case QEvent::MouseButtonRelease:
      user.MouseUp(ButtonOf(mouse.button()), shift, at.x(), at.y());
      break;
    default:
      user.MouseMove(shift, at.x(), at.y());
      break;
  }
  // Returning true stops the event, so Qt does not pass an unused press or release on to the
  // parent widget, whose peer would report it again.
  return !TakesMouse() && event.type() != QEvent::MouseMove;
}

void ControlPeer::TakeModelFocus() {
  if (control_.Focused() || !control_.CanFocus()) return;
  forms::AsUser(control_).Focus();
}

}  // namespace qtview
