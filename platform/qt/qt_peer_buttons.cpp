// Labels, buttons, check boxes, radio buttons, radio groups, panels, group
// boxes and splitters.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/forms/as_user.h"
#include "platform/forms/extended_controls.h"
#include "platform/forms/layout.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_keys.h"
#include "platform/qt/qt_peer_style.h"

namespace qtview {
namespace {

using P = forms::Property;

// A label: its caption, at the bounds the model's layout measured for it.
// The caption is drawn at the model's pixel height with whole-pixel glyph
// advances, as the model measures it, so that it fits those bounds.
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
    // The common style sets the font on either change.
    if (changes.Has(P::Font) || changes.Has(P::Color)) ShowMeasuredFont(shown);
  }

private:
  void ShowMeasuredFont(QLabel& shown) const {
    QFont font = shown.font();
    if (label_.Font().Height() > 0) font.setPixelSize(label_.Font().Height());
    font.setHintingPreference(QFont::PreferFullHinting);
    shown.setFont(font);
  }

  forms::Label& label_;
};

// A toolkit button that tells whether its click came with the release of
// the mouse: the toolkit clicks inside its release handling, and reports the
// release to the peer after that.
template <class Base>
class ClickingButton final : public Base {
public:
  ClickingButton() {
    QObject::connect(this, &QAbstractButton::clicked, [this] {
      if (release_)
        clickedByRelease_ = true;
      else
        onKeyboardClick();
    });
  }
  std::function<void()> onKeyboardClick;
  std::function<void(const QMouseEvent& release, bool clicked)> onRelease;

protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    release_ = event;
    clickedByRelease_ = false;
    Base::mouseReleaseEvent(event);
    release_ = nullptr;
    onRelease(*event, clickedByRelease_);
  }

private:
  const QMouseEvent* release_ = nullptr;
  bool clickedByRelease_ = false;
};

// A push button, check box or radio button: the caption, and a click that
// the model makes (a check box toggles there, then the view follows). A
// mouse click reaches the model as the windows make it, OnMouseUp after the
// click (AsUser::ClickWithMouse); a key's click as a plain Click.
template <class Shown>
class ButtonPeer final : public ControlPeer {
public:
  ButtonPeer(forms::Control& button, PeerRegistry& registry)
      : ControlPeer(button, new ClickingButton<Shown>, registry) {
    auto* shown = static_cast<ClickingButton<Shown>*>(this->Widget());
    if constexpr (!std::is_same_v<Shown, QPushButton>) shown->setAutoExclusive(false);
    shown->onKeyboardClick = [this] { AsUserAction([this] { forms::AsUser(Model()).Click(); }); };
    shown->onRelease = [this](const QMouseEvent& release, bool clicked) { Released(release, clicked); };
  }

protected:
  // The release goes to the model from the button's own handling (Released).
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Widget() && event->type() == QEvent::MouseButtonRelease) return false;
    return ControlPeer::eventFilter(watched, event);
  }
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
  void Released(const QMouseEvent& release, bool clicked) {
    const forms::MouseButton button = ButtonOf(release.button());
    const forms::ShiftState shift = ShiftOf(release.modifiers(), release.buttons());
    const QPoint at = release.position().toPoint();
    forms::AsUser user(Model());
    AsUserAction([&] {
      clicked ? user.ClickWithMouse(button, shift, at.x(), at.y()) : user.MouseUp(button, shift, at.x(), at.y());
    });
  }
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

// A radio group: a titled box with one radio button per item, laid out in
// the model's columns, filled top to bottom as the model's layout measured
// them; a user's pick chooses the item through the model, which alone
// decides which button shows checked.
class RadioGroupPeer final : public ControlPeer {
public:
  RadioGroupPeer(forms::RadioGroup& group, PeerRegistry& registry)
      : ControlPeer(group, new QGroupBox, registry), group_(group) {}

protected:
  bool TakesMouse() const override { return false; }
  forms::PropertySet UserState() const override { return {P::ItemIndex}; }
  void SyncOwn(const forms::PropertySet& changes) override {
    if (changes.Has(P::Caption)) static_cast<QGroupBox&>(*Widget()).setTitle(ToView(group_.Caption()));
    if (changes.Has(P::Items)) MakeButtons();
    if (changes.Has(P::Items) || changes.Has(P::Columns)) ArrangeButtons();
    if (changes.Has(P::Items) || changes.Has(P::ItemIndex)) ShowChoice();
  }
  void ShowBounds() override {
    ControlPeer::ShowBounds();
    ArrangeButtons();
  }

private:
  void MakeButtons() {
    for (QRadioButton* button : buttons_) delete button;
    buttons_.clear();
    const std::vector<std::string>& items = group_.Items().Lines();
    for (size_t k = 0; k < items.size(); ++k) {
      auto* button = new QRadioButton(ToView(items[k]), Widget());
      button->setAutoExclusive(false);
      button->show();
      const int index = static_cast<int>(k);
      QObject::connect(button, &QAbstractButton::clicked, this,
                       [this, index] { AsUserAction([&] { forms::AsUser(group_).ChooseItem(index); }); });
      buttons_.push_back(button);
    }
  }
  // Each item in its cell of the client area: the columns share the width,
  // the rows of a column the height.
  void ArrangeButtons() {
    if (buttons_.empty()) return;
    const gfx::Rect client = forms::Layout::ClientRect(group_);
    const int count = static_cast<int>(buttons_.size());
    const int columns = std::clamp(group_.Columns(), 1, count);
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = client.Width() / columns, cellHeight = client.Height() / rows;
    for (int k = 0; k < count; ++k)
      buttons_[k]->setGeometry(client.Left + k / rows * cellWidth, client.Top + k % rows * cellHeight, cellWidth,
                               cellHeight);
  }
  void ShowChoice() {
    for (size_t k = 0; k < buttons_.size(); ++k) buttons_[k]->setChecked(static_cast<int>(k) == group_.ItemIndex());
  }

  forms::RadioGroup& group_;
  std::vector<QPointer<QRadioButton>> buttons_;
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
  if (auto* group = dynamic_cast<forms::RadioGroup*>(&control)) return StartPeer<RadioGroupPeer>(*group, registry);
  if (auto* splitter = dynamic_cast<forms::Splitter*>(&control)) return StartPeer<SplitterPeer>(*splitter, registry);
  if (dynamic_cast<forms::Panel*>(&control)) return StartPeer<AreaPeer<QFrame>>(control, registry);
  return nullptr;
}

}  // namespace qtview
