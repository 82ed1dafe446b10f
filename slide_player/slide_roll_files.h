#pragma once
// What every window that loads ".sl1" rolls shares: the file dialog's
// offer, the reading of a roll file within what a roll control holds, and
// the large-roll notice (main_window/text_file.h).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/text_file.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "slide_player/slide_setting_lines.h"

// Offers "スライド.sl1" in a file dialog; true when a file was chosen.
template <class Dialog>
bool AskForRollFile(Dialog& dialog) {
  return forms::OfferFile(dialog, "sl1", sj(u8"スライド.sl1"), sj(u8"スライド(*.sl1)|*.sl1|全てのファイル(*.*)|*.*"));
}

// Offers "テキスト前ロール.txt" in a file dialog; true when a file was chosen.
template <class Dialog>
bool AskForTextRollFile(Dialog& dialog) {
  return forms::OfferFile(dialog, "txt", sj(u8"テキスト前ロール.txt"), sj(u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
}

// What the text-format import and the input-record import tell before their dialog.
void PostTextImportNotice();
void PostRecordImportNotice();

// A text roll's setting lines ("$" first) apart from its body lines.
void SplitSettingLines(const std::vector<std::string>& file, std::vector<std::string>& settings,
                       std::vector<std::string>& body);

// Reads a roll file on a worker of the owner's (main_window/text_file.h):
// shown runs on the loop with its lines and its size in bytes, notRead
// instead, with a notice, when it cannot be read or would make a roll that
// already holds keptChars() characters (a line break counting as one;
// nothing when not given) larger than a roll control holds. False when
// refused at once.
bool ReadSlideRollFileOffLoop(forms::Component& owner, const std::string& fileName, SlideFileShown shown,
                              std::function<void()> notRead = {}, std::function<size_t()> keptChars = {});

// The largest fixed-form roll, as the bytes of its file (every line with its
// CR LF) and as its lines: thousands of pages with long frame texts, read and
// held whole. The steps that add pages and the save keep a roll within both,
// so that every roll saved opens again.
constexpr size_t kMaxFixedRollFileBytes = 8u << 20;
constexpr int kMaxFixedRollLines = 200000;

// The bytes lines take in a roll file, CR LF ending each.
inline size_t RollFileBytes(const text::Strings& lines) {
  return lines.Bytes() + 2 * static_cast<size_t>(lines.Count());
}

// A text of a few bytes a line becomes a roll many times its size (every
// line takes the defaults' fields), so the roll an import or a conversion
// builds is held to what the roll control takes, as a loaded roll is.
class BoundedRoll {
public:
  // keptChars: what the roll the lines will join already holds, a line
  // break counting as one.
  explicit BoundedRoll(std::vector<std::string>& lines, size_t keptChars = 0) : lines_(lines), chars_(keptChars) {}
  // False, adding nothing, when the line would take the roll past its limit.
  bool Add(std::string line);

private:
  std::vector<std::string>& lines_;
  size_t chars_;
};

// The notice of a converted roll that outgrew the roll control; 1.
int RefuseLargeRoll();
