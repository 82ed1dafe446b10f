#pragma once
// The partner program's one window: it records what the trainee, the partner
// and the eight LAN typists type into a 100-millisecond practice table, keeps
// practice logs as files, and talks with the main program over its DDE link.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "partner/log_table.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"
#include "platform/system/dde.h"

class TFpartner : public forms::Form {
public:
  TFpartner(forms::Component* owner, std::string name);
  ~TFpartner() override;

  // === The window (partner_form.cpp) ===
  forms::PageControl* PageControl1 = nullptr;
  // "連係練習": the practice page.
  forms::TabSheet* TabSheet2 = nullptr;
  forms::Panel* Panel7 = nullptr;   // the speech-rate strip
  forms::Label* Label15 = nullptr;  // "発話速度": the speech rate, and progress texts of long passes
  forms::Label* Label9 = nullptr;   // "保存・読込なし": the log file last saved or loaded
  forms::Splitter* Splitter4 = nullptr;
  forms::Panel* Panel1 = nullptr;  // the two log views
  forms::GroupBox* GroupBox8 = nullptr;  // "連係ログ （サンプリングレート：100ミリ秒）"
  forms::Panel* Panel3 = nullptr;        // the log group's buttons
  forms::Button* Button4 = nullptr;      // "保存"
  forms::Button* Button5 = nullptr;      // "読込"
  forms::Button* Button6 = nullptr;      // "連係ログの再生準備処理"
  forms::Button* Button9 = nullptr;      // "無入力削除" (hidden)
  forms::Button* Button11 = nullptr;     // "100m秒2000行の空行作成" (hidden)
  forms::Button* Button22 = nullptr;     // "ファイル読込→textコピー時間" (hidden)
  forms::Button* Button41 = nullptr;     // "1行目挿入時間" (hidden)
  forms::Button* Button16 = nullptr;     // "消去": empties the log view and the speech list
  forms::RichEdit* RichEdit9 = nullptr;  // the coordination-log view
  forms::GroupBox* GroupBox2 = nullptr;  // "入力ログ"
  forms::Button* Button2 = nullptr;      // "連係ログに変換"
  forms::RichEdit* RichEdit4 = nullptr;  // the raw-log view
  forms::Splitter* Splitter1 = nullptr;
  forms::Panel* Panel2 = nullptr;        // the options a user sees
  forms::GroupBox* GroupBox3 = nullptr;  // "Softalk"
  forms::CheckBox* CheckBox12 = nullptr;     // "Softalkで再生"
  forms::CheckBox* CheckBox14 = nullptr;     // "Softalk速度自動調整"
  forms::GroupBox* GroupBox4 = nullptr;      // "Softalkのバージョン"
  forms::RadioButton* RadioButton38 = nullptr;  // "新バージョン(Ver.1.93.60以降)"
  forms::RadioButton* RadioButton39 = nullptr;  // "古いバージョン(2022年7月以前)"
  forms::GroupBox* GroupBox5 = nullptr;         // "再生"
  forms::CheckBox* CheckBox_d1 = nullptr;       // "1 [音声]"
  forms::CheckBox* CheckBox6 = nullptr;         // "タイマ再生開始・連係ログ": the timed playback runs
  forms::CheckBox* CheckBox13 = nullptr;        // "パソコン速度補正→": the speed measurement runs
  forms::Edit* Edit5 = nullptr;                 // the correction in milliseconds, shown while measuring
  forms::UpDown* UpDown2 = nullptr;             // -50 to 100
  forms::Label* Label16 = nullptr;              // "調整値": the measured result
  forms::Label* Label17 = nullptr;              // the measuring hint, shown while measuring
  // The practice page's hidden panel: state that the main program's commands set.
  forms::Panel* Panel4 = nullptr;
  forms::CheckBox* CheckBox2 = nullptr;  // "問題読込なしで入力ログを記録": the log function
  forms::CheckBox* CheckBox4 = nullptr;  // "コメント文をRE4に追記する"
  forms::CheckBox* CheckBox1 = nullptr;  // "再生速度変更"
  forms::Edit* Edit1 = nullptr;          // the playback speed: the tick in milliseconds, "100"
  forms::UpDown* UpDown1 = nullptr;      // 50 to 200
  forms::CheckBox* CheckBox11 = nullptr;  // "3秒遅延スタート"
  forms::CheckBox* CheckBox3 = nullptr;   // "表示している行を反転表示する" (ticked at start)
  forms::CheckBox* CheckBox15 = nullptr;  // "LANの記録・再生"
  // "Hanasoに表示するデータ": which cells of a played row go where.
  forms::GroupBox* GroupBox1 = nullptr;
  forms::CheckBox* CheckBox_d2 = nullptr;    // "7 [表示a]"
  forms::CheckBox* CheckBox_d3 = nullptr;    // "8 [表示b]"
  forms::CheckBox* CheckBox_d4 = nullptr;    // "5[表示t][経過t]を入力部"
  forms::CheckBox* CheckBox_d5 = nullptr;    // "9 [経過a]"
  forms::CheckBox* CheckBox_d6 = nullptr;    // "10 [経過b]"
  forms::CheckBox* CheckBox_d7 = nullptr;    // "6 [表示r][経過r]をモニタ部"
  forms::CheckBox* CheckBox_d5_x = nullptr;  // "a入力部へ表示"
  forms::CheckBox* CheckBox_d6_x = nullptr;  // "b入力部へ表示"
  // CheckBox_d8 to CheckBox_d15: "2[手本]" ... "9[要約2]"; CheckBox_d16, CheckBox_d17: "10[指示a]", "11[指示b]".
  forms::CheckBox* CheckBox_d8 = nullptr;
  forms::CheckBox* CheckBox_d9 = nullptr;
  forms::CheckBox* CheckBox_d10 = nullptr;
  forms::CheckBox* CheckBox_d11 = nullptr;
  forms::CheckBox* CheckBox_d12 = nullptr;
  forms::CheckBox* CheckBox_d13 = nullptr;
  forms::CheckBox* CheckBox_d14 = nullptr;
  forms::CheckBox* CheckBox_d15 = nullptr;
  forms::CheckBox* CheckBox_d16 = nullptr;
  forms::CheckBox* CheckBox_d17 = nullptr;
  forms::CheckBox* CheckBox18 = nullptr;  // "[表示t][経過t]をモニタ部"
  forms::CheckBox* CheckBox19 = nullptr;  // "[表示r][経過r]を入力部"
  forms::CheckBox* CheckBox25 = nullptr;  // "表示[a][b]を全員を表示する"
  forms::CheckBox* CheckBox8 = nullptr;   // "経過[a][b]を8人モニタに表示"
  forms::GroupBox* GroupBox16 = nullptr;         // "[a]の表示・経過の1,2,3,4": the played a pair
  forms::RadioButton* RadioButton12 = nullptr;   // "１" (chosen at start)
  forms::RadioButton* RadioButton13 = nullptr;   // "２"
  forms::RadioButton* RadioButton14 = nullptr;   // "３"
  forms::RadioButton* RadioButton15 = nullptr;   // "４"
  forms::GroupBox* GroupBox17 = nullptr;         // "[b]の表示・経過の1,2,3,4": the played b pair
  forms::RadioButton* RadioButton24 = nullptr;   // "１" (chosen at start)
  forms::RadioButton* RadioButton25 = nullptr;   // "２"
  forms::RadioButton* RadioButton26 = nullptr;   // "３"
  forms::RadioButton* RadioButton27 = nullptr;   // "４"
  forms::GroupBox* GroupBox18 = nullptr;         // "[a][b]1234を乱数で変更(4ﾃﾞｰﾀ必要)"
  forms::RadioButton* RadioButton20 = nullptr;   // "音声時"
  forms::RadioButton* RadioButton21 = nullptr;   // "表示a後"
  forms::RadioButton* RadioButton22 = nullptr;   // "表示b後"
  forms::RadioButton* RadioButton23 = nullptr;   // "なし" (chosen at start)
  // The pair groups, pair 1 first: the played a or b pair, and the pair recorded into.
  using PairGroup = std::array<forms::RadioButton*, 4>;
  PairGroup PlayedPairs(bool b) const;
  PairGroup RecordingPairs() const;
  // The pair (0 to 3) chosen in a group; -1 when none is.
  static int ChosenPair(const PairGroup& group);
  forms::GroupBox* GroupBox6 = nullptr;  // "入力部入力のログの残し方の指定": the recording target
  forms::RadioButton* RadioButton5 = nullptr;   // "表示→[表示a]、経過→[経過a]"
  forms::RadioButton* RadioButton10 = nullptr;  // "表示→[表示b]、経過→[経過b]"
  forms::RadioButton* RadioButton7 = nullptr;   // "表示→[表示t]、経過→[経過t]"
  forms::RadioButton* RadioButton6 = nullptr;   // "表示→[音声]"
  forms::RadioButton* RadioButton8 = nullptr;   // "表示→[手本]"
  forms::RadioButton* RadioButton1 = nullptr;   // "表示→[音声][手本]"
  forms::RadioButton* RadioButton9 = nullptr;   // "残さない" (chosen at start)
  forms::GroupBox* GroupBox7 = nullptr;         // "[a][b]の表示・経過の1,2,3,4": the pair
  forms::RadioButton* RadioButton16 = nullptr;  // "１" (chosen at start)
  forms::RadioButton* RadioButton17 = nullptr;  // "２"
  forms::RadioButton* RadioButton18 = nullptr;  // "３"
  forms::RadioButton* RadioButton19 = nullptr;  // "４"
  forms::GroupBox* GroupBox9 = nullptr;         // "練習リモコンで流した問題文の残し方"
  forms::RadioButton* RadioButton2 = nullptr;   // "問題文→[音声]"
  forms::RadioButton* RadioButton3 = nullptr;   // "問題文→[手本]"
  forms::RadioButton* RadioButton4 = nullptr;   // "問題文→[音声][手本]"
  forms::RadioButton* RadioButton11 = nullptr;  // "残さない" (chosen at start)
  forms::GroupBox* GroupBox10 = nullptr;        // "動作モード"
  forms::RadioButton* RadioButton28 = nullptr;  // "問題を読込んで練習する。"
  forms::RadioButton* RadioButton29 = nullptr;  // "問題読込なしで練習入力する。(ログ機能)"
  forms::GroupBox* GroupBox11 = nullptr;        // "練習の指定": the practice kind
  forms::RadioButton* RadioButton30 = nullptr;  // "練習入力。"
  forms::RadioButton* RadioButton31 = nullptr;  // "練習再生。"
  forms::RadioButton* RadioButton32 = nullptr;  // "１人連携"
  forms::RadioButton* RadioButton33 = nullptr;  // "1人連携再生"
  forms::RadioButton* RadioButton34 = nullptr;  // "問題を作る。"
  forms::RadioButton* RadioButton35 = nullptr;  // "再生速度変更"
  // Hidden buffers of the practice page.
  forms::RichEdit* RichEdit1 = nullptr;  // the save buffer
  forms::RichEdit* RichEdit5 = nullptr;  // the normalisation's grid buffer
  forms::RichEdit* RichEdit7 = nullptr;  // the normalisation's copy buffer
  forms::Memo* Memo2 = nullptr;          // the member-names buffer
  std::array<forms::Memo*, 10> SampleMemos{};  // Memo6 to Memo15: the built-in samples

  // "範囲・繰返指定": ranges and repetition.
  forms::TabSheet* TabSheet3 = nullptr;
  forms::Panel* Panel10 = nullptr;  // the options
  forms::ComboBox* ComboBox1 = nullptr;  // what list 2 shows: one of the 25 choices
  forms::ComboBox* ComboBox2 = nullptr;  // what list 3 shows
  forms::CheckBox* CheckBox10 = nullptr;  // "[経過]を非表示" of list 2
  forms::CheckBox* CheckBox20 = nullptr;  // "[経過]を非表示" of list 3
  forms::Button* Button35 = nullptr;      // "リスト2再表示"
  forms::Button* Button36 = nullptr;      // "リスト3再表示"
  forms::CheckBox* CheckBox9 = nullptr;   // "範囲指定再生": range play; the lists exist only while it is on
  forms::CheckBox* CheckBox7 = nullptr;   // "リストに時刻を入れる"
  forms::CheckBox* CheckBox21 = nullptr;  // "入力なしも表示する。"
  forms::RadioButton* RadioButton36 = nullptr;  // "開始行指定": a click on a list sets the start row
  forms::RadioButton* RadioButton37 = nullptr;  // "終了行指定": it sets the end row
  forms::Edit* Edit2 = nullptr;    // the start row
  forms::Edit* Edit7 = nullptr;    // the end row; "0" plays up to the last row
  forms::Button* Button19 = nullptr;  // "開始行反転"
  forms::Button* Button20 = nullptr;  // "終了行反転"
  forms::Edit* Edit8 = nullptr;    // the speech-list item last received with "2C"
  forms::Edit* Edit9 = nullptr;    // the one last received with "2D"
  forms::Edit* Edit3 = nullptr;      // the repeat count
  forms::UpDown* UpDown3 = nullptr;  // its up-down, not bound to it
  forms::CheckBox* CheckBox23 = nullptr;  // "AB切替時間を長く" (ticked at start)
  forms::CheckBox* CheckBox24 = nullptr;  // "AB切替時に一時停止" (ticked at start)
  forms::CheckBox* CheckBox5 = nullptr;   // "繰返す。"
  forms::CheckBox* CheckBox22 = nullptr;  // "繰返し時AB切替"
  forms::Label* Label1 = nullptr;         // "AB切替のカウンター"
  forms::Button* Button10 = nullptr;      // "0に戻す"
  forms::Button* Button37 = nullptr;      // "入力先の指定範囲のメモリ内容を消す"
  forms::Splitter* Splitter2 = nullptr;
  forms::Panel* Panel11 = nullptr;  // the lists
  forms::Panel* Panel13 = nullptr;  // the copy view
  forms::Label* Label23 = nullptr;  // "反転行の行番号" of the copy view
  forms::RichEdit* RichEdit2 = nullptr;  // the copy view: the log view's text at the last full rebuild
  forms::Splitter* Splitter6 = nullptr;
  forms::Panel* Panel14 = nullptr;  // the speech list
  forms::Label* Label13 = nullptr;  // "[音声]の反転行の行番号"
  forms::ListBox* ListBox1 = nullptr;
  forms::Memo* Memo1 = nullptr;  // the speech list's row numbers
  forms::Splitter* Splitter7 = nullptr;
  forms::Panel* Panel15 = nullptr;  // list 2
  forms::Label* Label22 = nullptr;  // "反転行の行番号" of list 2
  forms::ListBox* ListBox2 = nullptr;
  forms::Memo* Memo3 = nullptr;  // list 2's row numbers (hidden)
  forms::Splitter* Splitter8 = nullptr;
  forms::Panel* Panel12 = nullptr;  // list 3
  forms::Label* Label24 = nullptr;  // "反転行の行番号" of list 3
  forms::ListBox* ListBox3 = nullptr;
  forms::Memo* Memo4 = nullptr;  // list 3's row numbers (hidden)
  forms::Splitter* Splitter5 = nullptr;
  forms::Panel* Panel16 = nullptr;  // below the lists
  // The never-shown tool panel: single steps of the conversions and the build.
  forms::Panel* Panel5 = nullptr;
  forms::Button* Button7 = nullptr;   // "〇RichEdit9を100m秒ごと"
  forms::Button* Button40 = nullptr;  // "RE4_100ミリ秒を挿入"
  forms::Button* Button34 = nullptr;  // "メモリー内容をRE4に書き戻す"
  forms::Button* Button33 = nullptr;  // "行を下の枠に表示": the full rebuild of the range lists
  forms::Button* Button1 = nullptr;   // "「連携ログ」を検索": the search of the log view
  forms::Button* Button12 = nullptr;  // "最終音声の後に行を追加する"
  forms::Button* Button14 = nullptr;  // "問題なしログ機能のメモリー取り込み"

  // "設定": the settings file and display options.
  forms::TabSheet* TabSheet1 = nullptr;
  forms::GroupBox* GroupBox25 = nullptr;  // "表示設定などの保存・読込"
  forms::Label* Label18 = nullptr;        // the settings file last saved or loaded
  forms::Button* Button26 = nullptr;      // "保存"
  forms::Button* Button27 = nullptr;      // "読込"
  forms::Button* Button28 = nullptr;      // "起動時設定にする"
  forms::Button* Button29 = nullptr;      // "初期値に戻す"
  forms::CheckBox* CheckBox16 = nullptr;  // "Hanasoより前面に表示"
  forms::CheckBox* CheckBox17 = nullptr;  // "ウィンドウ幅・高さの保存時に以下の補正係数を掛ける"
  forms::Edit* Edit6 = nullptr;           // the size factor, "1.5"
  forms::Memo* Memo5_settei = nullptr;    // the settings buffer (hidden)
  forms::GroupBox* GroupBox12 = nullptr;  // "DDE通信" (hidden)
  forms::Edit* Edit302 = nullptr;         // the DDE send box: assigning a text sends it
  forms::Edit* Edit306 = nullptr;         // "31★Partnerからの送信テスト"
  forms::Button* Button3 = nullptr;       // "送信"
  forms::Label* Label4 = nullptr;         // "Status:"

  // "説明": the explanation.
  forms::TabSheet* TabSheet4 = nullptr;
  forms::RichEdit* RichEdit3 = nullptr;

  // "[音声]送信": the UDP link.
  forms::TabSheet* TabSheet5 = nullptr;
  forms::GroupBox* GroupBox13 = nullptr;        // "送受信モード"
  forms::RadioButton* RadioButton52 = nullptr;  // "なし": off (chosen at start)
  forms::RadioButton* RadioButton53 = nullptr;  // "[音声]などを受信する": receive
  forms::RadioButton* RadioButton54 = nullptr;  // "パートナーに送信": partner
  forms::RadioButton* RadioButton55 = nullptr;  // "【講師用】一斉配信　(全入力班、全ch)": instructor
  forms::GroupBox* GroupBox19 = nullptr;        // "UDPポートパンチ"
  forms::CheckBox* CheckBox26 = nullptr;        // "一斉送信(無はﾊﾟｰﾄﾅのみ)" (ticked at start)
  forms::CheckBox* CheckBox31 = nullptr;        // "自動パンチ(30秒に1回)"
  forms::Memo* Memo18 = nullptr;                // the punch log
  forms::GroupBox* GroupBox20 = nullptr;        // "パートナーIPのセット"
  forms::Edit* Edit10 = nullptr;                // the partner's name, "パートナー無し"
  forms::Edit* Edit11 = nullptr;                // the partner's address, "パートナー無し": no partner
  forms::Button* Button44 = nullptr;            // "セット"
  forms::GroupBox* GroupBox14 = nullptr;        // "送信するデーター"
  forms::CheckBox* CheckBox28 = nullptr;        // "[音声」" (ticked at start)
  forms::CheckBox* CheckBox29 = nullptr;        // "[手本]" (ticked at start)
  forms::GroupBox* GroupBox23 = nullptr;        // "入力ログをモニター部に送信"
  forms::RadioButton* RadioButton40 = nullptr;  // "なし" (chosen at start)
  forms::RadioButton* RadioButton41 = nullptr;  // "練習時ﾊﾟｰﾄﾅ"
  // RadioButton42 to RadioButton49: "１Aさん", "１Bさん", "２Aさん" ... "４Bさん".
  forms::RadioButton* RadioButton42 = nullptr;
  forms::RadioButton* RadioButton43 = nullptr;
  forms::RadioButton* RadioButton44 = nullptr;
  forms::RadioButton* RadioButton45 = nullptr;
  forms::RadioButton* RadioButton46 = nullptr;
  forms::RadioButton* RadioButton47 = nullptr;
  forms::RadioButton* RadioButton48 = nullptr;
  forms::RadioButton* RadioButton49 = nullptr;
  forms::GroupBox* GroupBox21 = nullptr;        // "送信テスト"
  forms::Edit* Edit13 = nullptr;                // the test sentence
  forms::Button* Button45 = nullptr;            // "下の文を送信する"
  forms::GroupBox* GroupBox22 = nullptr;        // the diagnostic group (never shown)
  forms::Edit* Edit12 = nullptr;                // a raw text to send
  forms::Button* Button42 = nullptr;            // "BC通信"
  forms::Button* Button43 = nullptr;            // "mnudp_send"
  forms::CheckBox* CheckBox27 = nullptr;        // "UTF8で通信する。(無はs-jis)"
  forms::Memo* Memo16 = nullptr;                // "エラーメッセージなど": the error list
  forms::Memo* Memo17 = nullptr;  // "★受信文": error lines of received speech texts
  // Port 6725 on every address: the partner programs' texts and probes.
  net::UdpServer* IdUDPServer1 = nullptr;

  forms::Timer* Timer100 = nullptr;  // the start check, 1000 ms after creation
  forms::Timer* Timer3 = nullptr;    // the second start step
  forms::Timer* Timer1 = nullptr;    // the playback tick; 0 while stopped
  forms::Timer* Timer2 = nullptr;    // the stop flash, one shot
  forms::Timer* Timer4 = nullptr;    // the end of a pass; 0 while idle
  forms::Timer* Timer5 = nullptr;    // the automatic probe, every 30 s while ticked
  forms::Timer* Timer6 = nullptr;    // the delayed start's countdown
  forms::Timer* Timer7 = nullptr;    // the speed measurement's tick
  forms::FindDialog* FindDialog1 = nullptr;  // the search of the log view
  forms::OpenDialog* OpenDialog1 = nullptr;
  forms::SaveDialog* SaveDialog1 = nullptr;
  // The DDE link: the main program's conversation with ours, and ours with it.
  std::unique_ptr<sys::dde::Server> DdeServerConv2;
  sys::dde::Client DdeClientConv2;

private:
  void CreatePracticePage();
  void CreatePracticeOptions();
  void CreateChannelOptions();
  void CreateRangePage();
  void CreateSettingsPage();
  void CreateUdpPage();

public:
  // === Shared state ===
  bool StartupPending = true;
  // The program folder with a trailing "/"; empty until the start check.
  std::string PartnerFolder;
  LogTable Table;
  // Playback position and counters.
  int CurrentRow = 0;
  int HighlightedLine = 0;
  int DelayCountdown = 0;
  // The speed correction: the stored correction, and the measurement's
  // ticks left, last wall-clock time (ms since midnight) and its ten newest
  // intervals, newest first.
  int SpeedCorrection = 0;
  int MeasureTicksLeft = 0;
  int MeasureLastTime = 0;
  std::array<int, 10> MeasureIntervals{};
  bool PreparedByDelayedStart = false;
  bool StepArmed = true;
  std::array<bool, 4> ShownAFlags{}, ShownBFlags{};
  int RepeatsLeft = 1;
  int ABStep = 0;
  int PlaybackClock = 0;
  int PassStartTime = 0;
  // Wall-clock milliseconds since midnight after which the log function stops.
  int LogDeadline = 0;

  // === Start-up and shutdown (partner_startup.cpp) ===
  void FormCreate(forms::Component* Sender);
  void FormShow(forms::Component* Sender);
  void Timer100Timer(forms::Component* Sender);
  void Timer3Timer(forms::Component* Sender);
  void FormClose(forms::Component* Sender, forms::CloseAction& Action);
  void Splitter1Moved(forms::Component* Sender);
  void Splitter2Moved(forms::Component* Sender);
  void Splitter4Moved(forms::Component* Sender);
  void Splitter5Moved(forms::Component* Sender);
  void Splitter6Moved(forms::Component* Sender);
  void Splitter7Moved(forms::Component* Sender);
  void Splitter8Moved(forms::Component* Sender);
  // The second start step's settings file, when the program folder holds one.
  void LoadStartSettings();

  // === The DDE link (partner_link.cpp) ===
  // Opens our server; each poke into "DdeServerItem2" is answered at once
  // and handed to DdeServerItem2Change as a task of the loop, in order.
  void OpenDdeServer();
  void Edit302Change(forms::Component* Sender);
  void DdeServerConv2Open();
  void DdeServerConv2Close();
  void Button3Click(forms::Component* Sender);
  // Runs a long pass between "0A★Partnerのメモリ処理終了待ち開始★" and
  // "…終了★", while which the main program waits: the end goes out whatever
  // the pass did, also when a save in it failed.
  void RunAnnouncedMemoryWork(const std::function<void()>& work);
  // Sends code + text, the text cut on a whole character below the length
  // at which the send box warns: played and received texts go out without
  // a message box in the middle of a tick. The code is a few characters.
  void SendToMainProgram(const std::string& code, std::string_view text);

  // === The log table's time texts and the normalisation (log_table.cpp, partner_normalise.cpp) ===
  // Milliseconds since midnight of a time text, -1 when it is not one.
  static int LogTimeToMs(std::string_view text);
  static std::string MsToLogTime(int ms);
  // False, after the message that says why, when the log cannot be
  // normalised (no data row, a bad or out-of-order time): the views stay.
  bool NormaliseLogTo100ms();
  void Button7Click(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button11Click(forms::Component* Sender);
  void Button22Click(forms::Component* Sender);
  void Button40Click(forms::Component* Sender);
  void Button41Click(forms::Component* Sender);

private:
  // The time of the first data line from the top (or the bottom) of the
  // copy: kNoDataTime when there is none; -1 after the message for a bad
  // time text.
  static constexpr int kNoDataTime = -2;
  int EdgeDataTime(const std::vector<std::string>& lines, bool fromBottom);
  // The empty rows of the 100-ms steps from first to last, cut at the
  // table's time limit with its message.
  std::vector<std::string> StepGrid(int first, int last);
  // The copy with every grid row in its place; false after the message for
  // a row that is not after its predecessor or not on the grid.
  bool MergeIntoGrid(const std::vector<std::string>& lines, const std::vector<std::string>& grid, int first,
                     std::vector<std::string>& merged);
  void ShowPassProgress(char pass, int counter);

public:
  // === Speech output (partner_speech.cpp) ===
  void SpeakText(const std::string& text);
  void SpeakPrepared(const std::string& SpeechToolArguments);
  void SpeakPreparedAlways(const std::string& SpeechToolArguments);
  // Shows a speech rate in Label15 and keeps it for the automatic speed,
  // which the label's later progress texts do not change.
  void ShowSpeechRate(int rate);
  std::string ExtractSpeechText(const std::string& SpeechToolArguments);
  void CheckBox12Click(forms::Component* Sender);
  void OpenUrlInBrowser(const std::string& address);
  // The program that opens web pages; tests point it at a stand-in.
  std::string BrowserProgram = "xdg-open";

private:
  // The tool's path under PartnerFolder, empty when it is longer than the
  // tool takes.
  std::string SpeechToolPath() const;
  void StartSpeechTool(const std::string& SpeechToolArguments);
  std::string SpeechArgumentsFor(const std::string& text) const;
  void ReportMissingSpeechTool(bool byUser);
  // A notice of the speech program shown once a session, then listed in Memo16.
  void ReportSpeechNotice(const std::string& notice, bool& shownThisSession);
  // The rate Label15 showed last: 0 (the speed below 300) until one is shown.
  int ShownSpeechRate = 0;
  bool SpeechToolMissingReported = false;
  bool SpeechUntickedReported = false;

public:

  // === The table build and the speech rate (partner_build.cpp) ===
  void sub_hairetsu_henkan();
  void ComputeSpeechRate();
  void WriteTableToRawLog();
  void Button6Click(forms::Component* Sender);
  void Button34Click(forms::Component* Sender);

private:
  void ResetBuildStatistics();
  // Splits line into row's cells; false when a data row's time is not valid.
  bool BuildRow(int row, const std::string& line);
  void NoteUtterance(int row);
  void AnnounceSpeechRate();
  // Where the build stands between rows: the utterance that a later one
  // ends; row -1 before the first.
  int PreviousUtteranceTime = 0;
  int PreviousUtteranceRow = -1;

public:

  // === The dispatcher and live recording (partner_dispatch.cpp, partner_recording.cpp, partner_raw_log.cpp) ===
  void DdeServerItem2Change(const std::string& data);
  // Runs, in order, what arrived before the second start step.
  void RunStartupMessages();
  void CheckBox2Click(forms::Component* Sender);
  void CheckBox4Click(forms::Component* Sender);
  void RadioButton2Click(forms::Component* Sender);
  void RadioButton3Click(forms::Component* Sender);
  void RadioButton4Click(forms::Component* Sender);
  void RadioButton28Click(forms::Component* Sender);
  void RadioButton29Click(forms::Component* Sender);
  void CheckBox_d1Click(forms::Component* Sender);
  void InsertRawLogTicks();
  void ConvertRawLogToCoordinationLog();
  void PutConversionResult(std::vector<std::string>& rows, std::vector<std::string>& trace);
  // The log function records: its start passed the refusals and its stop has
  // not run yet.
  bool LogRecording = false;
  // Day number of the log function's start, so that its deadline still holds
  // when the recording runs past midnight.
  int64_t LogStartDay = 0;

  // A pair of table columns with the name its tags carry ("t", "r", "a1" ... "b4").
  struct RecordingChannel {
    int Display;
    int InProgress;
    const char* Name;
  };

private:
  static constexpr size_t kMaxStartupMessages = 1000;
  static constexpr size_t kMaxStartupMessageBytes = size_t{4} << 20;
  void KeepUntilStarted(const std::string& data);
  std::deque<std::string> StartupMessages;
  size_t StartupMessageBytes = 0;
  bool StartupOverflowNoted = false;
  const RecordingChannel* TraineeChannel() const;
  std::string RecordingTimeText();
  bool LogFunctionMustStop() const;
  // Wall-clock milliseconds counted from the midnight that began the log function's day.
  int64_t LogClockMs() const;
  void RecordMessage(const std::string& code, const std::string& text, const std::string& time);
  void RecordTraineeText(bool display, const std::string& text, const std::string& time);
  void RecordPartnerText(bool display, const std::string& text, const std::string& time);
  void RecordLanText(int slot, bool display, const std::string& text, const std::string& time);
  void RecordModelLine(const std::string& text, const std::string& time);
  void ApplyDisplayRule(const RecordingChannel& channel, const std::string& text);
  void ApplyInProgressRule(const RecordingChannel& channel, const std::string& text);
  // A received text as the raw log keeps it.
  static std::string RecordedText(std::string_view payload);
  // Appends "<time>,<tag of column>,<text>" to the raw log while it has room.
  void AppendRawLine(const std::string& time, int column, const std::string& text);
  int FirstFreeRowAfter(int row, int column, int alsoColumn) const;
  void StartLogFunction();
  void StopLogFunction();
  void ChooseOperationMode(forms::RadioButton* mode);

public:

  // === Practice-remote commands (partner_commands.cpp) ===
  void RunPracticeCommand(const std::string& code, const std::string& payload);
  // "25": the reset, then one choice per selector byte.
  void PracticeSettingsCommand(const std::string& payload);

private:
  // "20": the cycle set up and the delayed start, once a problem is loaded.
  void StartDelayedPracticeRun();
  // "28": the practice page, then what the remote's key or button asks.
  void PracticeRemoteCommand(const std::string& payload);
  void StartPlaybackAtOnce();
  // Converts, saves and builds the problem that "問題を作る。" recorded.
  void FinishMadeProblem();
  void RepeatABCommand(const std::string& payload);
  void RepeatCommand(const std::string& payload);
  void SetRepeatCountCommand(const std::string& payload);
  void StopRepeating();
  void ResumeAfterABPause();
  // The saves would replace the raw log that the log function records into.
  bool SaveRefusedWhileLogging();
  // The steps of "25".
  void ResetPracticeSettings();
  void ChooseMonitorPlay(char selector);
  void ChooseInputAreaPlay(char selector);
  void ChooseRecordingTarget(char selector);
  void ChooseModelText(char selector);
  void ChooseInstructions(char selector);
  void ChooseLanRecording(char selector);
  void ChooseOperationModeBySelector(char selector);
  void ChoosePracticeKind(char selector);
  void ChooseShowAllMembers(char selector);
  // Ticks the display and in-progress boxes of side a or b.
  void ShowSide(bool bSide);
  // Those boxes, and the side's played pair (0 to 3).
  void PlaySide(bool bSide, int pair);

public:

  // === Log files and the built-in samples (partner_files.cpp, partner_samples.cpp) ===
  void SaveLogWithDialog();
  void SaveLogAsTextWithNames(const std::string& names);
  void AutoSaveLog();
  void AutoSaveLogWithNames(const std::string& names);
  // False when the dialog was cancelled or the file not read: the log view
  // then holds what it held.
  bool LoadLogWithDialog();
  void Button2Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void Button5Click(forms::Component* Sender);
  // The rows of the raw-log view that carry something, into the save buffer.
  void CopyLogWithoutEmptyRows();
  // The built-in sample of that name: its index in SampleMemos, -1 for none.
  static int BuiltInSampleIndex(const std::string& name);

private:
  // Puts the built-in samples into SampleMemos; run by the form description.
  void FillSampleMemos();
  // The save buffer with the written-back table, as the saves expect it.
  void CopyTableToSaveBuffer();
  // Inserts the path line into the save buffer and writes it; false (with
  // the message shown) when the file could not be written.
  bool WriteSaveBuffer(const std::string& path);
  bool WriteMemberNames(const std::string& names, const std::string& path);
  // Label9 := the file's name, and the report code + name to the main program.
  void ShowAndReportFileName(const char* code, const std::string& name);
  // The practice-remote commands that load, save and run the log function.
  void LoadPracticeProblem(const std::string& payload);
  void SaveRecordedPractice(const std::string& payload);
  void AutoSaveRecordedPractice(const std::string& payload);
  void StartLogWithoutProblem();
  void StopLogWithoutProblem();

public:

  // === Regrouping and retiming (partner_retime.cpp) ===
  // On the tool panel Panel5: the speech rate to retime to, and single steps
  // of the conversions and the build.
  forms::Edit* Edit4 = nullptr;      // "300": characters per minute
  forms::UpDown* UpDown4 = nullptr;  // 50 to 1000
  forms::Button* Button39 = nullptr;  // "上の発話速度に配列時間を変更する"
  forms::Button* Button15 = nullptr;  // "発話速度を上の速度に変更しRE4へ"
  forms::Button* Button38 = nullptr;  // "RE4を100m秒ごとにまとめRE9へ"
  forms::Button* Button8 = nullptr;   // "【★復活】生ログ→RichEdit9へ連携ログ形式"
  forms::Button* Button31 = nullptr;  // "〇RichEdit9を配列に読み込む"
  forms::Button* Button32 = nullptr;  // "RE4のデータ無し行を削除して、RE1にコピーする。"
  // Moves every data row's time to the speech rate in Edit4, around the
  // log's first utterance; false, with its notice, when Edit4 holds no rate
  // from 50 to 1000, and then no row changed.
  bool RetimeToSpeechRate();
  // RichEdit4's rows merged into one row per 100-ms step, into RichEdit9.
  void RegroupLogPer100ms();
  // The retiming, the write-back, the regrouping and the build, in that order.
  void ChangeSpeechRate();
  // "2A": the rate into UpDown4 and Edit4 and the change, then "09".
  void ChangeSpeechRateByCommand(const std::string& payload);
  void Edit4Change(forms::Component* Sender);
  void UpDown4Click(forms::Component* Sender);
  void Button39Click(forms::Component* Sender);
  void Button15Click(forms::Component* Sender);
  void Button38Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void Button31Click(forms::Component* Sender);
  void Button32Click(forms::Component* Sender);

private:
  // The rate a command or Edit4 gives, or nothing after the notice that
  // refuses it.
  std::optional<int> AcceptedSpeechRate(const std::string& text);
  // The time the retiming keeps fixed.
  int RetimeReferenceTime() const;

public:
  // === Ranges and range lists (partner_ranges.cpp) ===
  // A list of the range page: its entries, the row number of each entry
  // (line k belongs to entry k), the choice of what it shows (none for the
  // speech list), its "[経過]を非表示" box and the label of its row.
  struct RangeList {
    forms::ListBox* Entries;
    forms::Memo* Rows;
    forms::ComboBox* Choice;
    forms::CheckBox* HideInProgress;
    forms::Label* RowLabel;
  };
  void CheckBox9Click(forms::Component* Sender);
  void RebuildRangeLists();
  void RebuildList2();
  void RebuildList3();
  void AddRowToList2(int row);
  void AddRowToList3(int row);
  void ComboBox1Change(forms::Component* Sender);
  void ComboBox2Change(forms::Component* Sender);
  void Button35Click(forms::Component* Sender);
  void Button36Click(forms::Component* Sender);
  void ListBox1Click(forms::Component* Sender);
  void ListBox2Click(forms::Component* Sender);
  void ListBox3Click(forms::Component* Sender);
  void RichEdit2MouseDown(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void SelectStartRow(int row);
  void SelectEndRow(int row);
  void Button19Click(forms::Component* Sender);
  void Button20Click(forms::Component* Sender);
  void Button33Click(forms::Component* Sender);
  void RadioButton36Click(forms::Component* Sender);
  void RadioButton37Click(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void FindDialog1Find(forms::Component* Sender);
  // The practice-remote commands "2C", "2D" (a speech-list item number) and "2G".
  void SetStartRowFromSpeechItem(const std::string& payload);
  void SetEndRowFromSpeechItem(const std::string& payload);
  void SwitchRangePlay(const std::string& payload);

private:
  RangeList SpeechList() const;
  RangeList List2() const;
  RangeList List3() const;
  bool RangePlayOnOrSay();
  void ClearRangeLists();
  void RebuildList(const RangeList& list);
  void AddRowToList(const RangeList& list, int row);
  // Entry k's start row, and its end row: the row before entry k + 1, or the
  // last row after the last entry.
  std::optional<int> EntryRow(const RangeList& list, int entry) const;
  std::optional<int> EntryEndRow(const RangeList& list, int entry) const;
  void ClickRangeList(const RangeList& list);
  void HighlightLine(forms::CustomMemo& view, int row);
  void HighlightRow(int row, bool firstFrom);
  // The log view's match that begins last before the caret; -1 for none.
  int LastMatchBefore(const std::string& what, int caret, bool matchCase, bool wholeWord) const;
  // The row number a field holds, after the conversion error for one that
  // holds none.
  std::optional<int> RowFieldValue(const forms::Edit& field);

public:
  // === Settings file (partner_settings.cpp) ===
  // Appends the settings text of the window's state to the settings buffer.
  void BuildPartnerSettings();
  // Applies the settings text in the settings buffer.
  void ApplyPartnerSettings();
  // Reads a settings file into the settings buffer; false, with a message
  // and the buffer unchanged, when it cannot be read.
  bool ReadSettingsFile(const std::string& path);
  // "自動読込表示Partner設定.dp6": the start-up file in the program folder.
  static const std::string& StartSettingsFileName();
  void Button26Click(forms::Component* Sender);
  void Button27Click(forms::Component* Sender);
  void Button28Click(forms::Component* Sender);
  void Button29Click(forms::Component* Sender);
  void CheckBox16Click(forms::Component* Sender);
  void CheckBox17Click(forms::Component* Sender);
  void Edit6Change(forms::Component* Sender);

private:
  // The factor that the saved width and height are multiplied by: 1 unless
  // CheckBox17 is ticked; a factor that is not a number unticks it.
  float SavedSizeFactor();
  // The fault of a line that was not applied, or nullptr.
  const char8_t* ApplyPartnerSettingsLine(const std::string& line);
  bool ApplyWindowValue(int key, const std::string& value);
  void KeepWindowOnDesktop();
  // Empties the settings buffer, fills it from the state and writes it.
  void WriteSettingsFile(const std::string& path);
  // While a settings text applies, its lines may tick and untick the factor
  // box again and again: the factor's message is shown once.
  bool ApplyingSettings = false;
  bool FactorNoticeShown = false;
public:
  // === Row emitter (partner_emitter.cpp) ===
  // Sends the row at CurrentRow to the main program, the speech program and
  // the UDP copies as the channel options choose; CurrentRow stays.
  void EmitLogRow();
  // A new played pair at random, for both a and b.
  void PickRandomPair();

private:
  // The table columns of typist pair 0 to 3 of side a or b.
  static int TypistDisplayColumn(int pair, bool b);
  static int TypistInProgressColumn(int pair, bool b);
  int UtteranceLengthOf(int row) const;
  // Pair 0 to 3 of side a or b is the played one / the one copied over UDP.
  bool IsPlayedPair(int pair, bool b) const;
  bool IsCopiedTypist(int pair, bool b) const;
  void EmitSpeech();
  void EmitTypistDisplays(bool b);
  void EmitEightPersonMonitor();
  void EmitTypistInProgress(bool b);
  void EmitTraineeAndPartnerInProgress();
  void EmitModelTexts();
  std::string InstructionCode(bool b) const;
  void ChangePairAfterDisplays();

public:

  // === Timed playback (partner_playback.cpp) ===
  void CheckBox6Click(forms::Component* Sender);
  // Prepares a pass: range, first data row, clock and clearing, between the
  // two busy messages.
  void StartPlayback();
  void Timer1Timer(forms::Component* Sender);
  void PlaybackStep();
  void Timer2Timer(forms::Component* Sender);
  void CheckBox11Click(forms::Component* Sender);
  void Timer6Timer(forms::Component* Sender);
  void UpDown1Click(forms::Component* Sender);
  void UpDown1MouseUp(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void Edit2Change(forms::Component* Sender);
  void Edit7Change(forms::Component* Sender);
  void Button10Click(forms::Component* Sender);
  void RichEdit9Change(forms::Component* Sender);
  void Button16Click(forms::Component* Sender);
  void Button37Click(forms::Component* Sender);
  // Empty the practised cells over the play range.
  void ClearPracticeChannel();
  void ClearLanPracticeChannels();
  // Stops playback, and a delayed start still counting down.
  void StopPlaybackAndCountdown();
  // A countdown under way stops, and its prepared pass is forgotten.
  void CancelDelayedStart();

private:
  // The rows that may be played, cleared or listed: the log view's lines,
  // never more than the last build filled (a row past it holds an older build's cells).
  int LogRowLimit() const;
  // The speed field's value, 50 to 200; nullopt after a notice.
  std::optional<int> PlaybackSpeed();
  // False, after its notice, while the speed is measured or when the speed is refused.
  bool MayStartPlayback();
  void BeginTicking();
  void StopPlayback();
  // The start row kept not above the end row: a field that is not a number
  // goes back to "0", a start past the end moves the other field to it.
  void KeepStartNotAboveEnd(forms::Edit& edited, forms::Edit& other);
  // First data row at or after row, below the row count; -1 for none.
  int FirstDataRowFrom(int row) const;
  std::string CommentLineOf(int row) const;
  void ComputeRangeSpeechRows();
  // Rows first to last (inclusive) that a clearing walks; empty when a field holds no number.
  std::optional<std::pair<int, int>> ClearingRange() const;
  std::vector<int> RecordingTargetColumns() const;
  // The tick's deadline on the loop's clock, so that a tick the loop skipped
  // still moves the playback clock; none until the first tick of a run.
  std::optional<int64_t> TickDue;
  int TickPeriod = 0;
  // The last StartPlayback found a data row to play.
  bool PlaybackPrepared = false;

public:

  // === Repetition and one-person linkage (partner_repetition.cpp) ===
  void CheckBox5Click(forms::Component* Sender);
  void Edit3Change(forms::Component* Sender);
  void UpDown3Click(forms::Component* Sender);
  // Sets up repetition or the first turn of an A/B cycle.
  void BeginPracticeCycle();
  // Appends the one-person tail of filler rows after the last utterance.
  void PrepareOnePersonLinkage();
  // Empties the channel cells of one row; its time and tags stay.
  void ClearTableRow(int row);
  void RadioButton34Click(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  void Button12Click(forms::Component* Sender);
  void Button14Click(forms::Component* Sender);

private:
  // RepeatsLeft for a total of count passes.
  void SetRepeatCount(int count);
  // The count Edit3 holds, or nothing after the conversion error.
  std::optional<int> RepeatCountField();
  // A tail row at row: its log line, time, tags and empty cells.
  void AppendTailRow(int row, const std::string& time, int64_t ms, const char8_t* tags);
  // A tail comment at row: the log line shows viewText, the table tableText.
  void AppendTailComment(int row, int64_t ms, const char8_t* viewText, const char8_t* tableText);

public:

  // === Pass end and A/B switching (partner_pass_end.cpp) ===
  // Step 5 of a playback step: what follows the last row of the range.
  void EndPass();
  void Timer4Timer(forms::Component* Sender);

private:
  // The channel switches of turn step (0 for 1A ... 7 for 4B) in the chosen
  // practice kind.
  void ApplyTurnSwitches(int step);
  // "06" to the main program for the one-person kinds.
  void SendTurnClearing();
  void AnnounceNextTurn();
  // Appends the label of the turn ABStep plays to the raw-log view and takes its colour.
  void AddTurnLabel();
  void SwitchToNextTurn();
  // Clears the start box and says the data ended.
  void EndPlayback();
  int RepeatStartRow() const;

public:

  // === PC speed correction (partner_speed.cpp) ===
  void CheckBox13Click(forms::Component* Sender);
  void Timer7Timer(forms::Component* Sender);
  void Edit5Change(forms::Component* Sender);
  void UpDown2Click(forms::Component* Sender);
  void UpDown2MouseUp(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);

private:
  void StartSpeedMeasurement();
  // Stops the measurement; the field, when it holds a correction in the
  // up-down's range, becomes SpeedCorrection with its message.
  void StoreSpeedCorrection();
  // Puts the interval since the last tick into the ring and shows the result.
  void RecordMeasuredTick();
  // The correction in Edit5; nullopt, after a notice, for a text that is not
  // a whole number in the up-down's range.
  std::optional<int> CorrectionFieldValue();
  void ShowMeasuringControls(bool show);

public:

  // === The UDP link (partner_udp.cpp) ===
  // Activates IdUDPServer1; a port that cannot be bound is reported and the
  // program runs on without it.
  void OpenUdpLink();
  void SendUdpText(const std::string& text);
  void SendUdpPunch(const std::string& text);
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  // "2I": a member name, "," and the partner's IPv4 address.
  void StorePartnerAddress(const std::string& answer);
  void Timer5Timer(forms::Component* Sender);
  void CheckBox31Click(forms::Component* Sender);
  void Button44Click(forms::Component* Sender);
  void RadioButton52Click(forms::Component* Sender);
  void RadioButton53Click(forms::Component* Sender);
  void RadioButton54Click(forms::Component* Sender);
  void RadioButton55Click(forms::Component* Sender);
  void CheckBox26Click(forms::Component* Sender);
  void Button45Click(forms::Component* Sender);
  void Button42Click(forms::Component* Sender);
  void Button43Click(forms::Component* Sender);

private:
  // Appends a line to an error or punch list, which keeps its first line and
  // the newest entries.
  static void AddListLine(forms::Memo& memo, const std::string& line);
  // Edit11's address, or "" while it holds no dotted IPv4 address.
  std::string PartnerAddress() const;
  // Sends one text to host:6725, a socket error logged in Memo16 with the tag.
  void SendUdpTo(const std::string& host, const std::string& text, const char* tag);
  void RunProbeCycle();
  void ActOnReceivedText(const std::string& code, const std::string& payload, const std::string& time,
                         const std::string& peerIP);
  void SpeakReceivedArguments(const std::string& arguments, const std::string& time, const std::string& peerIP);
  void ShowSendingGroups();
  // The loop's clock when a received speech text was last spoken.
  std::optional<evloop::Millis> LastReceivedSpeechMs;

public:
};

// The one partner window of the process; set before its creation handler runs.
extern TFpartner* Fpartner;

// The command line's arguments (CP932), options left out: the first is the
// main program's name, its DDE service.
std::vector<std::string>& PartnerCommandLine();
