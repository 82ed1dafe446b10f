#pragma once
// The display's text and markup in the HTML form that browsers are given.
#include <functional>
#include <string>

// A colour value (0x00BBGGRR) as decimal text, as six hexadecimal digits red, green, blue.
std::string ColorToHtml(const std::string& colour);
// The opening font tag of a colour value written in decimal.
std::string HtmlFontTag(const std::string& colour);
// Captions are text on a page, never markup of their own.
void AppendHtmlEscaped(std::string& page, const std::string& line);
// The ruby marks become full-width brackets and the colour codes font tags
// in the display's colours, each code in its turn through replace.
void ReplaceMarkupWithHtml(const std::function<void(const std::string& code, const std::string& html)>& replace);
