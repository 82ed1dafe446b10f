// The roll link: a key release in the chosen roll sends the index of its
// caret line to every member, and a following PC scrolls its own roll so
// that the same line stands a third down the view. Only the position
// travels, never enciphered.
#include <algorithm>
#include <memory>
#include <optional>

#include "external/dll_main.h"
#include "lan/receive_pattern.h"
#include "main_window/rich_text_tools.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/temp_mae_9i.h"

namespace {

// A line index that fits an int.
constexpr size_t kMaxLineDigits = 9;
constexpr size_t kRollLinkLimit = 255;

constexpr const char8_t* kSendNotice = u8"「送」(送信)のチェックを入れて、下のロールを指定すると、\n"
    u8"入力班全員にカーソル位置の行番を送信します。\n"
    u8"\n"
    u8"＜注意＞\n"
    u8"「モニターに送信」の様に送信先は選べません。 ";
constexpr const char8_t* kFollowNotice = u8"「受」(受信)のチェックを入れて、下のロールを指定すると、\n"
    u8"送信されて来た行番に前ロールをスクロールします。\n"
    u8"\n"
    u8"表示していない前ロールを指定した場合は、スクロールしません。\n"
    u8"行番号を表示しておくと、どこを流しているか判り易いと思います。\n"
    u8"表示する行を連動するだけですから、修正などは反映されません。\n"
    u8"修正を見るためにモニターも表示すると良いと思います。 ";
constexpr const char8_t* kHighlightNotice = u8"「連動行反転」のチェックを入れておくと、\n"
    u8"「前ロール連動」で「受」(受信)のチェックを入れた時\n"
    u8"送信元のカーソル位置を反転表示します。\n"
    u8"\n"
    u8"＜注意＞\n"
    u8"この機能を使うと、このＨａｎａｓｏは、以下の理由で、 \n"
    u8"前ロールの監視専用になってしまいます。\n"
    u8"\n"
    u8"「連動行反転」のチェックが入っていると、「テンプレート前ロール」\n"
    u8"の送信されて来た行番にカーソルが飛んでしまいます。\n"
    u8"このため、「メインウィンド」の入力部での入力はもちろん、\n"
    u8"「テンプレート前ロール」でＦ１で送信したり、修正するなどの操作が、\n"
    u8"非常に難しくなります。 \n"
    u8"操作する時は「連動行反転」のチェックを外してください。\n"
    u8"「連動」は、スクロールを連動させるだけで、前ロールを修正したことは \n"
    u8"わかりません。「テンプレート前ロールモニター」も同時に使ってください。";

// Pixels per line as the roll link counts them, whatever the screen:
// (-96 x h) / 72 + 4 of the font's height h in the negative form that
// gives a size in points.
int LinePitch(const gfx::Font& font) { return (96 * font.Height()) / 72 + 4; }

}  // namespace

// Ties the link's UDP server to its route: a datagram goes from OnUDPRead through ReceiveByPattern
// to the route's Parse, which moves the roll. The handlers capture this, so the form must outlive
// them.
void TFtemp_mae_9i::CreateRollLink() {
  // Evaluated when the route calls it, so hiding the window or unticking CheckBox20 stops the
  // following without a new route.
  const auto following = [this](const std::string&, const std::string&) { return Visible() && CheckBox20->Checked(); };
  RollLinkRoute = NewRoute(IdUDPServer3, RollLinkPort, {SenderInSearchList, SizeLimit(kRollLinkLimit), following},
                           u8"ｍ）ロール連動（６７２０）", "temp6");
  ReceiveRoute& route = *RollLinkRoute;
  route.RelayPort = "6720";
  route.Parse = [this](const std::string& text, const std::string&) { ApplyRollLink(text); };
  IdUDPServer3->OnUDPRead = [this](net::UdpServer* server, const std::string& data, const std::string& peer,
                                   uint16_t port) { IdUDPServer3UDPRead(server, data, peer, port); };
}

void TFtemp_mae_9i::IdUDPServer3UDPRead(net::UdpServer*, const std::string& data, const std::string& peerIP, uint16_t) {
  ReceiveByPattern(*RollLinkRoute, data, peerIP);
}

void TFtemp_mae_9i::SendRollLink(const std::string& text) {
  SendRollLinkToPeers(text);
  if (CheckBox19->Checked()) F_DLL_main->RelaySendPacket("2", "6720", text);
}

void TFtemp_mae_9i::SendRollLinkToPeers(const std::string& text) {
  talk2e->SendToMembers(*IdUDPServer3, RollLinkPort, text, "temp3");
}

// Takes a zero-based line index as decimal text. Nothing moves when no roll is chosen, the chosen
// one is not shown, the text does not parse, or the line is at or past this roll's count, as
// happens when the sender's roll is longer.
void TFtemp_mae_9i::ApplyRollLink(const std::string& payload) {
  const int roll = RadioButton12->Checked() ? 1 : RadioButton13->Checked() ? 2 : RadioButton14->Checked() ? 3 : 0;
  if (roll == 0 || !RollShown(roll)) return;
  forms::RichEdit& edit = Roll(roll);
  const std::optional<int> line = text::ParseDigits(payload, kMaxLineDigits);
  if (!line || *line >= edit.Lines().Count()) return;
  // The caret moves even without highlighting. It is brought into view first, so that the second
  // scroll below counts from the top line this leaves.
  edit.SetSelStart(edit.LineIndex(*line));
  ScrollCaretIntoView(edit);
  // A font height of -3 gives a pitch of 0, so the divisor is held at 1 or more.
  const int visible = edit.ClientHeight() / std::max(LinePitch(edit.Font()), 1);
  const int target = edit.TopLine() + visible / 3;
  if (*line != target) edit.LineScroll(*line - target);
  // Without CheckBox21 the focus and selection length are left alone here, so typing elsewhere can
  // go on.
  if (!CheckBox21->Checked()) return;
  edit.SetFocus();
  rich_text::SelectLine(edit, *line);
}

// RadioButton9 to RadioButton11 choose the roll that is sent, apart from RadioButton12 to
// RadioButton14 for the one moved on receipt, so a PC can send from one roll and follow in
// another.
void TFtemp_mae_9i::LinkRollOnKeyUp(int roll) {
  const int chosen = RadioButton9->Checked() ? 1 : RadioButton10->Checked() ? 2 : RadioButton11->Checked() ? 3 : 0;
  if (!CheckBox19->Checked() || chosen != roll) return;
  const forms::RichEdit& edit = Roll(roll);
  SendRollLink(std::to_string(edit.LineFromChar(edit.SelStart())));
}

// Every key release refreshes the monitors and moves the linked rolls.
void TFtemp_mae_9i::RichEdit1KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) {
  // A masked key ends here, and neither the monitor nor the link is told of it.
  if (!Roll1KeyReleaseFollowUps(Key)) return;
  RefreshRollMonitor(1);
  LinkRollOnKeyUp(1);
  // Comes last because it moves the caret: the monitor and the link have by then reported the line
  // Enter led to, not the one the caret returns to.
  if (CheckBox34->Checked() && Key == forms::vk::Return) ReturnCaretAfterEnter();
}

void TFtemp_mae_9i::RichEdit2KeyUp(forms::Component*, uint16_t&, forms::ShiftState) {
  RefreshRollMonitor(2);
  LinkRollOnKeyUp(2);
}

void TFtemp_mae_9i::RichEdit3KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) {
  if (Roll3KeyReleaseMasked()) return;
  RefreshRollMonitor(3);
  LinkRollOnKeyUp(3);
  Roll3EnterFollowUp(Key);
}

void TFtemp_mae_9i::CheckBox19Click(forms::Component*) {
  if (CheckBox19->Checked()) talk2e->PostOptionNotice(sj(kSendNotice));
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox20Click(forms::Component*) {
  if (CheckBox20->Checked()) talk2e->PostOptionNotice(sj(kFollowNotice));
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox21Click(forms::Component*) {
  if (CheckBox21->Checked()) talk2e->PostOptionNotice(sj(kHighlightNotice));
  FocusShownRoll();
}

// Takes the clicked button out of the tab order and gives the focus to the shown roll. For a
// sender that is not a control the cast yields null, and just the focus moves.
void TFtemp_mae_9i::LeaveTabOrder(forms::Component* Sender) {
  if (auto* button = dynamic_cast<forms::Control*>(Sender)) button->SetTabStop(false);
  FocusShownRoll();
}

void TFtemp_mae_9i::RadioButton9Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
void TFtemp_mae_9i::RadioButton10Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
void TFtemp_mae_9i::RadioButton11Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
void TFtemp_mae_9i::RadioButton12Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
void TFtemp_mae_9i::RadioButton13Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
void TFtemp_mae_9i::RadioButton14Click(forms::Component* Sender) { LeaveTabOrder(Sender); }
