#pragma once
// The lines of a settings file as written: Shift-JIS, each ended by CR LF.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/app_fixture.h"
#include "tests/support/file_bytes.h"

namespace hanaso_test {

inline std::vector<std::string> CrLfLines(const std::filesystem::path& path) {
  const std::string bytes = ReadBytes(path);
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

// A settings block as a partner receives it: the header line, the lines, "$end$".
inline std::vector<std::string> SettingsBlock(const std::vector<std::u8string>& lines) {
  std::vector<std::string> block{Sj(u8"$set$999:＜番号付き表示設定ファイル２＞")};
  for (const std::u8string& line : lines) block.push_back(Sj(line));
  block.push_back("$end$");
  return block;
}

}  // namespace hanaso_test
