// Form description of TF_msg_box: its controls and their design-time properties.
#include "main_window/message_log.h"
#include "main_window/msg_box.h"

#include "main_window/window_lists.h"
#include "platform/forms/designer.h"

namespace {

// One line per sentence: the log wraps them at its own width.
const char8_t* const kInitialText[] = {
    u8"【このウィンドについて】",
    u8"このウィンドは、Hanasoからのメッセージを表示します。",
    u8"「表示1」ページの「警告、操作説明メッセージを表示する」のチェックを外せば表示しません。",
    u8"位置と大きさを設定保存できるので、邪魔にならないところに移動させて「起動時設定にする」をしてください。",
    u8"「自動読込設定」ファイルには保存したHanasoのバージョンを記録します。",
    u8"起動したHanasoのバージョンと「自動読込設定」ファイル内のバージョンが同じ場合は、このウィンドは表示しません。",
    u8"次から表示させたくない場合は、「起動時設定にする」を一度してください。",
    u8"",
    u8"【連絡先】",
    u8"不具合やご要望は、配布元の連絡窓口までお知らせください。",
    u8"【お知らせ】",
    u8"新しい版の情報は、配布元のお知らせページに掲載します。",
    u8"-------------------",
};

}  // namespace

using forms::Box;
using forms::Handler;
using forms::Place;

// Builds the window in one order: the panel before the buttons that sit on it, and every control
// before the handlers are attached at the end. TrimmedEntries gets its callback here, so lines its
// work file fails to write are reported as a notice that comes back into this same log.
TF_msg_box::TF_msg_box(forms::Component* owner, std::string name)
    : forms::Form(owner, std::move(name)), TrimmedEntries(sj(u8"メッセージ"), LostLinesNotice(sj(u8"メッセージウィンド"))) {
  SetCaption(sj(u8"Hanasoからのメッセージ"));
  SetFormStyle(forms::FormStyle::StayOnTop);
  SetClientSize(632, 329);

  Panel1 = Place(Make<forms::Panel>("Panel1"), this);
  // Across the top, as high as its buttons' rows need.
  Panel1->SetAlign(forms::Align::Top);
  RichEdit1 = Place(Make<forms::RichEdit>("RichEdit1"), this);
  // Takes the area the top panel leaves free, so the log grows and shrinks with the window.
  RichEdit1->SetAlign(forms::Align::Client);
  RichEdit1->SetPlainText(true);
  // Keeps a selection in the log visible while the focus is on another control.
  RichEdit1->SetHideSelection(false);
  gfx::Font logFont;
  logFont.SetHeight(16);
  RichEdit1->SetFont(logFont);
  // sj turns the UTF-8 literals into CP932, the encoding that log entries use.
  for (const char8_t* line : kInitialText) RichEdit1->Lines().Add(sj(line));

  Button1 = Place(Make<forms::Button>("Button1"), Panel1, u8"了解（残す）");
  Button2 = Place(Make<forms::Button>("Button2"), Panel1, u8"了解（消去）");
  CheckBox1 = Box(*this, "CheckBox1", Panel1, u8"表示する", true);
  CheckBox2 = Box(*this, "CheckBox2", Panel1, u8"Hanaso終了時自動保存");
  Button3 = Place(Make<forms::Button>("Button3"), Panel1, u8"消去");
  CheckBox3 = Box(*this, "CheckBox3", Panel1, u8"色で知らせる(色指定は、「表示4」ページ)");
  Button4 = Place(Make<forms::Button>("Button4"), Panel1, u8"フォント");
  Button5 = Place(Make<forms::Button>("Button5"), Panel1, u8"背景色");
  CheckBox4 = Box(*this, "CheckBox4", Panel1, u8"遡及時ｽｸﾛｰﾙ停止");

  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  // The same height as logFont above, so that the dialog starts from the size the log is shown in;
  // change both together.
  FontDialog1->Font.SetHeight(16);
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog1->SelColor = gfx::kWhite;
  Timer1 = Make<forms::Timer>("Timer1");
  Timer2 = Make<forms::Timer>("Timer2");
  // One tick per NoticeRate period (1000 ms): each period gives a kind of notice one more line, so
  // a faster tick would find nothing more to append.
  Timer2->SetInterval(static_cast<int>(NoticeRate::kPeriod));
  // Off at the start, since no notice is held or folded yet.
  Timer2->SetEnabled(false);

  // Attached after the initial text and the ticked CheckBox1 are in place, so that setting these
  // up cannot run RichEdit1Change or CheckBox1Click on a half-built form.
  OnCreate = Handler(this, &TF_msg_box::FormCreate);
  OnResize = Handler(this, &TF_msg_box::FormResize);
  Timer1->OnTimer = Handler(this, &TF_msg_box::Timer1Timer);
  Timer2->OnTimer = Handler(this, &TF_msg_box::Timer2Timer);
  Button1->OnClick = Handler(this, &TF_msg_box::Button1Click);
  Button2->OnClick = Handler(this, &TF_msg_box::Button2Click);
  Button3->OnClick = Handler(this, &TF_msg_box::Button3Click);
  Button4->OnClick = Handler(this, &TF_msg_box::Button4Click);
  Button5->OnClick = Handler(this, &TF_msg_box::Button5Click);
  CheckBox1->OnClick = Handler(this, &TF_msg_box::CheckBox1Click);
  CheckBox4->OnClick = Handler(this, &TF_msg_box::CheckBox4Click);
  RichEdit1->OnChange = Handler(this, &TF_msg_box::RichEdit1Change);
  FollowWindowColours(*this);
}
