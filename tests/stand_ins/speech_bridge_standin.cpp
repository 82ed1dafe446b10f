// A stand-in of the two speech recogniser bridges for tests, one program
// under both names:
//   Hanaso_s2t_Chrome.exe <service of the main program>
//   hanaso_s2t_livetalk.exe <service of the main program>
// It serves its own bridge conversation ("Hanaso_s2t_Chrome" or
// "Hanaso_s2t_LiveTalk", topic "DdeServerConv1", item "DdeServerItem1"),
// links back to the main program on the bridge's topic ("DdeServerConv1" or
// "DdeServerConv3") and pokes the texts of the file beside it,
// <program>.pokes, separated by NUL bytes, one poke each, in order. It ends
// when the main program pokes "$close$" (leaving <program>.closed behind),
// when its link is lost, or after a minute at the latest.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/system/dde.h"

namespace {

constexpr evloop::Millis kLongestRunMs = 60 * 1000;

struct Bridge {
  const char* OwnService;
  const char* MainTopic;
  const char* MainItem;
};

Bridge BridgeOf(const std::string& program) {
  const std::string name = program.substr(program.find_last_of('/') + 1);
  if (name == "hanaso_s2t_livetalk.exe") return {"Hanaso_s2t_LiveTalk", "DdeServerConv3", "DdeServerItem3"};
  return {"Hanaso_s2t_Chrome", "DdeServerConv1", "DdeServerItem1"};
}

std::vector<std::string> ScriptedPokes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> pokes;
  if (all.empty()) return pokes;
  size_t start = 0;
  for (size_t end; (end = all.find('\0', start)) != std::string::npos; start = end + 1)
    pokes.push_back(all.substr(start, end - start));
  pokes.push_back(all.substr(start));
  return pokes;
}

int Run(evloop::RealLoop& loop, const std::string& program, const std::string& mainService) {
  const Bridge bridge = BridgeOf(program);
  sys::dde::Server server(bridge.OwnService, "DdeServerConv1");
  server.OnPoke = [&](const std::string& item, const std::string& data) {
    if (item != "DdeServerItem1" || data != "$close$") return;
    std::ofstream(program + ".closed") << "closed\n";
    loop.Quit(0);
  };
  if (!server.Open()) {
    std::fprintf(stderr, "%s: cannot serve its conversation\n", bridge.OwnService);
    return 1;
  }
  sys::dde::Client toMain;
  toMain.OnClose = [&] { loop.Quit(0); };
  if (!toMain.SetLink(mainService, bridge.MainTopic)) {
    std::fprintf(stderr, "%s: cannot link to %s\n", bridge.OwnService, mainService.c_str());
    return 1;
  }
  for (const std::string& text : ScriptedPokes(program + ".pokes"))
    if (!toMain.PokeData(bridge.MainItem, text)) return 1;
  loop.StartTimer(kLongestRunMs, [&] { loop.Quit(1); });
  return loop.Run();
}

}  // namespace

int main(int argc, char** argv) {
  // The main program's standard streams may be a test's pipe.
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null >= 0) {
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    close(null);
  }
  if (argc != 2) {
    std::fputs("usage: Hanaso_s2t_Chrome.exe <service of the main program>\n", stderr);
    return 2;
  }
  evloop::RealLoop loop;
  evloop::SetCurrent(&loop);
  const int code = Run(loop, argv[0], argv[1]);
  evloop::SetCurrent(nullptr);
  return code;
}
