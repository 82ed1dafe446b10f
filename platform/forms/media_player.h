#pragma once
// A player of video files: its face is a row of buttons (play, pause, stop,
// next, previous, step, back) on its own form, its picture shows on another
// control, its display, at DisplayRect.
//  - Open opens FileName only when the file's first bytes are those of a
//    video container (AVI, ASF/WMV, MPEG program or elementary stream,
//    MP4/MOV, Matroska/WebM, Ogg); otherwise, or when the file is missing,
//    it answers false and the player stays closed. The answer never waits for
//    a screen: a file that passes but that the screen then cannot play is
//    reported through ErrorMessage and OnError, and Mode stays as set.
//  - Mode follows the calls alone: Open stops at the start, Play plays,
//    Pause and the frame steps pause, Stop, Previous (back to the start) and
//    Next (to the end) stop; each does nothing while the player is closed.
//  - Every call is recorded in Calls, so that headless runs and tests see
//    what the program asked of the player.
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/forms/control.h"

namespace forms {

enum class MediaMode : uint8_t { Closed, Stopped, Playing, Paused };
enum class MediaButton : uint8_t { Play, Pause, Stop, Next, Prev, Step, Back };
// The buttons in the order the player shows them.
constexpr std::array<MediaButton, 7> kMediaButtons{MediaButton::Play, MediaButton::Pause, MediaButton::Stop,
                                                   MediaButton::Next, MediaButton::Prev, MediaButton::Step,
                                                   MediaButton::Back};

// Where the screen is to move the playing position: from the start or the
// end of the file, or from where it is, and then by whole frames.
struct MediaSeek {
  enum class Origin : uint8_t { Here, Start, End };
  Origin From = Origin::Here;
  int Frames = 0;
  bool Any() const { return From != Origin::Here || Frames != 0; }
  bool operator==(const MediaSeek&) const = default;
};

class MediaPlayer : public Control {
public:
  using Control::Control;

  // The file Open opens (CP932, converted for the file system).
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string fileName);
  bool Open();
  void Close();
  void Play();
  void Pause();
  void Stop();
  void Previous();
  void Next();
  void Step();
  void Back();
  // What the button does: the call of the same name.
  void Press(MediaButton button);
  MediaMode Mode() const { return mode_; }

  // The control the picture shows on, and the picture's place in it
  // (its client coordinates); a width and height of 0 give the video's own size.
  Control* Display() const { return display_; }
  void SetDisplay(Control* display);
  const gfx::Rect& DisplayRect() const { return displayRect_; }
  void SetDisplayRect(const gfx::Rect& rect);

  // The move of the position that the screen has not made yet; reported as
  // Property::Position and forgotten once the screen has synced.
  const MediaSeek& PendingSeek() const { return pendingSeek_; }

  // Why the screen could not play the opened file; empty while it plays or
  // nothing was opened since. A screen reports it through ReportError, which
  // runs OnError as the application runs every handler.
  const std::string& ErrorMessage() const { return errorMessage_; }
  void ReportError(std::string message);
  NotifyEvent OnError;

  // The calls made, oldest first, each its name and argument ("Open",
  // "SetDisplayRect 10,20,330,260"); the latest kMaxCalls are kept.
  std::deque<std::string> Calls;
  static constexpr size_t kMaxCalls = 256;

protected:
  void PeerSynced() override { pendingSeek_ = {}; }

private:
  void Record(std::string call);
  // Close without the record.
  void Shut();
  // Moves to mode when the player is open; true then.
  bool Become(MediaMode mode);
  void Seek(MediaSeek::Origin from, int frames);

  std::string fileName_;
  MediaMode mode_ = MediaMode::Closed;
  Control* display_ = nullptr;
  gfx::Rect displayRect_;
  MediaSeek pendingSeek_;
  std::string errorMessage_;
};

}  // namespace forms
