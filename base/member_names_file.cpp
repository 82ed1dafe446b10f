/*
 * Builds the side file's names from the log's name, splitting at the last dot.
 */
#include "base/member_names_file.h"

#include "platform/text/cp932.h"

namespace {

// "." is never the second byte of a double-byte character.
size_t LastDot(const std::string& name) { return name.rfind('.'); }

}  // namespace

std::string MemberNamesFileName(const std::string& logName) {
  const size_t dot = LastDot(logName);
  if (dot == std::string::npos) return logName + sj(u8"「名前」");
  // Only the last dot counts: "a.b.pt4" becomes "a.b「名前」.pt4".
  return logName.substr(0, dot) + sj(u8"「名前」") + logName.substr(dot);
}

std::vector<std::string> EarlierMemberNamesFileNames(const std::string& logName) {
  const size_t dot = LastDot(logName);
  // Without a dot the stem is empty, so the second name is just "「名前」.txt".
  const std::string stem = dot == std::string::npos ? std::string() : logName.substr(0, dot);
  return {logName + "MN", stem + sj(u8"「名前」.txt")};
}
