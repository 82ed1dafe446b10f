#pragma once
// The setting lines "$設定$,<number>,<value>,<comment>" of the slide
// defaults file, which the slide editor's caret format file extends: the
// notes, the lines of the four defaults and three texts (1001 to 1403), the
// apply line 1999, and the records a reader keeps until a 1999 line.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/text_file.h"
#include "platform/forms/forms.h"
#include "platform/text/strings.h"

class SlideEngine;

const std::string& SettingMarker();

// "$設定$", the number and the value, then the comment, which begins with its comma.
std::string SettingLine(int number, const std::string& value, const std::string& comment);
// The comment line of 27 full-width dashes that separates groups of settings.
std::string SettingSeparatorLine();

// A line costs its object besides its bytes: a slide file of line breaks
// keeps no more lines than this, far above what a roll holds.
constexpr int kMaxSlideFileLines = 200000;

// The first three fields of a setting line; the comment after them is not
// read. Each is cut to 255 bytes on a character boundary, as the slide
// fields are, so that nothing longer reaches the defaults.
struct SettingFields {
  std::string Marker, Number, Value;

  explicit SettingFields(std::string_view line);
  // As a notice quotes the line.
  std::string Quoted() const;
};

// The fields of those lines that are setting lines ("$設定$" first), in order.
std::vector<SettingFields> SettingLinesFields(const std::vector<std::string>& lines);

// A slide text file as a worker hands it over: its lines counted and indexed
// there, for controls to take over by move, and the bytes read.
struct SlideTextFile {
  text::Strings Lines;
  // With SettingLines::Apart, the setting lines ("$" first) taken out of Lines.
  text::Strings Settings;
  // With SettingLines::Parsed, the fields of the lines that are setting lines.
  std::vector<SettingFields> Fields;
  size_t Bytes = 0;
};
// What the worker does with the setting lines besides reading them: nothing,
// takes them apart, or splits their fields for the loop to apply.
enum class SettingLines { InPlace, Apart, Parsed };

using SlideFileShown = std::function<void(SlideTextFile&&)>;

// A text file of settings or slides, read whole up to a limit on a worker of
// the owner's (main_window/text_file.h), its first kMaxSlideFileLines with a
// notice of the rest: shown runs on the loop with the file after the
// notices, notRead instead when it was larger or unreadable. False when
// refused at once.
bool ReadSlideTextFileOffLoop(forms::Component& owner, const std::string& fileName, SettingLines settings,
                              SlideFileShown shown, std::function<void()> notRead = {});

// On the loop, after a slide file's read: its notices, and whether the file is taken.
using SlideFileReport = std::function<bool(const std::string& fileName, const CappedRead& read,
                                           const SlideTextFile& file)>;
// A slide file read within limits on a worker of the owner's, its report
// and then shown or notRead on the loop. False when refused at once.
bool ReadSlideFileOffLoop(forms::Component& owner, const std::string& fileName, const PickedFileLimits& limits,
                          SettingLines settings, SlideFileReport reported, SlideFileShown shown,
                          std::function<void()> notRead);

// The values the setting lines gave since the reading began; a 1999 line
// applies them. Index 0 of each default is its text or title, which no
// number sets.
struct SlideDefaultsRecords {
  std::array<std::string, 14> Page;                  // 1001-1013
  std::array<std::array<std::string, 11>, 3> Lines;  // 1101-1110, 1201-1210, 1301-1310
  std::string NumberTitles, PageMark, Separator;     // 1401-1403

  // Where the value of a setting number goes; nullptr for a number not in the table.
  std::string* Slot(int number);
  // The page default, the three line defaults, "新頁のタイトルに頁数を自動付加"
  // (ticked only by "on"), the page mark and the page separator box.
  void ApplyTo(SlideEngine& engine, forms::Edit& separator) const;
};

// Fields 0 to 13 of a default, as the window's own splitter gives them.
using SplitFormat = std::function<std::array<std::string, 14>(const std::string&)>;

// The eight notes, then a separator.
void AddSettingNotes(text::Strings& out);
// 1001 to 1013, 1101 to 1110, 1201 to 1210, 1301 to 1310 and 1401 to 1403,
// a separator between the groups: every field the reader takes.
void AddDefaultsSettings(text::Strings& out, const SlideEngine& engine, const forms::Edit& separator,
                         const SplitFormat& split);
// A separator and the apply line 1999.
void AddApplySetting(text::Strings& out);
