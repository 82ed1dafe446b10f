// The correction-send window: checking and sending a correction, the
// addressing of the correction channel, and the receive side.
#include <functional>
#include <vector>

#include "base/notice_text.h"
#include "correction/teisei.h"
#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/numbers.h"
#include "side_channels/oshirase_9i.h"

namespace {

// The count and order of the fields are shared by BuildCorrectionDatagram and
// ProcessCorrectionDatagram; a change to one needs the same change in the other, on every PC of
// the channel.
constexpr size_t kFieldCount = 5;
// Both values are indexes into the button arrays below and also the numbers sent in the datagram.
constexpr int kLastPosition = 1, kNoColour = 8;

// A comma in the old text would end its field; the marker stands for it and
// matches nothing on the display.
const std::string& CommaMarker() { return sj(u8"★半角カンマ★"); }

// Up to five fields at the commas; text after a fifth comma is left out.
std::vector<std::string> SplitFields(const std::string& text) {
  // One field more holds the rest, which is then dropped.
  std::vector<std::string> fields = text::SplitFields(text, ',', kFieldCount + 1);
  // The resize drops the sixth field and also pads a short text, so callers may index 0 to 4
  // freely: "a,b" gives "a", "b" and three empty fields.
  fields.resize(kFieldCount);
  return fields;
}

// A received correction is applied quietly; the flag is back as it was however it ends.
class QuietStartup {
public:
  // While the flag is false, ApplyCorrectionToDisplay refuses "全部" in parallel mode without
  // posting its message.
  QuietStartup() : was_(talk2e->StartupComplete) { talk2e->StartupComplete = false; }
  ~QuietStartup() { talk2e->StartupComplete = was_; }
  QuietStartup(const QuietStartup&) = delete;
  QuietStartup& operator=(const QuietStartup&) = delete;

private:
  bool was_;
};

// Runs its task when the scope ends, an exception included.
class RestoredOnExit {
public:
  // The task runs in a destructor, so an exception leaving it would end the program. Whatever it
  // captures by reference has to be declared before this object.
  explicit RestoredOnExit(std::function<void()> task) : task_(std::move(task)) {}
  ~RestoredOnExit() { task_(); }
  RestoredOnExit(const RestoredOnExit&) = delete;
  RestoredOnExit& operator=(const RestoredOnExit&) = delete;

private:
  std::function<void()> task_;
};

}  // namespace

void TF_teisei::CreateCorrectionReceiver() {
  auto route = NewRoute(IdUDPServer1, CorrectionSendPort,
                        {[](const std::string&, const std::string&) { return talk2e->CheckBox66->Checked(); },
                         SenderInSearchList, SizeLimit(kMaxDatagramText)},
                        u8"ｗ）訂正送信（６７３９）", "teisei3");
  // Parse receives the text first and the sender second, while ProcessCorrectionDatagram takes
  // them the other way round. Both are strings, so the compiler would not notice a swap.
  route->Parse = [this](const std::string& text, const std::string& sender) {
    ProcessCorrectionDatagram(sender, text);
    // The correction goes on to the relay as well, whose browsers follow this display.
    if (F_DLL_main->CheckBox24->Checked() && F_DLL_main->CheckBox25->Checked()) F_DLL_main->SendDisplayToBrowser();
  };
  // The same port text goes with the packets that BuildCorrectionDatagram hands to the relay.
  route->RelayPort = "6739";
  // The route is stored before the read handler is attached, because IdUDPServer1UDPRead
  // dereferences it for each datagram.
  CorrectionRoute = route;
  IdUDPServer1->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer1UDPRead(server, data, peer, port); };
}

void TF_teisei::IdUDPServer1UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*CorrectionRoute, data, peerIP);
}

int TF_teisei::ChosenPosition() const {
  // The index of a button is the position number sent to the other PCs, so the order of this array
  // is part of the datagram format.
  const forms::RadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3,
                                         RadioButton4, RadioButton5, RadioButton6};
  for (int k = 0; k < 6; ++k)
    if (buttons[k]->Checked()) return k;
  return kLastPosition;
}

int TF_teisei::ChosenColour() const {
  const forms::RadioButton* buttons[] = {RadioButton7,  RadioButton8,  RadioButton9,  RadioButton10, RadioButton11,
                                         RadioButton12, RadioButton13, RadioButton14, RadioButton15};
  for (int k = 0; k <= kNoColour; ++k)
    if (buttons[k]->Checked()) return k;
  return 0;
}

void TF_teisei::ChoosePosition(int position) {
  forms::RadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
  // The number may come from a received datagram, so it is checked before it indexes the array: a
  // 7 selects "最後".
  if (position < 0 || position > 5) position = kLastPosition;
  buttons[position]->SetChecked(true);
}

void TF_teisei::ChooseColour(int colour) {
  forms::RadioButton* buttons[] = {RadioButton7,  RadioButton8,  RadioButton9,  RadioButton10, RadioButton11,
                                   RadioButton12, RadioButton13, RadioButton14, RadioButton15};
  if (colour < 0 || colour > kNoColour) colour = 0;
  buttons[colour]->SetChecked(true);
}

std::string TF_teisei::ColouredText(const std::string& corrected) const {
  const int colour = ChosenColour();
  if (colour == kNoColour) return corrected;
  // Colour 2 with the text "abc" gives "`3abc`0", four bytes longer than the text itself.
  return "`" + std::to_string(colour + 1) + corrected + "`0";
}

void TF_teisei::Button1Click(forms::Component*) { SendCorrection(); }

void TF_teisei::SendCorrection() {
  if (Edit1->Text().empty() || Edit2->Text().empty()) {
    talk2e->PostMessageLog(sj(u8"元文か訂正文が空白です。"));
    return;
  }
  if (talk2e->ParallelMode() && RadioButton1->Checked()) {
    talk2e->PostMessageLog(sj(u8"平行表示の時は、「全部」を指定できません。"));
    // Moving the choice to "最後" lets the next press of the button go through.
    RadioButton2->SetChecked(true);
    return;
  }
  // The marker keeps the field count right but matches nothing, so such a correction is still sent
  // and changes no display. The operator is told by the message box below.
  const std::string oldText = text::ReplaceAll(Edit1->Text(), ",", CommaMarker());
  if (oldText != Edit1->Text()) {
    Edit1->SetText(oldText);
    // SendCorrection can also be called from the roll correction keys while this window is hidden,
    // so it is shown before the message about its field.
    if (!Visible()) Show();
    forms::ShowMessage(sj(u8"半角カンマを訂正送信の「元文」枠に指定した。"));
  }
  // The corrected text keeps its meaning with a full-width comma, so it is converted and sent on.
  // Edit2 is updated because the steps below read the fields again.
  const std::string corrected = text::ReplaceAll(Edit2->Text(), ",", sj(u8"，"));
  if (corrected != Edit2->Text()) {
    Edit2->SetText(corrected);
    talk2e->PostMessageLog(sj(u8"訂正送信の「訂正」枠に半角カンマがあったので、全角に置き換えた。"));
  }
  if (talk2e->CheckBox66->Checked()) {
    // In all-teams mode the broadcast corrects this display too, through the receive side.
    // Correcting it here as well would apply the replacement twice.
    if (!talk2e->CheckBox73->Checked()) CorrectOwnDisplay();
    BuildCorrectionDatagram(Edit1->Text(), Edit2->Text());
  } else {
    talk2e->PostMessageLog(sj(u8"「訂正」ページの「訂正送信」の「表示・送受信する。」チェックが入っていません"));
  }
  // The copy to roll 3 does not depend on the sending switch above.
  if (TemplatePreroll().CheckBox57->Checked()) CopyToRoll3();
}

void TF_teisei::CorrectOwnDisplay() {
  Ttalk2e& main = *talk2e;
  if (!main.CheckBox83->Checked()) {
    ApplyCorrectionToDisplay(Edit1->Text(), Edit2->Text(), 0);
    if (main.FixedColumnMode()) main.ResetTypistRows(0);
    return;
  }
  main.CorrectionInProgress = true;
  // The typists' process rows come off before the search, so that the correction works on the
  // caption text alone. ResetTypistRows follows once the text has changed.
  for (int slot = 0; slot < 9; ++slot)
    if (main.Typist(slot).InsertPos > 0) main.ClearTypistProcessRows(slot);
  ApplyCorrectionToDisplay(Edit1->Text(), Edit2->Text(), 0);
  main.ResetTypistRows(0);
  main.CorrectionInProgress = false;
}

void TF_teisei::CopyToRoll3() {
  std::string text = Edit2->Text();
  if (TemplatePreroll().CheckBox46->Checked()) text = ColouredText(text);
  forms::RichEdit& roll3 = *TemplatePreroll().RichEdit3;
  // The caption holds the colour as a number; one that does not parse gives black. The colour is
  // set before the insertion so that the new text takes it.
  roll3.SelAttributes.Color = text::ParseInt(talk2e->Label_9s_c[0]->Caption()).value_or(gfx::kBlack);
  roll3.SetSelText(text);
  TemplatePreroll().Window->Show();
}

void TF_teisei::BuildCorrectionDatagram(const std::string& oldText, const std::string& corrected) {
  // With old text "cat", corrected text "dog", no telop, "最後" and "`1", the text is
  // "cat,dog,false,1,0". The corrected text travels without its colour code, since each receiver
  // adds that from the last field.
  const std::string text = oldText + "," + corrected + "," + (CheckBox1->Checked() ? "true" : "false") + "," +
                           std::to_string(ChosenPosition()) + "," + std::to_string(ChosenColour());
  // The text is enciphered once, so the relay and the members get the same bytes.
  const std::string datagram = talk2e->EncipherIfEnabled(text);
  F_DLL_main->RelaySendPacket("2", "6739", datagram);
  SendCorrectionToPeers(datagram);
}

void TF_teisei::SendCorrectionToPeers(const std::string& datagram) {
  if (talk2e->CheckBox73->Checked()) {
    BroadcastToChannel(datagram);
    return;
  }
  talk2e->SendToMembers(*IdUDPServer1, CorrectionSendPort, datagram, "teisei1");
}

void TF_teisei::BroadcastToChannel(const std::string& datagram) {
  // The broadcast address is derived from the own address, so a bad one stops the sending here.
  // The relay has been handed its copy by then.
  const std::string own = talk2e->Edit35->Text();
  if (talk2e->CheckIpAddress(own) != 0) {
    talk2e->PostMessageLog(sj(u8"自分のＩＰアドレスが間違っています。"));
    return;
  }
  // The tag only tells the two modes apart in the error notice; the sending is the same.
  const char* tag = talk2e->CheckBox86->Checked() ? "BC_teisei" : "teisei2";
  try {
    IdUDPServer1->SendBuffer(talk2e->ClassfulBroadcastAddress(own), static_cast<uint16_t>(CorrectionSendPort), datagram);
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice(tag));
  }
}

// Bad input changes nothing: a text too long for the channel (the relay
// path included), one that does not decipher, or an old text that is empty
// (an empty search never ends). Position and colour that are no numbers mean
// "最後" and "`1".
void TF_teisei::ProcessCorrectionDatagram(const std::string& sender, const std::string& text) {
  // The length is measured before deciphering, on the text as it arrived.
  if (text.size() > kMaxDatagramText) return;
  if (talk2e->CheckBox73->Checked() && talk2e->IsUnicastAddress(sender) == 0) return;
  const std::optional<std::string> plain = talk2e->DecipheredReceivedText(text, sender);
  if (!plain) return;
  const std::vector<std::string> fields = SplitFields(*plain);
  if (fields[0].empty()) return;
  // Destruction runs in reverse order: the operator's fields come back first, while the quiet flag
  // still holds, and StartupComplete is restored last.
  const QuietStartup quiet;
  // The received correction goes through the window's fields; the operator's
  // half-typed one is back in them afterwards, however the correction ends.
  const CorrectionFields typed = ShownCorrection();
  // The task refers to typed, which is declared earlier and so outlives it.
  const RestoredOnExit restore([this, &typed] { ShowCorrection(typed); });
  // Only the exact text "true" asks for the telop. Numbers that parse but lie outside the button
  // range are caught in ChoosePosition and ChooseColour.
  ShowCorrection({fields[0], fields[1], 0, 0, fields[2] == "true", text::ParseInt(fields[3]).value_or(kLastPosition),
                  text::ParseInt(fields[4]).value_or(0)});
  // The own display is corrected by the same path as in a local send, which reads everything from
  // the fields just filled.
  CorrectOwnDisplay();
}

TF_teisei::CorrectionFields TF_teisei::ShownCorrection() const {
  // The values fill CorrectionFields by position, so their order has to follow the members of that
  // struct.
  return {Edit1->Text(),      Edit2->Text(),    Edit1->SelStart(), Edit2->SelStart(),
          CheckBox1->Checked(), ChosenPosition(), ChosenColour()};
}

void TF_teisei::ShowCorrection(const CorrectionFields& fields) {
  // Each text is set before its caret, because a caret position only makes sense within the text
  // it belongs to.
  Edit1->SetText(fields.OldText);
  Edit1->SetSelStart(fields.OldTextCaret);
  Edit2->SetText(fields.Corrected);
  Edit2->SetSelStart(fields.CorrectedCaret);
  CheckBox1->SetChecked(fields.Telop);
  ChoosePosition(fields.Position);
  ChooseColour(fields.Colour);
}

void TF_teisei::Button2Click(forms::Component*) {
  // The telop on this PC stops first, then the stop is sent out.
  Foshirase_9i->StopTelopDisplay();
  Foshirase_9i->SendTelopStop();
}

void TF_teisei::CheckBox1Click(forms::Component*) {
  if (CheckBox1->Checked())
    talk2e->PostOptionNotice(NoticeText({u8"テロップ表示の設定は、", u8"「お知らせ」ウィンドの「設定」ページで行います。"}));
}

void TF_teisei::RadioButtonClick(forms::Component* Sender) { static_cast<forms::RadioButton*>(Sender)->SetTabStop(false); }

void TF_teisei::RadioButtonMouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  // After a choice by mouse the focus goes to the send button, so the correction can be sent from
  // the keyboard at once.
  Button1->SetFocus();
}

void TF_teisei::FormResize(forms::Component*) {
  RestoreWhenMinimised(*this);
}
