// Media players: the row of buttons in the player's place, and the picture
// played with Qt Multimedia inside the view of the player's display. The
// model decides the mode; the view follows it and reports a file it cannot
// play, which the model's check of the first bytes let through.
#include <QHBoxLayout>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>
#include <algorithm>
#include <utility>

#include "platform/forms/as_user.h"
#include "platform/forms/media_player.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_style.h"
#include "platform/text/strings.h"

namespace qtview {
namespace {

using P = forms::Property;
using forms::MediaButton;
using forms::MediaMode;

// A step of one frame where the file does not say its frame rate.
constexpr qint64 kDefaultFrameMilliseconds = 40;

QStyle::StandardPixmap PixmapOf(MediaButton button) {
  switch (button) {
    case MediaButton::Play: return QStyle::SP_MediaPlay;
    case MediaButton::Pause: return QStyle::SP_MediaPause;
    case MediaButton::Stop: return QStyle::SP_MediaStop;
    case MediaButton::Next: return QStyle::SP_MediaSkipForward;
    case MediaButton::Prev: return QStyle::SP_MediaSkipBackward;
    case MediaButton::Step: return QStyle::SP_MediaSeekForward;
    case MediaButton::Back: return QStyle::SP_MediaSeekBackward;
  }
  return QStyle::SP_MediaPlay;
}

class MediaPlayerPeer final : public ControlPeer {
public:
  MediaPlayerPeer(forms::MediaPlayer& player, PeerRegistry& registry)
      : ControlPeer(player, new QWidget, registry), player_(player), media_(new QMediaPlayer(Widget())) {
    auto* row = new QHBoxLayout(Widget());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (MediaButton button : forms::kMediaButtons) row->addWidget(NewButton(button));
    // Errors may come inside a sync (a source set there): they reach the
    // model later, the first of each file only, and only while that file is
    // still the one loaded.
    QObject::connect(media_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& why) {
      if (std::exchange(reportedLoad_, loads_) == loads_) return;
      QMetaObject::invokeMethod(
          this, [this, load = loads_, why] {
            if (load == loads_) player_.ReportError(ToModel(why));
          },
          Qt::QueuedConnection);
    });
  }
  ~MediaPlayerPeer() override {
    if (media_) media_->stop();
    delete picture_.data();
  }

protected:
  void SyncOwn(const forms::PropertySet& changes) override {
    if (changes.Has(P::Media)) Load();
    if (changes.Has(P::Media) || changes.Has(P::Mode)) FollowMode();
    if (changes.Has(P::Position)) Seek(player_.PendingSeek());
    if (changes.Has(P::Media) || changes.Has(P::Mode) || changes.Has(P::Display)) ShowPicture();
  }

private:
  QToolButton* NewButton(MediaButton button) {
    auto* shown = new QToolButton;
    shown->setIcon(Widget()->style()->standardIcon(PixmapOf(button)));
    shown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    shown->setFocusPolicy(Qt::NoFocus);
    QObject::connect(shown, &QToolButton::clicked, this, [this, button] {
      AsUserAction([this, button] { forms::AsUser(player_).PressMediaButton(button); });
    });
    return shown;
  }

  // The same file opened again starts afresh: the source is cleared first.
  void Load() {
    ++loads_;
    media_->setSource(QUrl());
    if (player_.Mode() == MediaMode::Closed) return;
    media_->setSource(QUrl::fromLocalFile(QString::fromStdString(text::ToSystemPath(player_.FileName()))));
  }

  // A stopped player holds its frame and position, as the model's Stop does.
  void FollowMode() {
    switch (player_.Mode()) {
      case MediaMode::Closed: media_->stop(); break;
      case MediaMode::Playing: media_->play(); break;
      case MediaMode::Stopped:
      case MediaMode::Paused: media_->pause(); break;
    }
  }

  void Seek(const forms::MediaSeek& seek) {
    if (!seek.Any()) return;
    const qint64 duration = media_->duration();
    qint64 at = seek.From == forms::MediaSeek::Origin::Start ? 0
                : seek.From == forms::MediaSeek::Origin::End ? duration
                                                             : media_->position();
    at += seek.Frames * FrameMilliseconds();
    media_->setPosition(std::clamp<qint64>(at, 0, std::max<qint64>(duration, 0)));
  }

  qint64 FrameMilliseconds() const {
    const double rate = media_->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    return rate > 0 ? qRound64(1000 / rate) : kDefaultFrameMilliseconds;
  }

  // The picture goes inside the display's view at the display rectangle, at
  // the video's own size while its width and height are 0. A display whose
  // view comes after this peer's takes the picture at the player's next change.
  void ShowPicture() {
    if (!media_) return;
    ControlPeer* display = Registry().PeerOf(player_.Display());
    QVideoWidget& picture = Picture();
    if (!display || player_.Mode() == MediaMode::Closed) {
      picture.hide();
      return;
    }
    if (picture.parentWidget() != display->Container()) picture.setParent(display->Container());
    const gfx::Rect& rect = player_.DisplayRect();
    QSize size(std::max(rect.Width(), 0), std::max(rect.Height(), 0));
    if (size.isNull()) size = picture.videoSink()->videoSize();
    picture.setGeometry(QRect(QPoint(rect.Left, rect.Top), size));
    picture.show();
    picture.raise();
  }

  // The picture widget lives in another peer's view and dies with it; a new
  // one takes its place when that view is made again.
  QVideoWidget& Picture() {
    if (!picture_) {
      picture_ = new QVideoWidget;
      media_->setVideoOutput(picture_.data());
      // The sink tells of a new size while it holds its own lock, which
      // reading the size takes again: the picture is placed afterwards.
      QObject::connect(picture_->videoSink(), &QVideoSink::videoSizeChanged, this, [this] { ShowPicture(); },
                       Qt::QueuedConnection);
    }
    return *picture_;
  }

  forms::MediaPlayer& player_;
  // A child of the button row (found there by tests), which dies with the
  // view of the row's parent when that goes first.
  QPointer<QMediaPlayer> media_;
  QPointer<QVideoWidget> picture_;
  int loads_ = 0;
  int reportedLoad_ = 0;  // the load whose error the model has been told
};

}  // namespace

std::unique_ptr<forms::Peer> MakeMediaPeer(forms::Control& control, PeerRegistry& registry) {
  if (auto* player = dynamic_cast<forms::MediaPlayer*>(&control)) return StartPeer<MediaPlayerPeer>(*player, registry);
  return nullptr;
}

}  // namespace qtview
