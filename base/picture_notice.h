#pragma once
// The notice of a picture that was not loaded: refused by its file's size,
// refused for what decoding it would hold, with its size, that cost and the
// most it may, or unreadable.
#include <string>

#include "base/file_read_notice.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"

// "画が大きすぎるので読み込みません（<w>×<h>ピクセル、読み込みに<bytes>バイト、<limit>バイトまで）：<name>"
inline std::string PictureTooCostlyNotice(const std::string& name, const gfx::PictureLoad& load) {
  return sj(u8"画が大きすぎるので読み込みません（") + std::to_string(load.width) + sj(u8"×") +
         std::to_string(load.height) + sj(u8"ピクセル、読み込みに") + std::to_string(load.bytes) + sj(u8"バイト、") +
         std::to_string(load.limit) + sj(u8"バイトまで）：") + name;
}

// Why a picture was not loaded: too large a file (FileTooLargeNotice, naming
// what the file is), too costly (PictureTooCostlyNotice), or unreadable.
inline std::string PictureNotLoadedNotice(const std::string& name, const gfx::PictureLoad& load,
                                          const std::string& unreadable, const char8_t* what = u8"画ファイル") {
  if (load.TooLarge())
    return FileTooLargeNotice(name, text::FileRead{text::FileRead::Result::TooLarge, load.bytes, load.limit}, what);
  return load.TooCostly() ? PictureTooCostlyNotice(name, load) : unreadable;
}
