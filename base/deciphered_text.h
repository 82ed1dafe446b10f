#pragma once
// What a receiver takes from a datagram while the LAN cipher is on. The
// cipher carries no check of its own: a text from a PC without the cipher, or
// with another key, is told from a caption only by what it deciphers to. A
// datagram that is no Base64 deciphers to nothing; one that is deciphers to
// bytes of its length, which are mostly no text. Where they happen to be
// text, nothing can tell them from a caption.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

// The caption text that deciphering datagram gave (deciphered: what the
// cipher made of it, empty for a datagram that is no Base64). An empty
// datagram is the empty text, which an empty text enciphers to; any other
// must decipher to text as a sender enciphers it, cleaned: whole Shift-JIS
// characters, and of the single bytes only CR, LF and the printable ones.
// Nothing when it does not.
std::optional<std::string> DecipheredCaptionText(const std::string& datagram, std::string deciphered);

// The senders already told that their texts do not decipher, so that each
// is told once however many datagrams it sends; up to a bound, the senders
// first told most recently.
class UndecipheredSenders {
public:
  static constexpr size_t kMaxSenders = 64;

  // True the first time for sender: the one notice is due.
  bool FirstFrom(const std::string& sender);
  // The own switch or key changed: every sender is told again.
  void Clear() { told_.clear(); }

private:
  std::deque<std::string> told_;
};
