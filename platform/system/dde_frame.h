#pragma once
// The bytes of a conversation: frames of one kind byte, then the item and the
// data, each as a 4-byte big-endian length followed by its bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace sys::dde {

enum class FrameKind : char { Poke = 'P', Request = 'R', Execute = 'E', Answer = 'A', Refused = 'N' };

struct Frame {
  FrameKind kind;
  std::string item;
  std::string data;

  bool operator==(const Frame&) const = default;
};

// Longest item or data a frame may carry; a peer declaring more is broken.
inline constexpr size_t kMaxFieldBytes = size_t{1} << 20;

bool FitsInFrame(const std::string& item, const std::string& data);
// The fields must fit (FitsInFrame).
std::string EncodeFrame(const Frame& frame);

// Gathers bytes as they arrive and cuts whole frames off the front. A frame
// is judged broken as soon as its kind or a declared length is wrong, before
// its bytes are waited for.
class FrameReader {
public:
  enum class Result { NeedMore, Whole, Broken };

  void Append(std::string_view bytes) { buffer_.append(bytes); }
  // On Whole, frame receives the first frame, which leaves the buffer.
  Result Next(Frame& frame);

private:
  std::string buffer_;
};

}  // namespace sys::dde
