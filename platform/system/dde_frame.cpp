/*
 * Turns a frame into bytes and cuts frames back out of a stream that arrives in pieces of whatever
 * size. EncodeFrame writes the layout that Next walks, so the two must change together. Next keeps
 * no position between calls: until a frame is whole, it leaves the buffer alone and parses again
 * from the front.
 */
#include "platform/system/dde_frame.h"

#include <cstdint>

namespace sys::dde {

namespace {

constexpr size_t kLengthBytes = 4;

bool IsKnownKind(char c) {
  for (FrameKind kind :
       {FrameKind::Poke, FrameKind::Request, FrameKind::Execute, FrameKind::Answer, FrameKind::Refused})
    if (c == static_cast<char>(kind)) return true;
  return false;
}

void AppendLength(std::string& out, size_t length) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((length >> shift) & 0xFF));
}

size_t LengthAt(const std::string& bytes, size_t at) {
  uint32_t length = 0;
  // The unsigned cast stops bytes from 0x80 up from sign-extending over the higher bits: 00 00 01
  // 80 gives 384.
  for (size_t i = 0; i < kLengthBytes; ++i) length = (length << 8) | static_cast<unsigned char>(bytes[at + i]);
  return length;
}

}  // namespace

bool FitsInFrame(const std::string& item, const std::string& data) {
  return item.size() <= kMaxFieldBytes && data.size() <= kMaxFieldBytes;
}

std::string EncodeFrame(const Frame& frame) {
  std::string out(1, static_cast<char>(frame.kind));
  out.reserve(1 + 2 * kLengthBytes + frame.item.size() + frame.data.size());
  AppendLength(out, frame.item.size());
  out += frame.item;
  AppendLength(out, frame.data.size());
  out += frame.data;
  return out;
}

FrameReader::Result FrameReader::Next(Frame& frame) {
  if (buffer_.empty()) return Result::NeedMore;
  if (!IsKnownKind(buffer_[0])) return Result::Broken;
  const size_t itemAt = 1 + kLengthBytes;
  if (buffer_.size() < itemAt) return Result::NeedMore;
  const size_t itemSize = LengthAt(buffer_, 1);
  if (itemSize > kMaxFieldBytes) return Result::Broken;
  // For item "ab" and data "xyz" the data length sits at 7, the data at 11, and the frame ends at
  // 14.
  const size_t dataLengthAt = itemAt + itemSize;
  if (buffer_.size() < dataLengthAt + kLengthBytes) return Result::NeedMore;
  const size_t dataSize = LengthAt(buffer_, dataLengthAt);
  if (dataSize > kMaxFieldBytes) return Result::Broken;
  const size_t dataAt = dataLengthAt + kLengthBytes;
  const size_t end = dataAt + dataSize;
  if (buffer_.size() < end) return Result::NeedMore;
  frame = Frame{static_cast<FrameKind>(buffer_[0]), buffer_.substr(itemAt, itemSize), buffer_.substr(dataAt, dataSize)};
  // Bytes past end belong to later frames, so one Append may need several calls of Next.
  buffer_.erase(0, end);
  return Result::Whole;
}

}  // namespace sys::dde
