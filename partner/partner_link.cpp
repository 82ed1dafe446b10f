// The DDE link with the main program: our server, the send box, the link status.
#include <memory>
#include <string>
#include <string_view>

#include "partner/log_channels.h"
#include "partner/partner.h"
#include "platform/text/cp932.h"

namespace {

constexpr const char* kOwnService = "Hanaso_Vuzevoz8";
constexpr const char* kLinkItem = "DdeServerItem2";
// The main program sends one line at a time; its own limit for a linked
// program's text is 64 KB. Anything longer is not one of its messages.
constexpr size_t kMaxMessageBytes = size_t{256} << 10;
constexpr size_t kLongMessageChars = 1000;

}  // namespace

// The poke is answered at once and its message runs later as a task of the
// loop, in the order of arrival: a long command never keeps the main
// program's poke waiting for its answer.
void TFpartner::OpenDdeServer() {
  DdeServerConv2 = std::make_unique<sys::dde::Server>(kOwnService, kLinkTopic);
  DdeServerConv2->OnPoke = [this](const std::string& item, const std::string& data) {
    if (item != kLinkItem || data.size() > kMaxMessageBytes) return;
    forms::App()->Loop().Post([this, data] { DdeServerItem2Change(data); });
  };
  DdeServerConv2->OnOpen = [this] { DdeServerConv2Open(); };
  DdeServerConv2->OnClose = [this] { DdeServerConv2Close(); };
  // The single-copy lock keeps the name free; should another hold it all
  // the same, the window runs on and the main program's messages reach that one.
  DdeServerConv2->Open();
}

void TFpartner::Edit302Change(forms::Component*) {
  const std::string message = Edit302->Text();
  if (message.empty()) return;
  if (text::CharCount(message) >= kLongMessageChars) forms::ShowMessage(sj(u8"1000文字を越えました。長過ぎます"));
  // A closed link loses the message: the error list says which.
  if (!DdeClientConv2.PokeDataAsync(kLinkItem, message))
    AddListLine(*Memo16, sj(u8"【DDE送信失敗・リンクなし】") + std::string(text::CutBytes(message, kLogFieldMaxBytes)));
  Edit302->SetText("");
}

// A recorded text goes out with the line breaks it came with.
void TFpartner::SendToMainProgram(const std::string& code, std::string_view text) {
  const size_t room = kLongMessageChars - 1 - text::CharCount(code);
  Edit302->SetText(code + std::string(text::CutChars(RestoredLineBreaks(text), room)));
}

void TFpartner::DdeServerConv2Open() { Label4->SetCaption("Status: Link Open"); }

void TFpartner::DdeServerConv2Close() { Label4->SetCaption("Status: Link Close"); }

void TFpartner::Button3Click(forms::Component*) { Edit302->SetText(Edit306->Text()); }

void TFpartner::RunAnnouncedMemoryWork(const std::function<void()>& work) {
  Edit302->SetText(sj(u8"0A★Partnerのメモリ処理終了待ち開始★"));
  work();
  Edit302->SetText(sj(u8"0A★Partnerのメモリ処理終了待ち終了★"));
}
