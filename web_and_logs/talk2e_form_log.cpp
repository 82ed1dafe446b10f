// Form description of Ttalk2e, continued: what the caption page builder reads
// on page "表示3" and the display log controls of pages "保存" and "説明".
#include "main_window/talk2e.h"
#include "platform/forms/designer.h"

using forms::Box;
using forms::Field;
using forms::Group;
using forms::Handler;
using forms::Place;

namespace {

constexpr int kLogCheckMillis = 600000;  // 10 minutes

// The page browsers get until sending first builds one.
const std::string& InstructionPage() {
  // The page does not reload itself, which is why its text asks viewers to do so by hand.
  return sj(u8"<html><head><title>Hanaso字幕</title></head><body>\r\n"
            u8"<p>字幕の送信はまだ始まっていません。</p>\r\n"
            u8"<p>見る方へ：送信が始まったら、このページを「更新」（再読み込み）してください。</p>\r\n"
            u8"<p>入力する方へ：「表示3」ページの「送信開始」にチェックを入れ、"
            u8"表示されるアドレスをブラウザーで開いてもらってください。</p>\r\n"
            u8"</body></html>");
}

// The script header: the page reloads itself after "%s" milliseconds.
const std::string& DefaultScriptTemplate() {
  // "%s" is the place for the interval and has to stay in the text. It stands between quotes, and
  // setTimeout turns the string into a number: "1000" is one second. The text ends with the
  // closing head tag, so a body can follow directly.
  return sj(u8"<head><meta http-equiv=\"Content-Script-Type\" content=\"text/javascript\">\r\n"
            u8"<title>③ setTimeoutリロード</title>\r\n"
            u8"<script type=\"text/javascript\">\r\n"
            u8"var timer = \"%s\";\r\n"
            u8"function reloadCaptions() {\r\n"
            u8"  try { location.reload(true); } catch (e) { location.reload(false); }\r\n"
            u8"}\r\n"
            u8"setTimeout(reloadCaptions, timer);\r\n"
            u8"</script></head>");
}

}  // namespace

// Builds the controls first and attaches the handlers after them, so that setting the starting
// values does not run the handlers. The tab sheets used as parents must exist before the call, and
// within the method each group is made before the controls placed in it.
void Ttalk2e::CreateCaptionPageAndLogControls() {
  // Page "表示3": the caption page for browsers.
  GroupBox87 = Group(*this, "GroupBox87", TabSheet10, u8"スマートフォン・iPhoneやPSPやIEなどのブラウザーで表示を見る");
  // This label, Edit33 and UpDown15 belong together: ShowPageFontSize hides and shows the three as
  // one, because a picture has no font size.
  Label248 = Place(Make<forms::Label>("Label248"), GroupBox87, u8"●文字大きさ");
  Edit33 = Field(*this, "Edit33", GroupBox87, u8"7");
  UpDown15 = Place(Make<forms::UpDown>("UpDown15"), GroupBox87);
  // The limits are set before the position, so that 7 lies within them, and it equals the text
  // Edit33 starts with. The two are tied together only after that.
  UpDown15->SetMin(1);
  UpDown15->SetMax(7);
  UpDown15->SetPosition(7);
  UpDown15->SetAssociate(Edit33);
  CheckBox102 = Box(*this, "CheckBox102", GroupBox87, u8"Script使用");
  Label301 = Place(Make<forms::Label>("Label301"), GroupBox87, u8"●「Script使用」「送信開始」⇒Skype起動の順");
  Label300 = Place(Make<forms::Label>("Label300"), GroupBox87, u8"●読込間隔");
  RadioButton32 = Place(Make<forms::RadioButton>("RadioButton32"), GroupBox87, u8"1秒");
  // One of the two intervals has to be chosen from the start; this is the slower one.
  RadioButton32->SetChecked(true);
  RadioButton33 = Place(Make<forms::RadioButton>("RadioButton33"), GroupBox87, u8"0.1秒");
  Button51 = Place(Make<forms::Button>("Button51"), GroupBox87, u8"読込");
  Label271 = Place(Make<forms::Label>("Label271"), GroupBox87, u8"Java Script (読込なし)");
  Label270 = Place(Make<forms::Label>("Label270"), GroupBox87, u8"htmlサーバーが送信するデータ");
  Memo4 = Place(Make<forms::Memo>("Memo4"), GroupBox87);
  // The template is put into a memo and not kept as a fixed text, so what the memo holds can
  // differ from the default later on.
  Memo4->SetText(DefaultScriptTemplate());
  Memo9 = Place(Make<forms::Memo>("Memo9"), GroupBox87);
  // Only a placeholder in the form of an HTML comment, which a browser would not show.
  Memo9->SetText(sj(u8"<!-- 「Script使用」にチェックを入れると、ここに読込のスクリプトが入ります。 -->"));
  Memo9->SetVisible(false);
  // Matches CheckBox102, which starts without a check. It comes after the controls of the group
  // are made, so that they exist when they are switched.
  ShowScriptControls(false);
  // The page and the view of it start with the same text, so the control shows what browsers would
  // get.
  CaptionPage = InstructionPage();
  // This is the main window's own RichEdit8. The note editor has the same name but belongs to the
  // log viewer and is reached through Flog_viewer1.
  RichEdit8->SetText(CaptionPage);

  CheckBox102->OnClick = Handler(this, &Ttalk2e::CheckBox102Click);
  RadioButton32->OnClick = Handler(this, &Ttalk2e::RadioButton32Click);
  RadioButton33->OnClick = Handler(this, &Ttalk2e::RadioButton33Click);
  Button51->OnClick = Handler(this, &Ttalk2e::Button51Click);
  Edit33->OnChange = Handler(this, &Ttalk2e::Edit33Change);
  UpDown15->OnClick = Handler(this, &Ttalk2e::UpDown15Click);

  // Page "保存": the display log.
  GroupBoxDisplayLog = Group(*this, "GroupBoxDisplayLog", TabSheet7, u8"表示文の記録の保存と消去");
  Button7 = Place(Make<forms::Button>("Button7"), GroupBoxDisplayLog, u8"保存");
  Label5 = Place(Make<forms::Label>("Label5"), GroupBoxDisplayLog, u8"保存なし");
  Button17 = Place(Make<forms::Button>("Button17"), GroupBoxDisplayLog, u8"読込");
  // Labels and fields in this group read across as one sentence: the log is checked at an interval
  // and acted on from 1000 lines or from 30 KB on. A new field has to keep its place between the
  // labels for the sentence to make sense.
  GroupBox12 = Group(*this, "GroupBox12", GroupBoxDisplayLog, u8"定期的な消去と分割保存");
  // Labels that never change are not kept in a member; the name is all that identifies them.
  Place(Make<forms::Label>("LabelCheckMinutes"), GroupBox12, u8"分ごとにチェックして");
  Edit91 = Field(*this, "Edit91", GroupBox12, u8"1000");
  Place(Make<forms::Label>("LabelLineLimit"), GroupBox12, u8"行以上、または");
  Edit4 = Field(*this, "Edit4", GroupBox12, u8"30");
  Place(Make<forms::Label>("LabelSizeLimit"), GroupBox12, u8"ＫＢｙｔｅ以上に");
  // The box only governs the display of the log's size on the input page; the limits above do not
  // depend on it here.
  CheckBox37 = Box(*this, "CheckBox37", GroupBoxDisplayLog, u8"「表示・入力」ｔａｂに記録量を表示する。");
  GroupBoxScramble = Group(*this, "GroupBoxScramble", GroupBoxDisplayLog, u8"暗号化");
  CheckBox34 = Box(*this, "CheckBox34", GroupBoxScramble, u8"暗号化する。");
  Place(Make<forms::Label>("LabelScrambleKey"), GroupBoxScramble, u8"パスワード");
  Edit2 = Field(*this, "Edit2", GroupBoxScramble, u8"灯台");
  // Each character of the key adds to the passes, and to the time a save takes.
  Edit2->SetHint(sj(u8"パスワードは全角２文字までをお勧めします。"));
  // The panel is made along with the other controls and stays hidden, so a save does not have to
  // build it first.
  CreateScrambleProgressPanel();
  Timer5 = Make<forms::Timer>("Timer5");
  // Starting value of the check interval. The timer gets its handler further down, with the
  // others.
  Timer5->SetInterval(kLogCheckMillis);
  // Page "説明".
  Button11 = Place(Make<forms::Button>("Button11"), TabSheet9, u8"保存");

  Button7->OnClick = Handler(this, &Ttalk2e::Button7Click);
  // Button17Click of the main window loads a display log. The log viewer has a method of the same
  // name that saves the note.
  Button17->OnClick = Handler(this, &Ttalk2e::Button17Click);
  Timer5->OnTimer = Handler(this, &Ttalk2e::Timer5Timer);
  // Edit92, CheckBox20 and CheckBox32 are not made in this method. They are used here through
  // their pointers, so they have to exist before it is called.
  Edit92->OnChange = Handler(this, &Ttalk2e::Edit92Change);
  Edit91->OnChange = Handler(this, &Ttalk2e::Edit91Change);
  Edit4->OnChange = Handler(this, &Ttalk2e::Edit4Change);
  CheckBox37->OnClick = Handler(this, &Ttalk2e::CheckBox37Click);
  Button11->OnClick = Handler(this, &Ttalk2e::Button11Click);
  CheckBox20->OnClick = Handler(this, &Ttalk2e::CheckBox20Click);
  CheckBox32->OnClick = Handler(this, &Ttalk2e::CheckBox32Click);
  // The take-note bar, made with the display page's controls.
  CheckBox81->OnClick = Handler(this, &Ttalk2e::CheckBox81Click);
  // Stops the display and lets it run again. The change handler of Edit26 acts only while this box
  // is checked.
  CheckBox82->OnClick = Handler(this, &Ttalk2e::CheckBox82Click);
  Edit26->OnChange = Handler(this, &Ttalk2e::Edit26Change);
  // The key is passed on by reference, so that the 0 which Edit26KeyDown writes into it gets back
  // to the caller.
  Edit26->OnKeyDown = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { Edit26KeyDown(s, k, sh); };
  Edit26->OnKeyUp = [this](forms::Component* s, uint16_t& k, forms::ShiftState sh) { Edit26KeyUp(s, k, sh); };
  // Needed alongside the key-up handler: it releases the pointer when the field loses the focus
  // while Shift is held.
  Edit26->OnExit = Handler(this, &Ttalk2e::Edit26Exit);
  Button16->OnClick = Handler(this, &Ttalk2e::Button16Click);
  UpDown9->OnClick = Handler(this, &Ttalk2e::UpDown9Click);
  // Gives a bookmark field its two handlers. The mouse-down event carries more arguments than
  // Handler is used for here, so a lambda passes them on.
  auto bookmark = [this](forms::Edit* field, void (Ttalk2e::*mouseDown)(forms::Component*, forms::MouseButton,
                                                                       forms::ShiftState, int, int),
                         void (Ttalk2e::*click)(forms::Component*)) {
    // The method pointer is captured by value, because the handler lives on after this method has
    // returned.
    field->OnMouseDown = [this, mouseDown](forms::Component* s, forms::MouseButton b, forms::ShiftState sh, int x,
                                           int y) { (this->*mouseDown)(s, b, sh, x, y); };
    field->OnClick = Handler(this, click);
  };
  // The three fields stand for bookmarks 0, 1 and 2; the number is fixed inside each mouse-down
  // method.
  bookmark(Edit27, &Ttalk2e::Edit27MouseDown, &Ttalk2e::Edit27Click);
  bookmark(Edit28, &Ttalk2e::Edit28MouseDown, &Ttalk2e::Edit28Click);
  bookmark(Edit29, &Ttalk2e::Edit29MouseDown, &Ttalk2e::Edit29Click);
}

// Builds the notice shown while a scrambled log is saved: a strip of text at the top and the
// editor with the scrambled lines below it.
void Ttalk2e::CreateScrambleProgressPanel() {
  Panel2 = Place(Make<forms::Panel>("Panel2"), this);
  // Hidden before anything is placed in it, so it does not appear while the window is being built.
  Panel2->SetVisible(false);
  Panel3 = Place(Make<forms::Panel>("Panel3"), Panel2);
  Panel3->SetAlign(forms::Align::Top);
  Label104 = Place(Make<forms::Label>("Label104"), Panel3, u8"暗号化保存中");
  Place(Make<forms::Label>("LabelScrambleWait"), Panel3, u8"しばらくお待ちください。");
  Place(Make<forms::Label>("LabelScrambleEnd"), Panel3, u8"終わるとこの表示は消えます。");
  // Scrambled lines are put in by code, which no character limit cuts: a log
  // of any size is written whole.
  RichEdit6 = Place(Make<forms::RichEdit>("RichEdit6"), Panel2);
  // Plain text without word wrap, so a long scrambled line stays a single row.
  RichEdit6->SetPlainText(true);
  RichEdit6->SetWordWrap(false);
  // Fills what the strip at the top leaves free, so the two share the panel without fixed sizes.
  RichEdit6->SetAlign(forms::Align::Client);
}
