#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

struct ReceiveRoute;

class TFsub_input_9i : public forms::Form {
public:
  TFsub_input_9i(forms::Component* owner, std::string name);

  forms::PageControl* PageControl1 = nullptr;
  // === Page "入力": the upper and the lower field ===================================
  forms::TabSheet* TabSheet1 = nullptr;
  forms::RichEdit* RichEdit1 = nullptr;  // upper field, 254 bytes
  forms::Splitter* Splitter3 = nullptr;  // drags the upper field's height
  // The splitters' thickness: Splitter3's height, the markers' widths.
  static constexpr int kSplitterThickness = 3;
  forms::Panel* Panel1 = nullptr;        // marker strip
  forms::Panel *Panel2 = nullptr, *Panel3 = nullptr;  // its two markers
  forms::Splitter *Splitter1 = nullptr, *Splitter2 = nullptr;  // the markers' handles
  forms::RichEdit* RichEdit2 = nullptr;  // lower field
  // === Page "音声入力": the voice field ==============================================
  forms::TabSheet* TabSheet4 = nullptr;
  forms::Panel* Panel4 = nullptr;
  forms::CheckBox* CheckBox1 = nullptr;  // "確定で自動表示(ドラゴンスピーチ)"
  forms::Memo* Memo1 = nullptr;          // voice field
  forms::Timer* Timer1 = nullptr;        // voice input settle, idle at interval 0
  // === Page "メモ" ===================================================================
  forms::TabSheet* TabSheet2 = nullptr;
  forms::RichEdit* RichEdit3 = nullptr;  // notes
  // === Page "ルビ送信" ===============================================================
  forms::TabSheet* TabSheet3 = nullptr;
  forms::CheckBox* CheckBox2 = nullptr;  // "読みを( )で囲って表示"
  net::UdpServer* IdUDPServer1 = nullptr;  // ruby sending
  // === Page "表示設定": fitting the main window's caption display (display_fitting.cpp)
  forms::TabSheet* TabSheet5 = nullptr;
  forms::CheckBox* CheckBox3 = nullptr;  // "行桁固定で拡大表示(枠なし画面)", mirror of the main window's CheckBox124
  forms::Button* Button4 = nullptr;      // "全画面"
  forms::Button* Button7 = nullptr;      // "元の大きさ"
  forms::Button* Button5 = nullptr;      // "「Ｆ１」キー"
  forms::Button* Button8 = nullptr;      // "「F2」キー、「再」ボタン"
  forms::GroupBox* GroupBoxFitting = nullptr;
  // Method A: the window's width from a point size and sentence A.
  forms::GroupBox* GroupBoxMethodA = nullptr;
  forms::Label* Label8 = nullptr;    // the display font's name
  forms::Edit* Edit9 = nullptr;      // point size
  forms::UpDown* UpDown1 = nullptr;
  forms::Edit* Edit11 = nullptr;     // sample sentence A
  forms::Button* Button12 = nullptr;  // "下の文を一行になるように幅を調整"
  forms::Button* Button10 = nullptr;  // "下の文を表示に流す"
  // Method B: the point size from the window's width and sentence B.
  forms::GroupBox* GroupBoxMethodB = nullptr;
  forms::GroupBox* GroupBoxWindowSize = nullptr;  // "ウィンドの大きさ"
  forms::Edit* Edit18 = nullptr;     // main window width
  forms::Edit* Edit19 = nullptr;     // main window height
  forms::Edit* Edit14 = nullptr;     // sample sentence B
  forms::Button* Button13 = nullptr;  // "下の文を表示に流す"
  forms::Button* Button14 = nullptr;  // "上の文が１行になるように「ポ数」を調整"
  forms::Edit* Edit15 = nullptr;     // "ポ数上限"
  forms::CheckBox* CheckBox4 = nullptr;  // "「W幅」縮小調整あり"
  forms::Label* Label12 = nullptr;   // the display font's name
  forms::Label* Label13 = nullptr;   // the point size, or the warning at the limit
  forms::GroupBox* GroupBoxLines = nullptr;  // "行数マニュアル調整"
  forms::Edit* Edit10 = nullptr;     // display line count, copied from the main window
  forms::Button* Button9 = nullptr;  // "行数変更して行間計算"
  forms::Edit* Edit12 = nullptr;     // display line pitch, copied from the main window
  // The main window's bounds before the last "全画面"; all zero until then.
  struct MainBounds {
    int32_t Top = 0, Left = 0, Width = 0, Height = 0;
  };
  MainBounds SavedMainBounds;

  void RefreshDisplaySettingsTab();
  void Button4Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button10Click(forms::Component* Sender);
  void Button12Click(forms::Component* Sender);
  void Button13Click(forms::Component* Sender);
  void Button14Click(forms::Component* Sender);
  void Edit9Change(forms::Component* Sender);
  void UpDown1Click(forms::Component* Sender);
  void Edit18KeyPress(forms::Component* Sender, char& Key);
  void Edit19KeyPress(forms::Component* Sender, char& Key);
  void CheckBox3Click(forms::Component* Sender);
  void Button5Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void FormCreate(forms::Component* Sender);

  // The three fields and how each differs from the others.
  struct SubInputField {
    forms::CustomMemo* Box = nullptr;
    // ESC and Enter reset the font size of what is typed next; Shift+ESC
    // drops a line end at the end of the pasted text.
    bool UpperField = false;
    // F12 moves the focus here and back before the blank line.
    forms::CustomMemo* BlankLineFocusVia = nullptr;
    // This window's CheckBox1 counts like the main window's CheckBox63.
    bool VoiceOptionCommits = false;
    // The live text goes to the relay companion's eight-person monitor.
    bool RelaysLiveInput = false;
    const char8_t* UndoRecord = nullptr;
  };
  enum FieldIndex { kUpperField, kLowerField, kVoiceField };
  std::array<SubInputField, 3> Fields;
  // The voice field's length at the last settle tick.
  int VoiceSettleLength = 0;
  // The live text last handed to the relay companion.
  std::string LastRelayedInput;

  void FormActivate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void Splitter3Moved(forms::Component* Sender);
  void RichEdit1KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit1KeyPress(forms::Component* Sender, char& Key);
  void RichEdit1KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit1Change(forms::Component* Sender);
  void RichEdit1Enter(forms::Component* Sender);
  void RichEdit1Exit(forms::Component* Sender);
  void RichEdit1MouseUp(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void RichEdit2KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit2KeyPress(forms::Component* Sender, char& Key);
  void RichEdit2KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit2Change(forms::Component* Sender);
  void RichEdit2Enter(forms::Component* Sender);
  void RichEdit2Exit(forms::Component* Sender);
  void RichEdit2MouseUp(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void Memo1KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void Memo1KeyPress(forms::Component* Sender, char& Key);
  void Memo1KeyUp(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void Memo1Change(forms::Component* Sender);
  void Memo1Enter(forms::Component* Sender);
  void Memo1Exit(forms::Component* Sender);
  void Memo1MouseUp(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void Timer1Timer(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  void CheckBox2Click(forms::Component* Sender);

  bool IsInputField(const forms::CustomMemo& box) const;
  // The change rules of the voice field, after the settle while CheckBox1 is ticked.
  void ApplyVoiceInputChange();
  // F9 in a field: the own newest entry comes back into it; after puts it behind the text.
  void UndoSubInput(SubInputField& field, bool after);
  // The field's commits: whole (or up to the caret), sentence by sentence, and as Enter does.
  int CommitSubInput(SubInputField& field);
  int SubmitSubInput(SubInputField& field);
  int CommitSubInputWithAutoBreak(SubInputField& field);

private:
  void CreateFields();
  void FieldKeyDown(SubInputField& field, uint16_t& key, forms::ShiftState shift);
  void FieldKeyPress(SubInputField& field, char& key);
  void FieldKeyUp(SubInputField& field, uint16_t key);
  void ApplyChangeRules(SubInputField& field);
  bool AutoCommitOn(const SubInputField& field) const;
  void FollowCaret(SubInputField& field);
  void ResetReadingCarets(SubInputField& field);
  void ClearField(SubInputField& field);
  void RestoreField(SubInputField& field);
  void ResetFontSize(SubInputField& field);
  void BlankLineBeforeText(SubInputField& field);
  void UpdateSubLiveInput(SubInputField& field, uint16_t key);
  void RelayLiveInput(const SubInputField& field);

  // Display fitting.
  void CreateDisplayFittingPage();
  bool FittingRefused() const;
  void ApplyPointSize(int size);
  // A sample sentence's width on the second surface in its font, with the margin.
  int SampleWidth(const forms::Edit& sample) const;
  void FitMainWidthTo(const forms::Edit& sample);
  int PointSizeForWidth(int from, int limit, int width);
  void MarkFittedSize(int size, const char8_t* warning);
  void CommitSample(const forms::Edit& sample);

  // === Page "ルビ送信": readings for words on every display (ruby_send.cpp) ===
public:
  forms::Edit *Edit1 = nullptr, *Edit2 = nullptr;  // pair 1: base text and reading
  forms::Button* Button1 = nullptr;                // "送信1"
  forms::Edit *Edit3 = nullptr, *Edit4 = nullptr;  // pair 2
  forms::Button* Button2 = nullptr;                // "送信2"
  forms::Edit *Edit5 = nullptr, *Edit6 = nullptr;  // pair 3
  forms::Button* Button3 = nullptr;                // "送信3"
  forms::Label* Label1 = nullptr;                  // every occurrence gets the reading
  forms::Label* Label2 = nullptr;                  // "●送信は取り消しできません。..."
  forms::Label* Label5 = nullptr;                  // "●( )で囲う場合は..."
  // The ruby channel's port, which the port plan keeps at base + 36.
  int RubySendPort = 0;

  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  // Every occurrence of base in the last visible lines of this PC's display
  // gets the reading, as ruby markup or in brackets (CheckBox2).
  void ApplyRubyToDisplay(const std::string& base, const std::string& reading);
  void SendRuby(const std::string& base, const std::string& reading);
  void SendRubyToPeers(const std::string& datagram);
  void BroadcastToChannel(const std::string& datagram);
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peer, uint16_t port);
  void ProcessRubyDatagram(const std::string& sender, const std::string& text);

private:
  void CreateRubyPage();
  void CreateRubyRoute();
  void SendRubyPair(const forms::Edit& base, const forms::Edit& reading);
  bool RubyOptionOn() const;
  std::shared_ptr<ReceiveRoute> RubyRoute;
};


inline TFsub_input_9i* Fsub_input_9i = nullptr;
