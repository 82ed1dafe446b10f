// Scrambled log files from the input, read with a key and a generation from
// it; and the input's lines scrambled and read back. Reading never fails
// otherwise than by giving nothing; what it reads has the file's line count;
// a text of whole characters comes back byte for byte.
#include <cstdlib>

#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "tests/fuzz/fuzz_app.h"
#include "web_and_logs/log_cipher.h"

namespace {

log_cipher::Lines LinesOf(const std::string& bytes) {
  text::Strings lines;
  lines.SetText(bytes);
  return lines.Lines();
}

// No lead byte without its trail byte, and every double-byte character defined.
bool WholeCharacters(const log_cipher::Lines& lines) {
  for (const std::string& line : lines)
    for (size_t pos = 0; pos < line.size();) {
      const size_t length = text::CharLength(line, pos);
      if (length == 1 && text::IsLeadByte(static_cast<unsigned char>(line[pos]))) return false;
      if (length == 2 && text::ToUtf8(std::string_view(line).substr(pos, 2)) == "?") return false;
      pos += length;
    }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const auto generation = static_cast<log_cipher::Generation>(input.Byte() % 3);
  const std::string key = input.Piece();
  const log_cipher::Lines file = LinesOf(input.Rest());

  if (const auto plain = log_cipher::DecryptLogLines(file, key, generation); plain && plain->size() != file.size())
    std::abort();

  // An empty text makes an empty file, which no key reads.
  if (file.empty() || !WholeCharacters(file)) return 0;
  const log_cipher::Lines scrambled = log_cipher::EncryptLogLines(file, key);
  if (scrambled.size() != file.size() || !WholeCharacters(scrambled)) std::abort();
  const auto back = log_cipher::DecryptLogLines(scrambled, key, log_cipher::Generation::Lv3);
  if (!back || *back != file) std::abort();
  return 0;
}
