// The browser and Zoom feeds: the last lines of the display to the relay
// companion after every change of the display and after a received
// correction.
#include <cstdint>
#include <string>

#include "external/dll_main.h"
#include "main_window/markup_html.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Turns the newest display lines into text for two relay ports, one feeding a browser and one Zoom
// captions. The browser text is a byte range whose start, FeedStartOffset, is kept between calls
// and shifted as old text leaves the display; the Zoom text is gathered afresh from whole lines.
// Both fill RichEdit3 as the send buffer and end in SendFeedText, which holds back a text that is
// too long.
constexpr const char* kBrowserPort = "6755";
constexpr const char* kZoomPort = "6757";

// Bytes of the display lines from the first of the last lines on screen to
// the empty one after the newest, each with its line break.
int LastLinesBytes(const Ttalk2e& main) {
  int bytes = 0;
  for (int line = main.Scroll.LineTotal - main.Scroll.VisibleLines; line <= main.Scroll.LineTotal; ++line)
    bytes += static_cast<int>(main.DisplayLine(line).size()) + 2;
  return bytes;
}

}  // namespace

void TF_DLL_main::FollowDisplayWithFeedStart() {
  const DisplayBuffer& display = *talk2e->Display;
  const int64_t movedOut = display.ShownBytes() - display.Length();
  // Keeps the start on the same character: if 30 more bytes have left the front since the last
  // call, a start of 100 becomes 70.
  const int64_t offset = FeedStartOffset - (movedOut - FeedStartMovedOut);
  FeedStartMovedOut = movedOut;
  // A start outside the text or inside a double-byte character would cut the window wrongly, so it
  // falls back to 0.
  const bool onText = offset >= 0 && offset <= display.Length() && display.IsCharStart(static_cast<int>(offset));
  FeedStartOffset = onText ? static_cast<int>(offset) : 0;
}

bool TF_DLL_main::TakeFeedWindow(std::string& window) {
  FollowDisplayWithFeedStart();
  const DisplayBuffer& display = *talk2e->Display;
  const int total = display.Length();
  // The 2 bytes counted for the empty last line are given back. With "ab" and "cd", each with its
  // break, and one visible line: 8 - 6 + 2 = 4, where "cd" begins.
  const int start = total - LastLinesBytes(*talk2e) + 2;
  if (start < 2) return false;
  // Moves forward only: if the last lines now begin at 80 after a start of 100, the window still
  // begins at 100.
  if (start > FeedStartOffset) FeedStartOffset = start;
  window = display.Slice(FeedStartOffset, total - FeedStartOffset);
  return true;
}

void TF_DLL_main::SendDisplayToBrowser() {
  RichEdit3->Lines().Clear();
  std::string window;
  if (!TakeFeedWindow(window)) return;
  if (talk2e->CheckBox_9s_32->Checked() && CheckBox26->Checked()) {
    std::string html = HtmlFontTag(std::to_string(talk2e->RichEdit2->Font().Color));
    // Escaping comes before the markup is replaced; the other way round, the new tags would be
    // escaped too.
    AppendHtmlEscaped(html, window);
    html += "</font> ";
    RichEdit3->SetText(html);
    ReplaceMarkupWithHtml(
        [this](const std::string& code, const std::string& replacement) { ReplaceAllInSendBuffer(code, replacement); });
  } else {
    RichEdit3->SetText(window);
  }
  SendFeedText(kBrowserPort, RichEdit3->Text(),
               sj(u8"【警告】表示画面の文字数が多過ぎてラウザー表示用で送信できません。約700文字以下:"),
               sj(u8"【警告】表示画面の文字数が多過ぎてエラウザー表示用に送信できません。約700文字以下:"));
}

void TF_DLL_main::SendDisplayToZoom() {
  RichEdit3->Lines().Clear();
  for (int line = talk2e->Scroll.LineTotal - talk2e->Scroll.VisibleLines; line <= talk2e->Scroll.LineTotal; ++line)
    RichEdit3->Lines().Add(talk2e->DisplayLine(line));
  // Every line of the buffer with CR LF, and the empty line after them.
  const std::string text = RichEdit3->Lines().Text() + "\r\n";
  const std::string& warning = sj(u8"【警告】表示画面の文字数が多過ぎてZoom字幕に送信できません。約700文字以下:");
  SendFeedText(kZoomPort, text, warning, warning);
}

void TF_DLL_main::SendFeedText(const char* port, const std::string& text, const std::string& logWarning,
                               const std::string& listWarning) {
  const int bytes = static_cast<int>(text.size());
  // Size is counted before encoding, and a text of exactly kFeedTextLimit bytes is already
  // withheld whole, not cut.
  if (bytes < kFeedTextLimit) return RelaySendPacketEncoded("2", port, text);
  talk2e->PostMessageLog(logWarning + std::to_string(bytes));
  RichEdit2->Lines().Add(listWarning + std::to_string(bytes));
}

void TF_DLL_main::SendDisplayFeeds() {
  // The Zoom box alone sends both feeds, whatever the state of CheckBox25.
  if (CheckBox28->Checked()) {
    SendDisplayToZoom();
    SendDisplayToBrowser();
  } else if (CheckBox25->Checked()) {
    SendDisplayToBrowser();
  }
}

void TF_DLL_main::ReplaceAllInSendBuffer(const std::string& code, const std::string& replacement) {
  RichEdit3->SetText(text::ReplaceAll(RichEdit3->Text(), code, replacement));
}

void TF_DLL_main::CheckBox25Click(forms::Component*) {
  SendRelayFeedInfo();
  talk2e->PostOptionNotice(CheckBox25->Checked() ? sj(u8"「ブラウザー表示用の送信をする」チェックを入れた。")
                                                 : sj(u8"「ブラウザー表示用の送信をする」チェックを外した。"));
  if (RelayOpen()) PostRelayStatus();
}

void TF_DLL_main::CheckBox28Click(forms::Component*) {
  SendRelayFeedInfo();
  talk2e->PostOptionNotice(CheckBox28->Checked() ? sj(u8"「Zoomクローズドキャプションに字幕を送信する」チェックを入れた。")
                                                 : sj(u8"「Zoomクローズドキャプションに字幕を送信する」チェックを外した。"));
  if (RelayOpen()) PostRelayStatus();
}

void TF_DLL_main::Button51Click(forms::Component*) { SendDisplayToBrowser(); }

void TF_DLL_main::Button53Click(forms::Component*) { SendDisplayToZoom(); }
