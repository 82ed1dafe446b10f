#pragma once
// The UDP sockets that the system lists as listening, as its own tools show
// them to a person.
#include <cstdio>
#include <string>
#include <vector>

namespace hanaso_test {

// The local "address:port" of every listening UDP socket of the calling
// thread's network namespace, or of the named one; empty when the system
// cannot be asked.
inline std::vector<std::string> ListeningUdpSockets(const std::string& ns = "") {
  std::vector<std::string> listed;
  const std::string command = (ns.empty() ? "" : "ip netns exec " + ns + " ") + "ss -Hunl 2>/dev/null";
  FILE* ss = popen(command.c_str(), "r");
  if (!ss) return listed;
  char state[32], local[64];
  for (unsigned long received, sent; std::fscanf(ss, "%31s %lu %lu %63s %*s", state, &received, &sent, local) == 4;)
    listed.push_back(local);
  pclose(ss);
  return listed;
}

}  // namespace hanaso_test
