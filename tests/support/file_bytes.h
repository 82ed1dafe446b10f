#pragma once
// A file's bytes as they stand on disk.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace hanaso_test {

// The whole file; empty when it cannot be opened.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace hanaso_test
