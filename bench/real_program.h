#pragma once
// The whole main program on the real loop and real sockets, for the figures
// that take datagrams from another process over loopback.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "main_window/message_log.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/net/udp_server.h"
#include "program/program.h"

// HanasoMain's windows on the real loop and sockets, with the own address
// given; without one nothing is broadcast.
class RealProgram {
public:
  explicit RealProgram(const char* ownIP = "") {
    setenv("HANASO_FAKE_IPV4", ownIP, 1);
    folder_ = std::filesystem::temp_directory_path() / ("hanaso-bench-real-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    SetProgramFileFolder(folder_.string());
    net::SetBackend(network_.get());
    app_ = std::make_unique<forms::Application>(loop_);
    app_->SetDialogs(&dialogs_);
    CreateAllWindows(*app_);
    MessageLogEcho() = nullptr;
  }
  ~RealProgram() {
    app_.reset();
    ForgetAllWindows();
    TakePendingLogEntries();
    net::SetBackend(nullptr);
    SetProgramFileFolder("");
    std::filesystem::remove_all(folder_);
  }
  evloop::RealLoop& Loop() { return loop_; }

private:
  std::filesystem::path folder_;
  evloop::RealLoop loop_;
  std::unique_ptr<net::UdpBackend> network_ = net::MakeRealBackend();
  forms::ScriptedDialogs dialogs_;
  std::unique_ptr<forms::Application> app_;
};
