// Form description of Ttalk2e, continued: display router, fixed columns, parallel display.
#include "main_window/message_log.h"
#include "main_window/talk2e.h"

#include "main_window/talk2e_designer.h"

using forms::Handler;
using forms::Place;
using forms::Box;
using forms::Field;
using forms::Group;

// Builds the routing and fixed-column options, then binds the display buffer to RichEdit2.
// RichEdit2, the tab sheets and the parent control partner must exist before the call. The order
// at the end matters: the edit control is configured, Display is built on it, its length is noted,
// and only then are events let in.
void Ttalk2e::CreateRouterControls() {
  GroupBox74 = Group(*this, "GroupBox74", TabSheet2, u8"表示方式");
  CheckBox9 = Box(*this, "CheckBox9", GroupBox74, u8"平行表示方式（通訳入力）");
  CheckBox83 = Box(*this, "CheckBox83", GroupBox74, u8"入力過程表示");
  GroupBox16 = Group(*this, "GroupBox16", TabSheet2, u8"改行の表示方法");
  CheckBox8 = Box(*this, "CheckBox8", GroupBox16, u8"空行のみ改行");
  CheckBox50 = Box(*this, "CheckBox50", GroupBox16, u8"入力位置を■◆で表示。");
  // DisplayBuffer keeps a line break after every line, so the repair this
  // option asks for before a marked append never finds anything to mend.
  CheckBox17 = Box(*this, "CheckBox17", TabSheet2, u8"←突然、空行が入る不具合の時");

  GroupBox81 = Group(*this, "GroupBox81", TabSheet2, u8"ルビ・色表示時の桁数指定");
  CheckBox_sub_45 = Box(*this, "CheckBox_sub_45", GroupBox81, u8"固定桁数で表示する");
  CheckBox_sub_37 = Box(*this, "CheckBox_sub_37", GroupBox81, u8"表示の右端で折り返さない。");
  CheckBox_sub_1 = Box(*this, "CheckBox_sub_1", GroupBox81, u8"桁指定時も禁則処理する。");
  CheckBox19 = Box(*this, "CheckBox19", GroupBox81, u8"桁数自動計算（枠なし画面で計算）", true);
  GroupBoxColumnCount = Group(*this, "GroupBoxColumnCount", GroupBox81, u8"桁数マニュアル調整");
  LabelColumnCount = Place(Make<forms::Label>("LabelColumnCount"), GroupBoxColumnCount, u8"１行の桁数(半角)");
  // The count is in half-width columns, so the starting 26 gives 13 full-width characters to a
  // line. The field must exist before Spin, which ties the arrows to it.
  Edit_sub_20 = Field(*this, "Edit_sub_20", GroupBoxColumnCount, u8"26");
  UpDown_sub_14 = Spin(*this, "UpDown_sub_14", GroupBoxColumnCount, Edit_sub_20, 0, 100);

  CheckBox84 = Box(*this, "CheckBox84", TabSheet3, u8"静止型表示（１入力を画面上に一気に表示します。）");
  GroupBox27 = Group(*this, "GroupBox27", TabSheet10, u8"表示をクリップボードへ");
  CheckBox24 = Box(*this, "CheckBox24", GroupBox27, u8"受信文をコピー");
  GroupBox73 = Group(*this, "GroupBox73", TabSheet10, u8"DDE通信");
  CheckBox_9g_21 = Box(*this, "CheckBox_9g_21", GroupBox73, u8"Ｐａｓｄｏｒ．ｅｘｅ");
  CheckBox89 = Box(*this, "CheckBox89", TabSheet10, u8"画像にして送信(スライド前ロールなど)");
  CheckBox85 = Box(*this, "CheckBox85", TabSheet5, u8"修正モードの入り切り");
  // Hidden but still given a click handler below, so the box serves as a switch that code can hold
  // and read without offering it on the page.
  CheckBox85->SetVisible(false);
  CheckBox99 = Box(*this, "CheckBox99", TabSheet12, u8"表示落ち防止(全員)");
  CheckBox79 = Box(*this, "CheckBox79", TabSheet7, u8"定期的に消去(上チェックで分割保存も)する。");
  CheckBox73 = Box(*this, "CheckBox73", partner, u8"（同じチャンネルの）他の入力班の全員に送信する。");
  CheckBox33 = Box(*this, "CheckBox33", partner, u8"←「全員に送信｣時に自分に表示されない時");

  GroupBox36 = Group(*this, "GroupBox36", TabSheet13, u8"F9キー(Ｕｎｄｏキー）修正");
  CheckBox11 = Box(*this, "CheckBox11", GroupBox36, u8"他の人の入力もＵｎｄｏの対象にする", true);
  CheckBox40 = Box(*this, "CheckBox40", GroupBox36, u8"再描画する", true);
  CheckBox35 = Box(*this, "CheckBox35", GroupBox36, u8"入力部内で改行する。");
  CheckBox36 = Box(*this, "CheckBox36", GroupBox36, u8"「空行のみ改行」を指定した時");
  forms::GroupBox* sendButtonGroup = Group(*this, "GroupBox18", TabSheet13, u8"「送」ボタン修正");
  CheckBox60 = Box(*this, "CheckBox60", sendButtonGroup, u8"「送」ボタン修正を使う");

  // A hidden edit control used as a work area for folding lines at the column count. It is not
  // empty at first: the two lines added below name its purpose, so its users must replace them and
  // not append.
  RichEdit4 = Place(Make<forms::RichEdit>("RichEdit4"), TabSheet1);
  RichEdit4->SetVisible(false);
  RichEdit4->SetPlainText(true);
  // With word wrap off, lines end at real line breaks and not at the control's width, which would
  // otherwise disturb a fold at a fixed number of columns.
  RichEdit4->SetWordWrap(false);
  RichEdit4->Lines().Add(sj(u8"指定桁数折り返しと"));
  RichEdit4->Lines().Add(sj(u8"禁則処理のバッファ"));

  RichEdit2->SetPlainText(true);
  // Keeps the selection in the display visible while the focus is in another control, such as the
  // input box.
  RichEdit2->SetHideSelection(false);
  // Display works on RichEdit2 itself, passed by reference, so the control has to outlive it.
  // Before this line Display is empty and must not be dereferenced.
  Display.emplace(*RichEdit2, LostLinesNotice(sj(u8"表示部")));
  // The length is taken from the buffer and not assumed to be zero, so text already in the display
  // is not counted as new later.
  LastTextLength = Display->Length();

  // Attached after Display and LastTextLength are set, so the first change event finds both ready.
  // Boxes missing from this list, such as CheckBox24 and CheckBox99, get no handler here; their
  // state counts when it is read.
  RichEdit2->OnChange = Handler(this, &Ttalk2e::RichEdit2Change);
  CheckBox8->OnClick = Handler(this, &Ttalk2e::CheckBox8Click);
  CheckBox9->OnClick = Handler(this, &Ttalk2e::CheckBox9Click);
  CheckBox50->OnClick = Handler(this, &Ttalk2e::CheckBox50Click);
  CheckBox79->OnClick = Handler(this, &Ttalk2e::CheckBox79Click);
  CheckBox83->OnClick = Handler(this, &Ttalk2e::CheckBox83Click);
  CheckBox84->OnClick = Handler(this, &Ttalk2e::CheckBox84Click);
  CheckBox85->OnClick = Handler(this, &Ttalk2e::CheckBox85Click);
  CheckBox_9g_21->OnClick = Handler(this, &Ttalk2e::CheckBox_9g_21Click);
  CheckBox_sub_45->OnClick = Handler(this, &Ttalk2e::CheckBox_sub_45Click);
  CheckBox_sub_37->OnClick = Handler(this, &Ttalk2e::CheckBox_sub_37Click);
  CheckBox_sub_1->OnClick = Handler(this, &Ttalk2e::CheckBox_sub_1Click);
  CheckBox19->OnClick = Handler(this, &Ttalk2e::CheckBox19Click);
  CheckBox40->OnClick = Handler(this, &Ttalk2e::CheckBox40Click);
  Edit_sub_20->OnChange = Handler(this, &Ttalk2e::Edit_sub_20Change);
  UpDown_sub_14->OnClick = Handler(this, &Ttalk2e::UpDown_sub_14Click);

  // === Screen modes (screen_modes.cpp) ===
  CheckBox60->OnClick = Handler(this, &Ttalk2e::CheckBox60Click);
}
