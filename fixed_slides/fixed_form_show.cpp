// Showing the current fixed-form page on this PC and sending it as a slide
// page: the slide pre-roll window's current page takes it, and that window's
// engine draws and sends it.
#include <optional>
#include <string>
#include <vector>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "slide_player/slide_mae_9s.h"

namespace {

constexpr char8_t kDefaultBackground[] = u8"試合結果（４名ブロック）背景.jpg";

// The datagram texts of a page, or nothing, with a notice naming the page and
// the text, when one of them is too long to send: a page goes whole or not at
// all. text 0 is the header, text n frame n.
std::optional<std::vector<std::string>> WholePageTexts(const std::string& header,
                                                       const std::vector<std::string>& lines, const std::string& page) {
  std::vector<std::string> texts = TF_slide_mae_9s::PageDatagramTexts(header, lines);
  for (size_t n = 0; n < texts.size(); ++n) {
    if (TF_slide_mae_9s::EncipherWholePage({texts[n]}, TF_slide_mae_9s::kSlideSendLimit)) continue;
    const std::string what = n == 0 ? sj(u8"見出し行（ページタイトルなど）") : sj(u8"枠") + std::to_string(n);
    talk2e->PostMessageLog(sj(u8"【定型スライド送信】ページ") + page + sj(u8"の") + what +
                           sj(u8"が長すぎる（暗号化後") + std::to_string(TF_slide_mae_9s::kSlideSendLimit) +
                           sj(u8"バイトを越える）ので、このページは送信しませんでした。"));
    return std::nullopt;
  }
  return texts;
}

// The texts, one datagram each; false, sending nothing, when one is too long.
bool SendTexts(const std::string& header, const std::vector<std::string>& lines, const std::string& page) {
  const std::optional<std::vector<std::string>> texts = WholePageTexts(header, lines, page);
  if (!texts) return false;
  for (const std::string& text : *texts) F_slide_mae_9s->SendSlideDatagram(text);
  return true;
}

// The header alone, drawn and sent with "$set$", then the browser snapshot.
void ShowAndSendHeader(const std::string& header, const std::string& page) {
  Ftabletennis1->DrawHeaderOnMainWindow(header);
  if (SendTexts(header, {}, page)) talk2e->ServeSlideSnapshot();
}

// The template page names the built-in background: it is written into the
// program folder when the file is missing there. Always as JPEG, whatever
// the picture's own format, so that the ".jpg" name holds.
void WriteDefaultBackgroundWhenMissing(const gfx::Bitmap& picture) {
  const std::string path = talk2e->ProgramFolder + sj(kDefaultBackground);
  if (text::FileExists(path)) return;
  const std::string jpeg = picture.EncodeJpeg();
  const std::string missing = sj(u8"ディフォルトの背景画「試合結果（４名ブロック）背景.jpg」が\n"
                                 u8"Ｈａｎａｓｏと同じフォルダーに見つからなかったため\n");
  if (!jpeg.empty() && text::WriteWholeFile(path, jpeg)) {
    talk2e->PostMessageLog(missing + sj(u8"内蔵している画像をファイルとして保存しまた。"));
    return;
  }
  talk2e->PostMessageLog(missing + sj(u8"内蔵している画像をファイルとして保存しようとしましたが\n"
                                      u8"書き込み禁止になっているために保存できませんでした。\n"
                                      u8"背景画は表示されません。\n"
                                      u8"CD-ROMで実行している場合は、パソコンにＨａｎａｓｏをコピーしてください。"));
}

}  // namespace

void TFtabletennis1::ShowFixedPage() {
  StoreFixedPage();
  std::vector<std::string> lines;
  lines.reserve(kFrameCount);
  for (int n = 1; n <= kFrameCount; ++n) lines.push_back(PageBufferLine(n));
  F_slide_mae_9s->RichEdit1->Lines().Assign(lines);
  WriteDefaultBackgroundWhenMissing(Image3->Picture());
  DrawHeaderOnMainWindow(PageBufferLine(0));
  F_slide_mae_9s->RenderPageLines();
}

// Drawn on the slide screen, which a framed main window hides.
void TFtabletennis1::DrawHeaderOnMainWindow(const std::string& header) {
  TF_slide_mae_9s& engine = *F_slide_mae_9s;
  engine.Edit7->SetText(header);
  engine.TakeOverFramedWindow();
  engine.RenderPageHeader();
}

bool TFtabletennis1::SendShownPage() {
  // Without a page there is nothing of the roll to send: an empty page would
  // blank every member's slide.
  if (!PageInBuffer()) {
    talk2e->PostMessageLog(sj(u8"【定型スライド送信】前ロールにページがないので、送信しませんでした。"));
    return false;
  }
  return SendTexts(F_slide_mae_9s->Edit7->Text(), F_slide_mae_9s->RichEdit1->Lines().Lines(), Edit2->Text());
}

void TFtabletennis1::Button1Click(forms::Component*) { ShowFixedPage(); }

void TFtabletennis1::Button2Click(forms::Component*) {
  ShowFixedPage();
  if (SendShownPage()) talk2e->ServeSlideSnapshot();
}

void TFtabletennis1::Button17Click(forms::Component*) {
  ShowFixedPage();
  if (!SendShownPage()) return;
  const std::optional<int> page = FieldInteger(Edit2->Text());
  if (!page) return;
  // One past the largest int is no page number: the page switch leaves it.
  Edit2->SetText(std::to_string(static_cast<long long>(*page) + 1));
  talk2e->ServeSlideSnapshot();
}

void TFtabletennis1::Button15Click(forms::Component*) {
  ShowAndSendHeader(sj(u8"-白消去,clWhite,,,,,,,,,,,,,,,"), Edit2->Text());
}

// The page buffer's header as it stands: the frames are not stored first.
void TFtabletennis1::Button20Click(forms::Component*) { ShowAndSendHeader(PageBufferLine(0), Edit2->Text()); }

// The typist's layout is kept for the return to the framed screen.
void TFtabletennis1::Button16Click(forms::Component*) {
  F_slide_mae_9s->ChooseDisplayOnlyForSlides();
  F_slide_mae_9s->EnterSlideMode();
}
