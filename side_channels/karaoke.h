#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main_window/karaoke_shared.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"
#include "platform/text/strings.h"

struct ReceiveRoute;

// The line steps of both karaoke kinds.
enum class KaraokeStep { NextLine, PreviousLine, SliderAtEnd, SliderAtStart };
// The karaoke line after a step from line k, n being the newest line and v
// the visible line count: it stays between one above the top row (n - v - 1)
// and one below the newest line (n + 1).
int KaraokeLineAfter(KaraokeStep step, int k, int n, int v);

class TFkaraoke : public TFkaraokeShared {
public:
  TFkaraoke(forms::Component* owner, std::string name);

  // The pages: "カラオケ" (TabSheet1), "文字ｶﾗｵｹ" (TabSheet4), "ｶﾗｵｹ前ロール" (TabSheet2), "説明" (TabSheet3).
  forms::Panel* Panel1 = nullptr;
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;
  forms::TabSheet* TabSheet4 = nullptr;
  forms::TabSheet* TabSheet2 = nullptr;
  forms::TabSheet* TabSheet3 = nullptr;

  // === Karaoke remote: picture and character karaoke, the help page
  //     (karaoke_form.cpp, karaoke_remote.cpp, karaoke_options.cpp) ===
  // Page "カラオケ": the picture karaoke, a colour wipe over the display.
  forms::Panel* Panel2 = nullptr;        // the options above the slider
  forms::Splitter* Splitter1 = nullptr;
  forms::Label* Label4 = nullptr;        // the key help
  forms::GroupBox* GroupBox1 = nullptr;  // "前ロールに記録"
  forms::Label* Label7 = nullptr;
  forms::Label* Label8 = nullptr;
  forms::Label* Label9 = nullptr;
  forms::GroupBox* GroupBox2 = nullptr;  // "表示機"
  forms::Button* Button6 = nullptr;      // "on": the partner's picture karaoke on
  forms::Button* Button5 = nullptr;      // "off"
  forms::GroupBox* GroupBox3 = nullptr;  // "移動量（％）"
  forms::Edit* Edit2 = nullptr;          // step of ← and →
  forms::UpDown* UpDown1 = nullptr;
  forms::Edit* Edit3 = nullptr;          // step of Shift+← and Shift+→
  forms::UpDown* UpDown2 = nullptr;
  forms::GroupBox* GroupBox4 = nullptr;  // "変化色"
  forms::Button* Button3 = nullptr;      // "色指定"
  forms::Button* Button12 = nullptr;     // "色送信"
  forms::GroupBox* GroupBox5 = nullptr;  // "色変わりを"
  forms::CheckBox* CheckBox59 = nullptr;  // "ﾊﾟｰﾄﾅｰに送信"
  forms::CheckBox* CheckBox60 = nullptr;  // "受信する"
  // Page "文字ｶﾗｵｹ": the character karaoke, columns drawn in a colour by the renderer.
  forms::Panel* Panel4 = nullptr;
  forms::Splitter* Splitter2 = nullptr;
  forms::Label* Label16 = nullptr;
  forms::Label* Label17 = nullptr;
  forms::Label* Label1 = nullptr;
  forms::Label* Label5 = nullptr;
  forms::GroupBox* GroupBox6 = nullptr;  // "移動桁数"
  forms::Edit* Edit4 = nullptr;          // columns of ← and →
  forms::UpDown* UpDown4 = nullptr;
  forms::Edit* Edit5 = nullptr;          // columns of Shift+← and Shift+→
  forms::UpDown* UpDown5 = nullptr;
  forms::GroupBox* GroupBox7 = nullptr;  // "色変わりを"
  forms::CheckBox* CheckBox3 = nullptr;  // "ﾊﾟｰﾄﾅｰに送信"
  forms::CheckBox* CheckBox4 = nullptr;  // "受信する"
  forms::GroupBox* GroupBox8 = nullptr;  // "桁数"
  forms::Edit* Edit7 = nullptr;          // columns the whole slider stands for
  forms::UpDown* UpDown6 = nullptr;
  forms::GroupBox* GroupBox9 = nullptr;   // "変化色"
  forms::Button* Button8 = nullptr;       // "色指定"
  forms::Button* Button9 = nullptr;       // "色送信"
  forms::GroupBox* GroupBox10 = nullptr;  // "表示機"
  forms::Button* Button10 = nullptr;      // "ｏｎ": the partner's character karaoke on
  forms::Button* Button11 = nullptr;      // "ｏｆｆ"
  forms::TrackBar* TrackBar2 = nullptr;   // character karaoke progress
  // Page "説明".
  forms::Memo* Memo1 = nullptr;    // the help text
  forms::Button* Button7 = nullptr;  // "保存"
  net::UdpServer* IdUDPServer1 = nullptr;  // picture karaoke
  net::UdpServer* IdUDPServer2 = nullptr;  // character karaoke

  // KaraokePosition texts to the partner and the relay companion.
  void SendPictureKaraoke(const std::string& text);
  void SendCharKaraoke(const std::string& text);
  // The line steps of this PC alone, with their drawing.
  void StepPictureLineForward();
  void StepPictureLineBack();
  void StepCharLineForward();
  void StepCharLineBack();
  // The line steps of the keys: sent to the partner (the picture page's
  // also recorded).
  void NextPictureLine();
  void PrevPictureLine();
  void NextCharLine();
  void PrevCharLine();
  // A position, "$next$" or "$befor$" from the partner or the relay.
  void ApplyPictureKaraokeCommand(const std::string& text, const std::string& sender);
  void ApplyCharKaraokeCommand(const std::string& text, const std::string& sender);

  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void TrackBar1Change(forms::Component* Sender);
  void TrackBar1KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void TrackBar2Change(forms::Component* Sender);
  void TrackBar2KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void Edit2Change(forms::Component* Sender);
  void Edit3Change(forms::Component* Sender);
  void Edit4Change(forms::Component* Sender);
  void Edit5Change(forms::Component* Sender);
  void Edit6Change(forms::Component* Sender);
  void Edit7Change(forms::Component* Sender);
  void UpDown1Click(forms::Component* Sender);
  void UpDown2Click(forms::Component* Sender);
  void UpDown4Click(forms::Component* Sender);
  void UpDown5Click(forms::Component* Sender);
  void CheckBox2Click(forms::Component* Sender);
  void CheckBox3Click(forms::Component* Sender);
  void CheckBox4Click(forms::Component* Sender);
  void CheckBox58Click(forms::Component* Sender);
  void CheckBox59Click(forms::Component* Sender);
  void CheckBox60Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void Button5Click(forms::Component* Sender);
  void Button6Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button10Click(forms::Component* Sender);
  void Button11Click(forms::Component* Sender);
  void Button12Click(forms::Component* Sender);
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP, uint16_t peerPort);
  void IdUDPServer2UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP, uint16_t peerPort);
  // === end of the karaoke remote ===

  // === Karaoke pre-roll: the page "ｶﾗｵｹ前ロール" (karaoke_form_preroll.cpp, karaoke_preroll.cpp) ===
  forms::RichEdit* RichEdit1 = nullptr;  // the karaoke pre-roll: "time,who,command" a line
  // "自動流し"
  forms::Button* Button32 = nullptr;  // "始/再開"
  forms::Button* Button33 = nullptr;  // "停止"
  forms::Button* Button1 = nullptr;   // "初に戻す"
  forms::Label* Label57 = nullptr;
  forms::Edit* Edit38 = nullptr;  // whole seconds until the next line
  forms::Label* Label45 = nullptr;
  forms::Edit* Edit39 = nullptr;  // time of the current line (the clock in clock mode)
  forms::Label* Label56 = nullptr;
  forms::Edit* Edit40 = nullptr;  // time of the next line
  forms::Label* Label58 = nullptr;
  forms::Edit* Edit41 = nullptr;  // delay of the whole replay in seconds
  forms::Label* Label59 = nullptr;
  forms::TrackBar* TrackBar3 = nullptr;  // the delay in tenths of a second, 900 = none
  forms::Label* Label63 = nullptr;
  forms::Edit* Edit42 = nullptr;  // stretch in seconds per hour
  forms::UpDown* UpDown18 = nullptr;
  forms::Label* Label64 = nullptr;
  forms::CheckBox* CheckBox7 = nullptr;  // "時刻指定": lines are due at their clock time
  // "読込・保存"
  forms::Button* Button4 = nullptr;  // "読込"
  forms::Button* Button2 = nullptr;  // "保存"
  forms::Label* Label6 = nullptr;    // the roll's file name
  forms::Timer* Timer2 = nullptr;    // the next line is due
  forms::Timer* Timer3 = nullptr;    // counts Edit38 down

  // The roll holds at most this many characters, a line break counting as one.
  static constexpr size_t kPrerollCapacityChars = 655360;
  // Index of the line that is executed next.
  int KaraokePrerollLine = 0;
  // Time of day (ms) at which the replay was (re)started, and the time stamp
  // of the line it was (re)started at.
  int PrerollStartMs = 0;
  int PrerollFirstStamp = 0;
  int PrerollDelayMs = 0;
  float PrerollStretch = 1.0f;
  // Commits the main window's input box (set by the program).
  std::function<void()> OnCommitInput;

  // One operation of the picture page while it records: who is "" for a
  // slider position, "[自分]" for a line step.
  void RecordKaraokeOperation(const std::string& who, const std::string& command);
  // A full roll takes no more: the recording stops, and unticking "記録する" tells why.
  void AddPrerollRecord(std::string line) override {
    const text::Strings& roll = RichEdit1->Lines();
    if (roll.Chars() + static_cast<size_t>(roll.Count()) + line.size() + 1 > kPrerollCapacityChars) {
      PrerollFull = true;
      CheckBox1->SetChecked(false);
      return;
    }
    RichEdit1->Lines().Add(std::move(line));
  }
  // Each returns 0 on success and 1 after stopping the replay.
  int PlayPrerollLine();
  int ReadCurrentPrerollTime();
  int ReadNextPrerollTime();
  int SchedulePrerollStep();
  void CheckBox1Click(forms::Component* Sender);
  void Button32Click(forms::Component* Sender);
  void Button33Click(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  // Takes a roll file's lines, once read, unless the roll cannot hold them.
  void ShowPreroll(const std::string& file, const text::Strings& lines);
  void CheckBox7Click(forms::Component* Sender);
  void Edit41Change(forms::Component* Sender);
  void TrackBar3Change(forms::Component* Sender);
  void Edit42Change(forms::Component* Sender);
  void UpDown18Click(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);
  void Timer3Timer(forms::Component* Sender);
  // === end of the karaoke pre-roll ===

private:
  // === Karaoke remote ===
  void CreatePicturePage();
  void CreateCharacterPage();
  void CreateHelpPage();
  void CreateKaraokeReceivers();
  void SendKaraoke(net::UdpServer& server, int port, const char* relayPort, const char* tag, const std::string& text);
  // The command a datagram or relay text holds, deciphered; nothing when it
  // is no command of the channel.
  static std::optional<std::string> KaraokeCommand(const std::string& text, const std::string& sender);
  // A change of a step field: below 1 it becomes "1"; its arrows follow it.
  static void StepFieldChanged(forms::Edit& edit, forms::UpDown& arrows);
  void ArrowsClicked(forms::UpDown& arrows, forms::Edit& edit, forms::TrackBar& slider);
  // The slider of the page, when the window shows that page.
  void FocusSlider(forms::TabSheet& page, forms::TrackBar& slider);
  // A send box just ticked: the relay companion sends, or else without a
  // partner the box unticks itself once the start-up is done.
  void ConfirmSendBox(forms::CheckBox& box, const char8_t* relayNotice, const std::string& noPartnerNotice);
  // A settings block for the partner, "パートナーが指名されていません。" first without one.
  static void SendSettingsToPartner(const std::vector<std::string>& lines);
  void SetKaraokeBoxes(bool picture, bool pictureSend, bool character, bool characterSend);
  std::shared_ptr<ReceiveRoute> PictureRoute, CharRoute;

  // Role ports: the channel's ports of the servers above, set by the port plan.
  int PictureKaraokePort = 0;
  int CharKaraokePort = 0;

  void CreatePrerollPage();

  // === Karaoke pre-roll helpers (karaoke_preroll.cpp) ===
  struct PrerollEntry {
    std::string Time, Who, Command;
  };
  // Set when a full roll stopped the recording, until that is told.
  bool PrerollFull = false;
  int TimeOfDayMs() const;
  void StopPreroll();
  int StopPrerollWith(const std::string& notice);
  // Line index split into its three fields; nothing, with the replay
  // stopped and a notice, for a line that is no roll line.
  std::optional<PrerollEntry> ReadPrerollEntry(int index);
  // The time code's milliseconds; nothing, with the replay stopped and a
  // notice, for a text that is no time code.
  std::optional<int> ParseTimeCode(const std::string& text);
  void RunPrerollCommand(const PrerollEntry& entry);
};

inline TFkaraoke* Fkaraoke = nullptr;
