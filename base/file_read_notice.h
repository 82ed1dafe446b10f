#pragma once
// The notices of a file that was not read: refused by its size, with the size
// and the most that is read, or unreadable.
#include <string>

#include "platform/text/cp932.h"
#include "platform/text/file_read.h"

// "<what>が大きすぎるので読み込みません（<size>バイト、<limit>バイトまで）：<name>"
inline std::string FileTooLargeNotice(const std::string& fileName, const text::FileRead& read,
                                      const char8_t* what = u8"ファイル") {
  return sj(what) + sj(u8"が大きすぎるので読み込みません（") + std::to_string(read.size) + sj(u8"バイト、") +
         std::to_string(read.limit) + sj(u8"バイトまで）：") + fileName;
}

// Why a file was not read: too large (FileTooLargeNotice), or unreadable.
inline std::string FileNotReadNotice(const std::string& fileName, const text::FileRead& read,
                                     const std::string& unreadable, const char8_t* what = u8"ファイル") {
  return read.TooLarge() ? FileTooLargeNotice(fileName, read, what) : unreadable;
}
