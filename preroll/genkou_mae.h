#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "main_window/feature_controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TFgenkou_mae : public forms::Form {
public:
  TFgenkou_mae(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::Panel* Panel1 = nullptr;
  forms::Panel* Panel7 = nullptr;
  forms::Panel* Panel5 = nullptr;
  forms::CheckBox* CheckBox6 = nullptr;  // "Chrom音声入力の代わりに流す"
  forms::CheckBox* CheckBox4 = nullptr;  // "確認修正パレットへ1行づつ流す"
  forms::CheckBox* CheckBox5 = nullptr;  // "表示に1行づつ流す"
  forms::Edit* Edit1 = nullptr;          // "１分間に流す文字数"

  forms::RichEdit* RichEdit9 = nullptr;   // current-line editor of roll A
  forms::RichEdit* RichEdit12 = nullptr;  // of roll B
  forms::RichEdit* RichEdit15 = nullptr;  // of roll C
  forms::CheckBox* CheckBox10 = nullptr;  // "他のパソコンから動かしてもらう。": the manuscript port listens

  // === The rolls A, B and C and their line link (genkou_rolls.cpp) ===========
  forms::CheckBox* CheckBox9 = nullptr;   // "他のパソコンのロールを動かす。"
  forms::CheckBox* CheckBox17 = nullptr;  // "A" of the linked roll
  forms::CheckBox* CheckBox18 = nullptr;  // "B"
  forms::CheckBox* CheckBox19 = nullptr;  // "C"
  // Line-number fields.
  forms::Edit* Edit46 = nullptr;
  forms::Edit* Edit76 = nullptr;
  forms::Edit* Edit47 = nullptr;
  // Link buffers: the last line number sent or received.
  forms::Edit* Edit55 = nullptr;
  forms::Edit* Edit74 = nullptr;
  forms::Edit* Edit75 = nullptr;
  // Source texts.
  forms::RichEdit* RichEdit7 = nullptr;
  forms::RichEdit* RichEdit10 = nullptr;
  forms::RichEdit* RichEdit17 = nullptr;
  // Numbered views: up to the current line (upper) and after it (lower).
  forms::Memo* Memo6 = nullptr;
  forms::Memo* Memo4 = nullptr;
  forms::Memo* Memo2 = nullptr;
  forms::Memo* Memo5 = nullptr;
  forms::Memo* Memo3 = nullptr;
  forms::Memo* Memo1 = nullptr;
  forms::Label* Label152 = nullptr;  // "Ａ"
  forms::Label* Label153 = nullptr;  // "Ｂ"
  forms::Label* Label154 = nullptr;  // "Ｃ"
  forms::Panel* Panel10 = nullptr;   // roll panels
  forms::Panel* Panel12 = nullptr;
  forms::Panel* Panel18 = nullptr;
  forms::Panel* Panel8 = nullptr;    // editor panels
  forms::Panel* Panel15 = nullptr;
  forms::Panel* Panel19 = nullptr;
  forms::Panel* Panel3 = nullptr;    // hidden panels of the source and link buffer
  forms::Panel* Panel11 = nullptr;
  forms::Panel* Panel21 = nullptr;
  forms::Splitter* Splitter3 = nullptr;  // under the upper views
  forms::Splitter* Splitter5 = nullptr;
  forms::Splitter* Splitter7 = nullptr;
  forms::Splitter* Splitter4 = nullptr;  // under the editor panels
  forms::Splitter* Splitter6 = nullptr;
  forms::Splitter* Splitter8 = nullptr;

  // One roll's controls; the current line is the main window's.
  struct Roll {
    forms::CheckBox* Box = nullptr;  // linked roll
    forms::Edit* LineNumber = nullptr;
    forms::Edit* LastNumber = nullptr;
    forms::RichEdit* Source = nullptr;
    forms::RichEdit* Current = nullptr;
    forms::Memo* Above = nullptr;
    forms::Memo* Below = nullptr;
    forms::Label* Label = nullptr;
    forms::Panel* Panel = nullptr;
    forms::Panel* EditorPanel = nullptr;
    forms::CheckBox* ToolBox = nullptr;  // tool roll of jump, find and save
  };
  std::array<Roll, 3> Rolls;
  static constexpr int kRollA = ManuscriptPrerollControls::kRollA, kRollB = ManuscriptPrerollControls::kRollB,
                       kRollC = ManuscriptPrerollControls::kRollC;
  int& CurrentLine(int roll);
  int LineCount(int roll) const;

  // Build the roll's views from its source, at line 1.
  void RebuildRollA();
  void RebuildRollB();
  void RebuildRoll(int roll);
  // The rows of a roll's two views for its source's lines, made where the
  // lines are read (off the loop) for RebuildRoll to take over by move.
  struct RollRows {
    int BlankAbove = 0, BlankBelow = 0;
    text::Strings Above, Below;
    text::Strings Current;  // the first line, for the current-line field
  };
  static RollRows NumberedRows(const std::vector<std::string>& source, int blankAbove, int blankBelow);
  // RebuildRoll with rows made from the source as it is; rows made for blank
  // rows the window no longer has are made again.
  void RebuildRoll(int roll, RollRows&& rows);
  // Lay out roll A, B or C around its current line.
  void ShowRollA();
  void ShowRollB();
  void ShowRollC();
  void ShowRoll(int roll);
  // Every shown roll with rows, C first.
  void RefreshRolls();
  // A line-number field changed: the number goes to the other PCs while this
  // PC leads the roll, unless it is the one last sent or received.
  void LineNumberChange(int roll);
  void Edit46Change(forms::Component* Sender);
  void Edit76Change(forms::Component* Sender);
  void Edit47Change(forms::Component* Sender);
  // Another PC moved the linked roll to line n (1 to the roll's line count).
  void FollowLinkedLine(int roll, int n);
  // A line number another PC sent: the first linked roll keeps it and
  // moves to it when the roll has that line.
  void FollowLinkedNumber(const std::string& number);

  // === Window: load, layouts, jump, find, save, look (manuscript_window.cpp) ===
  forms::Memo* Memo7 = nullptr;  // append buffer
  forms::Button* Button81 = nullptr;  // "行番修正"
  forms::Button* Button36 = nullptr;  // load "Ａ"
  forms::Button* Button48 = nullptr;  // load "Ｂ"
  forms::Button* Button49 = nullptr;  // load "Ｃ"
  forms::CheckBox* CheckBox1 = nullptr;  // "追加"
  forms::RadioButton* RadioButton1 = nullptr;  // "Ａ"
  forms::RadioButton* RadioButton2 = nullptr;  // "Ｂ"
  forms::RadioButton* RadioButton3 = nullptr;  // "Ｃ"
  forms::RadioButton* RadioButton4 = nullptr;  // "ＡＢ"
  forms::RadioButton* RadioButton5 = nullptr;  // "ＡＢＣ"
  forms::Button* Button1 = nullptr;  // "フォント"
  forms::Button* Button2 = nullptr;  // "背景色"
  forms::Button* Button5 = nullptr;  // "ﾛｰﾙ全消去"
  forms::GroupBox* GroupBox1 = nullptr;  // "いろいろ"
  forms::Edit* Edit48 = nullptr;     // line to jump to
  forms::Button* Button38 = nullptr;  // "行ジャンプ"
  forms::Button* Button39 = nullptr;  // "文字検索"
  forms::Button* Button37 = nullptr;  // "行番号付き保存"
  forms::CheckBox* CheckBox14 = nullptr;  // tool roll "A"
  forms::CheckBox* CheckBox15 = nullptr;  // "B"
  forms::CheckBox* CheckBox16 = nullptr;  // "C"
  forms::Panel* Panel2 = nullptr;
  forms::Splitter* Splitter1 = nullptr;
  forms::Splitter* Splitter2 = nullptr;
  forms::OpenDialog* OpenDialog1 = nullptr;
  forms::SaveDialog* SaveDialog4 = nullptr;
  // Rows " " above line 1 and empty rows after the last line of the lower view.
  int BlankRowsAbove = 8;
  int BlankRowsBelow = 50;

  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void Button36Click(forms::Component* Sender);
  void Button48Click(forms::Component* Sender);
  void Button49Click(forms::Component* Sender);
  void RadioButton1Click(forms::Component* Sender);
  void RadioButton2Click(forms::Component* Sender);
  void RadioButton3Click(forms::Component* Sender);
  void RadioButton4Click(forms::Component* Sender);
  void RadioButton5Click(forms::Component* Sender);
  void ShowRollsAB();
  void Button38Click(forms::Component* Sender);
  // Find in the tool roll's source: a new search starts at the top, each
  // find continues after the previous hit and a miss does nothing.
  forms::FindDialog* FindDialog1 = nullptr;
  void Button39Click(forms::Component* Sender);
  void FindDialog1Show(forms::Component* Sender);
  void FindDialog1Find(forms::Component* Sender);
  void FindNext(const std::string& what);
  void Button37Click(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button5Click(forms::Component* Sender);
  void Button81Click(forms::Component* Sender);
  void CheckBox14Click(forms::Component* Sender);
  void CheckBox15Click(forms::Component* Sender);
  void CheckBox16Click(forms::Component* Sender);
  void UpperSplitterMoved(int roll);
  void EditorSplitterMoved(int roll);
  void Panel1Resize(forms::Component* Sender);
  void EditorEnter(int roll);
  void EditorExit(int roll);
  void RichEdit9Enter(forms::Component* Sender);
  void RichEdit12Enter(forms::Component* Sender);
  void RichEdit15Enter(forms::Component* Sender);
  void RichEdit9Exit(forms::Component* Sender);
  void RichEdit12Exit(forms::Component* Sender);
  void RichEdit15Exit(forms::Component* Sender);
  // The built-in instructions on roll A's source, line 9 current.
  void ShowInstructions();

  // === Line feed: keys, sends, feed targets, speech (manuscript_feed.cpp) ===
  forms::CheckBox* CheckBox8 = nullptr;  // "LiveTalk音声入力の代わりに流す"
  forms::CheckBox* CheckBox7 = nullptr;  // "SofTalkでBを同期して読み上げ"
  forms::Edit* Edit_9g_2 = nullptr;      // "Enterで自動で進める桁数"
  // Characters of the roll-B line last given to the speech program.
  int SpokenChars = 0;
  void EditorKeyDown(int roll, uint16_t& Key);
  void RichEdit9KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit12KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit15KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  // False when nothing went: the text was over-long, or the commit refused
  // it; then the rolls stay where they are.
  bool FeedRollALine();
  // Roll A one line on, unless its lower view already shows the roll's end.
  void AdvanceRollA();
  // Roll A moved to line n, both views scrolled with it.
  void PositionRollA(int n);
  void CheckBox4Click(forms::Component* Sender);
  void CheckBox5Click(forms::Component* Sender);
  void CheckBox6Click(forms::Component* Sender);
  void CheckBox8Click(forms::Component* Sender);
  void CheckBox7Click(forms::Component* Sender);
  void CheckBox17Click(forms::Component* Sender);
  void CheckBox18Click(forms::Component* Sender);
  void CheckBox19Click(forms::Component* Sender);
  void Edit_9g_2Change(forms::Component* Sender);

  // === Timed feed of roll A (manuscript_timed_feed.cpp) ======================
  forms::UpDown* UpDown1 = nullptr;
  forms::Button* Button3 = nullptr;      // "流す"
  forms::Button* Button4 = nullptr;      // "停止"
  forms::CheckBox* CheckBox2 = nullptr;  // "前ロールＢのスケジュールで流す"
  forms::CheckBox* CheckBox3 = nullptr;  // "この時、指示時間を時刻とする"
  forms::Edit* Edit2 = nullptr;          // delay in seconds
  forms::TrackBar* TrackBar1 = nullptr;
  forms::Edit* Edit3 = nullptr;          // stretch in seconds per hour
  forms::UpDown* UpDown2 = nullptr;
  forms::Label* Label9 = nullptr;        // stretch ratio
  forms::Timer* Timer1 = nullptr;        // interval 0: stopped
  int FeedStartMs = 0;
  int FirstScheduleMs = 0;
  int LastScheduleMs = -1;
  int FeedDelayMs = 0;
  float FeedStretch = 1.0f;
  // Milliseconds since midnight; -1 for a text that is no schedule time.
  static int ParseScheduleTime(const std::string& text);
  void ScheduleNextFeed();
  void AlignRollBToRollA();
  void Button3Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void Timer1Timer(forms::Component* Sender);
  void CheckBox2Click(forms::Component* Sender);
  void CheckBox3Click(forms::Component* Sender);
  void Edit1Change(forms::Component* Sender);
  void Edit2Change(forms::Component* Sender);
  void TrackBar1Change(forms::Component* Sender);
  void Edit3Change(forms::Component* Sender);

private:
  void CreateRollControls();
  void CreateWindowControls();
  void CreateFeedControls();
  void CreateTimedFeedControls();
  void BindRollEvents();
  // Window.
  void LoadRoll(int roll, forms::RadioButton* layout);
  void ShowOnlyRoll(int roll);
  void ShowRollsSideBySide(int rolls);
  int ToolRoll() const;  // -1 for none
  void TickAlone(forms::CheckBox* ticked, std::array<forms::CheckBox*, 3> group);
  // Feed.
  void MoveOneLine(int roll, int lines);
  void MoveOnAfterSend(int roll);
  bool ShowsRollEnd(int roll) const;
  std::optional<std::string> TakeSendText(int roll);
  void AfterSend(int roll);
  // Whether the commit took all of the text a send took from the roll's
  // editor; what it refused stays there (Ttalk2e::KeepRefusedText).
  bool TakenWhole(int roll, const std::string& text, const std::string& refused);
  void SendRollLine(int roll);
  // What the target refused of text, empty when it took all of it.
  std::string SendToFeedTarget(const std::string& text);
  void SendToPalette(const std::string& text);
  int CaretAdvance() const;
  // Timed feed.
  int MillisOfDay() const;
  bool AnyFeedTarget() const;
  // Characters per minute, or nothing when the field holds no positive number.
  std::optional<int> CharsPerMinute() const;
  void StopScheduledFeed();
  void RefuseSchedule();
  // Milliseconds of the loop's monotonic clock at a relative start.
  int64_t FeedStartMonotonic = 0;
};

inline TFgenkou_mae* Fgenkou_mae = nullptr;
