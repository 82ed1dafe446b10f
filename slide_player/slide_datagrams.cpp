// Slide pages to and from the members over the slide port: a page travels as
// its header, each of its lines and the draw command "$set$", one datagram
// each, and the receivers rebuild it in the current-page controls.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_text.h"
#include "base/notice_text.h"
#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "slide_player/slide_mae_9s.h"

namespace {

// Longer datagrams are dropped, whichever road they came by.
constexpr size_t kReceiveLimit = 2047;
constexpr size_t kSendLimit = TF_slide_mae_9s::kSlideSendLimit;
// Lines a received page keeps; the rest wait for the next header.
constexpr int kReceivedPageLines = 1000;
constexpr std::string_view kDrawCommand = "$set$";
// What one slice of a received page may draw before the loop turns: about
// a screen of 1920 x 1080, some 5 ms of glyphs.
constexpr uint64_t kGlyphPixelsInASlice = 2'000'000;

bool IsProbe(const std::string& data) { return data == "$UPP1$" || data == "$UPP2$"; }

}  // namespace

void TF_slide_mae_9s::CreateSlideDatagramRoute() {
  // Probes are answered even while slides are refused.
  const auto takingSlides = [](const std::string& data, const std::string&) {
    return IsProbe(data) || !talk2e->CheckBox_9s_33->Checked();
  };
  slideRoute_ = NewRoute(IdUDPServer1, SlidePort, {SenderInSearchList, SizeLimit(kReceiveLimit), takingSlides},
                         u8"ｘ）スライド前ロール（６７３３）", "slide_mae_9s2");
  slideRoute_->RelayPort = kRelayPort;
  slideRoute_->Parse = [this](const std::string& text, const std::string& sender) {
    const std::optional<std::string> plain = ReadSlideDatagram(text, sender);
    if (!plain) return;
    if (*plain == kDrawCommand && !TakeScreenForReceivedPage(sender)) return;
    ActOnSlideText(*plain);
  };
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer1UDPRead(server, data, peer, port); };
}

void TF_slide_mae_9s::IdUDPServer1UDPRead(net::UdpServer*, const std::string& AData, const std::string& peerIP,
                                          uint16_t) {
  ReceiveByPattern(*slideRoute_, AData, peerIP);
}

int TF_slide_mae_9s::SendSlideDatagram(const std::string& text) {
  const std::string datagram = talk2e->EncipherIfEnabled(text);
  if (datagram.size() > kSendLimit) return 1;
  SendEnciphered(datagram);
  return 0;
}

std::vector<std::string> TF_slide_mae_9s::PageDatagramTexts(const std::string& header,
                                                            const std::vector<std::string>& lines) {
  std::vector<std::string> page{header};
  for (const std::string& line : lines) page.push_back(line.empty() ? sj(u8"　") : line);
  page.emplace_back(kDrawCommand);
  return page;
}

std::optional<std::vector<std::string>> TF_slide_mae_9s::EncipherWholePage(const std::vector<std::string>& texts,
                                                                          size_t limit) {
  std::vector<std::string> datagrams;
  for (const std::string& text : texts) {
    datagrams.push_back(talk2e->EncipherIfEnabled(text));
    if (datagrams.back().size() > limit) return std::nullopt;
  }
  return datagrams;
}

int TF_slide_mae_9s::SendCurrentPage() {
  const auto page = EncipherWholePage(PageDatagramTexts(Edit7->Text(), RichEdit1->Lines().Lines()), kSendLimit);
  if (!page) {
    talk2e->PostMessageLog(sj(u8"【スライド送信】１５００バイトを越える行（暗号化後）があるので、このページは送信しませんでした。\n") +
                           QuotedText(Edit7->Text()));
    return 1;
  }
  for (const std::string& datagram : *page) SendEnciphered(datagram);
  return 0;
}

void TF_slide_mae_9s::SendEnciphered(const std::string& datagram) {
  SendSlideToPeers(datagram);
  if (CheckBox1->Checked()) F_DLL_main->RelaySendPacket("2", kRelayPort, datagram);
}

void TF_slide_mae_9s::SendSlideToPeers(const std::string& text) {
  talk2e->SendToMembers(*IdUDPServer1, SlidePort, text, "slide_mae_9s1");
}

void TF_slide_mae_9s::ProcessSlideDatagram(const std::string& text, const std::string& sender) {
  if (const std::optional<std::string> plain = ReadSlideDatagram(text, sender)) ActOnSlideText(*plain);
}

std::optional<std::string> TF_slide_mae_9s::ReadSlideDatagram(const std::string& text, const std::string& sender) {
  if (text.size() > kReceiveLimit) return std::nullopt;
  const std::optional<std::string> plain = talk2e->DecipheredReceivedText(text, sender);
  if (!plain || !IsLineText(*plain)) return std::nullopt;
  return plain;
}

// Only the draw command of a page read whole (its header came since the
// last draw) takes the screen from live captions: a stray line, a lone
// "$set$" or a text that deciphered to letters by chance leaves the captions
// as they are. A peer takes it at most once a period.
bool TF_slide_mae_9s::TakeScreenForReceivedPage(const std::string& sender) {
  if (!talk2e->LiveCaptionFlag) return true;
  if (!receivedPageWhole_) return false;
  if (!switchPace_.Take(sender, forms::App()->Loop().Now())) {
    talk2e->PostMessageLog(sj(u8"【スライド受信】") + sender +
                           sj(u8"からのスライドが１秒以内にまた字幕と切り替わろうとしたので、このページは表示しませんでした。"));
    return false;
  }
  SaveLiveSettingsForSlide();
  return true;
}

void TF_slide_mae_9s::ActOnSlideText(const std::string& plain) {
  if (plain == kDrawCommand) {
    // Live captions are never painted over by a page that did not come whole.
    if (talk2e->LiveCaptionFlag && !receivedPageWhole_) return;
    return DrawReceivedPage();
  }
  if (IsPageHeader(plain)) return StartReceivedPage(plain);
  AddReceivedLine(plain);
}

void TF_slide_mae_9s::StartReceivedPage(const std::string& header) {
  RichEdit1->Lines().Clear();
  Edit7->SetText(header);
  receivedPageFull_ = false;
  receivedPageWhole_ = true;
}

void TF_slide_mae_9s::AddReceivedLine(const std::string& line) {
  if (RichEdit1->Lines().Count() < kReceivedPageLines) return RichEdit1->Lines().Add(line);
  if (receivedPageFull_) return;
  receivedPageFull_ = true;
  talk2e->PostMessageLog(
      sj(u8"【スライド受信】１ページが１０００行を越えたので、次のページが来るまで、受信した行は捨てます。"));
}

// Drawn whether or not "自分に表示" is ticked, on the slide screen that a
// framed window becomes; the preview stays as it was. The lines are drawn
// from a copy, a slice at a time, the loop turning in between; a page that
// comes while one is being drawn takes its place.
void TF_slide_mae_9s::DrawReceivedPage() {
  receivedPageWhole_ = false;
  receivedSlices_.Clear();
  TakeOverFramedWindowForReceivedPage();
  if (RenderPageHeader() != 0 || RadioButton43->Checked()) return talk2e->ServeSlideSnapshot();
  auto lines = std::make_shared<const std::vector<std::string>>(RichEdit1->Lines().Lines());
  auto pass = std::make_shared<LinePass>();
  receivedSlices_.Then(0, [this, lines, pass] { DrawReceivedSlice(lines, pass); });
}

void TF_slide_mae_9s::DrawReceivedSlice(const std::shared_ptr<const std::vector<std::string>>& lines,
                                        const std::shared_ptr<LinePass>& pass) {
  if (DrawLinesInBudget(SlideSurface(), *lines, *pass, kGlyphPixelsInASlice) == 0 && pass->NextLine < lines->size())
    return receivedSlices_.Then(1, [this, lines, pass] { DrawReceivedSlice(lines, pass); });
  talk2e->ServeSlideSnapshot();
}
