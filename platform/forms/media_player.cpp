/*
 * Keeps the state of a video player without decoding anything: calls change the mode, the pending
 * seek and the display, and Changed announces each change for a screen to carry out. Open judges a
 * file by its first bytes alone. Playing, pausing and stopping go through Become, which refuses
 * while the player is closed, and a seek is queued only after Become has agreed. Public calls
 * record themselves first, so refused ones appear in Calls too.
 */
#include "platform/forms/media_player.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string_view>

#include "platform/forms/detail.h"
#include "platform/text/strings.h"

namespace forms {
namespace {

// Enough for the longest signature, the 16 bytes of kAsfHeader; the two-part AVI check ends at
// byte 12. A longer or later signature needs this raised.
constexpr size_t kLeadingBytes = 16;
// A screen steps a few frames at a time; more than this is a runaway count.
constexpr int kMaxFramesStepped = 10000;

struct Signature {
  size_t Offset;
  std::string_view Bytes;
};

// Each container as its first bytes show it, in one or two parts (an unused
// second part is empty); AVI is a RIFF file whose form type at offset 8 says so.
constexpr std::string_view kAsfHeader{"\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16};
// The MPEG entries give their length because a view made from a plain literal would end at its
// first zero byte and be empty, and an empty part matches everything.
constexpr std::array<std::array<Signature, 2>, 7> kVideoSignatures{{
    {{{0, "RIFF"}, {8, "AVI "}}},
    {{{0, kAsfHeader}}},
    {{{0, std::string_view("\x00\x00\x01\xBA", 4)}}},  // MPEG program stream
    {{{0, std::string_view("\x00\x00\x01\xB3", 4)}}},  // MPEG video elementary stream
    {{{4, "ftyp"}}},                                   // MP4, MOV
    {{{0, "\x1A\x45\xDF\xA3"}}},                       // Matroska, WebM
    {{{0, "OggS"}}},
}};

bool Matches(std::string_view bytes, const Signature& part) {
  // The size is checked before substr, which throws when the offset lies past the end of a short
  // file.
  return part.Bytes.empty() || (bytes.size() >= part.Offset + part.Bytes.size() &&
                                bytes.substr(part.Offset, part.Bytes.size()) == part.Bytes);
}

// Whether bytes begin as a video container does.
bool LooksLikeVideo(std::string_view leadingBytes) {
  return std::any_of(kVideoSignatures.begin(), kVideoSignatures.end(), [&](const auto& signature) {
    return std::all_of(signature.begin(), signature.end(),
                       [&](const Signature& part) { return Matches(leadingBytes, part); });
  });
}

// The first bytes of a regular file (CP932 name); nullopt when it cannot be
// read. Opened without waiting, so that a pipe or a device under the name is
// refused instead of blocking.
std::optional<std::string> LeadingBytes(const std::string& fileName) {
  const int fd = open(text::ToSystemPath(fileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> bytes;
  // The type is asked of the open descriptor, not the name, so the file checked is the file read.
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::string read(kLeadingBytes, '\0');
    size_t got = 0;
    // A read may return fewer bytes than asked or be interrupted by a signal, so it repeats until
    // 16 bytes are in or the file ends. An empty file gives an empty string, which matches no
    // signature.
    while (got < read.size()) {
      const ssize_t n = ::read(fd, read.data() + got, read.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    read.resize(got);
    bytes = std::move(read);
  }
  close(fd);
  return bytes;
}

bool SameRect(const gfx::Rect& a, const gfx::Rect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

std::string RectText(const gfx::Rect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

}  // namespace

// Only stores the name; a file already open stays open until the next Open or Close.
void MediaPlayer::SetFileName(std::string fileName) {
  Record("SetFileName " + fileName);
  fileName_ = std::move(fileName);
}

bool MediaPlayer::Open() {
  Record("Open");
  // Closing first means a refused file leaves the player closed, not on the previous file. Shut
  // makes no record, so Calls shows a single Open.
  Shut();
  const std::optional<std::string> leading = LeadingBytes(fileName_);
  if (!leading || !LooksLikeVideo(*leading)) return false;
  errorMessage_.clear();
  pendingSeek_ = {};
  mode_ = MediaMode::Stopped;
  Changed(Property::Media);
  Changed(Property::Mode);
  return true;
}

void MediaPlayer::Close() {
  Record("Close");
  Shut();
}

void MediaPlayer::Shut() {
  if (mode_ == MediaMode::Closed) return;
  // The fields are all reset before the first Changed, so whoever it reaches sees the finished
  // state.
  errorMessage_.clear();
  pendingSeek_ = {};
  mode_ = MediaMode::Closed;
  Changed(Property::Media);
  Changed(Property::Mode);
}

// True means open, not changed: a second Next while stopped still seeks.
bool MediaPlayer::Become(MediaMode mode) {
  if (mode_ == MediaMode::Closed) return false;
  SetProperty(mode_, mode, Property::Mode);
  return true;
}

void MediaPlayer::Seek(MediaSeek::Origin from, int frames) {
  // Start or End discards the moves still waiting, while Here adds to them. Next and then Back
  // twice before a sync leaves End with -2 frames.
  if (from != MediaSeek::Origin::Here) pendingSeek_ = {from, 0};
  pendingSeek_.Frames = std::clamp(pendingSeek_.Frames + frames, -kMaxFramesStepped, kMaxFramesStepped);
  Changed(Property::Position);
}

void MediaPlayer::Play() {
  Record("Play");
  Become(MediaMode::Playing);
}

void MediaPlayer::Pause() {
  Record("Pause");
  Become(MediaMode::Paused);
}

void MediaPlayer::Stop() {
  Record("Stop");
  Become(MediaMode::Stopped);
}

void MediaPlayer::Previous() {
  Record("Previous");
  if (Become(MediaMode::Stopped)) Seek(MediaSeek::Origin::Start, 0);
}

void MediaPlayer::Next() {
  Record("Next");
  if (Become(MediaMode::Stopped)) Seek(MediaSeek::Origin::End, 0);
}

void MediaPlayer::Step() {
  Record("Step");
  if (Become(MediaMode::Paused)) Seek(MediaSeek::Origin::Here, 1);
}

void MediaPlayer::Back() {
  Record("Back");
  if (Become(MediaMode::Paused)) Seek(MediaSeek::Origin::Here, -1);
}

void MediaPlayer::Press(MediaButton button) {
  switch (button) {
    case MediaButton::Play: return Play();
    case MediaButton::Pause: return Pause();
    case MediaButton::Stop: return Stop();
    case MediaButton::Next: return Next();
    case MediaButton::Prev: return Previous();
    case MediaButton::Step: return Step();
    case MediaButton::Back: return Back();
  }
}

void MediaPlayer::SetDisplay(Control* display) {
  Record("SetDisplay " + (display ? display->Name() : std::string()));
  SetProperty(display_, display, Property::Display);
}

void MediaPlayer::SetDisplayRect(const gfx::Rect& rect) {
  Record("SetDisplayRect " + RectText(rect));
  // A repeated rectangle is recorded but not announced.
  if (SameRect(rect, displayRect_)) return;
  displayRect_ = rect;
  Changed(Property::Display);
}

void MediaPlayer::ReportError(std::string message) {
  // A report that arrives after Close is dropped. Otherwise the message is stored before OnError
  // runs, so the handler can read it.
  if (mode_ == MediaMode::Closed) return;
  errorMessage_ = std::move(message);
  if (OnError) detail::RunHandler([this] { OnError(this); });
}

void MediaPlayer::Record(std::string call) {
  // Dropping the oldest before adding holds the log at 256 entries.
  if (Calls.size() == kMaxCalls) Calls.pop_front();
  Calls.push_back(std::move(call));
}

}  // namespace forms
