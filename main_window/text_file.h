#pragma once
// Text files the windows open and save on the user's command.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/capped_lines.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/loop/worker.h"
#include "platform/text/file_read.h"
#include "platform/text/strings.h"

// Offers defaultName in the save dialog and, when it is confirmed, writes the
// memo's lines there as Shift-JIS text with CR LF after each line; the label
// then shows the saved file's name without its folder. A failed write is
// reported in the message log and leaves the label as it was.
void SaveLinesAsText(forms::SaveDialog& dialog, const std::string& defaultName, const forms::CustomMemo& memo,
                     forms::Label& label);
// The same without a label; true when the file was written.
bool SaveLinesAsText(forms::SaveDialog& dialog, const std::string& defaultName, const forms::CustomMemo& memo);
// Writes the memo's lines to a file as those do, without a dialog; true
// when the file was written, false after the failure notice.
bool SaveMemoLines(const forms::CustomMemo& memo, const std::string& fileName);

// Far above what a window's text is designed for: a longer file still loads
// whole, a file that is no text at all is refused.
inline constexpr uintmax_t kMaxPickedFileBytes = 64u << 20;
// A line costs its object besides its bytes: a file of line breaks keeps
// only this many, a day's log far fewer.
inline constexpr int kMaxPickedFileLines = 1'000'000;

// What a picked file may hold: a larger file is refused by its size, the
// lines past the count are left out.
struct PickedFileLimits {
  size_t Bytes = kMaxPickedFileBytes;
  int Lines = kMaxPickedFileLines;
};

// Refuses a file larger than maxBytes by its size, before any of it is read,
// with the notice that names its size and the limit (what names the kind of
// file); true when refused.
bool RefusedBySize(const std::string& fileName, size_t maxBytes, const char8_t* what = u8"ファイル");

// Reads a file the user picked into lines, its first kMaxPickedFileLines
// with a notice of what was left out. False, with a notice, when it is
// larger than kMaxPickedFileBytes, or (with unreadableNotice) when it is not
// a regular file or cannot be read; the lines are then as they were.
bool LoadPickedFile(const std::string& fileName, text::Strings& lines, const std::string& unreadableNotice);

// The read alone, for a worker: refused by its size past limits.Bytes, else
// its first lines; the lines are set only when some were kept.
CappedRead ReadPickedFile(const std::string& fileName, text::Strings& lines, const PickedFileLimits& limits = {});
// On the loop: the notices of a read of lines: why it gave none (the file's
// size against its limit when too large, unreadableNotice otherwise), or what
// was left out past its limits; whether it gave lines.
bool ReportedPickedFile(const std::string& fileName, const CappedRead& read, const std::string& unreadableNotice);

// Reads a file the user picked on a worker of the owner's, for a file that
// may take longer than a tick to read: read runs there and what it gives back
// runs on the loop, unless the owner is gone. The owner reads one file at a
// time: a pick while one is in flight is refused with a notice (false).
bool ReadPickedFileOffLoop(forms::Component& owner, const std::string& fileName,
                           std::function<evloop::Worker::HandOver()> read);
// LoadPickedFile so: shown runs on the loop with the file's lines, counted
// and indexed on the worker for a control to take over by move, after the
// notices LoadPickedFile would give; notRead instead when the file was
// refused or could not be read. False when refused at once, as a read is.
bool LoadPickedFileOffLoop(forms::Component& owner, const std::string& fileName, const std::string& unreadableNotice,
                           std::function<void(text::Strings&&)> shown, std::function<void()> notRead = {});
// Whether a file the owner picked is still being read.
bool PickedFileInFlight(const forms::Component& owner);

// The advice about a roll of 20 000 bytes or more, after lead and the size
// in K bytes; nothing for a smaller roll.
void PostLargeRollNotice(std::string_view lead, size_t bytes);
