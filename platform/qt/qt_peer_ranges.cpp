// Up-downs, track bars, progress bars and images.
#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/forms/as_user.h"
#include "platform/forms/extended_controls.h"
#include "platform/qt/qt_peer.h"

namespace qtview {
namespace {

using P = forms::Property;

// Two arrow buttons; the position lives in the model.
class UpDownPeer final : public ControlPeer {
public:
  // The arrows are stacked in the order they are added, the one that steps up on top. With no
  // margins or spacing they fill the whole control.
  UpDownPeer(forms::UpDown& upDown, PeerRegistry& registry) : ControlPeer(upDown, new QWidget, registry), upDown_(upDown) {
    auto* column = new QVBoxLayout(Widget());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    AddArrow(*column, Qt::UpArrow, +1);
    AddArrow(*column, Qt::DownArrow, -1);
  }

protected:
  // Clicks arrive through the buttons' own clicked signals.
  bool TakesMouse() const override { return false; }

private:
  void AddArrow(QVBoxLayout& column, Qt::ArrowType arrow, int direction) {
    auto* button = new QToolButton(Widget());
    button->setArrowType(arrow);
    // While a button is held down Qt repeats its clicked signal, so each repeat is one more step
    // in the model.
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column.addWidget(button);
    QObject::connect(button, &QToolButton::clicked, this, [this, direction] { Step(direction); });
  }
  // Only the direction is passed on. The model works out the new position, and nothing has to be
  // shown here afterwards.
  void Step(int direction) {
    AsUserAction([&] { forms::AsUser(upDown_).PressArrow(direction); });
  }
  forms::UpDown& upDown_;
};

// Keeps a slider and the model's bar in step both ways: a moved thumb goes to the model as a user
// action, and SyncOwn brings the model's changes back to the slider.
class TrackBarPeer final : public ControlPeer {
public:
  TrackBarPeer(forms::TrackBar& bar, PeerRegistry& registry)
      : ControlPeer(bar, new QSlider(Qt::Horizontal), registry), bar_(bar) {
    QObject::connect(Shown(), &QSlider::valueChanged, this,
                     [this](int value) { AsUserAction([&] { forms::AsUser(bar_).MoveThumb(value); }); });
  }

protected:
  forms::PropertySet UserState() const override { return {P::Position}; }
  // Keys move the model's bar, whose key-down handler may take them.
  bool KeepsKeys() const override { return true; }
  void SyncOwn(const forms::PropertySet& changes) override {
    // The range goes first because QSlider clamps a value to the range it has at that moment.
    // Going from 0..10 to 0..100 with position 50, setting the value first would leave the thumb
    // at 10.
    if (changes.Has(P::Min) || changes.Has(P::Max)) Shown()->setRange(bar_.Min(), bar_.Max());
    // A new range sends the position again even if it has not changed, since the slider may have
    // clamped its old value.
    if (changes.Has(P::Min) || changes.Has(P::Max) || changes.Has(P::Position)) Shown()->setValue(bar_.Position());
    const bool vertical = bar_.Orientation() == forms::Orientation::Vertical;
    if (changes.Has(P::Orientation)) {
      Shown()->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
      // The model's vertical bar has Min at the top, and Down moves towards Max.
      Shown()->setInvertedAppearance(vertical);
      Shown()->setInvertedControls(vertical);
    }
    // The side of the ticks depends on the direction, so a change of orientation places them again
    // even when the tick style stays the same.
    if (changes.Has(P::Orientation) || changes.Has(P::TickStyle)) {
      const QSlider::TickPosition ticks = vertical ? QSlider::TicksRight : QSlider::TicksBelow;
      Shown()->setTickPosition(bar_.TickStyle() == forms::TickStyle::None ? QSlider::NoTicks : ticks);
    }
    if (changes.Has(P::PageSize)) Shown()->setPageStep(bar_.PageSize());
    if (changes.Has(P::Frequency)) Shown()->setTickInterval(bar_.Frequency());
  }

private:
  // The cast holds because the constructor hands the base class a QSlider.
  QSlider* Shown() const { return static_cast<QSlider*>(Widget()); }
  forms::TrackBar& bar_;
};

// Shows the model's position only; no signal leads back from the widget to the model.
class ProgressBarPeer final : public ControlPeer {
public:
  ProgressBarPeer(forms::ProgressBar& bar, PeerRegistry& registry)
      : ControlPeer(bar, new QProgressBar, registry), bar_(bar) {
    Shown()->setTextVisible(false);
  }

protected:
  bool TakesMouse() const override { return false; }
  void SyncOwn(const forms::PropertySet& changes) override {
    // QProgressBar ignores a value outside its range, so the range must be set first. Moving from
    // 0..100 to 0..500 with position 300, the opposite order would lose the 300.
    if (changes.Has(P::Min) || changes.Has(P::Max)) Shown()->setRange(bar_.Min(), bar_.Max());
    if (changes.Has(P::Min) || changes.Has(P::Max) || changes.Has(P::Position)) Shown()->setValue(bar_.Position());
  }

private:
  QProgressBar* Shown() const { return static_cast<QProgressBar*>(Widget()); }
  forms::ProgressBar& bar_;
};

// Paints the picture's pixels where they are: an RGB32 image over the
// pixels the bitmap keeps, made at each paint since the bitmap may be
// resized, on the background of the pixels it does not keep.
class PictureView final : public QWidget {
public:
  // With this attribute Qt does not clear the background before a paint, so paintEvent has to
  // cover every pixel of the widget itself.
  explicit PictureView(forms::Image& image) : image_(image) { setAttribute(Qt::WA_OpaquePaintEvent); }
  QSize sizeHint() const override { return {image_.Picture().Width(), image_.Picture().Height()}; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const gfx::Bitmap& picture = image_.Picture();
    // An empty picture leaves just the window colour, and returning here also keeps the scale
    // below from dividing by zero.
    if (picture.Width() <= 0 || picture.Height() <= 0) {
      painter.fillRect(rect(), palette().window());
      return;
    }
    // A picture 100 wide in a view 200 wide is scaled by 2, and everything drawn afterwards is in
    // picture coordinates. Without stretching, the area around the picture is filled first.
    if (image_.Stretch())
      painter.scale(double(width()) / picture.Width(), double(height()) / picture.Height());
    else
      painter.fillRect(rect(), palette().window());
    // Three layers follow, each covering part of the one before: white for the full picture size,
    // the bitmap's background area, then the stored pixels. Their order matters.
    painter.fillRect(0, 0, picture.Width(), picture.Height(), Qt::white);
    painter.fillRect(0, 0, picture.BackgroundWidth(), picture.BackgroundHeight(), QColor::fromRgb(picture.BackgroundPixel()));
    // This QImage borrows the bitmap's memory without copying it, so it must not outlive this
    // paint. The rows are taken as contiguous at 4 bytes a pixel: a stored width of 50 makes a
    // stride of 200 bytes.
    const QImage kept(reinterpret_cast<const uchar*>(picture.StoredRow(0)), picture.StoredWidth(), picture.StoredHeight(),
                      picture.StoredWidth() * 4, QImage::Format_RGB32);
    painter.drawImage(0, 0, kept);
  }

private:
  forms::Image& image_;
};

class ImagePeer final : public ControlPeer {
public:
  ImagePeer(forms::Image& image, PeerRegistry& registry) : ControlPeer(image, new PictureView(image), registry), image_(image) {}

protected:
  bool TakesMouse() const override { return false; }
  void SyncOwn(const forms::PropertySet& changes) override {
    // update() only schedules a paint; the pixels are read from the model when that paint runs.
    if (changes.Has(P::Picture) || changes.Has(P::Stretch)) Widget()->update();
    // Turning AutoSize off leaves the widget at the size it has.
    if (changes.Has(P::AutoSize) || changes.Has(P::Picture))
      if (image_.AutoSize()) Widget()->resize(image_.Picture().Width(), image_.Picture().Height());
  }

private:
  forms::Image& image_;
};

}  // namespace

// Picks the peer by the control's dynamic type and returns null for a control that is none of
// these four.
std::unique_ptr<forms::Peer> MakeRangePeer(forms::Control& control, PeerRegistry& registry) {
  if (auto* upDown = dynamic_cast<forms::UpDown*>(&control)) return StartPeer<UpDownPeer>(*upDown, registry);
  if (auto* bar = dynamic_cast<forms::TrackBar*>(&control)) return StartPeer<TrackBarPeer>(*bar, registry);
  if (auto* bar = dynamic_cast<forms::ProgressBar*>(&control)) return StartPeer<ProgressBarPeer>(*bar, registry);
  if (auto* image = dynamic_cast<forms::Image*>(&control)) return StartPeer<ImagePeer>(*image, registry);
  return nullptr;
}

}  // namespace qtview
