#pragma once
// JPEG files the tests write with libjpeg itself: progressive ones, which
// the program never writes, and small files whose header claims a picture
// far larger than their data.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// After <cstdio>: jpeglib.h uses FILE and size_t without declaring them.
#include <jpeglib.h>

namespace hanaso_test {

// A picture written by libjpeg itself: encoding sets what differs from the
// defaults, sample gives component c of the pixel at x, y.
template <class Encoding, class Sample>
std::string WrittenJpeg(int width, int height, int components, J_COLOR_SPACE space, Encoding encoding,
                        Sample sample) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = space;
  jpeg_set_defaults(&info);
  encoding(info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * components);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < components; ++c)
        row[static_cast<size_t>(x) * components + c] = static_cast<JSAMPLE>(sample(x, y, c));
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

// A colour picture of a gentle pattern, written progressively; with full
// colour resolution each component keeps a coefficient block for every
// 8x8 pixels, with half only the brightness does.
inline std::string ProgressiveJpeg(int width, int height, bool fullColourResolution) {
  const auto encoding = [fullColourResolution](jpeg_compress_struct& info) {
    jpeg_set_quality(&info, 90, TRUE);
    if (fullColourResolution)
      for (int i = 0; i < info.num_components; ++i) info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    jpeg_simple_progression(&info);
  };
  const auto sample = [](int x, int y, int c) { return c == 0 ? x * 7 + y * 3 : c == 1 ? x ^ y : y * 5; };
  return WrittenJpeg(width, height, 3, JCS_RGB, encoding, sample);
}

// The picture with the size in its frame header (baseline or progressive)
// replaced.
inline std::string ClaimingSize(std::string jpeg, int width, int height) {
  size_t frame = jpeg.find("\xFF\xC0");
  if (frame == std::string::npos) frame = jpeg.find("\xFF\xC2");
  if (frame == std::string::npos) return jpeg;
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height & 0xFF);
  jpeg[frame + 7] = static_cast<char>(width >> 8);
  jpeg[frame + 8] = static_cast<char>(width & 0xFF);
  return jpeg;
}

// The picture grown to at least bytes by comment segments after its start
// marker, as a file of that size is that holds its picture data after them.
inline std::string PaddedTo(const std::string& jpeg, size_t bytes) {
  std::string padded = jpeg.substr(0, 2);
  constexpr size_t kLongestSegment = 65533;
  while (padded.size() + jpeg.size() - 2 < bytes) {
    const size_t missing = bytes - (padded.size() + jpeg.size() - 2);
    const size_t length = std::min(kLongestSegment, missing > 4 ? missing - 4 : 0);
    padded += "\xFF\xFE";
    padded += static_cast<char>((length + 2) >> 8);
    padded += static_cast<char>((length + 2) & 0xFF);
    padded += std::string(length, 'x');
  }
  return padded + jpeg.substr(2);
}

// Of the largest size the decoders take, progressive at full colour
// resolution, in a file of 425 KB: decoding it whole would keep every
// block's coefficients, about 200 MB, besides its 133 MB of pixels.
inline std::string CostlyProgressiveJpeg() {
  return PaddedTo(ClaimingSize(ProgressiveJpeg(64, 64, true), 7680, 4320), 425 << 10);
}

}  // namespace hanaso_test
