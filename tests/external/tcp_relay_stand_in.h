#pragma once
// The TCP relay program's stand-in for tests of the relay paths: a DDE server
// under the relay program's service and topic in the test's folder, linked
// from the external tools window, so that the frames handed over are taken.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "platform/system/dde.h"

namespace hanaso_test {

class TcpRelayStandIn {
public:
  explicit TcpRelayStandIn(const std::filesystem::path& folder) {
    if (const char* dir = std::getenv(kDirVariable)) dirBefore_ = dir;
    setenv(kDirVariable, folder.string().c_str(), 1);
    server_.OnPoke = [this](const std::string& item, const std::string& data) {
      if (item == "DdeServerItem2") frames.push_back(data);
    };
    linked_ = server_.Open() && F_DLL_main->DdeClientConv2.SetLink("Hanaso_tcp_ip", "DdeServerConv2");
  }
  ~TcpRelayStandIn() {
    F_DLL_main->DdeClientConv2.CloseLink();
    if (dirBefore_)
      setenv(kDirVariable, dirBefore_->c_str(), 1);
    else
      unsetenv(kDirVariable);
  }
  TcpRelayStandIn(const TcpRelayStandIn&) = delete;
  TcpRelayStandIn& operator=(const TcpRelayStandIn&) = delete;

  bool Linked() const { return linked_; }
  std::vector<std::string> frames;  // as the relay program took them, once its socket was served

private:
  static constexpr const char* kDirVariable = "HANASO_DDE_DIR";
  std::optional<std::string> dirBefore_;
  sys::dde::Server server_{"Hanaso_tcp_ip", "DdeServerConv2"};
  bool linked_ = false;
};

}  // namespace hanaso_test
