#pragma once
// The message window: the log every window reports into.
#include <cstdint>
#include <string>
#include <vector>

#include "main_window/notice_place.h"
#include "main_window/notice_rate.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/text/work_file.h"

class TF_msg_box : public forms::Form {
public:
  TF_msg_box(forms::Component* owner, std::string name);

  forms::Panel* Panel1 = nullptr;
  forms::RichEdit* RichEdit1 = nullptr;  // the log
  forms::Button* Button1 = nullptr;      // "了解（残す）"
  forms::Button* Button2 = nullptr;      // "了解（消去）"
  forms::CheckBox* CheckBox1 = nullptr;  // "表示する"
  forms::CheckBox* CheckBox2 = nullptr;  // "Hanaso終了時自動保存"
  forms::Button* Button3 = nullptr;      // "消去"
  forms::CheckBox* CheckBox3 = nullptr;  // "色で知らせる(色指定は、「表示4」ページ)"
  forms::Button* Button4 = nullptr;      // "フォント"
  forms::Button* Button5 = nullptr;      // "背景色"
  forms::CheckBox* CheckBox4 = nullptr;  // "遡及時ｽｸﾛｰﾙ停止"
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::Timer* Timer1 = nullptr;        // one-shot background colour
  forms::Timer* Timer2 = nullptr;        // once a second while notices are held

  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void Timer1Timer(forms::Component* Sender);
  void Timer2Timer(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void Button5Click(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  void CheckBox4Click(forms::Component* Sender);

  void RichEdit1Change(forms::Component* Sender);

  // The lines to append now for a notice posted at where: none while it is
  // held or folded (Timer2 appends a line for it later), and before it the
  // lines of its kind that are due.
  std::vector<std::string> AdmitNotice(const NoticePlace& where, const std::string& text);
  // Appends one entry: separator, time, text (one line per part of the text).
  void AppendEntry(const std::string& timeText, const std::string& text);
  // The entries trimmed from the window since the user last emptied the
  // log: with the lines it shows, the whole log that its saves hold.
  text::WorkFile TrimmedEntries;
  // How fast notices reach the log: those held or folded, and the places and
  // senders they came from.
  NoticeRate Notices;

private:
  void TrimOldEntries();
  void ShowNewestEntry();
  void ClearLog();
  // The bytes the work file took since the log was last emptied, and the
  // lines left out since then once the session's bound was reached.
  int64_t bytesOnDisk_ = 0;
  int64_t leftOutLines_ = 0;
};

inline TF_msg_box* F_msg_box = nullptr;
