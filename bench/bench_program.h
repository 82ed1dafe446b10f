#pragma once
// The whole main program on a manual loop and a simulated LAN, for the
// benchmarks: created, optionally past its deferred start, torn down cleanly.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/graphics/bitmap.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"
#include "program/program.h"

// A full-screen background picture of colour gradients, written as a JPEG.
inline void WriteBackground(const std::string& path) {
  gfx::Bitmap background(1920, 1080);
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) background.SetPixel(x, y, gfx::RGB(x / 8, y / 5, 160));
  background.SaveJpeg(path, 90);
}

class BenchProgram {
public:
  explicit BenchProgram(bool started = true) {
    setenv("HANASO_FAKE_IPV4", "192.168.1.10", 1);
    folder_ = std::filesystem::temp_directory_path() / ("hanaso-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    SetProgramFileFolder(folder_.string());
    net::SetBackend(&lan_);
    Create();
    if (started) loop_.Advance(5000);
    MessageLogEcho() = nullptr;
  }
  ~BenchProgram() {
    Destroy();
    net::SetBackend(nullptr);
    SetProgramFileFolder("");
    std::filesystem::remove_all(folder_);
  }

  void Create() {
    app_ = std::make_unique<forms::Application>(loop_);
    app_->SetDialogs(&dialogs_);
    CreateAllWindows(*app_);
  }
  // The simulated LAN keeps every datagram; a long run empties it between
  // iterations, so that its growth is not timed.
  net::SimLan& Lan() { return lan_; }
  evloop::ManualLoop& Loop() { return loop_; }
  // Answers the dialogs the program asks, in order.
  forms::ScriptedDialogs& Dialogs() { return dialogs_; }
  const std::filesystem::path& Folder() const { return folder_; }
  void Destroy() {
    app_.reset();
    ForgetAllWindows();
    TakePendingLogEntries();
  }

private:
  std::filesystem::path folder_;
  evloop::ManualLoop loop_;
  net::SimLan lan_;
  forms::ScriptedDialogs dialogs_;
  std::unique_ptr<forms::Application> app_;
};

// Microseconds taken by each call of fn, for a median.
class CallTimer {
public:
  template <class F>
  void Time(F&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    micros_.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  double Median() {
    if (micros_.empty()) return 0;
    std::nth_element(micros_.begin(), micros_.begin() + static_cast<long>(micros_.size() / 2), micros_.end());
    return micros_[micros_.size() / 2];
  }
  double Max() const { return micros_.empty() ? 0 : *std::max_element(micros_.begin(), micros_.end()); }

private:
  std::vector<double> micros_;
};
