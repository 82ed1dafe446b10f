#pragma once
// Shift-JIS (code page 932) text: every std::string inside the program holds
// CP932 bytes. Walking is always forward from a known character start, because
// a trail byte can look like a lead byte or like ASCII ("表" is 0x95 0x5C).
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

bool IsLeadByte(unsigned char c);

// Bytes of the character that starts at pos: 2 for a lead byte followed by a
// trail byte, otherwise 1 (a lead byte at the very end counts as one byte).
size_t CharLength(std::string_view s, size_t pos);

// Start of the character that contains byte pos, found by walking from 0.
size_t CharStart(std::string_view s, size_t pos);

// Start of the last whole character of s (s.size() when s is empty).
size_t LastCharStart(std::string_view s);

// The longest prefix of at most maxBytes bytes that ends on a character boundary.
std::string_view CutBytes(std::string_view s, size_t maxBytes);

// Characters of s; a lead byte at the very end counts as one.
size_t CharCount(std::string_view s);

// The longest prefix of at most maxChars characters.
std::string_view CutChars(std::string_view s, size_t maxChars);

// Position of needle in s at or after from, only at character boundaries;
// npos when absent.
size_t FindText(std::string_view s, std::string_view needle, size_t from = 0);

// === Find with choices (cp932.cpp) ===
// FindText that may ignore the case of single-byte letters and may take only
// whole words: a hit neither preceded nor followed by a single-byte letter,
// digit or "_".
size_t FindText(std::string_view s, std::string_view needle, size_t from, bool matchCase, bool wholeWord);

// Replaces every occurrence found by FindText.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

// s without leading and trailing spaces and tabs (no trail byte is either).
std::string_view Trim(std::string_view s);

// Conversion at the edges (screen, file names, standard error). Undecodable
// bytes become '?' so that nothing is dropped silently.
std::string ToUtf8(std::string_view cp932);
std::string FromUtf8(std::string_view utf8);

// A Japanese literal in CP932: sj(u8"文先頭　"). Converted once, then cached.
const std::string& sj(const char8_t* utf8Literal);

}  // namespace text

using text::sj;
