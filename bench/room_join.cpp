// A room join against a local address-exchange server: from the button to
// the filled online list and the role taken, the HTTP exchange on loopback
// included.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/bench_program.h"
#include "internet/address_exchange.h"
#include "internet/ip_list.h"
#include "platform/net/http_server.h"
#include "platform/text/cp932.h"

namespace {

// Eight members, as a room of one event holds them.
std::string RoomReply() {
  std::string list;
  for (int k = 1; k <= 8; ++k) list += "pc" + std::to_string(k) + ",203.0.113." + std::to_string(k) + ",";
  return "<HTML><BODY>\r\n<HR>" + list + "<HR>\r\n</BODY></HTML>\r\n";
}

void BM_RoomJoinToFilledList(benchmark::State& state) {
  BenchProgram program;
  net::HttpServer server(nullptr, "RoomServer");
  server.DefaultPort = 0;
  const std::string reply = RoomReply();
  server.OnCommandGet = [&reply](const net::HttpRequest&) { return net::HttpResponse{.Body = reply}; };
  server.SetActive(true);
  std::ofstream(text::ToUtf8(talk2e->ProgramFolder) + address_exchange::kServerSettingsFile)
      << "cgi_folder=http://127.0.0.1:" << server.BoundPort() << "/cgi-bin/\n";
  Fip_list->Edit1->SetText("198.51.100.1");
  Fip_list->Edit29->SetText("code");
  CallTimer timer;
  for (auto _ : state) {
    Fip_list->ListBox1->Items().Clear();
    timer.Time([] { Fip_list->Button20->Click(); });
    if (Fip_list->ListBox1->Items().Count() != 8) state.SkipWithError("the list was not filled");
  }
  state.counters["median_us"] = timer.Median();
  server.SetActive(false);
}
BENCHMARK(BM_RoomJoinToFilledList)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
