#pragma once
// Texts of the message log: multi-line notices and the socket-error notice.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/text/cp932.h"

// A multi-line notice in CP932 from UTF-8 literal lines, joined by LF.
inline std::string NoticeText(std::initializer_list<const char8_t*> lines) {
  std::string out;
  bool first = true;
  for (const char8_t* line : lines) {
    if (!first) out += '\n';
    out += sj(line);
    first = false;
  }
  return out;
}

// "【通信エラー】【tag】LANケーブルが外れたりルータが切れた可能性あり。": a socket
// refused a datagram or a binding; tag names the place that failed.
inline std::string SocketErrorNotice(std::string_view tag) {
  return sj(u8"【通信エラー】【") + std::string(tag) + sj(u8"】LANケーブルが外れたりルータが切れた可能性あり。");
}

// The notice of a save that failed, which says that the old file was kept:
// saves write beside the file and replace it only when all was written.
inline std::string SaveFailedNotice(std::string notice) {
  return notice + sj(u8"　元のファイルは変更していません。");
}

// Lines that a bounded window gave up could not be written to its work file
// (no folder takes it, or the disk is full): its saves lack them.
inline std::string TrimmedLinesLostNotice(const std::string& where) {
  return where + sj(u8"から外した古い行を作業ファイルに書けませんでした。それらの行は保存されません。");
}

// A user's text quoted in a notice: a lead byte left without its trail byte
// is dropped, so that it cannot take the first byte of the text after it.
inline std::string QuotedText(std::string_view text) {
  if (!text.empty() && text::LastCharStart(text) == text.size() - 1 &&
      text::IsLeadByte(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return std::string(text);
}

// What the program advises when two copies of it run on one PC.
inline std::string TwoCopiesChannelAdvice() {
  return NoticeText({u8"Hanasoを２つ起動する場合は、既に起動してあるHanasoを１チャンネル以外を指定してください。",
                     u8"１チャンネルを指定してあると二重起動できません。"});
}

// No folder took the single-copy lock file (why: each file tried and the
// system's reason, UTF-8): the program runs, unable to tell a second copy.
inline std::string SingleCopyLockFailedNotice(std::string_view why) {
  return sj(u8"２つ目の起動を確かめるためのファイルを作れませんでした（") + text::FromUtf8(why) +
         sj(u8"）。もう一つ起動していても確かめられません。");
}

// The class library's conversion error for a text that is not a whole number.
inline std::string NotAnIntegerNotice(std::string_view text) {
  return "'" + QuotedText(text) + sj(u8"' は整数ではありません.");
}
