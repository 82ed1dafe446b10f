#pragma once
// The contact window: the operators' chat of one channel beside the
// captions, its history, the reception flash, and the timed contacts and
// shift-change buttons of a team.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/anti_drop_state.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/paced_queue.h"
#include "platform/net/udp_server.h"

struct ReceiveRoute;

class TFrenraku_9i : public forms::Form {
public:
  TFrenraku_9i(forms::Component* owner, std::string name);

  // === The window and the chat: posting (renraku_9i_form.cpp, contact_post.cpp) and receiving (contact_receive.cpp) ===
  forms::Panel* Panel3 = nullptr;  // top, 33 high: sender name, options, buttons, the timed contact
  forms::Panel* Panel5 = nullptr;  // top, 2 high (folded): reminder, shift rows, team options, quick sends
  forms::Panel* Panel4 = nullptr;  // client: the history over the input box
  forms::Panel* Panel2 = nullptr;  // client of Panel4: the history
  forms::Panel* Panel1 = nullptr;  // bottom of Panel4: the input box
  forms::Splitter* Splitter1 = nullptr;  // top splitters: their colour shows the team mode
  forms::Splitter* Splitter3 = nullptr;
  forms::Splitter* Splitter2 = nullptr;  // bottom, between history and input box
  forms::RichEdit* RichEdit2 = nullptr;  // the history
  forms::RichEdit* RichEdit1 = nullptr;  // the input box, at most 254 characters
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;  // the reception colour, red
  forms::ColorDialog* ColorDialog2 = nullptr;  // the background colour, white
  forms::Timer* Timer1 = nullptr;              // ends the reception flash
  forms::Timer* Timer4 = nullptr;              // the echo-back drop watch's, which is not available
  forms::Timer* Timer5 = nullptr;
  forms::Label* Label1 = nullptr;              // "発信者名"
  forms::Edit* Edit1 = nullptr;                // sender name
  forms::CheckBox* CheckBox1 = nullptr;        // "全員送信"
  forms::CheckBox* CheckBox6 = nullptr;        // "連絡文に時刻表示"
  forms::CheckBox* CheckBox7 = nullptr;        // "Hanaso終了時自動保存"
  forms::CheckBox* CheckBox9 = nullptr;        // "入力班内のみ連絡"
  forms::CheckBox* CheckBox10 = nullptr;       // "班外送信"
  forms::CheckBox* CheckBox11 = nullptr;       // "常に前面にする"
  forms::CheckBox* CheckBox12 = nullptr;       // "エコーバックで表示落ちを監視", not available
  forms::CheckBox* CheckBox13 = nullptr;       // "入力部ﾓﾆﾀｰ部境界の色も変える"
  forms::Button* Button1 = nullptr;            // "保存"
  forms::Button* Button2 = nullptr;            // "ﾌｫﾝﾄ"
  forms::Button* Button3 = nullptr;            // "背景色"
  forms::Button* Button4 = nullptr;            // "受信時背景色"
  forms::Button* Button11 = nullptr;           // "送信" of Edit12
  forms::Edit* Edit12 = nullptr;
  forms::Button* Button12 = nullptr;           // "送信" of Edit13
  forms::Edit* Edit13 = nullptr;
  forms::Label* Label2 = nullptr;              // "↓下に設定"
  forms::Label* Label5 = nullptr;              // "↓下に設定あり"
  net::UdpServer* IdUDPServer1 = nullptr;      // the contact port

  // Shows a message of this PC in its history and, with send 1, sends it to
  // the channel and copies it to the plug-ins. Empties the input box when it
  // posted the box's own text (Enter).
  void PostContact(int send, const std::string& text);
  // Numbered send of a finished text (marker in place) to the member slots.
  void SendContactNumbered(const std::string& text, bool toDirect, bool toBridged);
  // One datagram to every enabled member slot, direct or through the bridge.
  void SendContactToMembers(const std::string& text, bool toDirect, bool toBridged);
  // One datagram to the subnet broadcast address of the own address.
  void BroadcastContact(const std::string& text);
  // One received contact datagram text.
  void HandleContact(const std::string& text, const std::string& sender, bool fromLan);
  void CheckContactSequence(int slot, int digit, const std::string& sender, const std::string& text);
  // The digit expected next from member slot 1 to 8.
  int ExpectedContactDigit(int slot) const { return ExpectedContactSequence[static_cast<size_t>(slot - 1)]; }
  // Adds a line to the history, with CheckBox6 after the "[<H>:<M>:<S>] "
  // stamp; past its ceiling the oldest lines go.
  void AddHistoryLine(const std::string& text);
  void FlashReception();
  void PaintBoundaries();
  void ResetBoundaries();

  void FormActivate(forms::Component* Sender);
  void FormClose(forms::Component* Sender, forms::CloseAction& Action);
  void FormResize(forms::Component* Sender);
  void RichEdit1KeyPress(forms::Component* Sender, char& Key);
  void RichEdit1KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void Timer1Timer(forms::Component* Sender);
  void Timer4Timer(forms::Component* Sender);
  void Timer5Timer(forms::Component* Sender);
  void Splitter1Moved(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void Button11Click(forms::Component* Sender);
  void Button12Click(forms::Component* Sender);
  void CheckBox9Click(forms::Component* Sender);
  void CheckBox10Click(forms::Component* Sender);
  void CheckBox11Click(forms::Component* Sender);
  void CheckBox12Click(forms::Component* Sender);
  void CheckBox13Click(forms::Component* Sender);
  // Remote mode's copies of a numbered contact leave 100 ms apart from the
  // loop; the first copies too, so that no message overtakes the repeats of
  // the one before. Room for the copies of 64 messages.
  static constexpr size_t kMaxQueuedContactCopies = 256;
  net::PacedQueue ContactCopies{forms::App()->Loop(), kMaxQueuedContactCopies};

private:
  void CreateContactReceiver();
  int ContactPort = 0;                 // the channel's contact port
  int ContactSendSequence = 0;         // the last sequence digit sent
  std::array<int, 9> ExpectedContactSequence{1, 1, 1, 1, 1, 1, 1, 1, 1};  // per member slot 1 to 8
  std::array<std::string, 8> LastContactText;  // per member slot, digit included
  OutsideSenderTexts OutsideContactTexts;       // the senders in no member slot, digit included
  std::shared_ptr<ReceiveRoute> ContactRoute;
  // The splitters' colours: open mode, input team, input team to the users.
  static constexpr gfx::Color kOpenModeColour = gfx::RGB(0, 0x80, 0);
  static constexpr gfx::Color kTeamModeColour = gfx::RGB(0xFF, 0xFF, 0);
  static constexpr gfx::Color kOutsideTeamColour = gfx::kRed;
  // A contact text to frame B of the open caption bridges; address goes in
  // front while the external tools window asks for it.
  void CopyContactToPlugins(const std::string& address, const std::string& text);
  // The option handlers and the window hand the keyboard back to the input box.
  void FocusInputBox();
  void PaintSplitters(gfx::Color colour);
  std::string ContactHistoryFileName() const;
  // HandleContact's steps.
  void AnswerStatusRequest(const std::string& text);
  bool PassContactAntiDrop(std::string& text, const std::string& sender);
  void SeatOutsideSender(int slot, const std::string& sender);
  // text (digit first) is slot's last message: the next one is expected after its digit.
  void RememberContact(int slot, const std::string& text);
  void ForwardThroughBridge(const std::string& text, bool fromLan);
  void ShowReceivedContact(const std::string& text, const std::string& sender);
  void ColourReceptionAreas(bool flash);

  // === Timed contacts, the reminder and the shift rows (renraku_9i_form_shift.cpp, timed_contacts.cpp) ===
public:
  forms::CheckBox* CheckBox2 = nullptr;  // "定時連絡"
  forms::Edit* Edit2 = nullptr;          // period, minutes
  forms::UpDown* UpDown1 = nullptr;
  forms::Label* Label4 = nullptr;        // "分"
  forms::Label* Label3 = nullptr;        // state or countdown
  forms::Edit* Edit3 = nullptr;          // "交代です！"
  forms::CheckBox* CheckBox3 = nullptr;  // "30秒前に予告する。"
  forms::Edit* Edit4 = nullptr;          // "３０秒前です。"
  forms::CheckBox* CheckBox4 = nullptr;  // "ＬＡＮに流す"
  forms::CheckBox* CheckBox5 = nullptr;  // "定時連絡に時刻表示"
  forms::Button* Button5 = nullptr;      // "停止" / "再開", shown while the timed contact is on
  forms::Timer* Timer2 = nullptr;        // the timed contact's second tick
  forms::CheckBox* CheckBox8 = nullptr;  // "自分だけに知らせる"
  forms::Edit* Edit5 = nullptr;          // the reminder's period, minutes
  forms::UpDown* UpDown2 = nullptr;
  forms::Label* Label6 = nullptr;        // "分"
  forms::Label* Label7 = nullptr;        // the reminder's state or countdown
  forms::Edit* Edit11 = nullptr;         // "連絡時間です！"
  forms::Timer* Timer3 = nullptr;        // the reminder's second tick
  // Members A and B of pairs ① to ④, named by the internet window's
  // partner-operation page: Label8 and Label9 for pair ①, and so on.
  forms::Label* Label8 = nullptr;
  forms::Label* Label9 = nullptr;
  forms::Label* Label10 = nullptr;
  forms::Label* Label11 = nullptr;
  forms::Label* Label12 = nullptr;
  forms::Label* Label13 = nullptr;
  forms::Label* Label14 = nullptr;
  forms::Label* Label15 = nullptr;
  forms::Edit* Edit6 = nullptr;  // extra text of the change message of pairs ① to ④
  forms::Edit* Edit7 = nullptr;
  forms::Edit* Edit8 = nullptr;
  forms::Edit* Edit9 = nullptr;
  forms::Button* Button6 = nullptr;  // "準備" of pairs ① to ④
  forms::Button* Button7 = nullptr;
  forms::Button* Button8 = nullptr;
  forms::Button* Button9 = nullptr;
  forms::Button* Button13 = nullptr;  // "交代"
  forms::Button* Button14 = nullptr;
  forms::Button* Button15 = nullptr;
  forms::Button* Button16 = nullptr;
  forms::Button* Button17 = nullptr;  // "念押"
  forms::Button* Button18 = nullptr;
  forms::Button* Button19 = nullptr;
  forms::Button* Button20 = nullptr;
  forms::Button* Button10 = nullptr;  // "送信" of Edit10
  forms::Edit* Edit10 = nullptr;

  void CheckBox2Click(forms::Component* Sender);
  void Edit2Change(forms::Component* Sender);
  void UpDown1Click(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);
  void Button5Click(forms::Component* Sender);
  void CheckBox8Click(forms::Component* Sender);
  void Edit5Change(forms::Component* Sender);
  void UpDown2Click(forms::Component* Sender);
  void Timer3Timer(forms::Component* Sender);
  void Button6Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button10Click(forms::Component* Sender);
  void Button13Click(forms::Component* Sender);
  void Button14Click(forms::Component* Sender);
  void Button15Click(forms::Component* Sender);
  void Button16Click(forms::Component* Sender);
  void Button17Click(forms::Component* Sender);
  void Button18Click(forms::Component* Sender);
  void Button19Click(forms::Component* Sender);
  void Button20Click(forms::Component* Sender);
  // Widths of the text fields of Panel5 and the quick sends from the window's width.
  void FormCanResize(forms::Component* Sender);
  // Set by the composition root: the internet window's pair requests of
  // pairs ① to ④, each asking member A to take member B as partner.
  std::array<std::function<void()>, 4> PairRequests;

private:
  void CreateTimedContactControls();
  void CreateShiftControls();
  // The timed message's text (with the time of posting when CheckBox5 asks
  // for it) into the history and, with send, to the channel; the input box
  // keeps what is being typed.
  void PostTimedMessage(const std::string& text, bool send);
  // The period typed into edit, when it is a whole number of minutes from 1
  // on: it becomes period and the arrows follow it. Anything else leaves
  // period as it was (the edit shows "0" when emptied, "5" for a non-number).
  bool TakePeriod(forms::Edit& edit, forms::UpDown& arrows, int& period);
  // Pausing hides the period and the on/off box; resuming shows them again.
  void ShowTimedContactSwitches(bool shown);
  void PostPrepare(size_t pair);
  void PostChange(size_t pair);
  void RequestPair(size_t pair);
  // Times of day in milliseconds since midnight of the loop's clock.
  int64_t TimedContactTarget = 0;  // while paused, the time left
  bool WarningArmed = false;
  int64_t OwnReminderTarget = 0;
  int TimedContactPeriod = 5;  // minutes, the last valid period of Edit2
  int OwnReminderPeriod = 5;   // minutes, the last valid period of Edit5
};

inline TFrenraku_9i* Frenraku_9i = nullptr;
