// The template pre-roll's shell: the roll layouts, loading and saving the
// rolls, font and colour, and the small option handlers.
#include <memory>
#include <optional>

#include "base/capped_lines.h"
#include "base/file_names.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/dialogs.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/roll_file_caps.h"
#include "preroll/temp_mae_9i.h"

namespace {

constexpr const char8_t* kRollFilter = u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*";
// Reaching this size only brings up a notice after loading; it refuses nothing.
constexpr size_t kLargeTemplateRollBytes = 20000;

// Puts a line break between lines but none after the last, so two lines a and b give "a\r\nb".
std::string ExampleText(std::initializer_list<const char8_t*> lines) {
  std::string text;
  for (const char8_t* line : lines) text += (text.empty() ? "" : "\r\n") + sj(line);
  return text;
}

}  // namespace

void TFtemp_mae_9i::FormCreate(forms::Component*) {
  SetBounds(0, 40, 640, 350);
  Panel3->SetHeight(133);
  ShowRollAlone(1);
  RichEdit1->SetText(ExampleText({u8"<-F1でカーソル行を送信し、カーソルは次の行に移ります。",
                                  u8"<-先頭が半角「<-」の行はコメントで、送信されません。",
                                  u8"<-「「`@」行まで表示」では「`@」の行までを一度に表示します。", u8"最初のまとまりの１行目",
                                  u8"最初のまとまりの２行目", u8"`@", u8"次のまとまりの１行目", u8"次のまとまりの２行目",
                                  u8"次のまとまりの３行目", u8"`@"}));
  RichEdit2->SetText(ExampleText({u8"<-「画を送信」でカーソル行の背景画をパートナーに送ります。", u8"背景1.jpg",
                                  u8"背景2.bmp"}));
  RichEdit3->SetText(ExampleText({u8"<-「画を送信---->」でカーソル行のカバー画をパートナーに送ります。",
                                  u8"<-「html(URL)送信」ではページを送ります。", u8"カバー1.jpg", u8"カバー2.bmp",
                                  u8"http://www.example.jp/", u8"http://www.example.jp/index.html"}));
  // Has to follow the filling of roll 2, so that the example text does not count as a change by
  // the user.
  Roll2Changed = false;
  // The three rolls start with the same name, but each keeps its own from its first load or save
  // on.
  Roll1FileName = Roll2FileName = Roll3FileName = sj(u8"テンプレート前ロール.txt");
  RuleRollFileName = sj(u8"訂正前ロール.txt");
  WordListFileName = sj(u8"Julius「単語・読み」リスト.txt");
}

void TFtemp_mae_9i::FormClose(forms::Component*, forms::CloseAction&) {
  // The same timer drives the flow and the confirm-mode feed, so both stop here. Unticking
  // CheckBox12 then ends a running flow through its click handler, which gives back the settings
  // the flow had changed.
  Timer1->SetInterval(0);
  CheckBox12->SetChecked(false);
}

void TFtemp_mae_9i::RadioButton1Click(forms::Component*) { ChooseRollLayout(RadioButton1); }
void TFtemp_mae_9i::RadioButton2Click(forms::Component*) { ChooseRollLayout(RadioButton2); }
void TFtemp_mae_9i::RadioButton3Click(forms::Component*) { ChooseRollLayout(RadioButton3); }
void TFtemp_mae_9i::RadioButton4Click(forms::Component*) { ChooseRollLayout(RadioButton4); }
void TFtemp_mae_9i::RadioButton5Click(forms::Component*) { ChooseRollLayout(RadioButton5); }

void TFtemp_mae_9i::ChooseRollLayout(forms::RadioButton* choice) {
  choice->SetTabStop(false);
  // Clears the previous layout first: with splitters and panels hidden, the new ones are placed
  // without the old ones taking up room.
  for (forms::Splitter* splitter : {Splitter3, Splitter4}) {
    splitter->SetVisible(false);
    splitter->SetAlign(forms::Align::None);
  }
  for (forms::Panel* panel : {Panel10, Panel12, Panel18}) panel->SetVisible(false);
  const auto fill = [](forms::Panel* panel) {
    panel->SetAlign(forms::Align::Client);
    panel->SetVisible(true);
  };
  // Left is set before the alignment because left-aligned controls line up in the order of their
  // left edges.
  const auto leftAt = [](forms::Control* control, int left) {
    control->SetLeft(left);
    control->SetAlign(forms::Align::Left);
    control->SetVisible(true);
  };
  if (choice == RadioButton1) fill(Panel10);
  if (choice == RadioButton2) fill(Panel12);
  if (choice == RadioButton3) fill(Panel18);
  // Two rolls side by side. With a form width of 640, Panel10 gets 320, the splitter follows at
  // 320, and Panel12 takes all the rest, so its own width of 320 is only a starting value. The
  // filling panel comes last, once the others have claimed their space.
  if (choice == RadioButton4) {
    Panel10->SetWidth(Width() / 2);
    Panel12->SetWidth(Width() / 2);
    leftAt(Panel10, 0);
    leftAt(Splitter3, Panel10->Width());
    Panel12->SetLeft(Panel10->Width() + Splitter3->Width());
    fill(Panel12);
  }
  if (choice == RadioButton5) {
    // At a width of 640 a third is 213, so the panels start out at 0, 213 and 426. Panel18 fills
    // what remains and takes up both the lost pixel of the division and the room the splitters
    // need.
    const int third = Width() / 3;
    for (forms::Panel* panel : {Panel10, Panel12, Panel18}) panel->SetWidth(third);
    Panel12->SetLeft(third);
    Panel18->SetLeft(2 * third);
    leftAt(Panel10, 0);
    leftAt(Splitter3, Panel10->Width());
    leftAt(Panel12, Panel10->Width() + Splitter3->Width());
    leftAt(Splitter4, Panel10->Width() + Panel12->Width() + Splitter3->Width());
    fill(Panel18);
  }
  FocusShownRoll();
}

void TFtemp_mae_9i::ShowRollAlone(int roll) {
  forms::RadioButton* choice = roll == 1 ? RadioButton1 : roll == 2 ? RadioButton2 : RadioButton3;
  // Ticking a button that is already ticked raises no click, so the layout is then applied
  // directly; otherwise the click handler does it.
  if (choice->Checked())
    ChooseRollLayout(choice);
  else
    choice->SetChecked(true);
}

void TFtemp_mae_9i::FocusShownRoll() {
  // A window that is not visible cannot take the focus, and FormCreate gets here before the form
  // is shown. In the layouts with two or three rolls, roll 1 gets the focus.
  if (!Visible()) return;
  forms::RichEdit* roll = RadioButton2->Checked() ? RichEdit2 : RadioButton3->Checked() ? RichEdit3 : RichEdit1;
  roll->SetFocus();
}

// Gives the name the open dialog starts with and changes nothing; RememberedRollFileName is the
// one to write through.
const std::string& TFtemp_mae_9i::ProposedRollFileName(int roll) const {
  if (roll == 1) return Roll1FileName;
  if (roll == 2) return AnyTargetTicked() ? RuleRollFileName : Roll2FileName;
  return CheckBox48->Checked() ? WordListFileName : Roll3FileName;
}

// Returns a reference so that callers can store the new name in the right variable. The check
// boxes choose that variable at the moment of the call, so a load stores its name according to
// their state when the reading has finished.
std::string& TFtemp_mae_9i::RememberedRollFileName(int roll) {
  if (roll == 1) return Roll1FileName;
  if (roll == 2) return CheckBox35->Checked() || CheckBox61->Checked() ? RuleRollFileName : Roll2FileName;
  return CheckBox48->Checked() ? WordListFileName : Roll3FileName;
}

// The rule file of roll 2 shows in Label25, the word list of roll 3 in Label29.
void TFtemp_mae_9i::ShowLoadedListName(int roll) {
  // When the condition does not hold, the label keeps its earlier text.
  if (roll == 2 && AnyTargetTicked()) Label25->SetCaption(RememberedRollFileName(2));
  if (roll == 3 && CheckBox48->Checked()) Label29->SetCaption(WordListFileName);
}

void TFtemp_mae_9i::Button36Click(forms::Component*) { LoadRoll(1); }
void TFtemp_mae_9i::Button48Click(forms::Component*) { LoadRoll(2); }
void TFtemp_mae_9i::Button49Click(forms::Component*) { LoadRoll(3); }
void TFtemp_mae_9i::Button1Click(forms::Component*) { SaveRoll(1); }
void TFtemp_mae_9i::Button4Click(forms::Component*) { SaveRoll(2); }
void TFtemp_mae_9i::Button5Click(forms::Component*) { SaveRoll(3); }

// A file that cannot be read leaves the roll and its remembered name as they
// were. The file is read, split and indexed on a worker; the roll takes its
// lines once read. An appending load reads into a buffer of its own, so that
// no hidden memo of the window loses its text, and sets the roll's lines once.
void TFtemp_mae_9i::LoadRoll(int roll) {
  // The dialog belongs to the main window and is shared, so extension, filter and name are set
  // before each use.
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  dialog.DefaultExt = "txt";
  dialog.Filter = sj(kRollFilter);
  dialog.FileName = ProposedRollFileName(roll);
  if (!dialog.Execute()) return;
  const std::string path = dialog.FileName;
  ReadPickedFileOffLoop(*this, path, [this, roll, path] {
    // The buffer is shared because it outlives this function: the worker fills it and the
    // handed-over step empties it into the roll. The window's controls are touched only in that
    // last step.
    auto file = std::make_shared<text::Strings>();
    const CappedRead read = LoadCappedLines(*file, path, kMaxRollFileBytes, kMaxRollLines);
    file->IndexLineStarts();
    return evloop::Worker::HandOver([this, roll, path, file, read] { ShowLoadedRoll(roll, path, std::move(*file), read); });
  });
}

void TFtemp_mae_9i::ShowLoadedRoll(int roll, const std::string& path, text::Strings&& file, const CappedRead& read) {
  // Returning here comes before any change, which is what keeps the roll and its name as they
  // were.
  if (!ReportedPickedFile(path, read, sj(u8"前ロール「") + path + sj(u8"」を読み込めませんでした。"))) return;
  RememberedRollFileName(roll) = BareName(path);
  ShowRollAlone(roll);
  forms::RichEdit& edit = Roll(roll);
  edit.SetFocus();
  // With CheckBox1 ticked the lines go after the existing ones; otherwise they replace them and
  // the buffer is moved, not copied.
  if (CheckBox1->Checked())
    edit.Lines().AddStrings(file);
  else
    edit.Lines().Assign(std::move(file));
  // Reset after the lines are in, for the same reason as in FormCreate.
  if (roll == 2) Roll2Changed = false;
  ShowLoadedListName(roll);
  // Measures the whole roll, so after an appending load the old text counts too. The notice rounds
  // down: 20000 bytes are reported as 19 K.
  const auto bytes = static_cast<size_t>(edit.TextLength());
  if (bytes < kLargeTemplateRollBytes) return;
  talk2e->PostMessageLog(sj(u8"読み込んだ前ロールは、　") + std::to_string(bytes / 1024) + sj(u8"Ｋバイトです。") +
                         "\n\n" + sj(u8"正常なパソコンなら１０００Ｋバイト以上の前ロールを読み込んでも問題ありません。") +
                         "\n" + sj(u8"もし、自分のパソコンに自信が持てない時は、念のため２０Ｋバイトくらいにしてください。"));
}

void TFtemp_mae_9i::SaveRoll(int roll) {
  forms::SaveDialog& dialog = *talk2e->SaveDialog1;
  dialog.DefaultExt = "txt";
  dialog.Filter = sj(kRollFilter);
  dialog.FileName = RememberedRollFileName(roll);
  // Cancelling skips the save but still gives the focus back to the roll below.
  if (dialog.Execute()) {
    const std::string path = dialog.FileName;
    // A save that failed leaves the remembered name and its label as they were.
    if (Roll(roll).Lines().SaveToFile(path)) {
      RememberedRollFileName(roll) = BareName(path);
      ShowLoadedListName(roll);
    } else {
      talk2e->PostMessageLog(SaveFailedNotice(sj(u8"前ロール「") + path + sj(u8"」を保存できませんでした。")));
    }
  }
  FocusShownRoll();
}

void TFtemp_mae_9i::Button2Click(forms::Component*) {
  if (!FontDialog1->Execute()) return;
  const gfx::Font& font = FontDialog1->Font;
  RichEdit2->SetFont(font);
  for (forms::RichEdit* roll : {RichEdit1, RichEdit3}) {
    const int caret = roll->SelStart();
    // Rolls 1 and 3 carry coloured passages, so all their text is recoloured only when the font
    // colour really changes; this wipes the correction colours. The comparison has to come before
    // SetFont, after which both colours would be equal. SelectAll moves the caret, hence the saved
    // position.
    if (roll->Font().Color != font.Color) {
      roll->SelectAll();
      roll->SetSelColor(font.Color);
    }
    roll->SetSelStart(caret);
    roll->SetFont(font);
  }
}

void TFtemp_mae_9i::Button3Click(forms::Component*) {
  if (!ColorDialog1->Execute()) return;
  for (forms::RichEdit* roll : {RichEdit1, RichEdit2, RichEdit3}) roll->SetColor(ColorDialog1->SelColor);
}

void TFtemp_mae_9i::Splitter1Moved(forms::Component*) {
  // Keeps a thin strip of the panel when it is dragged shut: a height of 0 becomes 2, while 1 is
  // left alone.
  if (Panel3->Height() < 1) Panel3->SetHeight(2);
}

// Empty and negative become "0"; anything else that is not a number is
// refused, and the field gets back its last number.
void TFtemp_mae_9i::Edit1Change(forms::Component*) {
  const std::string value = Edit1->Text();
  const std::optional<int> step = value.empty() ? 0 : text::ParseInt(value);
  if (!step) {
    talk2e->PostMessageLog(sj(u8"「進める桁数」の「") + value + sj(u8"」は数字ではありません。") + AcceptedAdvanceStep +
                           sj(u8"に戻します。"));
    // Setting the text runs this handler again, this time with a number it accepts, so it ends
    // after one more round.
    Edit1->SetText(AcceptedAdvanceStep);
    return;
  }
  if (value.empty() || *step < 0) {
    // Returns without storing, because the change to "0" runs the handler again and that run
    // stores it: "-3" becomes "0", and "0" is then the accepted step.
    Edit1->SetText("0");
    return;
  }
  AcceptedAdvanceStep = value;
}

// Hands the focus back to the roll, so that its keys work again right after the click.
void TFtemp_mae_9i::CheckBox1Click(forms::Component*) { FocusShownRoll(); }
void TFtemp_mae_9i::CheckBox2Click(forms::Component*) { FocusShownRoll(); }

void TFtemp_mae_9i::CheckBox3Click(forms::Component*) {
  if (CheckBox3->Checked()) {
    CheckBox17->SetChecked(false);
    CheckBox24->SetChecked(false);
  }
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox9Click(forms::Component*) {
  // Done on ticking and unticking alike, before the other target is touched.
  ForgetRollMonitorSend();
  if (CheckBox9->Checked())
    UntickTheOther(CheckBox11, u8"「班全員に送信」のチェックを入れると、前ロール１，２，３で\n"
                               u8"前ロールのカーソル位置の前２行と後５行を入力班全員に送信します。");
  FocusShownRoll();
}

void TFtemp_mae_9i::CheckBox11Click(forms::Component*) {
  ForgetRollMonitorSend();
  if (CheckBox11->Checked())
    UntickTheOther(CheckBox9, u8"「パートナーのみ」のチェックを入れると、前ロール１，２，３で\n"
                              u8"前ロールのカーソル位置の前２行と後５行をパートナーに送信します。");
  FocusShownRoll();
}

// The two monitor targets exclude each other; the explanation shows once the program runs.
void TFtemp_mae_9i::UntickTheOther(forms::CheckBox* other, const char8_t* firstLines) {
  // Comes before the startup check, so the two targets exclude each other during startup too and
  // only the message is held back. The other box's click handler runs as well, but finds itself
  // unticked and so does not untick this one in return.
  other->SetChecked(false);
  if (!talk2e->StartupComplete) return;
  talk2e->PostMessageLog(sj(firstLines) +
                         sj(u8"\n\n行数は「補助Ｗ」ページの「前ロール」の「モニターの行数を２倍」\n"
                            u8"のチェックを入れると前４行と後１０行になります。\n\n＜注意＞\n受信の指定はありません。\n"
                            u8"「テンプレート前ロールモニター」を表示すれば\n送られて来た前ロールを自動的に表示します。 "));
}
