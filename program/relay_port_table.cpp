// The relay companion's port table: for each first-channel port, the
// receive function a packet enters as if it had come over UDP, and the send
// that passes it on to the LAN members.
#include "program/relay_port_table.h"

#include <string>

#include "base/base64.h"
#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "correction/teisei.h"
#include "external/dll_main.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/karaoke.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/pad_input.h"
#include "side_channels/renraku_9i.h"
#include "slide_player/slide_mae_9s.h"

namespace {

using Text = const std::string&;

// Pseudo senders of what comes through the relay.
const std::string kRelaySender = "10.12.1.100";
const std::string kPartnerProgramSender = "10.12.100.1";
const std::string kAllMembers = "$all_member$";

// The echo-back's UDP receivers drop datagrams past this; relayed ones too.
constexpr size_t kEchoDatagramLimit = 1023;

// Live input comes with the always-encoding send: with the LAN cipher on it
// is the cipher's Base64 form encoded once more.
void ShowRelayedLiveInput(Text text) {
  std::string live = text;
  if (talk2e->CheckBox42->Checked() && DecodeBase64(text, live) != 0) return;
  if (!talk2e->CheckBox127->Checked()) talk2e->RichEdit27->SetText(live);
}

// A palette text is taken where a palette or an option wants it, and, while
// the palettes are linked, only by the main corrector.
bool PaletteTextWanted() {
  const bool wanted = Fkakunin->Visible() || talk2e->CheckBox120->Checked() || talk2e->CheckBox125->Checked() ||
                      talk2e->CheckBox122->Checked() || talk2e->CheckBox123->Checked() ||
                      F_DLL_main->CheckBox5->Checked();
  return wanted && (!talk2e->CheckBox30->Checked() || talk2e->CheckBox31->Checked());
}

// The windows of these ports have no receiver yet: their packets are taken
// and dropped, never reported as of an unknown port.
constexpr int kPortsWithoutReceiver[] = {
    6755,  // the browser feed is only sent
};

}  // namespace

void FillRelayPortTable() {
  std::map<int, RelayPortRow>& rows = F_DLL_main->RelayPorts;
  rows[6711] = {[](Text t) { talk2e->ProcessDisplayText(kPartnerProgramSender, t); },
                [](Text t) { talk2e->SendDisplayToMembers(t); }, {}};
  rows[6712] = {ShowRelayedLiveInput, {}, {}};
  rows[6713] = {[](Text t) { talk2e->ProcessCorrectionText(kAllMembers, t); },
                [](Text t) { talk2e->SendCorrectionToMembers(t); }, {}};
  // Karaoke and pad strokes are the partner's alone: never passed on.
  rows[6716] = {[](Text t) {
                  if (Fkaraoke->CheckBox2->Checked() && Fkaraoke->CheckBox4->Checked())
                    Fkaraoke->ApplyCharKaraokeCommand(t, kRelaySender);
                },
                {}, {}};
  rows[6717] = {[](Text t) {
                  if (talk2e->CheckBox30->Checked()) Fkakunin->ProcessSyncDatagram(t, kRelaySender);
                },
                [](Text t) { Fkakunin->SendSyncToPeers(t); }, {}};
  rows[6720] = {[](Text t) {
                  if (Ftemp_mae_9i->CheckBox20->Checked()) Ftemp_mae_9i->ApplyRollLink(t);
                },
                [](Text t) {
                  if (Ftemp_mae_9i->CheckBox20->Checked()) Ftemp_mae_9i->SendRollLinkToPeers(t);
                },
                {}};
  rows[6723] = {[](Text t) { talk2e->ApplyRemoteUndo(t, kRelaySender, false); },
                [](Text t) { talk2e->SendCommandToMembers(t, false, true); },
                [](Text t) {
                  if (t == "cls") F_DLL_main->RelaySendCommand("$cls$");
                }};
  rows[6727] = {[](Text t) { Frenraku_9i->HandleContact(t, kRelaySender, false); },
                [](Text t) { Frenraku_9i->SendContactToMembers(t, true, false); }, {}};
  rows[6728] = {[](Text t) {
                  if (Fkaraoke->CheckBox58->Checked() && Fkaraoke->CheckBox60->Checked())
                    Fkaraoke->ApplyPictureKaraokeCommand(t, kRelaySender);
                },
                {}, {}};
  rows[6730] = {[](Text t) {
                  if (PaletteTextWanted()) Fkakunin->ReceivePaletteText(t, kRelaySender);
                },
                [](Text t) { talk2e->SendToMemberPalettes(t); }, {}};
  rows[6731] = {[](Text t) {
                  if (!Foshirase_9i->CheckBox12->Checked()) Foshirase_9i->ReceiveTelopLine(t, kRelaySender);
                },
                [](Text t) { Foshirase_9i->SendTelopToMembers(t); }, {}};
  rows[6732] = {[](Text t) {
                  if (Fshusei_moni->Visible()) Fkakunin->ProcessMonitorDatagram(t, kRelaySender);
                },
                [](Text t) { Fkakunin->SendMonitorToPeers(t); }, {}};
  // While slides are refused here, they are not passed on either.
  rows[6733] = {[](Text t) {
                  if (!talk2e->CheckBox_9s_33->Checked()) F_slide_mae_9s->ProcessSlideDatagram(t, kRelaySender);
                },
                [](Text t) {
                  if (!talk2e->CheckBox_9s_33->Checked()) F_slide_mae_9s->SendSlideToPeers(t);
                },
                {}};
  rows[6734] = {[](Text t) { Ftemp_mae_9i->ProcessLowerMonitorDatagram(kRelaySender, t); },
                [](Text t) { Ftemp_mae_9i->SendLowerMonitorToPeers(t); }, {}};
  rows[6735] = {[](Text t) { Ftemp_mae_9i->ProcessUpperMonitorDatagram(kRelaySender, t); },
                [](Text t) { Ftemp_mae_9i->SendUpperMonitorToPeers(t); }, {}};
  rows[6736] = {[](Text t) {
                  if (talk2e->CheckBox46->Checked() || Fsub_input_9i->CheckBox2->Checked())
                    Fsub_input_9i->ProcessRubyDatagram(kRelaySender, t);
                },
                [](Text t) { Fsub_input_9i->SendRubyToPeers(t); }, {}};
  rows[6737] = {[](Text t) {
                  if (Fpad_input->CheckBox1->Checked()) Fpad_input->ApplyPadStroke(t, kRelaySender);
                },
                {}, {}};
  rows[6739] = {[](Text t) {
                  if (!talk2e->CheckBox66->Checked()) return;
                  F_teisei->ProcessCorrectionDatagram(kRelaySender, t);
                  F_DLL_main->SendDisplayFeeds();
                },
                [](Text t) { F_teisei->SendCorrectionToPeers(t); }, {}};
  rows[6740] = {[](Text t) {
                  if (Fgenkou_mae->CheckBox10->Checked()) talk2e->ApplyManuscriptLine(kAllMembers, t);
                },
                [](Text t) { talk2e->SendToAllOnManuscriptChannel(t); }, {}};
  rows[6752] = {[](Text t) {
                  if (t.size() <= kEchoDatagramLimit) Fip_list->ReceiveEchoBack(kRelaySender, t);
                },
                [](Text t) { Fip_list->SendEchoToMembers(t); }, {}};
  rows[6756] = {[](Text t) { talk2e->ProcessMonitorText(t, kRelaySender); }, {}, {}};
  for (const int port : kPortsWithoutReceiver) rows[port] = {};
}
