#pragma once
// Controls of feature windows that folders below them read and set, under
// their designed names: each window registers its own when its form is made,
// so that a lower folder reaches them without including a higher one's head.
// A window not made yet has every pointer null.
#include <string>

#include "platform/forms/forms.h"

namespace net {
class UdpServer;
}

// The template pre-roll (Ftemp_mae_9i).
struct TemplatePrerollControls {
  forms::Form* Window = nullptr;
  forms::RichEdit* RichEdit1 = nullptr;   // roll 1
  forms::RichEdit* RichEdit2 = nullptr;   // roll 2: correction rules
  forms::RichEdit* RichEdit3 = nullptr;   // roll 3
  forms::Memo* Memo1 = nullptr;           // roll 1 correction history
  forms::Memo* Memo4 = nullptr;           // texts waiting to be appended to roll 1
  forms::Memo* Memo5 = nullptr;           // roll 3 input buffer
  forms::CheckBox* CheckBox13 = nullptr;  // "表示を左端で止める。"
  forms::CheckBox* CheckBox17 = nullptr;  // "「`@」行まで表示"
  forms::CheckBox* CheckBox23 = nullptr;  // "カンマで区切った設定も送信する。"
  forms::CheckBox* CheckBox25 = nullptr;  // "ロール3に表示を残す(F6訂正送信)"
  forms::CheckBox* CheckBox29 = nullptr;  // "F5:選択部をﾙﾋﾞ送信へ"
  forms::CheckBox* CheckBox30 = nullptr;  // "ﾛｰﾙ1確認修正"
  forms::CheckBox* CheckBox33 = nullptr;  // "「、」で改行する"
  forms::CheckBox* CheckBox35 = nullptr;  // "Goolge音声認識"
  forms::CheckBox* CheckBox36 = nullptr;  // "訂正送信をﾛｰﾙ2へ追記"
  forms::CheckBox* CheckBox41 = nullptr;  // "ロール1読み原稿訂正履歴を残す"
  forms::CheckBox* CheckBox42 = nullptr;  // "入力部入力文、サブ入力W、確認修正ﾊﾟﾚｯﾄ入力文"
  forms::CheckBox* CheckBox43 = nullptr;  // "表示受信文"
  forms::CheckBox* CheckBox45 = nullptr;  // "確認修正ﾊﾟﾚｯﾄ受信文(Julius他)"
  forms::CheckBox* CheckBox46 = nullptr;  // "色記号追記"
  forms::CheckBox* CheckBox50 = nullptr;  // "Enterで流す(Shiftで改行)"
  forms::CheckBox* CheckBox51 = nullptr;  // "Tabで行内を移動"
  forms::CheckBox* CheckBox53 = nullptr;  // "順方向・キーワド飛び"
  forms::CheckBox* CheckBox54 = nullptr;  // "逆方向・文字種類ごと"
  forms::CheckBox* CheckBox56 = nullptr;  // "訂正をロール2へ自動登録"
  forms::CheckBox* CheckBox57 = nullptr;  // "元文のみ指定、訂正送信Wで訂正"
  forms::CheckBox* CheckBox58 = nullptr;  // "「ロール1」の自動訂正前文を緑行で追記する"
  forms::CheckBox* CheckBox59 = nullptr;  // "「ロール1」の自動訂正行を青、訂正文字を赤字表示"
  forms::CheckBox* CheckBox61 = nullptr;  // "LiveTalk"
  // The correction rules that changed the last texts.
  std::string* FiredRuleTrail = nullptr;
};
TemplatePrerollControls& TemplatePreroll();

// The manuscript pre-roll (Fgenkou_mae).
struct ManuscriptPrerollControls {
  // The rolls A, B and C, as the main window's ManuscriptLines counts them.
  static constexpr int kRollA = 0, kRollB = 1, kRollC = 2;
  forms::CheckBox* CheckBox7 = nullptr;   // "SofTalkでBを同期して読み上げ"
  forms::CheckBox* CheckBox8 = nullptr;   // "LiveTalk音声入力の代わりに流す"
  forms::CheckBox* CheckBox10 = nullptr;  // "他のパソコンから動かしてもらう。"
  forms::Edit* Edit1 = nullptr;           // "１分間に流す文字数"
  forms::Edit* Edit46 = nullptr;          // roll A's line number
  forms::Edit* Edit48 = nullptr;          // line to jump to
  forms::Edit* Edit_9g_2 = nullptr;       // "Enterで自動で進める桁数"
  forms::RichEdit* RichEdit7 = nullptr;   // roll A's source
  forms::RichEdit* RichEdit9 = nullptr;   // roll A's current line
  forms::RichEdit* RichEdit10 = nullptr;  // roll B's source
  forms::Memo* Memo6 = nullptr;           // roll A up to its current line
  forms::Timer* Timer1 = nullptr;         // the feed; interval 0: stopped
  int* SpokenChars = nullptr;
};
ManuscriptPrerollControls& ManuscriptPreroll();

// The sub-input window (Fsub_input_9i).
struct SubInputControls {
  forms::Form* Window = nullptr;
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // page "入力"
  forms::RichEdit* RichEdit1 = nullptr;  // upper field
  forms::RichEdit* RichEdit2 = nullptr;  // lower field
  forms::Memo* Memo1 = nullptr;          // voice field
  forms::Panel* Panel1 = nullptr;        // marker strip
  forms::Panel* Panel2 = nullptr;        // its two markers
  forms::Panel* Panel3 = nullptr;
  forms::CheckBox* CheckBox2 = nullptr;  // "読みを( )で囲って表示"
  forms::CheckBox* CheckBox3 = nullptr;  // "行桁固定で拡大表示(枠なし画面)"
  forms::Edit* Edit10 = nullptr;         // display line count
  forms::Edit* Edit12 = nullptr;         // display line pitch
  forms::Edit* Edit18 = nullptr;         // main window width
  forms::Edit* Edit19 = nullptr;         // main window height
};
SubInputControls& SubInput();

// The F-key memo (Ffkey_memo_9i): its F1 row.
struct FkeyMemoControls {
  forms::Edit* Edit45 = nullptr;
  forms::CheckBox* CheckBox1 = nullptr;
};
FkeyMemoControls& FkeyMemo();

// The correction palette (Fkakunin).
struct CorrectionPaletteControls {
  forms::Form* Window = nullptr;
  net::UdpServer* IdUDPServer1 = nullptr;  // the palettes' text port
};
CorrectionPaletteControls& CorrectionPalette();

// The correction-send window (F_teisei).
struct CorrectionSendControls {
  forms::Form* Window = nullptr;
};
CorrectionSendControls& CorrectionSend();
