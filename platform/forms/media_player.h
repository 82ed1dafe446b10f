#pragma once
// Interim player: the platform's media player control replaces this file.
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/graphics/types.h"
#include "platform/text/strings.h"

namespace forms {

enum class MediaMode { Closed, Stopped, Playing, Paused };

class MediaPlayer : public Control {
public:
  using Control::Control;
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string v) { fileName_ = std::move(v); RecordedCalls.push_back("SetFileName " + fileName_); }
  bool Open() {
    RecordedCalls.push_back("Open");
    mode_ = text::FileExists(fileName_) ? MediaMode::Stopped : MediaMode::Closed;
    return mode_ != MediaMode::Closed;
  }
  void Close() { RecordedCalls.push_back("Close"); mode_ = MediaMode::Closed; }
  void Play() { RecordedCalls.push_back("Play"); mode_ = MediaMode::Playing; }
  void Stop() { RecordedCalls.push_back("Stop"); mode_ = MediaMode::Stopped; }
  void Pause() { RecordedCalls.push_back("Pause"); mode_ = MediaMode::Paused; }
  void Previous() { RecordedCalls.push_back("Previous"); }
  gfx::Rect DisplayRect() const { return displayRect_; }
  void SetDisplayRect(gfx::Rect r) { displayRect_ = r; RecordedCalls.push_back("SetDisplayRect"); }
  Control* Display() const { return display_; }
  void SetDisplay(Control* v) { display_ = v; }
  MediaMode Mode() const { return mode_; }
  std::vector<std::string> RecordedCalls;

private:
  std::string fileName_;
  gfx::Rect displayRect_;
  Control* display_ = nullptr;
  MediaMode mode_ = MediaMode::Closed;
};

}  // namespace forms
