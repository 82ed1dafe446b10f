/*
 * Drives the log viewer's two forms through their own controls and checks what they show, store
 * and write to disk. A test scripts the dialog answers first, sets the fields, clicks a button and
 * then serves the loop, because file reads and the cipher run off the loop and hand their results
 * back through it. Decrypted text lands in a rich edit of the second form, and the first form
 * paints rows of it, which the tests read back from a recording canvas. The start-up tests use a
 * plain application fixture and step the clock by hand; the others begin with an application
 * already started.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/as_user.h"
#include "platform/graphics/canvas.h"
#include "tests/support/app_fixture.h"
#include "web_and_logs/log_cipher.h"
#include "web_and_logs/log_viewer1.h"
#include "web_and_logs/log_viewer2.h"

namespace {

using hanaso_test::Sj;

// Row i carries its own index, so a drawn row tells which line of the store it came from: a count
// of 3 gives "row0", "row1", "row2".
std::vector<std::string> NumberedRows(int count) {
  std::vector<std::string> rows;
  for (int i = 0; i < count; ++i) rows.push_back("row" + std::to_string(i));
  return rows;
}

// Adds shortcuts over the two global forms to the application fixture. Expectations stay in the
// tests; the helpers assert only that a wait ended in time.
class LogViewerTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  static TFlog_viewer1& Viewer() { return *Flog_viewer1; }
  // The lines of this edit are the source the first form's view draws from, so tests write here to
  // fill the view and read here to see a decryption's result.
  static forms::RichEdit& Store() { return *Flog_viewer2->RichEdit3; }
  // "読込" with the file the dialog answers, read off the loop.
  void LoadLog() {
    // The click opens the file dialog, so dialogs.Answers has to be filled before this helper is
    // called.
    Viewer().Button1->Click();
    // The click merely starts the read, and the text arrives while the loop is served. A failed
    // ASSERT leaves this helper alone, not the test that called it.
    ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(Viewer()); }));
  }

  // The decrypted text as short rows that do not wrap, in a font of the size given.
  static void Decrypted(int rows, int fontSize = 12) {
    // The font is taken as a copy, changed in its size and set back whole, so face and colour stay
    // what the store had.
    gfx::Font font = Store().Font();
    font.Size = fontSize;
    Store().SetFont(font);
    // Filling the store directly goes round the decrypt button, so the view is told to lay itself
    // out afterwards; its pitch, row count and line count are read by the tests after that.
    Store().Lines().Assign(NumberedRows(rows));
    Viewer().LayoutReadView();
  }

  // The defaulted comparison lets whole drawings be compared with one EXPECT_EQ on vectors,
  // position and text together.
  struct Row {
    int x, y;
    std::string text;
    bool operator==(const Row&) const = default;
  };
  // The rows one drawing of the view puts on a canvas, and that it began
  // with a fill in the background colour.
  static std::vector<Row> Drawn(bool* startsWithBackground = nullptr) {
    // Painting into a recorder turns the drawing into a list of calls, so rows can be checked
    // without looking at pixels.
    gfx::RecordingCanvas canvas;
    Viewer().PaintReadView(canvas);
    std::vector<Row> rows;
    // Calls other than text output are skipped here, and the rows keep the order in which they
    // were drawn.
    for (const auto& call : canvas.Calls)
      if (call.Op == "TextOut") rows.push_back({call.X, call.Y, call.Text});
    // The pointer may be null for callers that do not ask. The emptiness test comes first in the
    // chain because front() on an empty list is undefined.
    if (startsWithBackground)
      *startsWithBackground = !canvas.Calls.empty() && canvas.Calls.front().Op == "FillRect" &&
                              canvas.Calls.front().Brush.Color == Store().Color();
    return rows;
  }

  // FolderSj() already ends with its separator, so the name is appended as it is.
  std::string PathSj(const std::string& name) const { return FolderSj() + name; }
  // Opened as binary so that "\r\n" reaches the caller unchanged on a platform that translates
  // line ends. A file that cannot be opened reads as an empty string.
  std::string Read(const std::string& name) const {
    std::ifstream in(FolderPath() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Serves the loop until the button of the operation is back, that is
  // until the cipher's result was taken.
  void AwaitButton(const forms::Button& button) {
    // The button is hidden while its operation runs and shown again at the end, whether that
    // succeeded or failed, so callers must still check the caption for the outcome.
    ASSERT_TRUE(loop.RunUntil([&button] { return button.Visible(); }, kCipherWaitMs));
  }
  // "暗号化→保存" into a file of the folder, to its end.
  void Encrypt(const std::string& key, const std::string& name = "enc.txt") {
    // Key and dialog answer are set before the click, since the click is what starts the
    // operation. Callers may rely on the file being finished when this returns without a failed
    // wait.
    Viewer().Edit2->SetText(key);
    dialogs.Answers = {"ok:" + PathSj(name)};
    Viewer().Button7->Click();
    AwaitButton(*Viewer().Button7);
  }
  // "ログ読み込み" of a file of the folder: only the click, or to its end.
  void StartDecrypting(const std::string& key, forms::RadioButton* generation, const std::string& name) {
    // The radio button selects which generation of the cipher reads the file. Returning straight
    // after the click lets a test look at the state while the operation is still under way.
    Viewer().Edit1->SetText(key);
    generation->SetChecked(true);
    dialogs.Answers = {"ok:" + PathSj(name)};
    Viewer().Button8->Click();
  }
  // What Encrypt writes is read back with RadioButton3; the same file under RadioButton1 is
  // reported as undecryptable.
  void Decrypt(const std::string& key, forms::RadioButton* generation, const std::string& name = "enc.txt") {
    StartDecrypting(key, generation, name);
    AwaitButton(*Viewer().Button8);
  }
  // Generous: a worker of a loaded machine under the sanitizers.
  static constexpr evloop::Millis kCipherWaitMs = 120000;
};

// === Start-up and the corner window =========================================

class LogViewerStartupTest : public hanaso_test::AppFixture {};

// Create() leaves the start-up timer still to run, so each advance of 1000 ms below is one tick
// and the state between ticks can be checked.
TEST_F(LogViewerStartupTest, ThreeTicksShowTheStoreAtTheCornerThenLeaveTheNotePage) {
  Create();
  TFlog_viewer1& viewer = *Flog_viewer1;
  // True when the right and bottom edges of both windows coincide; the sizes themselves may
  // differ.
  const auto atViewerCorner = [&] {
    return Flog_viewer2->Left() + Flog_viewer2->Width() == viewer.Left() + viewer.Width() &&
           Flog_viewer2->Top() + Flog_viewer2->Height() == viewer.Top() + viewer.Height();
  };
  EXPECT_GE(Flog_viewer2->Width(), 120);
  EXPECT_GE(Flog_viewer2->Height(), 60);
  EXPECT_FALSE(Flog_viewer2->Visible());
  // The row field and the page are moved away from their start values, so that the second tick has
  // something to reset: "7" must become "0" and TabSheet2 must give way to TabSheet5.
  viewer.Edit3->SetText("7");
  viewer.PageControl1->SetActivePage(viewer.TabSheet2);

  loop.Advance(1000);
  EXPECT_EQ(viewer.StartupTick, 1);
  EXPECT_TRUE(Flog_viewer2->Visible());
  EXPECT_TRUE(atViewerCorner());
  // The store wraps at the read view's width, and its window shows it whole.
  const forms::RichEdit& store = *Flog_viewer2->RichEdit3;
  EXPECT_EQ(store.Width(), viewer.Panel3->Width());
  EXPECT_GE(Flog_viewer2->Width(), store.Left() + store.Width());
  EXPECT_GE(Flog_viewer2->Height(), store.Top() + store.Height());
  loop.Advance(1000);
  EXPECT_TRUE(Flog_viewer2->Visible());
  EXPECT_EQ(viewer.Edit3->Text(), "0");
  EXPECT_EQ(viewer.PageControl1->ActivePage(), viewer.TabSheet5);
  // The dialogs hold the folder without its closing separator while FolderSj() has one, hence the
  // "/" added for the comparison.
  for (const std::string* folder : {&viewer.OpenDialog1->InitialDir, &viewer.OpenDialog2->InitialDir,
                                    &viewer.SaveDialog1->InitialDir})
    EXPECT_EQ(*folder + "/", FolderSj());
  // The view shows the store's explanation from its first row.
  EXPECT_GT(viewer.DecryptedLineCount, 0);
  // The view works on wrapped rows, so its first row is compared with the store's first wrapped
  // row and not with its first line.
  EXPECT_EQ(viewer.DecryptedRows.front(), Flog_viewer2->RichEdit3->WrappedLines().front());
  loop.Advance(1000);
  EXPECT_FALSE(Flog_viewer2->Visible());
  // An interval of 0 stops the timer. Had it gone on, ten more seconds would have carried
  // StartupTick from 3 to 13.
  EXPECT_EQ(viewer.Timer1->Interval(), 0);
  loop.Advance(10000);
  EXPECT_EQ(viewer.StartupTick, 3);
}

TEST_F(LogViewerStartupTest, EveryResizeOfTheViewShowsTheStoreForHalfASecond) {
  Start();
  TFlog_viewer1& viewer = *Flog_viewer1;
  ASSERT_FALSE(Flog_viewer2->Visible());
  viewer.PageControl1->SetActivePage(viewer.TabSheet1);
  viewer.Show();
  // Changing the page and showing the form may bring the store up as well. A full second outlasts
  // the half second of display, so the placement below starts from a hidden store.
  loop.Advance(1000);
  ASSERT_FALSE(Flog_viewer2->Visible());
  forms::AsUser(viewer).PlaceWindow(40, 30, 800, 500);
  ASSERT_EQ(viewer.Panel3->Width(), viewer.Image1->Width());
  EXPECT_TRUE(Flog_viewer2->Visible());
  // The window sits at 40, 30 with a size of 800 by 500, so its right edge is 40 + 800 = 840 and
  // its bottom edge 30 + 500 = 530.
  EXPECT_EQ(Flog_viewer2->Left() + Flog_viewer2->Width(), 840);
  EXPECT_EQ(Flog_viewer2->Top() + Flog_viewer2->Height(), 530);
  // Checks both sides of the limit: still visible after 499 ms, gone with the 500th.
  loop.Advance(499);
  EXPECT_TRUE(Flog_viewer2->Visible());
  loop.Advance(1);
  EXPECT_FALSE(Flog_viewer2->Visible());
}

// === The read view ==========================================================

TEST_F(LogViewerTest, ViewDrawsOneRowMoreThanFitsFromTheTopRow) {
  Decrypted(100);
  TFlog_viewer1& viewer = Viewer();
  // The expected y positions below rest on this pitch, which follows from the font size of 12 that
  // Decrypted sets by default.
  ASSERT_EQ(viewer.ViewLinePitch, 16);
  ASSERT_GT(viewer.ViewLineCount, 2);
  viewer.Edit3->SetText("20");
  bool background = false;
  const std::vector<Row> rows = Drawn(&background);
  EXPECT_TRUE(background);
  // Rows 20 to 20 + ViewLineCount are drawn, both ends included, which makes one more than the
  // count that fits. Row i stands at y = i * 16, so the third reads "row22" at 32.
  ASSERT_EQ(rows.size(), static_cast<size_t>(viewer.ViewLineCount + 1));
  for (int i = 0; i <= viewer.ViewLineCount; ++i)
    EXPECT_EQ(rows[static_cast<size_t>(i)], (Row{10, i * 16, "row" + std::to_string(20 + i)}));
  EXPECT_EQ(viewer.TrackBar1->Position(), 20);
  // The track bar marks the rows in sight as its selection, from the top row to the top row plus
  // the count that fits.
  EXPECT_EQ(viewer.TrackBar1->SelStart(), 20);
  EXPECT_EQ(viewer.TrackBar1->SelEnd(), 20 + viewer.ViewLineCount);
}

// The 100 rows end at "row99", so a top row of 98 leaves two to draw. A top row of 100, one past
// the last, is still accepted: it draws no text, but the background must be filled or old rows
// would stay on screen.
TEST_F(LogViewerTest, TopRowNearTheEndDrawsTheRemainingRowsOnTheBackground) {
  Decrypted(100);
  Viewer().Edit3->SetText("98");
  bool background = false;
  const std::vector<Row> rows = Drawn(&background);
  EXPECT_TRUE(background);
  EXPECT_EQ(rows, (std::vector<Row>{{10, 0, "row98"}, {10, 16, "row99"}}));
  Viewer().Edit3->SetText("100");
  EXPECT_TRUE(Drawn(&background).empty());
  EXPECT_TRUE(background);
}

// Sizes of zero and below must not bring the pitch to 0. At one pixel a row, as many rows fit as
// the panel is high, and the fifth row stands at y = 4.
TEST_F(LogViewerTest, FontOfNoSizeKeepsAPitchOfOnePixel) {
  for (int size : {0, -3}) {
    Decrypted(5, size);
    EXPECT_EQ(Viewer().ViewLinePitch, 1) << size;
    EXPECT_EQ(Viewer().ViewLineCount, Viewer().Panel3->Height()) << size;
    const std::vector<Row> rows = Drawn();
    ASSERT_EQ(rows.size(), 5u) << size;
    EXPECT_EQ(rows[4], (Row{10, 4, "row4"})) << size;
  }
}

// The texts cover letters, nothing, a sign, digits with a tail, and a number past the range of a
// 32-bit int. In each case the view must stay at row 30 instead of jumping to 0 or to a number
// read halfway.
TEST_F(LogViewerTest, TopRowTextThatIsNoNumberChangesNothing) {
  Decrypted(100);
  TFlog_viewer1& viewer = Viewer();
  viewer.Edit3->SetText("30");
  const int bottom = viewer.ViewBottomLine;
  for (const char* text : {"abc", "", "-5", "12x", "99999999999"}) {
    viewer.Edit3->SetText(text);
    EXPECT_EQ(viewer.ViewBottomLine, bottom) << text;
    EXPECT_EQ(viewer.TrackBar1->Position(), 30) << text;
  }
}

// The up-down ends at 32767, the largest signed 16-bit value, while the track bar covers the full
// 40000. Rows between the two are reached by typing or by the thumb, and the arrows must cope with
// starting up there.
TEST_F(LogViewerTest, RowsPastTheUpDownsRangeAreReachedThroughEditTrackBarAndArrows) {
  Decrypted(40000);
  TFlog_viewer1& viewer = Viewer();
  ASSERT_EQ(viewer.DecryptedLineCount, 40000);
  EXPECT_EQ(viewer.UpDown1->Max(), 32767);
  EXPECT_EQ(viewer.TrackBar1->Max(), 40000);

  viewer.Edit3->SetText("39990");
  EXPECT_EQ(viewer.TrackBar1->Position(), 39990);
  EXPECT_EQ(Drawn().front().text, "row39990");

  forms::AsUser(*viewer.TrackBar1).MoveThumb(35000);
  EXPECT_EQ(viewer.Edit3->Text(), "35000");
  EXPECT_EQ(Drawn().front().text, "row35000");

  // The arrows step from the row shown; up stops at the up-down's maximum.
  forms::AsUser(*viewer.UpDown1).ClickArrow(-1);
  // Stepping down from 35000 gives 34999, not 32766: the step counts from the row shown and not
  // from the up-down's own maximum.
  EXPECT_EQ(viewer.Edit3->Text(), "34999");
  forms::AsUser(*viewer.UpDown1).ClickArrow(+1);
  // An up step from beyond the maximum leaves the row alone; it must not pull the view back to
  // 32767.
  EXPECT_EQ(viewer.Edit3->Text(), "34999");
  viewer.Edit3->SetText("5");
  forms::AsUser(*viewer.UpDown1).ClickArrow(+1);
  EXPECT_EQ(viewer.Edit3->Text(), "6");
  EXPECT_EQ(Drawn().front().text, "row6");
}

TEST_F(LogViewerTest, ViewDialogsHandTheFocusToTheTrackBarAlsoWhenCancelled) {
  Decrypted(100);
  TFlog_viewer1& viewer = Viewer();
  viewer.PageControl1->SetActivePage(viewer.TabSheet1);
  const gfx::Font font = Store().Font();
  const gfx::Color background = Store().Color();
  for (forms::Button* button : {viewer.Button2, viewer.Button3}) {
    // The focus is put elsewhere before each click, so finding it on the track bar afterwards is
    // the button's doing.
    viewer.Edit3->SetFocus();
    dialogs.Answers = {"cancel"};
    button->Click();
    EXPECT_TRUE(viewer.TrackBar1->Focused()) << button->Name();
  }
  EXPECT_EQ(Store().Font(), font);
  EXPECT_EQ(Store().Color(), background);

  viewer.FontDialog1->Font.Size = 24;
  // The answers are used in the order of the clicks: "ok" accepts the font prepared in
  // FontDialog1, and "ok:255" gives the colour for the second button.
  dialogs.Answers = {"ok", "ok:255"};
  viewer.Button2->Click();
  viewer.Button3->Click();
  // The pitch follows the font at once: size 12 gave 16 pixels, and size 24 gives 32.
  EXPECT_EQ(viewer.ViewLinePitch, 32);
  EXPECT_EQ(Store().Color(), gfx::Color{255});
  EXPECT_EQ(viewer.Image1->Canvas().Font.Size, 24);
  EXPECT_TRUE(viewer.TrackBar1->Focused());
}

// Heights of 0 and 1 both come back as 3, which leaves a strip of the panel that can still be seen
// and dragged.
TEST_F(LogViewerTest, SizeRulesKeepPanelsInSightAndMinimisedWindowsComeBack) {
  TFlog_viewer1& viewer = Viewer();
  viewer.Panel7->SetHeight(0);
  EXPECT_EQ(viewer.Panel7->Height(), 3);
  for (auto [splitter, panel] : {std::pair{viewer.Splitter1, viewer.Panel1}, {viewer.Splitter2, viewer.Panel2}}) {
    panel->SetHeight(1);
    // Setting a height in code is no drag of the splitter, so its handler is called directly.
    splitter->OnMoved(splitter);
    EXPECT_EQ(panel->Height(), 3) << splitter->Name();
  }

  for (bool restore : {false, true}) {
    talk2e->CheckBox115->SetChecked(restore);
    // The casts give both entries one type, since a braced list of two different form pointers has
    // no common element type to deduce.
    for (forms::Form* form : {static_cast<forms::Form*>(Flog_viewer1), static_cast<forms::Form*>(Flog_viewer2)}) {
      form->SetWindowState(forms::WindowState::Minimized);
      form->OnResize(form);
      EXPECT_EQ(form->WindowState(), restore ? forms::WindowState::Normal : forms::WindowState::Minimized)
          << form->Name() << " " << restore;
      // Put back to normal so that no form enters the next pass already minimised.
      form->SetWindowState(forms::WindowState::Normal);
    }
  }
}

// === Encryption and reading =================================================

TEST_F(LogViewerTest, EncryptedTextReadsBackLineForLineOntoTheView) {
  TFlog_viewer1& viewer = Viewer();
  viewer.CheckBox1->SetChecked(false);
  // The sample mixes what could get lost on the way: an empty line, plain ASCII, two-byte
  // characters, and "①", which code page 932 has but the basic JIS set lacks.
  const std::vector<std::string> text = {Sj(u8"開会のあいさつ"), "", Sj(u8"①番の方、どうぞ。"), "abc def"};
  viewer.RichEdit1->Lines().Assign(text);
  Encrypt(Sj(u8"灯台"));
  EXPECT_EQ(viewer.Label11->Caption(), Sj(u8"暗号化保存完了"));
  EXPECT_EQ(viewer.Label9->Caption(), "enc.txt");
  EXPECT_TRUE(viewer.Button7->Visible());
  EXPECT_NE(Read("enc.txt").find("\r\n"), std::string::npos);

  Decrypt(Sj(u8"灯台"), viewer.RadioButton3);
  EXPECT_EQ(viewer.Label12->Caption(), Sj(u8"解読完了"));
  EXPECT_EQ(viewer.Label8->Caption(), "enc.txt");
  EXPECT_TRUE(viewer.Button8->Visible());
  EXPECT_EQ(Store().Lines().Lines(), text);
  EXPECT_EQ(viewer.Edit3->Text(), "0");
  const std::vector<Row> rows = Drawn();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().text, Store().WrappedLines().front());
}

// Encrypting with an empty field and decrypting with the constant typed out shows that the empty
// field really stands for that key. Leaving both fields empty would prove merely that they agree.
TEST_F(LogViewerTest, EmptyKeyFieldUsesTheFallbackKey) {
  TFlog_viewer1& viewer = Viewer();
  viewer.RichEdit1->Lines().Assign(std::vector<std::string>{"one", "two"});
  Encrypt("");
  Decrypt(std::string(log_cipher::kFallbackKey), viewer.RadioButton3);
  EXPECT_EQ(Store().Lines().Lines(), (std::vector<std::string>{"one", "two"}));
}

// The help page and the encryption page's first text say that the
// "暗号化" scrambles and does not encrypt.
TEST_F(LogViewerTest, TheHelpTextsSayTheLogsAreScrambledNotEncrypted) {
  const std::string notice = Sj(u8"スクランブルで、暗号ではありません");
  EXPECT_NE(Viewer().RichEdit5->Text().find(notice), std::string::npos);
  EXPECT_NE(Viewer().RichEdit1->Text().find(notice), std::string::npos);
}

// Wrapping at the right edge is only how the page shows the text: the lines
// encrypted and read back are the text's own.
TEST_F(LogViewerTest, AWrappedSourceIsEncryptedAsItsOwnLines) {
  TFlog_viewer1& viewer = Viewer();
  std::string longLine;
  for (int i = 0; i < 300; ++i) longLine += Sj(u8"字");
  const std::vector<std::string> text = {longLine, "end"};
  viewer.RichEdit1->Lines().Assign(text);
  viewer.CheckBox1->SetChecked(true);
  ASSERT_TRUE(viewer.RichEdit1->WordWrap());
  // The text has two lines, so more than two wrapped rows prove that the long one is broken on the
  // page. Without this the comparison at the end would not test wrapping.
  ASSERT_GT(viewer.RichEdit1->WrappedLines().size(), 2u);
  Encrypt("key");
  Decrypt("key", viewer.RadioButton3);
  EXPECT_EQ(Store().Lines().Lines(), text);
}

TEST_F(LogViewerTest, FileOverTwoMegabytesLoadsEncryptsAndDecryptsWhole) {
  TFlog_viewer1& viewer = Viewer();
  std::string big;
  std::vector<std::string> lines;
  // Lines and file bytes are built side by side: the loop ends once the bytes reach 3 MiB, and the
  // lines are kept to compare the loaded and the decrypted text against.
  for (int i = 0; big.size() < 3u * 1024 * 1024; ++i) {
    lines.push_back(Sj(u8"長い記録の行 ") + std::to_string(i) + std::string(40, 'x'));
    big += lines.back() + "\r\n";
  }
  WriteFile("big.txt", big);
  viewer.CheckBox1->SetChecked(false);
  dialogs.Answers = {"ok:" + PathSj("big.txt")};
  LoadLog();
  ASSERT_EQ(viewer.RichEdit1->Lines().Count(), static_cast<int>(lines.size()));
  EXPECT_EQ(viewer.Label10->Caption(), "big.txt");
  Encrypt(Sj(u8"長い鍵の言葉です"));
  // The result is larger than 3 MiB, so nothing was cut off at a buffer's size on the way to the
  // file.
  EXPECT_GT(Read("enc.txt").size(), 3u * 1024 * 1024);
  Decrypt(Sj(u8"長い鍵の言葉です"), viewer.RadioButton3);
  EXPECT_EQ(viewer.Label12->Caption(), Sj(u8"解読完了"));
  EXPECT_EQ(Store().Lines().Lines(), lines);
}

// A log of one long line: the click returns at once, with the operation
// under way and its button hidden; the result comes back through the loop.
TEST_F(LogViewerTest, TheCipherOfALongLineRunsOffTheLoopAndItsResultArrivesThroughIt) {
  TFlog_viewer1& viewer = Viewer();
  viewer.CheckBox1->SetChecked(false);
  std::string line;
  for (int i = 0; line.size() < 1024 * 1024; ++i) line += Sj(u8"長い一行の記録") + std::to_string(i);
  viewer.RichEdit1->Lines().Assign(std::vector<std::string>{line});
  const std::string key = Sj(u8"十二バイト以上の鍵");

  viewer.Edit2->SetText(key);
  dialogs.Answers = {"ok:" + PathSj("long.txt")};
  viewer.Button7->Click();
  // Checked before the loop is served again. The result is taken through the loop, so the caption
  // and the hidden button must still show the running state here.
  EXPECT_EQ(viewer.Label11->Caption(), Sj(u8"暗号化処理中"));
  EXPECT_FALSE(viewer.Button7->Visible());
  AwaitButton(*viewer.Button7);
  EXPECT_EQ(viewer.Label11->Caption(), Sj(u8"暗号化保存完了"));

  // Taken between the two operations, as the text the store has to keep while the new file is
  // being decrypted.
  const std::vector<std::string> earlier = Store().Lines().Lines();
  StartDecrypting(key, viewer.RadioButton3, "long.txt");
  EXPECT_EQ(viewer.Label12->Caption(), Sj(u8"暗号解読中"));
  EXPECT_FALSE(viewer.Button8->Visible());
  EXPECT_EQ(Store().Lines().Lines(), earlier) << "the view keeps its text until the new one decrypted";
  AwaitButton(*viewer.Button8);
  EXPECT_EQ(viewer.Label12->Caption(), Sj(u8"解読完了"));
  EXPECT_EQ(Store().Lines().Lines(), std::vector<std::string>{line});
}

// A read that fails, at the file or at the check, leaves the file, its name
// and the view as they were.
class LogViewerFailedReadTest : public LogViewerTest {
protected:
  // A snapshot of what a failed read must not touch: the decrypted lines, the file's text in
  // RichEdit4, the name label, the line count and the drawn rows. One comparison covers them
  // together.
  struct Shown {
    std::vector<std::string> decrypted, file;
    std::string name;
    int lineCount;
    std::vector<Row> view;
    bool operator==(const Shown&) const = default;
  };
  static Shown Now() {
    return {Store().Lines().Lines(), Viewer().RichEdit4->Lines().Lines(), Viewer().Label8->Caption(),
            Viewer().DecryptedLineCount, Drawn()};
  }

  // Brings the viewer to a successful read first, so that a later failure has something to
  // destroy.
  void SetUp() override {
    LogViewerTest::SetUp();
    TFlog_viewer1& viewer = Viewer();
    viewer.CheckBox1->SetChecked(false);
    viewer.RichEdit1->Lines().Assign(std::vector<std::string>{Sj(u8"一行目"), Sj(u8"二行目"), "third"});
    Encrypt("secret");
    good = Read("enc.txt");
    Decrypt("secret", viewer.RadioButton3);
    ASSERT_EQ(viewer.Label12->Caption(), Sj(u8"解読完了"));
    shown = Now();
    // With an empty view, "unchanged" would hold even if the failure had cleared it.
    ASSERT_FALSE(shown.view.empty());
  }

  std::string good;
  Shown shown;
};

TEST_F(LogViewerFailedReadTest, FilesThatDoNotDecryptAreReportedAndLeaveTheViewAsItWas) {
  TFlog_viewer1& viewer = Viewer();
  std::string flipped = good;
  // Flips the lowest bit of the last byte before the first line break, so the first line keeps its
  // length and the breaks stay where they were.
  flipped[flipped.find("\r\n") - 1] ^= 0x01;
  // The cases differ from the good file in key, generation or content. The binary one gives its
  // length of 9 explicitly, because a literal starting with a zero byte would otherwise end as an
  // empty string.
  struct Case {
    const char* what;
    std::string bytes;
    std::string key;
    forms::RadioButton* generation;
  } cases[] = {
      {"wrong key", good, "Secret", viewer.RadioButton3},
      {"older generation", good, "secret", viewer.RadioButton1},
      {"flipped byte", flipped, "secret", viewer.RadioButton3},
      {"empty file", "", "secret", viewer.RadioButton3},
      {"one-byte check line", "a\r\n", "secret", viewer.RadioButton3},
      {"binary file", std::string("\x00\xff\x81\r\x87\x40\n\x1a\x00", 9) + std::string(300, '\xfc'), "secret",
       viewer.RadioButton3},
  };
  const std::u8string notice = u8"パスワードが違うか、ファイルに変更が加えられている。";
  for (const Case& c : cases) {
    // The log keeps its entries from case to case, so the notice is counted as a difference of one
    // and not as a total.
    const int before = LogCount(notice);
    WriteFile("bad.txt", c.bytes);
    Decrypt(c.key, c.generation, "bad.txt");
    EXPECT_EQ(viewer.Label12->Caption(), Sj(u8"解読できません。")) << c.what;
    EXPECT_EQ(LogCount(notice), before + 1) << c.what;
    EXPECT_TRUE(viewer.Button8->Visible()) << c.what;
    EXPECT_TRUE(Now() == shown) << c.what;
  }
}

TEST_F(LogViewerFailedReadTest, MissingFileOrCancelledReadingEndsUnprocessedAndLeavesTheViewAsItWas) {
  TFlog_viewer1& viewer = Viewer();
  const std::u8string notice = u8"指定したファイルがありません。";
  // The file is read off the loop: the click returns before it was tried.
  StartDecrypting("secret", viewer.RadioButton3, "absent.txt");
  EXPECT_EQ(LogCount(notice), 0);
  EXPECT_FALSE(viewer.Button8->Visible());
  AwaitButton(*viewer.Button8);
  EXPECT_EQ(viewer.Label12->Caption(), Sj(u8"未処理"));
  EXPECT_EQ(LogCount(notice), 1);
  EXPECT_TRUE(Now() == shown);
  dialogs.Answers = {"cancel"};
  viewer.Button8->Click();
  // A cancelled dialog starts no read, so the outcome stands directly after the click, with no
  // wait and no further notice.
  EXPECT_EQ(viewer.Label12->Caption(), Sj(u8"未処理"));
  EXPECT_EQ(LogCount(notice), 1);
  EXPECT_TRUE(viewer.Button8->Visible());
  EXPECT_TRUE(viewer.TrackBar1->Focused());
  EXPECT_TRUE(Now() == shown);
}

TEST_F(LogViewerTest, TextLoadReplacesOrAppendsOnlyOnceAFileWasRead) {
  TFlog_viewer1& viewer = Viewer();
  WriteFile("plain.txt", "new1\r\nnew2\r\n");
  const std::vector<std::string> kept = {"kept"};
  viewer.RichEdit1->Lines().Assign(kept);
  dialogs.Answers = {"cancel"};
  LoadLog();
  EXPECT_EQ(viewer.RichEdit1->Lines().Lines(), kept);
  dialogs.Answers = {"ok:" + PathSj("absent.txt")};
  LoadLog();
  EXPECT_EQ(viewer.RichEdit1->Lines().Lines(), kept);
  EXPECT_TRUE(LogContains(u8"指定したファイルがありません。"));

  // CheckBox2 decides whether the loaded lines go after the present ones or replace them.
  viewer.CheckBox2->SetChecked(true);
  dialogs.Answers = {"ok:" + PathSj("plain.txt")};
  LoadLog();
  EXPECT_EQ(viewer.RichEdit1->Lines().Lines(), (std::vector<std::string>{"kept", "new1", "new2"}));
  // The file is read off the loop: the click returns with the log as it was.
  viewer.CheckBox2->SetChecked(false);
  dialogs.Answers = {"ok:" + PathSj("plain.txt")};
  // Clicked directly instead of through LoadLog, which would already have served the loop and
  // hidden the state in between.
  viewer.Button1->Click();
  EXPECT_EQ(viewer.RichEdit1->Lines().Lines(), (std::vector<std::string>{"kept", "new1", "new2"}));
  ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(Viewer()); }));
  EXPECT_EQ(viewer.RichEdit1->Lines().Lines(), (std::vector<std::string>{"new1", "new2"}));
  EXPECT_EQ(viewer.Label10->Caption(), "plain.txt");
}

TEST_F(LogViewerTest, FileTooLargeForAnyLogIsRefusedWithANotice) {
  TFlog_viewer1& viewer = Viewer();
  {
    std::ofstream out(FolderPath() / "huge.txt", std::ios::binary);
    // The limit is 64 << 20 = 67108864 bytes. Seeking to one past it and writing one byte makes a
    // file of 67108866, two over the limit, without writing the content before it.
    out.seekp((64 << 20) + 1);
    out.put('x');
  }
  viewer.RichEdit1->Lines().Assign(std::vector<std::string>{"kept"});
  dialogs.Answers = {"ok:" + PathSj("huge.txt")};
  LoadLog();
  EXPECT_EQ(viewer.RichEdit1->Lines().Lines(), std::vector<std::string>{"kept"});
  EXPECT_TRUE(LogContains(u8"ファイルが大きすぎるので読み込みません（67108866バイト、67108864バイトまで）："));
}

TEST_F(LogViewerTest, EncryptionThatCannotBeWrittenOrIsCancelledEndsUnprocessed) {
  TFlog_viewer1& viewer = Viewer();
  viewer.RichEdit1->Lines().Assign(std::vector<std::string>{"text"});
  dialogs.Answers = {"cancel"};
  viewer.Button7->Click();
  EXPECT_EQ(viewer.Label11->Caption(), Sj(u8"暗号化未処理"));
  EXPECT_TRUE(viewer.Button7->Visible());

  const std::string fileLabel = viewer.Label9->Caption();
  // A directory under the chosen name makes the write fail, and it must still be a directory
  // afterwards.
  std::filesystem::create_directory(FolderPath() / "folder.txt");
  Encrypt("k", "folder.txt");
  EXPECT_EQ(viewer.Label9->Caption(), fileLabel) << "no file of that name was written";
  EXPECT_EQ(viewer.Label11->Caption(), Sj(u8"暗号化未処理"));
  EXPECT_TRUE(viewer.Button7->Visible());
  EXPECT_TRUE(LogContains(u8"暗号化したログを保存できませんでした。"));
  EXPECT_TRUE(std::filesystem::is_directory(FolderPath() / "folder.txt"));
}

// One font dialog serves three edits, one colour answer reaches the backgrounds of RichEdit1 and
// RichEdit3, and Button70 recolours label text instead of a background.
TEST_F(LogViewerTest, PageDisplaySettingsReachTheirTexts) {
  TFlog_viewer1& viewer = Viewer();
  viewer.FontDialog1->Font.Size = 20;
  dialogs.Answers = {"ok"};
  viewer.Button12->Click();
  for (forms::RichEdit* edit : {viewer.RichEdit1, viewer.RichEdit2, viewer.RichEdit3})
    EXPECT_EQ(edit->Font().Size, 20) << edit->Name();
  dialogs.Answers = {"ok:65280"};
  viewer.Button14->Click();
  EXPECT_EQ(viewer.RichEdit1->Color(), gfx::Color{65280});
  EXPECT_EQ(viewer.RichEdit3->Color(), gfx::Color{65280});
  dialogs.Answers = {"ok:255"};
  viewer.Button70->Click();
  EXPECT_EQ(viewer.Label6->Font().Color, gfx::Color{255});
  EXPECT_EQ(viewer.Label1->Font().Color, gfx::Color{255});
  viewer.CheckBox1->SetChecked(false);
  EXPECT_FALSE(viewer.RichEdit1->WordWrap());
}

}  // namespace
