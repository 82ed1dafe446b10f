#pragma once
// A picture file larger than any the picture loaders take (7680 x 4320
// pixels at 4 bytes each, and a megabyte): they refuse it by its size,
// unread, so it is written sparse and costs the disk nothing.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace hanaso_test {

inline constexpr uint64_t kLargestPictureFile = 133'758'976;

inline void WriteOversizedPicture(const std::filesystem::path& path) {
  std::ofstream(path, std::ios::binary).flush();
  std::filesystem::resize_file(path, kLargestPictureFile + 1);
}

// The notice of its refusal (UTF-8): what names the picture's kind.
inline std::string OversizedPictureNotice(std::string_view what, std::string_view name) {
  return std::string(what) + "が大きすぎるので読み込みません（" + std::to_string(kLargestPictureFile + 1) + "バイト、" +
         std::to_string(kLargestPictureFile) + "バイトまで）：" + std::string(name);
}

}  // namespace hanaso_test
