/*
 * Walks CP932 text one character at a time, so the second byte of a double-byte character is not
 * judged by itself.
 */
#include "main_window/ip_list_shared.h"

#include "main_window/msg_box.h"
#include "platform/text/cp932.h"

std::string TFip_listShared::SanitizeText(std::string text) {
  bool replaced = false;
  for (size_t at = 0; at < text.size(); at += text::CharLength(text, at)) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    if (text::CharLength(text, at) == 2) continue;
    if (byte >= 0x20 && byte <= 0xFC && byte != 0x80 && byte != 0xA0) continue;
    // One byte replaces one byte, so the length and the later positions stay valid.
    text[at] = '@';
    replaced = true;
  }
  if (replaced)
    F_msg_box->RichEdit1->Lines().Add(sj(u8"■表示できない文字があった⇒") +
                                      std::string(text::CutBytes(text, kSanitizeNoticeTextBytes)));
  return text;
}
