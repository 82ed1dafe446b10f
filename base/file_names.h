#pragma once
// File names as the windows take them from dialogs and settings (CP932).
#include <string>
#include <string_view>

// The open dialogs' filter for a picture a window shows (UTF-8).
inline constexpr const char8_t* kPictureFileFilter = u8"JPG(*.jpg),ビットマップ(*.bmp)|*.bmp;*.jpg|全てのファイル(*.*)|*.*";

// A plain name inside the program folder: no folder part, no way up, not
// absolute.
bool IsPlainFileName(std::string_view name);

// A web address: "http://" or "https://" in any case.
bool IsWebAddress(std::string_view text);

// A path's name without its folder.
std::string BareName(const std::string& path);

// The path with every "\" that stands as a character of its own turned into
// "/": a path written for Windows, as the local file system reads it.
std::string WithSlashes(std::string path);
