// Labels, buttons, check boxes, radio buttons, panels, group boxes and
// splitters.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <type_traits>

#include "platform/forms/as_user.h"
#include "platform/forms/extended_controls.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_style.h"

namespace qtview {
namespace {

using P = forms::Property;

class LabelPeer final : public ControlPeer {
public:
  LabelPeer(forms::Label& label, PeerRegistry& registry) : ControlPeer(label, new QLabel, registry), label_(label) {}

protected:
  bool TakesMouse() const override { return false; }
  QPalette::ColorRole BackgroundRole() const override {
    return label_.Transparent() ? QPalette::NoRole : QPalette::Window;
  }
  void SyncOwn(const forms::PropertySet& changes) override {
    auto& shown = static_cast<QLabel&>(*Widget());
    if (changes.Has(P::Caption)) shown.setText(ToView(label_.Caption()));
    if (changes.Has(P::Transparent)) shown.setAutoFillBackground(!label_.Transparent());
    if (label_.AutoSize() && (changes.Has(P::Caption) || changes.Has(P::Font) || changes.Has(P::AutoSize)))
      shown.adjustSize();
  }

private:
  forms::Label& label_;
};

// A push button, check box or radio button: the caption, and a click that
// the model makes (a check box toggles there, then the view follows).
template <class Shown>
class ButtonPeer final : public ControlPeer {
public:
  ButtonPeer(forms::Control& button, PeerRegistry& registry) : ControlPeer(button, new Shown, registry) {
    auto* shown = static_cast<Shown*>(this->Widget());
    if constexpr (!std::is_same_v<Shown, QPushButton>) shown->setAutoExclusive(false);
    QObject::connect(shown, &QAbstractButton::clicked, this,
                     [this] { AsUserAction([this] { forms::AsUser(Model()).Click(); }); });
  }

protected:
  QPalette::ColorRole BackgroundRole() const override {
    return std::is_same_v<Shown, QPushButton> ? QPalette::NoRole : QPalette::Window;
  }
  QPalette::ColorRole TextRole() const override {
    return std::is_same_v<Shown, QPushButton> ? QPalette::ButtonText : QPalette::WindowText;
  }
  forms::PropertySet UserState() const override { return {P::Checked}; }
  void SyncOwn(const forms::PropertySet& changes) override {
    auto& shown = static_cast<Shown&>(*this->Widget());
    if (changes.Has(P::Caption)) shown.setText(ToView(Model().Caption()));
    if (changes.Has(P::Checked)) ShowChecked(shown);
  }

private:
  void ShowChecked(Shown& shown) {
    if (auto* box = dynamic_cast<forms::CheckBox*>(&Model())) shown.setChecked(box->Checked());
    if (auto* radio = dynamic_cast<forms::RadioButton*>(&Model())) shown.setChecked(radio->Checked());
  }
};

// A panel: a plain area; a group box: a titled one.
template <class Shown>
class AreaPeer final : public ControlPeer {
public:
  AreaPeer(forms::Control& area, PeerRegistry& registry) : ControlPeer(area, new Shown, registry) {
    if constexpr (std::is_same_v<Shown, QFrame>) static_cast<QFrame*>(this->Widget())->setFrameShape(QFrame::NoFrame);
  }

protected:
  bool TakesMouse() const override { return false; }
  void SyncOwn(const forms::PropertySet& changes) override {
    if constexpr (std::is_same_v<Shown, QGroupBox>)
      if (changes.Has(P::Caption)) static_cast<QGroupBox&>(*this->Widget()).setTitle(ToView(Model().Caption()));
  }
};

// A splitter: a bar with the split cursor. A drag with the left button
// drags it in the model, whose layout then moves the bar and what it sizes.
class SplitterPeer final : public ControlPeer {
public:
  SplitterPeer(forms::Splitter& splitter, PeerRegistry& registry)
      : ControlPeer(splitter, new QFrame, registry), splitter_(splitter) {
    static_cast<QFrame*>(Widget())->setFrameShape(QFrame::NoFrame);
  }

protected:
  bool TakesMouse() const override { return false; }
  void SyncOwn(const forms::PropertySet& changes) override {
    if (changes.Has(P::Align) || changes.Has(P::Cursor))
      Widget()->setCursor(Vertical() ? Qt::SplitVCursor : Qt::SplitHCursor);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Widget() && !Syncing()) TrackDrag(*event);
    return ControlPeer::eventFilter(watched, event);
  }

private:
  bool Vertical() const {
    return splitter_.Align() == forms::Align::Top || splitter_.Align() == forms::Align::Bottom;
  }
  int Along(const QMouseEvent& mouse) const {
    const QPoint at = mouse.globalPosition().toPoint();
    return Vertical() ? at.y() : at.x();
  }

  void TrackDrag(QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return;
    const auto& mouse = static_cast<QMouseEvent&>(event);
    switch (type) {
      case QEvent::MouseButtonPress:
        dragging_ = mouse.button() == Qt::LeftButton;
        dragFrom_ = Along(mouse);
        break;
      case QEvent::MouseMove:
        if (dragging_ && Along(mouse) != dragFrom_) {
          const int delta = Along(mouse) - dragFrom_;
          dragFrom_ = Along(mouse);
          AsUserAction([&] { forms::AsUser(splitter_).DragSplitter(delta); });
        }
        break;
      case QEvent::MouseButtonRelease: dragging_ = false; break;
      default: break;
    }
  }

  forms::Splitter& splitter_;
  bool dragging_ = false;
  int dragFrom_ = 0;
};

}  // namespace

std::unique_ptr<forms::Peer> MakeButtonPeer(forms::Control& control, PeerRegistry& registry) {
  if (auto* label = dynamic_cast<forms::Label*>(&control)) return StartPeer<LabelPeer>(*label, registry);
  if (dynamic_cast<forms::Button*>(&control)) return StartPeer<ButtonPeer<QPushButton>>(control, registry);
  if (dynamic_cast<forms::CheckBox*>(&control)) return StartPeer<ButtonPeer<QCheckBox>>(control, registry);
  if (dynamic_cast<forms::RadioButton*>(&control)) return StartPeer<ButtonPeer<QRadioButton>>(control, registry);
  if (dynamic_cast<forms::GroupBox*>(&control)) return StartPeer<AreaPeer<QGroupBox>>(control, registry);
  if (auto* splitter = dynamic_cast<forms::Splitter*>(&control)) return StartPeer<SplitterPeer>(*splitter, registry);
  if (dynamic_cast<forms::Panel*>(&control)) return StartPeer<AreaPeer<QFrame>>(control, registry);
  return nullptr;
}

}  // namespace qtview
