#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// After <cstdio>: jpeglib.h uses FILE and size_t without declaring them.
#include <jpeglib.h>

#include "platform/graphics/picture_codecs.h"
#include "platform/graphics/pixel_format.h"

// libjpeg reports errors through a callback that must not return; ours jumps
// back to the setjmp in the function that drives the codec. Those functions
// keep all their state in a struct owned by the caller, so nothing that the
// jump skips needs destroying and nothing they changed is lost.

namespace gfx::codecs {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;  // first, so that libjpeg's pointer is ours too
  std::jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

// Warnings are about corrupt or truncated data: refused like errors.
void FailOnWarning(j_common_ptr info, int level) {
  if (level < 0) Fail(info);
}

jpeg_error_mgr* InstallErrorManager(ErrorManager& manager) {
  jpeg_error_mgr* base = jpeg_std_error(&manager.base);
  base->error_exit = Fail;
  base->emit_message = FailOnWarning;
  return base;
}

// Adobe's CMYK files store the channels inverted.
uint32_t FromCmyk(const JSAMPLE* p, bool inverted) {
  auto channel = [&](int i) {
    const int c = inverted ? p[i] : 255 - p[i], k = inverted ? p[3] : 255 - p[3];
    return (c * k + 127) / 255;
  };
  return PackRgb(channel(0), channel(1), channel(2));
}

// A progressive picture is decoded once per scan. Encoders write about ten;
// a crafted file can carry hundreds, each a pass over every block, and
// take minutes: pictures with more scans than this are refused.
constexpr size_t kMaxScans = 100;

// Every scan starts with the marker 0xFF 0xDA, and coded data holds no such
// pair, so counting the pairs bounds the scans before anything is decoded.
bool FewEnoughScans(std::string_view bytes) {
  size_t scans = 0;
  for (size_t i = bytes.find('\xFF'); i != std::string_view::npos && i + 1 < bytes.size(); i = bytes.find('\xFF', i + 1))
    if (bytes[i + 1] == '\xDA' && ++scans > kMaxScans) return false;
  return true;
}

struct Decoder {
  explicit Decoder(Image& into) : image(into) {}
  jpeg_decompress_struct info{};
  ErrorManager error{};
  Image& image;
  std::vector<JSAMPLE> row;
};

// Huffman coding spends at least one bit on the DC coefficient of every
// 8x8 block of every component, so data shorter than that cannot hold the
// picture its header claims. Arithmetic coding can spend less on a flat
// picture, but is held to the same floor: otherwise a file of a few hundred
// bytes makes the decoder fill tens of megapixels.
bool DataCanHold(const jpeg_decompress_struct& info, size_t bytes) {
  uint64_t blocks = 0;
  for (int i = 0; i < info.num_components; ++i)
    blocks += uint64_t{info.comp_info[i].width_in_blocks} * info.comp_info[i].height_in_blocks;
  return blocks <= uint64_t{bytes} * 8;
}

uint64_t PixelBytes(const jpeg_decompress_struct& info) {
  return uint64_t{info.image_width} * info.image_height * sizeof(uint32_t);
}

uint64_t RoundUp(uint64_t value, int multiple) { return (value + multiple - 1) / multiple * multiple; }

// A picture of more than one scan (progressive, or one scan a component)
// keeps the coefficients of every block until its last scan: 128 bytes for
// each 64 samples of each component, far more than its pixels for a
// picture of full-resolution colour. One scan needs buffers for a few rows.
uint64_t CoefficientBytes(jpeg_decompress_struct& info) {
  if (!jpeg_has_multiple_scans(&info)) return 0;
  uint64_t blocks = 0;
  for (int i = 0; i < info.num_components; ++i) {
    const jpeg_component_info& component = info.comp_info[i];
    blocks += RoundUp(component.width_in_blocks, component.h_samp_factor) *
              RoundUp(component.height_in_blocks, component.v_samp_factor);
  }
  return blocks * sizeof(JBLOCK);
}

// What decoding the picture would hold at once.
uint64_t DecodingBytes(jpeg_decompress_struct& info) { return PixelBytes(info) + CoefficientBytes(info); }

// What the decoder may take for itself beside the pixels: a buffer libjpeg
// would need beyond that ends the decoding as an error.
void HoldDecoderToWhatIsLeft(jpeg_decompress_struct& info) {
  info.mem->max_memory_to_use = static_cast<long>(kMaxDecodingBytes - PixelBytes(info));
}

// The pixels are sized once, from the header. Memory held for a picture of
// exactly that size (the one loaded over last) is used again.
void SizePixels(Image& image) {
  const size_t count = size_t(image.width) * size_t(image.height);
  if (image.pixels.capacity() != count) PixelVector().swap(image.pixels);
  image.pixels.clear();
  image.pixels.reserve(count);
}

void AppendRow(Decoder& d, bool cmyk) {
  const size_t start = d.image.pixels.size();
  d.image.pixels.resize(start + size_t(d.image.width));
  uint32_t* out = d.image.pixels.data() + start;
  const JSAMPLE* in = d.row.data();
  for (int x = 0; x < d.image.width; ++x, in += d.info.output_components)
    out[x] = cmyk ? FromCmyk(in, d.info.saw_Adobe_marker) : PackRgb(in[0], in[1], in[2]);
}

PictureLoad Refuse(Decoder& d) {
  jpeg_destroy_decompress(&d.info);
  return {};
}

// Refused from its header, before its pixels or coefficients are taken.
PictureLoad RefuseAsTooCostly(Decoder& d, uint64_t bytes) {
  const PictureLoad refused{PictureLoad::Result::TooCostly, static_cast<int>(d.info.image_width),
                            static_cast<int>(d.info.image_height), bytes, kMaxDecodingBytes};
  Refuse(d);
  return refused;
}

PictureLoad RunDecoder(Decoder& d, std::string_view bytes) {
  d.info.err = InstallErrorManager(d.error);
  if (setjmp(d.error.jump)) return Refuse(d);
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&d.info, TRUE);
  if (!UsableSize(d.info.image_width, d.info.image_height) || !DataCanHold(d.info, bytes.size())) return Refuse(d);
  if (const uint64_t holds = DecodingBytes(d.info); holds > kMaxDecodingBytes) return RefuseAsTooCostly(d, holds);
  HoldDecoderToWhatIsLeft(d.info);
  const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
  d.info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&d.info);
  d.image.width = static_cast<int>(d.info.output_width);
  d.image.height = static_cast<int>(d.info.output_height);
  SizePixels(d.image);
  d.row.resize(size_t(d.image.width) * d.info.output_components);
  JSAMPROW rows[1] = {d.row.data()};
  while (d.info.output_scanline < d.info.output_height) {
    if (jpeg_read_scanlines(&d.info, rows, 1) != 1) return Refuse(d);
    AppendRow(d, cmyk);
  }
  jpeg_finish_decompress(&d.info);
  jpeg_destroy_decompress(&d.info);
  return {PictureLoad::Result::Loaded};
}

struct Encoder {
  jpeg_compress_struct info{};
  ErrorManager error{};
  unsigned char* buffer = nullptr;  // malloc'ed by libjpeg
  unsigned long size = 0;
  std::vector<uint32_t> row;  // the bitmap's row being written
};

// libjpeg-turbo reads the bitmap's 0x00RRGGBB words in place, as blue, green,
// red and a pad byte.
static_assert(std::endian::native == std::endian::little);

JSAMPROW PixelRow(Encoder& e, const Bitmap& bitmap, int y) {
  e.row.resize(size_t(bitmap.Width()));
  bitmap.CopyRow(0, y, bitmap.Width(), e.row.data());
  return reinterpret_cast<JSAMPROW>(e.row.data());
}

bool RunEncoder(Encoder& e, const Bitmap& bitmap, int quality) {
  e.info.err = InstallErrorManager(e.error);
  if (setjmp(e.error.jump)) {
    jpeg_destroy_compress(&e.info);
    return false;
  }
  jpeg_create_compress(&e.info);
  jpeg_mem_dest(&e.info, &e.buffer, &e.size);
  e.info.image_width = static_cast<JDIMENSION>(bitmap.Width());
  e.info.image_height = static_cast<JDIMENSION>(bitmap.Height());
  e.info.input_components = 4;
  e.info.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&e.info);
  jpeg_set_quality(&e.info, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&e.info, TRUE);
  while (e.info.next_scanline < e.info.image_height) {
    JSAMPROW rows[1] = {PixelRow(e, bitmap, static_cast<int>(e.info.next_scanline))};
    jpeg_write_scanlines(&e.info, rows, 1);
  }
  jpeg_finish_compress(&e.info);
  jpeg_destroy_compress(&e.info);
  return true;
}

}  // namespace

PictureLoad DecodeJpeg(std::string_view bytes, Image& into) {
  if (!FewEnoughScans(bytes)) return {};
  Decoder decoder(into);
  return RunDecoder(decoder, bytes);
}

std::optional<Image> DecodeJpeg(std::string_view bytes) {
  Image image;
  if (!DecodeJpeg(bytes, image)) return std::nullopt;
  return image;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
  if (!Encodable(bitmap)) return {};
  Encoder encoder;
  std::string bytes;
  if (RunEncoder(encoder, bitmap, quality)) bytes.assign(reinterpret_cast<const char*>(encoder.buffer), encoder.size);
  std::free(encoder.buffer);
  return bytes;
}

}  // namespace gfx::codecs
