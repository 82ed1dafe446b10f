// Forms as top-level windows: caption, bounds, visibility, border,
// stay-on-top, opacity, colour key, window state and order; the close button,
// the user's moves and resizes and the window's activation go back to the model.
#include <QBitmap>
#include <QCloseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "platform/forms/as_user.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_style.h"

namespace qtview {
namespace {

using P = forms::Property;

Qt::WindowFlags FlagsOf(const forms::Form& form) {
  Qt::WindowFlags flags = Qt::Window;
  switch (form.BorderStyle()) {
    case forms::BorderStyle::None: flags |= Qt::FramelessWindowHint; break;
    case forms::BorderStyle::ToolWindow: flags = Qt::Tool; break;
    case forms::BorderStyle::Dialog: flags = Qt::Dialog; break;
    default: break;
  }
  if (form.FormStyle() == forms::FormStyle::StayOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

// How often the colour key's mask follows what the window shows.
constexpr int kColourKeyRefreshMs = 100;

QColor ColourOf(gfx::Color colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

Qt::WindowStates StateOf(forms::WindowState state) {
  if (state == forms::WindowState::Minimized) return Qt::WindowMinimized;
  if (state == forms::WindowState::Maximized) return Qt::WindowMaximized;
  return Qt::WindowNoState;
}

class FormPeer final : public ControlPeer {
public:
  FormPeer(forms::Form& form, PeerRegistry& registry) : ControlPeer(form, new QWidget, registry), form_(form) {
    SetPlaced(true);
    colourKeyTimer_.setInterval(kColourKeyRefreshMs);
    QObject::connect(&colourKeyTimer_, &QTimer::timeout, [this] { ShowColourKeyMask(); });
  }

  void Place() override {}

protected:
  void SyncOwn(const forms::PropertySet& changes) override {
    QWidget& window = *Widget();
    if (changes.Has(P::Caption)) window.setWindowTitle(ToView(form_.Caption()));
    if (changes.Has(P::BorderStyle) || changes.Has(P::FormStyle)) ShowFlags();
    if (changes.Has(P::AlphaBlend)) window.setWindowOpacity(form_.AlphaBlend() ? form_.AlphaBlendValue() / 255.0 : 1.0);
    if (changes.Has(P::TransparentColor)) ShowColourKey();
    if (changes.Has(P::WindowState)) window.setWindowState(StateOf(form_.WindowState()));
    if (changes.Has(P::ZOrder) && form_.Visible()) window.raise();
  }

  void ShowBounds() override {
    if (form_.Width() > 0 && form_.Height() > 0)
      Widget()->setGeometry(form_.Left(), form_.Top(), form_.Width(), form_.Height());
    else
      Widget()->move(form_.Left(), form_.Top());
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != Widget() || Syncing()) return ControlPeer::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::Close:
        // The model decides: its OnClose may keep the window, and it hides it.
        event->ignore();
        AsUserAction([this] { forms::AsUser(form_).CloseWindow(); });
        return true;
      case QEvent::WindowActivate:
        AsUserAction([this] { forms::AsUser(form_).ActivateWindow(); });
        return false;
      case QEvent::Move:
      case QEvent::Resize:
        if (event->spontaneous()) TakeUsersBounds();
        return false;
      default:
        return ControlPeer::eventFilter(watched, event);
    }
  }

private:
  void ShowFlags() {
    QWidget& window = *Widget();
    if (window.windowFlags() == FlagsOf(form_)) return;
    window.setWindowFlags(FlagsOf(form_));
    window.setVisible(form_.Visible());  // setting the flags hides the window
  }

  // The key colour becomes see-through by a window mask (the shape of the
  // window), so it works without a compositor; the mask follows the content.
  void ShowColourKey() {
    if (form_.TransparentColor()) {
      ShowColourKeyMask();
      colourKeyTimer_.start();
    } else {
      colourKeyTimer_.stop();
      Widget()->clearMask();
    }
  }

  void ShowColourKeyMask() {
    QWidget& window = *Widget();
    if (!window.isVisible()) return;
    QPixmap shown = window.grab();
    if (shown.size() != window.size()) shown = shown.scaled(window.size());  // high-DPI screens
    const QRegion opaque(shown.createMaskFromColor(ColourOf(form_.TransparentColorValue()), Qt::MaskOutColor));
    // An empty mask would mean no mask: a window all of the key colour keeps one pixel.
    window.setMask(opaque.isEmpty() ? QRegion(0, 0, 1, 1) : opaque);
  }

  void TakeUsersBounds() {
    const QRect shown = Widget()->geometry();
    if (shown == QRect(form_.Left(), form_.Top(), form_.Width(), form_.Height())) return;
    AsUserAction([&] { forms::AsUser(form_).PlaceWindow(shown.x(), shown.y(), shown.width(), shown.height()); });
  }

  forms::Form& form_;
  QTimer colourKeyTimer_;
};

}  // namespace

std::unique_ptr<forms::Peer> MakeFormPeer(forms::Control& control, PeerRegistry& registry) {
  auto* form = dynamic_cast<forms::Form*>(&control);
  return form ? StartPeer<FormPeer>(*form, registry) : nullptr;
}

}  // namespace qtview
