#include "base/capped_lines.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/text/cp932.h"

namespace {

// Where the scan of content stopped: the end of the last whole line kept.
struct Scan {
  size_t Kept = 0;  // bytes of the whole lines kept
  int Lines = 0;
  size_t Next = 0;  // first byte not yet looked at
};

// Advances over line breaks (CR LF, LF or CR) up to maxLines lines; a CR
// that ends content stays unread until the byte after it is known.
void ScanLines(const std::string& content, bool atEnd, int maxLines, Scan& scan) {
  for (size_t& i = scan.Next; i < content.size() && scan.Lines < maxLines; ++i) {
    const char c = content[i];
    if (c == '\r') {
      if (i + 1 == content.size() && !atEnd) return;
      if (i + 1 < content.size() && content[i + 1] == '\n') ++i;
    } else if (c != '\n') {
      continue;
    }
    ++scan.Lines;
    scan.Kept = i + 1;
  }
}

// The file as too large for its limit, by its size on disk (at least what
// was read of it).
text::FileRead FirstLineTooLarge(const std::string& path, size_t bytesRead, size_t maxBytes) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  return {text::FileRead::Result::TooLarge, error ? bytesRead : std::max<uint64_t>(size, bytesRead), maxBytes};
}

}  // namespace

CappedRead LoadCappedLines(text::Strings& lines, const std::string& fileName, size_t maxBytes, int maxLines) {
  const CappedRead unreadable{{text::FileRead::Result::Unreadable, 0, maxBytes}, std::nullopt};
  const std::string path = text::ToSystemPath(fileName);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return unreadable;
  std::ifstream in(path, std::ios::binary);
  if (!in) return unreadable;
  std::string content;
  Scan scan;
  bool atEnd = false;
  char chunk[65536];
  while (scan.Lines < maxLines && content.size() <= maxBytes && !atEnd) {
    in.read(chunk, sizeof chunk);
    content.append(chunk, static_cast<size_t>(in.gcount()));
    atEnd = in.eof();
    if (!atEnd && !in) return unreadable;
    ScanLines(content, atEnd, maxLines, scan);
  }
  CappedLoad load;
  // A last line without its line break is whole when the file ends there.
  if (scan.Lines < maxLines && atEnd && content.size() <= maxBytes && scan.Kept < content.size()) {
    scan.Kept = content.size();
    ++scan.Lines;
  }
  if (scan.Kept > maxBytes) {
    // The byte cap ends the kept text at the last line break inside it.
    const size_t cut = content.find_last_of("\r\n", maxBytes - 1);
    scan.Kept = cut == std::string::npos ? 0 : cut + 1;
  }
  load.LeftOut = scan.Kept < content.size() || (!atEnd && in.peek() != std::char_traits<char>::eof());
  // Nothing kept of a file that goes on: its first line alone passes maxBytes.
  if (scan.Kept == 0 && load.LeftOut) return {FirstLineTooLarge(path, content.size(), maxBytes), std::nullopt};
  content.resize(scan.Kept);
  lines.SetText(content);
  load.KeptLines = lines.Count();
  load.KeptBytes = content.size();
  return {{text::FileRead::Result::Read, load.KeptBytes, maxBytes}, load};
}

CappedLoad KeepFirstLines(std::string& text, int maxLines) {
  Scan scan;
  ScanLines(text, true, maxLines, scan);
  CappedLoad load;
  load.LeftOut = scan.Lines == maxLines && scan.Kept < text.size();
  if (load.LeftOut) text.resize(scan.Kept);
  // A last line without its line break counts when it is kept.
  load.KeptLines = scan.Lines + (scan.Kept < text.size() ? 1 : 0);
  load.KeptBytes = text.size();
  return load;
}

std::string LinesLeftOutNotice(const std::string& name, const CappedLoad& load) {
  return sj(u8"「") + name + sj(u8"」は長すぎるので、初めの") + std::to_string(load.KeptLines) + sj(u8"行（") +
         std::to_string(load.KeptBytes) + sj(u8"バイト）だけ読み込み、残りは読み込みませんでした。");
}
