// The display markup in HTML, for the caption page and the relay's browser feed.
#include "main_window/markup_html.h"

#include "main_window/talk2e.h"
#include "platform/graphics/pixel_format.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

// Red, green and blue from a colour value whose low byte is red; a system
// colour gives the colour the screen draws for it. A text that is no number
// (the sources always hold one) counts as black.
std::string ColorToHtml(const std::string& colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const gfx::Color drawn = gfx::DrawnColor(static_cast<gfx::Color>(text::ParseInt(colour).value_or(0)));
  std::string html;
  for (const int channel : {gfx::RedOf(drawn), gfx::GreenOf(drawn), gfx::BlueOf(drawn)}) {
    html += kDigits[channel >> 4];
    html += kDigits[channel & 0xF];
  }
  return html;
}

std::string HtmlFontTag(const std::string& colour) { return "<font color=\"#" + ColorToHtml(colour) + "\">"; }

// The four characters are ASCII below 0x40, so none is the second byte of a
// double-byte character.
void AppendHtmlEscaped(std::string& page, const std::string& line) {
  for (const char c : line) {
    switch (c) {
      case '&': page += "&amp;"; break;
      case '<': page += "&lt;"; break;
      case '>': page += "&gt;"; break;
      case '"': page += "&quot;"; break;
      default: page += c;
    }
  }
}

void ReplaceMarkupWithHtml(const std::function<void(const std::string& code, const std::string& html)>& replace) {
  replace("`r", sj(u8"（"));
  replace("`s", sj(u8"）"));
  replace("`0", HtmlFontTag(std::to_string(talk2e->RichEdit2->Font().Color)));
  for (size_t k = 0; k < talk2e->Label_9s_c.size(); ++k)
    replace("`" + std::to_string(k + 1), HtmlFontTag(talk2e->Label_9s_c[k]->Caption()));
}
