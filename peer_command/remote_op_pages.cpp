// The remote-operation buttons of the communication page: single commands
// of "IPアドレスを遠隔操作する" and "いろいろな遠隔操作②", the option rows of
// "いろいろいな遠隔操作①" and the own name and address for the list edits.
#include <algorithm>
#include <optional>
#include <string>

#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "peer_command/peer_command_datagram.h"
#include "peer_command/remote_op_rows.h"
#include "platform/text/cp932.h"

namespace remote_op {

namespace {

using enum TFip_list::RemoteOpRoute;
using F = TFip_list;

// The form builder and SendCommandButton both read this table, so a button's place, code, log
// title and route are changed here. A null label means that no label is placed before the button.
// Codes 1 to 5 also occur in kOptionRows: there they go by the remote route, here ByMode lets
// CheckBox48 choose the route at the press.
constexpr CommandButton kCommandButtons[] = {
    {&F::Button10, "Button10", &F::GroupBox9, nullptr, u8"リスト更新", &F::Button10Click, 0,
     u8"---「リストの更新」ボタン遠隔操作の送信---", Internet, true},
    {&F::Button11, "Button11", &F::GroupBox9, u8"ｴｺﾊﾞｯｸ,表示落,連絡", u8"ＯＮ", &F::Button11Click, 1,
     u8"---「エーコバック」チェツクon遠隔操作の送信---", ByMode, true},
    {&F::Button12, "Button12", &F::GroupBox9, nullptr, u8"ＯＦＦ", &F::Button12Click, 2,
     u8"---「エーコバック」チェツクoff遠隔操作の送信---", ByMode, true},
    {&F::Button14, "Button14", &F::GroupBox9, u8"入力班内のみ連絡", u8"ＯＮ", &F::Button14Click, 3,
     u8"---「入力班内のみ連絡」チェツクon遠隔操作の送信---", ByMode, true},
    {&F::Button15, "Button15", &F::GroupBox9, nullptr, u8"ＯＦＦ", &F::Button15Click, 4,
     u8"---「入力班内のみ連絡」チェツクoff遠隔操作の送信---", ByMode, true},
    {&F::Button21, "Button21", &F::GroupBox9, nullptr, u8"連絡窓表示", &F::Button21Click, 5,
     u8"---「連絡窓」の「常に前面にする」チェツクonにし、ディスプレイの中央に表示を遠隔操作の送信---", ByMode, true},
    {&F::Button81, "Button81", &F::GroupBox48, nullptr, u8"「ﾒﾝﾊﾞｰを探す」ﾎﾞﾀﾝを押す", &F::Button81Click, 61,
     u8"---「⑤「メンバーを探す」ボタンon遠隔操作の送信---", Remote, false},
    {&F::Button83, "Button83", &F::GroupBox48, nullptr, u8"「起動時設定にする」ﾎﾞﾀﾝを押す", &F::Button83Click, 68,
     u8"---「「起動時設定保存」」ボタンon遠隔操作の送信---", Remote, false},
    {&F::Button84, "Button84", &F::GroupBox48, nullptr, u8"IP再読込し100または123をセット", &F::Button84Click, 71,
     u8"---「⑮「IP再読込ボタンon・100番台セット」遠隔操作の送信---", Remote, false},
};

// Rows stand on the form, are logged and are sent in this order; a null section keeps a row under
// the heading before it. The ON and OFF codes are listed separately because they need not be
// neighbours: the row of CheckBox62 sends 5 or 76. The row of CheckBox61 has no radio buttons, and
// its null On pointer is what the code tests to treat it as the pass phrase row. Its null NoneLine
// is never read.
constexpr OptionRow kOptionRows[] = {
    {u8"【共通の設定】", &F::CheckBox58, "CheckBox58", u8"ﾘﾓｰﾄで接続する", &F::CheckBox58Click,
     &F::RadioButton8, "RadioButton8", 57, u8"---「リモートで接続する」チェックonを遠隔操作の送信---",
     &F::RadioButton9, "RadioButton9", 58, u8"---「リモートで接続する」チェックoffを遠隔操作の送信---",
     u8"---「リモートで接続する」のラジオボタンが入っていなかった---"},
    {nullptr, &F::CheckBox66, "CheckBox66", u8"定期的なパンチ", &F::CheckBox66Click,
     &F::RadioButton39, "RadioButton39", 69, u8"---「定期的なパンチﾁｪｯｸ」onを遠隔操作の送信---",
     &F::RadioButton40, "RadioButton40", 70, u8"---定期的なパンチﾁｪｯｸ」offを遠隔操作の送信---",
     u8"---定期的なパンチ」のラジオボタンが入っていなかった---"},
    {nullptr, &F::CheckBox68, "CheckBox68", u8"自動IP読込・ﾒﾝﾊﾞ探索", &F::CheckBox68Click,
     &F::RadioButton49, "RadioButton49", 72, u8"---「自動IP読込・ﾒﾝﾊﾞ探索」onを遠隔操作の送信---",
     &F::RadioButton50, "RadioButton50", 73, u8"---「自動IP読込・ﾒﾝﾊﾞ探索」offを遠隔操作の送信---",
     u8"---「自動IP読込・ﾒﾝﾊﾞ探索」のラジオボタンが入っていなかった---"},
    {nullptr, &F::CheckBox60, "CheckBox60", u8"通信を暗号化する", &F::CheckBox60Click,
     &F::RadioButton29, "RadioButton29", 62, u8"---「通信を暗号化する」チェックonを遠隔操作の送信---",
     &F::RadioButton30, "RadioButton30", 63, u8"---「通信を暗号化する」チェックoffを遠隔操作の送信---",
     u8"---「通信を暗号化する」のラジオボタンが入っていなかった---"},
    {nullptr, &F::CheckBox61, "CheckBox61", u8"暗号ﾊﾟｽﾜｰﾄﾞ送信", nullptr,
     nullptr, nullptr, 64, u8"---「暗号ﾊﾟｽﾜｰﾄﾞの送信」を遠隔操作の送信---",
     nullptr, nullptr, 0, nullptr, nullptr},
    {nullptr, &F::CheckBox69, "CheckBox69", u8"表示落ち防止", &F::CheckBox69Click,
     &F::RadioButton51, "RadioButton51", 74, u8"---「表示落ち防止」onを遠隔操作の送信---",
     &F::RadioButton52, "RadioButton52", 75, u8"---「表示落ち防止」offを遠隔操作の送信---",
     u8"---「表示落ち防止」のラジオボタンが入っていなかった---"},
    {nullptr, &F::CheckBox64, "CheckBox64", u8"ｴｺｰﾊﾞｯｸ、表示落ち連絡", &F::CheckBox64Click,
     &F::RadioButton45, "RadioButton45", 1, u8"---「ｴｺｰﾊﾞｯｸ、連絡」onを遠隔操作の送信---",
     &F::RadioButton46, "RadioButton46", 2, u8"---「ｴｺｰﾊﾞｯｸ、連絡」offを遠隔操作の送信---",
     u8"---「ｴｺｰﾊﾞｯｸ、連絡」のラジオボタンが入っていなかった---"},
    {nullptr, &F::CheckBox65, "CheckBox65", u8"ﾘｽﾄ追加を名前でﾁｪｯｸ", &F::CheckBox65Click,
     &F::RadioButton47, "RadioButton47", 65, u8"---「ﾘｽﾄ追加を名前でﾁｪｯｸ」onを遠隔操作の送信---",
     &F::RadioButton48, "RadioButton48", 66, u8"---「ﾘｽﾄ追加を名前でﾁｪｯｸ」offを遠隔操作の送信---",
     u8"---「ﾘｽﾄ追加を名前でﾁｪｯｸ」のラジオボタンが入っていなかった---"},
    {u8"【表示機の設定】", &F::CheckBox90, "CheckBox90", u8"このパソコンは表示機", &F::CheckBox90Click,
     &F::RadioButton56, "RadioButton56", 77, u8"---「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」onを遠隔操作の送信---",
     &F::RadioButton57, "RadioButton57", 78, u8"---「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」offを遠隔操作の送信---",
     u8"---「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」のラジオボタンが入っていなかった---"},
    {u8"【その他の設定】", &F::CheckBox59, "CheckBox59", u8"メンバー固定", &F::CheckBox59Click,
     &F::RadioButton10, "RadioButton10", 59, u8"---「メンバー固定」チェックonを遠隔操作の送信---",
     &F::RadioButton28, "RadioButton28", 60, u8"---「メンバー固定」チェックoffを遠隔操作の送信---",
     u8"---「メンバー固定」のラジオボタンが入っていなかった---"},
    {nullptr, &F::CheckBox62, "CheckBox62", u8"連絡窓表示", &F::CheckBox62Click,
     &F::RadioButton41, "RadioButton41", 5, u8"---「連絡窓表示onを遠隔操作の送信---",
     &F::RadioButton42, "RadioButton42", 76, u8"---「連絡窓表示offを遠隔操作の送信---",
     u8"---「連絡窓表示」のラジオボタンが入っていなかった---"},
    {nullptr, &F::CheckBox63, "CheckBox63", u8"入力班内のみ連絡", &F::CheckBox63Click,
     &F::RadioButton43, "RadioButton43", 3, u8"---「入力班内のみ連絡」onを遠隔操作の送信---",
     &F::RadioButton44, "RadioButton44", 4, u8"---「入力班内のみ連絡」offを遠隔操作の送信---",
     u8"---「入力班内のみ連絡」のラジオボタンが入っていなかった---"},
};

}  // namespace

// Both spans view constant arrays that last as long as the program, so callers may keep references
// to the rows.
std::span<const CommandButton> CommandButtons() { return kCommandButtons; }
std::span<const OptionRow> OptionRows() { return kOptionRows; }

}  // namespace remote_op

namespace {

using remote_op::OptionRow;

// Between two option rows of one "送信".
constexpr evloop::Millis kOptionRowGap = 50;

void SendCommandButton(TFip_list& window, forms::Component* sender) {
  const auto buttons = remote_op::CommandButtons();
  // The form builder stored each button through the same member pointer that is compared here, so
  // a new button needs a table row and a click handler but no change in this function. A sender
  // that is not in the table logs and sends nothing.
  const auto button = std::find_if(buttons.begin(), buttons.end(),
                                   [&](const remote_op::CommandButton& b) { return window.*b.Control == sender; });
  if (button == buttons.end()) return;
  window.WriteRemoteOpLogHeader(sj(button->Title), button->Announced,
                                button->Announced ? TFip_list::AnswerLegend() : std::string());
  // The route is given twice, once to choose the answer address inside the text and once to choose
  // the way out. The two must agree, or the far end would be told an address belonging to the
  // other route.
  window.SendRemoteOp(window.RemoteOpCommand(button->Code, button->Route), button->Route);
}

// The pass phrase travels as one field: a comma would split it and the far
// end drops a field longer than its limit.
std::optional<std::string> PassPhraseCommand(TFip_list& window, const OptionRow& row) {
  const std::string& phrase = window.Edit74->Text();
  // The limit counts bytes, not characters: fifty two-byte characters make 100 bytes and are
  // refused, while 99 bytes still pass. An empty phrase passes too and leaves its field empty.
  if (phrase.find(',') != std::string::npos || phrase.size() > kPeerFieldLimit) {
    talk2e->PostMessageLog(sj(u8"暗号ﾊﾟｽﾜｰﾄﾞはカンマ（,）を含まない") + std::to_string(kPeerFieldLimit) +
                           sj(u8"バイト以内にしてください。送信しませんでした。"));
    return std::nullopt;
  }
  // The phrase becomes field 1, so the text reads 64, the phrase, an empty field and the LAN
  // address.
  return window.RemoteOpCommand(row.OnCode, TFip_list::RemoteOpRoute::Remote, phrase);
}

// What a row sends, taken from its controls when "送信" is pressed; its
// line goes to the log then. Nothing for an unticked row or one without choice.
std::optional<std::string> OptionRowCommand(TFip_list& window, const OptionRow& row) {
  if (!(window.*row.Box)->Checked()) return std::nullopt;
  // This test has to come before the radio buttons are read: the pass phrase row has null member
  // pointers for them, and following those would be undefined behaviour.
  if (!row.On) {
    AddBareLogLine(sj(row.OnLine));
    return PassPhraseCommand(window, row);
  }
  const bool on = (window.*row.On)->Checked(), off = (window.*row.Off)->Checked();
  // A ticked row without a choice still gets its own log line, and only then gives up its command.
  // The log thus tells it apart from an unticked row, which writes nothing.
  AddBareLogLine(sj(on ? row.OnLine : off ? row.OffLine : row.NoneLine));
  if (!on && !off) return std::nullopt;
  // With CheckBox66 ticked and RadioButton39 chosen, for example, the text is "69,,," followed by
  // the LAN address.
  return window.RemoteOpCommand(on ? row.OnCode : row.OffCode, TFip_list::RemoteOpRoute::Remote);
}

// Unticking a row's box forgets its ON/OFF choice.
void ForgetUntickedChoice(TFip_list& window, forms::Component* sender) {
  for (const OptionRow& row : remote_op::OptionRows()) {
    // The click also arrives when the box is being ticked, and then the choice must stay. The test
    // for On keeps the null pointers of the pass phrase row from being followed.
    if (window.*row.Box != sender || !row.On || (window.*row.Box)->Checked()) continue;
    (window.*row.On)->SetChecked(false);
    (window.*row.Off)->SetChecked(false);
  }
}

// The remote route answers to the LAN address, the internet route to the global one.
bool TakesRemoteRoute(const TFip_list& window, TFip_list::RemoteOpRoute route) {
  // ByMode reads CheckBox48 anew at each call, so a command's text and its sending agree only
  // while the box does not change in between. SendCommandButton does both in one go; the option
  // rows are sent later but use Remote, which does not depend on the box.
  return route == TFip_list::RemoteOpRoute::Remote ||
         (route == TFip_list::RemoteOpRoute::ByMode && window.CheckBox48->Checked());
}

}  // namespace

std::string TFip_list::RemoteOpCommand(int code, RemoteOpRoute route, const std::string& field1,
                                       const std::string& field2) const {
  return std::to_string(code) + "," + field1 + "," + field2 + "," +
         (TakesRemoteRoute(*this, route) ? talk2e->Edit35->Text() : Edit1->Text());
}

void TFip_list::SendRemoteOp(const std::string& text, RemoteOpRoute route) {
  // Uses the same test as RemoteOpCommand, so that equal routes lead to the matching address and
  // way out.
  if (TakesRemoteRoute(*this, route))
    SendRemoteOpRemoteMode(text);
  else
    SendRemoteOpInternetMode(text);
}

// The handlers down to Button84Click differ only in name: the table holds one for each button, and
// the sender tells SendCommandButton which row was pressed.
void TFip_list::Button10Click(forms::Component* Sender) { SendCommandButton(*this, Sender); }
void TFip_list::Button11Click(forms::Component* Sender) { SendCommandButton(*this, Sender); }
void TFip_list::Button12Click(forms::Component* Sender) { SendCommandButton(*this, Sender); }
void TFip_list::Button14Click(forms::Component* Sender) { SendCommandButton(*this, Sender); }
void TFip_list::Button15Click(forms::Component* Sender) { SendCommandButton(*this, Sender); }
void TFip_list::Button21Click(forms::Component* Sender) { SendCommandButton(*this, Sender); }
void TFip_list::Button81Click(forms::Component* Sender) { SendCommandButton(*this, Sender); }
void TFip_list::Button83Click(forms::Component* Sender) { SendCommandButton(*this, Sender); }
void TFip_list::Button84Click(forms::Component* Sender) { SendCommandButton(*this, Sender); }

// The own name and address into the fields that the list edits send.
void TFip_list::Button80Click(forms::Component*) {
  Edit52->SetText(talk2e->Edit30->Text());
  // This is the LAN address whatever CheckBox48 says, the same field that commands on the remote
  // route carry.
  Edit53->SetText(talk2e->Edit35->Text());
}

// One row's send after the other, kOptionRowGap apart, from the loop: the
// display goes on scrolling meanwhile. A press while two are still on their
// way is refused whole.
void TFip_list::Button78Click(forms::Component*) {
  const auto rows = remote_op::OptionRows();
  // Every row takes a place in the queue, ticked or not, so a press needs rows.size() free places.
  // The limit must be at least the number of rows, or even a press on an empty queue would be
  // refused. Testing before the header and the row lines are written keeps a refused press from
  // leaving them in the log.
  if (OptionRowPacing.Pending() + rows.size() > kMaxQueuedOptionRows) {
    talk2e->PostMessageLog(sj(u8"前の「送信」がまだ終わっていないので、送信しませんでした。"));
    return;
  }
  WriteRemoteOpLogHeader(sj(u8"---遠隔操作①の送信---"), true, "");
  // The rows are read, and their lines written, at the press; their sends
  // follow. The first leaves at once unless rows of an earlier press still wait.
  evloop::Millis gap = OptionRowPacing.Pending() == 0 ? 0 : kOptionRowGap;
  for (const OptionRow& row : rows) {
    // The capture calls OptionRowCommand now, while the row is being queued, so later changes to
    // the controls do not alter what is sent. The queued function also holds this, so the window
    // must still exist when it runs.
    OptionRowPacing.Add(gap, [this, command = OptionRowCommand(*this, row)] {
      // A row without a command still uses up its turn. On an empty queue with only the third row
      // ticked, the gaps are 0, 50 and 50, so its send comes about 100 ms after the press.
      if (command) SendRemoteOp(*command, RemoteOpRoute::Remote);
    });
    gap = kOptionRowGap;
  }
}

// Each row with an ON/OFF pair has such a handler, set by the form builder from the table.
// CheckBox61 has none, as it has no choice to forget; unticking it leaves the phrase in Edit74.
void TFip_list::CheckBox58Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
void TFip_list::CheckBox59Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
void TFip_list::CheckBox60Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
void TFip_list::CheckBox62Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
void TFip_list::CheckBox63Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
void TFip_list::CheckBox64Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
void TFip_list::CheckBox65Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
void TFip_list::CheckBox66Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
void TFip_list::CheckBox68Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
void TFip_list::CheckBox69Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
void TFip_list::CheckBox90Click(forms::Component* Sender) { ForgetUntickedChoice(*this, Sender); }
