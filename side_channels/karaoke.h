#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"
#include "platform/text/strings.h"

class TFkaraoke : public forms::Form {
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
  //     (karaoke_form.cpp, karaoke_remote.cpp) ===
  forms::CheckBox* CheckBox59 = nullptr;  // "ﾊﾟｰﾄﾅｰに送信"
  forms::CheckBox* CheckBox60 = nullptr;  // "受信する"
  forms::Panel* Panel2 = nullptr;
  forms::Edit* Edit2 = nullptr;
  forms::Edit* Edit3 = nullptr;
  forms::CheckBox* CheckBox3 = nullptr;  // "ﾊﾟｰﾄﾅｰに送信"
  forms::CheckBox* CheckBox4 = nullptr;  // "受信する"
  forms::Edit* Edit4 = nullptr;
  forms::Edit* Edit5 = nullptr;
  forms::Edit* Edit7 = nullptr;
  forms::Panel* Panel4 = nullptr;
  forms::CheckBox* CheckBox2 = nullptr;      // "自分に表示" (character karaoke on the own display)
  forms::Edit* Edit6 = nullptr;              // coloured characters of the karaoke line
  forms::ColorDialog* ColorDialog2 = nullptr;  // character-karaoke colour
  forms::CheckBox* CheckBox58 = nullptr;     // "自分に表示" (picture karaoke on the own display)
  forms::ColorDialog* ColorDialog1 = nullptr;  // picture-karaoke colour
  forms::TrackBar* TrackBar1 = nullptr;  // picture karaoke progress
  forms::TrackBar* TrackBar2 = nullptr;  // character karaoke progress
  forms::CheckBox* CheckBox1 = nullptr;  // "記録する": the picture page's operations go into the pre-roll
  net::UdpServer* IdUDPServer1 = nullptr;  // picture karaoke
  net::UdpServer* IdUDPServer2 = nullptr;  // character karaoke

  // The picture page's line steps, sent to the partner and recorded.
  void NextPictureLine();
  void PrevPictureLine();
  // A position, "$next$" or "$befor$" from the partner or the relay.
  void ApplyPictureKaraokeCommand(const std::string& text);
  void ApplyCharKaraokeCommand(const std::string& text);
  // === end of the karaoke remote ===

  // === Karaoke pre-roll: the page "ｶﾗｵｹ前ロール" (karaoke_form_preroll.cpp, karaoke_preroll.cpp) ===
  forms::RichEdit* RichEdit1 = nullptr;  // the karaoke pre-roll: "time,who,command" a line
  forms::Label* Label7 = nullptr;        // beside "記録する" on the picture page
  forms::Label* Label8 = nullptr;
  forms::Label* Label9 = nullptr;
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
  // TrackBar3's position for no delay.
  static constexpr int kPrerollDelayCentre = 900;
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
  // Appends a recorded line to the roll. A full roll takes no more: the
  // recording stops, and unticking "記録する" tells why. Inline, so that the
  // LAN receivers, which do not link this window, record through it.
  void AddPrerollRecord(std::string line) {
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
  void CheckBox7Click(forms::Component* Sender);
  void Edit41Change(forms::Component* Sender);
  void TrackBar3Change(forms::Component* Sender);
  void Edit42Change(forms::Component* Sender);
  void UpDown18Click(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);
  void Timer3Timer(forms::Component* Sender);
  // === end of the karaoke pre-roll ===

private:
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
  // A number typed into a field; nothing while it is none (with a notice
  // unless it is empty or a lone minus sign, still being typed).
  static std::optional<double> NumberInField(const forms::Edit& field, const char8_t* what);
};

inline TFkaraoke* Fkaraoke = nullptr;
