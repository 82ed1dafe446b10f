#pragma once
// The keyed scrambling of logs: the scrambled display logs of the main window
// and the log viewer's encrypted logs are one format, written and read here.
// Per line the characters are reversed, rotated and riffled in passes, then
// moved along fixed alphabets by a running shift; the file's line order is
// rotated and a check character over the plain text guards the whole. Every
// step keeps double-byte characters whole, so the file stays Shift-JIS.
// Stored logs depend on the alphabets: they must never change.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace log_cipher {

using Lines = std::vector<std::string>;

// The formats the viewer reads ("lv1", "lv2", "lv3"); only Lv3 is written.
enum class Generation { Lv1, Lv2, Lv3 };

// The key that an empty pass phrase stands for.
inline constexpr std::string_view kFallbackKey = "Vormex";

// The lines of the encrypted file, as many as the plain lines.
Lines EncryptLogLines(const Lines& plainLines, std::string_view key);

// The plain lines, or nothing when the file is not one this key and
// generation wrote (wrong key, changed file, no check character).
std::optional<Lines> DecryptLogLines(const Lines& fileLines, std::string_view key, Generation generation);

// Rotate-and-riffle passes per line for a key: 2 for up to 5 bytes, 6 from 12.
int PassCount(std::string_view key);

// 0 for a count of 0; else |value| reduced below count, 1 instead of 0.
int64_t ReduceShift(int64_t count, int64_t value);

// === Line steps (whole characters) ===
std::string ReverseChars(std::string_view line);
// The last n characters moved to the front; unchanged when n is not below the count.
std::string RotateCharsRight(std::string_view line, size_t n);
// The first n characters moved to the end; unchanged when n is not below the count.
std::string RotateCharsLeft(std::string_view line, size_t n);
// c0, c(h), c1, c(h+1) … for h = count / 2, an odd last character at the end.
std::string InterleaveHalves(std::string_view line);
std::string UninterleaveHalves(std::string_view line);

// Moves every alphabet character of a line down (encryption) or up
// (decryption) by shift + its character number + the amount the generation
// adds: the key byte at the character's byte offset, or 1 before Lv3.
std::string SubstituteDown(std::string_view line, int64_t shift, std::string_view key);
std::string SubstituteUp(std::string_view line, int64_t shift, std::string_view key, Generation generation);

}  // namespace log_cipher
