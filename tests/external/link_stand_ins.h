#pragma once
// The programs at the other end of the external tools window's DDE links,
// played by the test: servers that record what the main program pokes, and
// a client that pokes the main program's own item.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "platform/system/dde.h"
#include "tests/main_window/typist_input_support.h"

namespace hanaso_test {

// A frame as the TCP relay program reads and hands it back: code, sender,
// host and port padded to their widths, then the data.
inline std::string TcpRelayFrame(const char* code, const std::string& sender, const std::string& host,
                                 const std::string& port, const std::string& data) {
  char head[64];
  std::snprintf(head, sizeof head, "%-2s%-15s%-15s%-15s", code, sender.c_str(), host.c_str(), port.c_str());
  return head + data;
}

// A linked program's server: records every poke on its item.
struct StandIn {
  StandIn(const std::string& service, const std::string& topic, const std::string& item)
      : server(service, topic) {
    server.OnPoke = [this, item](const std::string& pokedItem, const std::string& data) {
      if (pokedItem == item) pokes.push_back(data);
    };
  }
  sys::dde::Server server;
  std::vector<std::string> pokes;
};

class LinkedProgramsFixture : public TeamTypistFixture {
protected:
  void SetUp() override {
    TeamTypistFixture::SetUp();
    ASSERT_TRUE(partner.server.Open());
    ASSERT_TRUE(tcpRelay.server.Open());
    ASSERT_TRUE(toMain.SetLink(F_DLL_main->OwnServiceName, "DdeServerConv2"));
  }

  // What the linked program pokes into the main program's item; the main
  // program handles it while the poke waits for its answer.
  void Poke(const std::string& text) { ASSERT_TRUE(toMain.PokeData("DdeServerItem2", text)); }
  void Poke(const std::u8string& text) { Poke(Sj(text)); }

  // Waits until the stand-in has taken count pokes; its pokes then.
  const std::vector<std::string>& PokesOf(StandIn& program, size_t count) {
    EXPECT_TRUE(loop.RunUntil([&] { return program.pokes.size() >= count; })) << "waited for " << count;
    return program.pokes;
  }
  // The pokes a stand-in took once nothing else is pending.
  const std::vector<std::string>& SettledPokesOf(StandIn& program) {
    loop.RunPending();
    return program.pokes;
  }

  StandIn partner{"Hanaso_Vuzevoz8", "DdeServerConv2", "DdeServerItem2"};
  StandIn tcpRelay{"Hanaso_tcp_ip", "DdeServerConv2", "DdeServerItem2"};
  sys::dde::Client toMain;
};

}  // namespace hanaso_test
