#pragma once
// Loading the lines of a file that a user or a start-up step hands the
// program, bounded by count as well as by bytes: a file of nothing but line
// breaks would otherwise cost a line object per byte.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/text/file_read.h"
#include "platform/text/strings.h"

struct CappedLoad {
  int KeptLines = 0;
  size_t KeptBytes = 0;
  bool LeftOut = false;  // the file went on past what was kept
};

// What a bounded read of lines came to: the lines kept, or why none were.
struct CappedRead {
  // TooLarge, with the file's size and the byte limit, when nothing of the
  // file fits the limit: refused by its size, or its first line alone passes it.
  text::FileRead Size;
  std::optional<CappedLoad> Load;  // none when too large or unreadable
};

// Sets the list to the file's first whole lines, at most maxLines of them in
// at most maxBytes; reads no further than that. No Load (the list unchanged)
// when the file cannot be read or its first line alone passes maxBytes.
CappedRead LoadCappedLines(text::Strings& lines, const std::string& fileName, size_t maxBytes, int maxLines);

// Cuts a text already read (and decoded) after its first maxLines lines;
// what was kept, as a load of its file would say.
CappedLoad KeepFirstLines(std::string& text, int maxLines);

// The notice of a load that left lines out: the file's name and how much was kept.
std::string LinesLeftOutNotice(const std::string& name, const CappedLoad& load);
