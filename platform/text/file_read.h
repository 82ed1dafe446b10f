#pragma once
// Reading a user's file whole, bounded: a file refused as too large is told
// from one that could not be read, so that each can be reported as it is.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text/strings.h"

namespace text {

// What reading a whole file came to; true when it was read. A file refused
// as too large was not read: size is its length (at least limit + 1).
struct FileRead {
  enum class Result { Read, TooLarge, Unreadable };
  Result result = Result::Unreadable;
  uint64_t size = 0;
  uint64_t limit = 0;
  explicit operator bool() const { return result == Result::Read; }
  bool TooLarge() const { return result == Result::TooLarge; }
};

// Reads a regular file (CP932 name) whole into content. A file larger than
// maxBytes is refused by its size before any of it is read, and the read
// stops there too should the file grow meanwhile. A pipe or a device (which
// would block or never end) is not read. content changes only when read.
FileRead ReadFileWithin(const std::string& fileName, size_t maxBytes, std::string& content);
// What reading the file within maxBytes would come to by its size alone,
// for a loader that reads it its own way: TooLarge (with the size) for a
// larger regular file, Read otherwise. Nothing is read.
FileRead SizeWithin(const std::string& fileName, size_t maxBytes);
// The same into lines, which change only when the file was read.
FileRead LoadLinesWithin(Strings& lines, const std::string& fileName, size_t maxBytes);

}  // namespace text
