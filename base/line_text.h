#pragma once
// Whether a received text is text: whole Shift-JIS characters and no control
// byte but the tab (and, for a text of several lines, CR and LF). The LAN
// cipher carries no check of its own: a wrong key, or a text that was never
// enciphered, deciphers to bytes that mostly fail this.
#include <string_view>

bool IsLineText(std::string_view text, bool severalLines = false);
