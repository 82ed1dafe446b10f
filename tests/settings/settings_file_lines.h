#pragma once
// The lines of a settings file as written: Shift-JIS, each ended by CR LF.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hanaso_test {

inline std::vector<std::string> CrLfLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

}  // namespace hanaso_test
