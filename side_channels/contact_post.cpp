// Contact messages of this PC: the history line, the numbered send to the
// members, the subnet broadcast, the plug-in copies; the input box, the
// window's options and buttons.
#include <string>

#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/ip_list_shared.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "main_window/window_restore.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "side_channels/renraku_9i.h"

namespace {

// Bridged members listen at the first channel's contact port.
constexpr uint16_t kBridgedContactPort = 6727;
constexpr evloop::Millis kRemoteRepeatGap = 100;
constexpr int kRemoteRepeats = 3;
// The plug-in copy's buffers: 16 bytes for the address, 1024 for the text.
constexpr size_t kPluginAddressBytes = 15;
constexpr size_t kPluginTextBytes = 1023;
constexpr int kMinPanelHeight = 4;
constexpr int kSplitterHeight = 4;

const std::string& EmptyMessage() { return sj(u8"$改行$"); }

}  // namespace

void TFrenraku_9i::PostContact(int send, const std::string& text) {
  std::string message = Edit1->Text() + text;
  if (talk2e->CheckBox32->Checked()) talk2e->AddInputRecord(sj(u8"（連絡）") + message);
  const bool outsideTeam = send == 1 && CheckBox9->Checked() && CheckBox10->Checked();
  // In send-to-all mode the own broadcast comes back and is shown as received.
  if (!CheckBox1->Checked()) {
    if (outsideTeam) AddHistoryLine(sj(u8"【入力者】⇒【利用者】"));
    AddHistoryLine(message);
  }
  if (message.empty()) message = EmptyMessage();
  if (send != 1) return;
  if (CheckBox9->Checked()) message = (CheckBox10->Checked() ? "!" : "'") + message;
  if (CheckBox1->Checked()) {
    message = talk2e->EncipherIfEnabled(message);
    BroadcastContact(message);
  } else {
    SendContactNumbered(message, true, true);
  }
  CopyContactToPlugins(talk2e->Edit35->Text(), message);
}

void TFrenraku_9i::SendContactNumbered(const std::string& text, bool toDirect, bool toBridged) {
  const bool numbered = talk2e->CheckBox99->Checked();
  std::string datagram = text;
  if (numbered) {
    ContactSendSequence = ContactSendSequence >= 9 ? 0 : ContactSendSequence + 1;
    datagram = std::to_string(ContactSendSequence) + datagram;
  }
  datagram = talk2e->EncipherIfEnabled(datagram);
  const auto send = [this, datagram, toDirect, toBridged] { SendContactToMembers(datagram, toDirect, toBridged); };
  ContactCopies.Add(0, send);
  if (numbered && Fip_listShared->CheckBox48->Checked())
    for (int repeat = 0; repeat < kRemoteRepeats; ++repeat) ContactCopies.Add(kRemoteRepeatGap, send);
  F_DLL_main->RelaySendPacket("2", "6727", datagram);
}

// A slot whose send fails is reported, and the other slots still get theirs.
void TFrenraku_9i::SendContactToMembers(const std::string& text, bool toDirect, bool toBridged) {
  const bool bridge = toBridged && Fip_listShared->CheckBox40->Checked();
  talk2e->ForEachEnabledMember("renraku1", [&](int, const MemberSlot& member) {
    if (bridge && member.Bridge->Checked())
      Fip_listShared->IdUDPServer8->SendBuffer(member.Address->Text(), kBridgedContactPort, text);
    else if (toDirect)
      IdUDPServer1->SendBuffer(member.Address->Text(), static_cast<uint16_t>(ContactPort), text);
  });
}

// The address check refuses a loopback own address (127...), also for the
// limited broadcast.
void TFrenraku_9i::BroadcastContact(const std::string& text) {
  const std::string own = talk2e->Edit35->Text();
  if (talk2e->CheckIpAddress(own) != 0) return talk2e->PostMessageLog(sj(u8"自分のＩＰアドレスが間違っています。"));
  try {
    IdUDPServer1->SendBuffer(talk2e->ClassfulBroadcastAddress(own), static_cast<uint16_t>(ContactPort), text);
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice(talk2e->CheckBox86->Checked() ? "BC_renraku" : "renraku2"));
  }
}

void TFrenraku_9i::CopyContactToPlugins(const std::string& address, const std::string& text) {
  const std::string line = F_DLL_main->BridgeLineText(std::string(text::CutBytes(address, kPluginAddressBytes)),
                                                      std::string(text::CutBytes(text, kPluginTextBytes)));
  F_DLL_main->SendTtcFrameB(line);
  F_DLL_main->SendColFrameB(line);
}

void TFrenraku_9i::FocusInputBox() {
  if (Visible()) RichEdit1->SetFocus();
}

void TFrenraku_9i::PaintSplitters(gfx::Color colour) {
  for (forms::Splitter* splitter : {Splitter1, Splitter2, Splitter3}) splitter->SetColor(colour);
}

std::string TFrenraku_9i::ContactHistoryFileName() const {
  return talk2e->DatedFileName(sj(u8"連絡文.txt"));
}

// === The window ===

void TFrenraku_9i::FormActivate(forms::Component*) { FocusInputBox(); }

// Hiding the window ends the timed contact.
void TFrenraku_9i::FormClose(forms::Component*, forms::CloseAction&) { CheckBox2->SetChecked(false); }

void TFrenraku_9i::FormResize(forms::Component* Sender) {
  RestoreWhenMinimised(*this);
  FormCanResize(Sender);
}

// Bound to all three splitters: no panel folds away entirely.
void TFrenraku_9i::Splitter1Moved(forms::Component*) {
  for (forms::Panel* panel : {Panel1, Panel2, Panel3, Panel4, Panel5})
    if (panel->Height() < kMinPanelHeight) panel->SetHeight(kMinPanelHeight);
  for (forms::Splitter* splitter : {Splitter1, Splitter2, Splitter3}) splitter->SetHeight(kSplitterHeight);
}

// === The input box ===

// Enter posts the box's lines as one text; only this post empties the box.
void TFrenraku_9i::RichEdit1KeyPress(forms::Component*, char& Key) {
  if (Key != '\r') return;
  Key = 0;
  std::string text;
  for (const std::string& line : RichEdit1->Lines().Lines()) text += line;
  PostContact(1, text);
  RichEdit1->SetText("");
}

void TFrenraku_9i::RichEdit1KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  if (Key != forms::vk::Escape) return;
  const std::string input = RichEdit1->Text();
  if (!input.empty()) sys::TheClipboard().SetText(input);
  RichEdit1->SetText("");
  RichEdit1->SelAttributes.Size = FontDialog1->Font.Size;
}

// === The echo-back drop watch, which is not available ===

void TFrenraku_9i::Timer4Timer(forms::Component*) { Timer4->SetEnabled(false); }
void TFrenraku_9i::Timer5Timer(forms::Component*) { Timer5->SetEnabled(false); }

void TFrenraku_9i::CheckBox12Click(forms::Component*) {
  if (CheckBox12->Checked()) CheckBox12->SetChecked(false);
  FocusInputBox();
}

// === Buttons ===

void TFrenraku_9i::Button1Click(forms::Component*) {
  forms::SaveDialog& dialog = *talk2e->SaveDialog1;
  if (forms::OfferFile(dialog, "txt", ContactHistoryFileName(),
                       sj(u8"連絡文.txt(*.txt)|*.txt|全てのファイル(*.*)|*.*")) &&
      SaveMemoLines(*RichEdit2, dialog.FileName))
    RichEdit2->Lines().Clear();
  FocusInputBox();
}

void TFrenraku_9i::Button2Click(forms::Component*) {
  if (FontDialog1->Execute())
    for (forms::RichEdit* edit : {RichEdit1, RichEdit2}) edit->SetFont(FontDialog1->Font);
  FocusInputBox();
}

void TFrenraku_9i::Button3Click(forms::Component*) {
  if (ColorDialog2->Execute())
    for (forms::RichEdit* edit : {RichEdit1, RichEdit2}) edit->SetColor(ColorDialog2->SelColor);
  FocusInputBox();
}

void TFrenraku_9i::Button4Click(forms::Component*) {
  if (ColorDialog1->Execute()) FlashReception();
  FocusInputBox();
}

void TFrenraku_9i::Button11Click(forms::Component*) {
  PostContact(1, Edit12->Text());
  FocusInputBox();
}

void TFrenraku_9i::Button12Click(forms::Component*) {
  PostContact(1, Edit13->Text());
  FocusInputBox();
}

// === Options ===

void TFrenraku_9i::CheckBox9Click(forms::Component*) {
  if (CheckBox9->Checked()) {
    PaintSplitters(kTeamModeColour);
  } else {
    CheckBox10->SetChecked(false);
    PaintSplitters(kOpenModeColour);
  }
  FocusInputBox();
}

// Only an input-team PC sends to the users outside its team.
void TFrenraku_9i::CheckBox10Click(forms::Component*) {
  if (CheckBox10->Checked() && !CheckBox9->Checked()) {
    CheckBox10->SetChecked(false);
  } else if (CheckBox10->Checked()) {
    PaintSplitters(kOutsideTeamColour);
  } else if (Splitter1->Color() == kOutsideTeamColour) {
    PaintSplitters(kTeamModeColour);
  }
  FocusInputBox();
}

void TFrenraku_9i::CheckBox11Click(forms::Component*) {
  SetFormStyle(CheckBox11->Checked() ? forms::FormStyle::StayOnTop : forms::FormStyle::Normal);
  FocusInputBox();
}
