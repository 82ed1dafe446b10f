// Two logs from the input loaded and joined, the answers to the joiner's
// questions from the first byte, then both processings. A loaded line holds
// no line break and only whole characters; the joined text never holds more
// lines than both logs; joining lines into sentences keeps every byte.
#include <cstdlib>
#include <numeric>

#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "tests/fuzz/fuzz_app.h"
#include "web_and_logs/log_join.h"

namespace {

bool LoadedWhole(const logjoin::Lines& lines) {
  for (const std::string& line : lines) {
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    for (size_t pos = 0; pos < line.size(); pos += text::CharLength(line, pos))
      if (text::CharLength(line, pos) == 1 && text::IsLeadByte(static_cast<unsigned char>(line[pos]))) return false;
  }
  return true;
}

std::string Concatenated(const logjoin::Lines& lines) {
  return std::accumulate(lines.begin(), lines.end(), std::string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::InputReader input(data, size);
  const uint8_t answers = input.Byte();
  const logjoin::JoinAnswers given{(answers & 1) != 0, (answers & 2) != 0};
  logjoin::Lines joined;
  size_t loadedLines = 0;
  for (const std::string& file : {input.Piece(), input.Rest()}) {
    text::Strings fileLines;
    fileLines.SetText(file);
    logjoin::LoadedLog loaded = logjoin::LoadLog(fileLines.Lines());
    if (!LoadedWhole(loaded.lines) || loaded.notices.size() > 2) std::abort();
    loadedLines += loaded.lines.size();
    const logjoin::JoinPlan plan = logjoin::PlanJoin(joined, loaded.kind, loaded.lines, given);
    if (plan.question != logjoin::JoinQuestion::None) continue;
    if (plan.kept > joined.size() || (plan.dropLastLine && loaded.lines.empty())) std::abort();
    joined = logjoin::JoinedText(std::move(joined), plan, std::move(loaded.lines));
    if (joined.size() > loadedLines) std::abort();
  }
  logjoin::Lines processed;
  for (const std::string& line : joined) processed.push_back(logjoin::ReplaceBackquoteCodes(line));
  if (Concatenated(logjoin::JoinLinesIntoSentences(processed)) != Concatenated(processed)) std::abort();
  return 0;
}
