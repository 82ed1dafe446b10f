// The partner's settings file: what it writes, what a load gives back, the
// size factor, bad files and lines, the window kept on the desktop, and the
// start-up file.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text/strings.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

namespace fs = std::filesystem;

// A load compares the first line with this text as a whole; even a leading space makes it refuse
// the file.
const std::u8string kSettingsHeader = u8"1000:＜番号付き表示設定ファイル４＞";

// Everything the file keeps, as the window shows it.
struct Settings {
  int height, width, top, left;
  bool speedFollowsRate, inFront, scaleSize;
  std::string factor;
  bool newSpeechTool, longerSwitch;
  bool operator==(const Settings&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Settings. It makes a failed comparison readable.
void PrintTo(const Settings& s, std::ostream* out) {
  *out << s.height << "x" << s.width << " at " << s.top << "," << s.left << " speed:" << s.speedFollowsRate
       << " front:" << s.inFront << " scale:" << s.scaleSize << " factor:" << s.factor << " new:" << s.newSpeechTool
       << " longer:" << s.longerSwitch;
}

std::u8string U8Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u8string(digits.begin(), digits.end());
}

const Settings kDefaults{753, 1881, 332, 18, true, false, false, "1.5", true, true};
// Every key away from its default.
const Settings kChanged{600, 1200, 40, 70, false, true, false, "1.25", false, false};

class PartnerSettingsFileTest : public PartnerFixture {
protected:
  // The screen data is global. Resetting it keeps the desktop set up by one test from moving
  // windows in the next.
  void TearDown() override { forms::Screen() = forms::ScreenInfo{}; }

  void StartClean() {
    Start();
    dialogs.Records.clear();
  }
  // Stay in front is read from the window, so that its handler is checked too.
  Settings Current() {
    TFpartner& w = Window();
    return {w.Height(),
            w.Width(),
            w.Top(),
            w.Left(),
            w.CheckBox14->Checked(),
            w.FormStyle() == forms::FormStyle::StayOnTop,
            w.CheckBox17->Checked(),
            w.Edit6->Text(),
            w.RadioButton38->Checked(),
            w.CheckBox23->Checked()};
  }
  // The factor first: a change of it unticks its box.
  void Set(const Settings& s) {
    // SetBounds takes left, top, width, height, while Settings lists height, width, top, left. Of
    // the two radio buttons only the chosen one is set; Current reads just RadioButton38 and
    // relies on the group to clear the other.
    TFpartner& w = Window();
    w.SetBounds(s.left, s.top, s.width, s.height);
    w.CheckBox14->SetChecked(s.speedFollowsRate);
    w.CheckBox16->SetChecked(s.inFront);
    w.Edit6->SetText(s.factor);
    w.CheckBox17->SetChecked(s.scaleSize);
    (s.newSpeechTool ? w.RadioButton38 : w.RadioButton39)->SetChecked(true);
    w.CheckBox23->SetChecked(s.longerSwitch);
  }
  // Skips the file and the dialog: the lines go straight into the buffer memo that a load would
  // fill, and are applied from there.
  void Apply(const std::vector<std::u8string>& lines) {
    std::vector<std::string> sj;
    for (const std::u8string& line : lines) sj.push_back(Sj(line));
    Window().Memo5_settei->Lines().Assign(sj);
    Window().ApplyPartnerSettings();
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const forms::ScriptedDialogs::Record& record : dialogs.Records)
      if (record.Kind == "message") texts.push_back(Utf8(record.Text));
    return texts;
  }
  // PartnerFolder must end with a separator, since the name is appended directly.
  std::string InFolder(const std::u8string& name) { return Window().PartnerFolder + Sj(name); }
  // The height and width lines that a save wrote.
  std::vector<std::string> SavedSizeLines(const std::u8string& name) {
    text::Strings lines;
    lines.SetText(ReadFile(U8(name)));
    return {lines[1], lines[2]};
  }
};

TEST_F(PartnerSettingsFileTest, ASaveAndALoadThroughTheDialogsGiveBackEverySetting) {
  StartClean();
  // The last case ticks the factor box: a load keeps it ticked only over the
  // same factor, and a factor of 1 saves the size as it is.
  Settings scaled = kDefaults;
  // Neither basic set ticks the factor box, so this is the case that saves it as on.
  scaled.scaleSize = true;
  scaled.factor = "1";
  Settings changedWithFactorOne = kChanged;
  changedWithFactorOne.factor = "1";
  struct Case {
    Settings saved, overwritten;
  };
  const std::string path = InFolder(u8"練習用.dp6");
  for (const Case& c : {Case{kChanged, kDefaults}, Case{kDefaults, kChanged}, Case{scaled, changedWithFactorOne}}) {
    Set(c.saved);
    dialogs.Answers = {"ok:" + path};
    Window().Button26->Click();
    // Overwriting every value with the other set before loading shows that the load restores them
    // and that they did not merely stay.
    Set(c.overwritten);
    // The save has already put the file name here; clearing it proves that the load writes it
    // again.
    Window().Label18->SetCaption("");
    dialogs.Answers = {"ok:" + path};
    Window().Button27->Click();

    EXPECT_EQ(Current(), c.saved);
    EXPECT_EQ(Utf8(Window().Label18->Caption()), U8(u8"練習用.dp6"));
  }
  // Three saves and three opens account for all six records, so saving over the existing file in
  // the later rounds asked nothing.
  ASSERT_EQ(dialogs.Records.size(), 6u);
  EXPECT_EQ((std::vector<std::string>{dialogs.Records[0].Kind, dialogs.Records[1].Kind}),
            (std::vector<std::string>{"save", "open"}));
  EXPECT_EQ(Window().SaveDialog1->DefaultExt, "dp6");
  EXPECT_EQ(Utf8(Window().OpenDialog1->Filter), U8(u8"表示全体Partner設定(*.dp6)|*.dp6|全てのファイル(*.*)|*.*"));
  EXPECT_EQ(Window().SaveDialog1->Filter, Window().OpenDialog1->Filter);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(PartnerSettingsFileTest, TheDefaultsComeBackAndTheStartUpFileHoldsTheStateLineForLine) {
  StartClean();
  Set(kChanged);
  Window().Button29->Click();
  EXPECT_EQ(Current(), kDefaults);
  EXPECT_EQ(Utf8(Window().Label18->Caption()), U8(u8"初期値に戻した"));
  // Going back to the defaults changes only the window; the start-up file is written by Button28.
  EXPECT_FALSE(fs::exists(FolderPath() / fs::path(u8"自動読込表示Partner設定.dp6")));

  Window().Button28->Click();
  // The caption after the second colon belongs to the format and is compared byte for byte. For
  // keys 00004 and 00008 it depends on the value, as the second save below shows.
  EXPECT_EQ(ReadFile(U8(u8"自動読込表示Partner設定.dp6")),
            WithCrLf({Sj(kSettingsHeader), Sj(u8"00000:753:ウィンドウの高さ"), Sj(u8"00001:1881:メインウィンドの幅"),
                      Sj(u8"00002:332:メインウィンドの縦位置"), Sj(u8"00003:18:メイウィンドの横位置"),
                      Sj(u8"00004:on:Softalk速度自動調整存をするか？"), Sj(u8"00005:off:Hanasoより前面に表示をするか？"),
                      Sj(u8"00006:off:ディスプレイの拡大率のチェック"), Sj(u8"00007:1.5:ディスプレイの拡大率の値"),
                      Sj(u8"00008:new:Softalkバージョン新バージョン"), Sj(u8"00009:on:「AB切替時間を長く」チェック")}));
  EXPECT_EQ(Utf8(Window().Label18->Caption()), U8(u8"自動読込表示Partner設定.dp6"));

  Set(kChanged);
  Window().Button28->Click();
  EXPECT_EQ(ReadFile(U8(u8"自動読込表示Partner設定.dp6")),
            WithCrLf({Sj(kSettingsHeader), Sj(u8"00000:600:ウィンドウの高さ"), Sj(u8"00001:1200:メインウィンドの幅"),
                      Sj(u8"00002:40:メインウィンドの縦位置"), Sj(u8"00003:70:メイウィンドの横位置"),
                      Sj(u8"00004:off:Softalk速度自動調整をするか？"), Sj(u8"00005:on:Hanasoより前面に表示をするか？"),
                      Sj(u8"00006:off:ディスプレイの拡大率のチェック"), Sj(u8"00007:1.25:ディスプレイの拡大率の値"),
                      Sj(u8"00008:old:Softalk古いバージョン"), Sj(u8"00009:off:「AB切替時間を長く」チェック")}))
      << "replaced";
  EXPECT_TRUE(dialogs.Records.empty()) << "the start-up file is replaced without asking";
}

TEST_F(PartnerSettingsFileTest, TheSizeFactorScalesTheSavedHeightAndWidthOnlyWhenTicked) {
  StartClean();
  struct Case {
    const char* factor;
    bool ticked;
    int height, width;
  };
  // With 0.5 the products 376.5 and 940.5 are truncated as well. With 1e30 they exceed the range
  // of int, where a plain conversion would be undefined, so the largest int is expected.
  const Case cases[] = {
      {"1.5", true, 1129, 2821},  // 1129.5 and 2821.5, truncated
      {"1.5", false, 753, 1881},
      {"0.5", true, 376, 940},
      {"1e30", true, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    Window().SetBounds(18, 332, 1881, 753);
    Window().Edit6->SetText(c.factor);
    // The tick comes after the factor, because changing the factor clears the box.
    Window().CheckBox17->SetChecked(c.ticked);
    dialogs.Answers = {"ok:" + InFolder(u8"倍率.dp6")};
    Window().Button26->Click();
    EXPECT_EQ(SavedSizeLines(u8"倍率.dp6"),
              (std::vector<std::string>{"00000:" + std::to_string(c.height) + Sj(u8":ウィンドウの高さ"),
                                        "00001:" + std::to_string(c.width) + Sj(u8":メインウィンドの幅")}))
        << c.factor << " " << c.ticked;
    // The factor applies to the numbers in the file, not to the window on screen.
    EXPECT_EQ(Window().Height(), 753) << "the window keeps its size";
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(PartnerSettingsFileTest, TheFactorBoxIsTickedOnlyOverAFactorThatIsANumber) {
  StartClean();
  TFpartner& w = Window();
  w.Edit6->SetText("abc");
  // The box clears itself again when the check fails, and that second change must not report the
  // factor once more.
  w.CheckBox17->SetChecked(true);
  EXPECT_FALSE(w.CheckBox17->Checked());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{U8(u8"補正係数が数値ではない。")}) << "one message";

  w.Edit6->SetText("2");
  w.CheckBox17->SetChecked(true);
  ASSERT_TRUE(w.CheckBox17->Checked());
  w.Edit6->SetText("2.5");
  EXPECT_FALSE(w.CheckBox17->Checked()) << "a new factor waits for the box to be ticked again";
  // The count is still the one from the first attempt: clearing the box over a changed factor is
  // silent.
  EXPECT_EQ(MessageTexts().size(), 1u);
}

// Key 00006 ticks the box, checking the factor shown then; key 00007 unticks
// it when it changes the factor.
TEST_F(PartnerSettingsFileTest, ALoadedFactorBoxStaysTickedOnlyOverTheSameFactor) {
  StartClean();
  struct Case {
    const char* shown;
    const char8_t* loaded;
    bool ticked;
    size_t messages;
  };
  // In the first case key 00007 brings the same text, so the tick survives. In the second the box
  // is ticked over 1.5 and then cleared by the change to 2, without a message. In the third the
  // check fails at key 00006 already.
  const Case cases[] = {{"1.5", u8"1.5", true, 0}, {"1.5", u8"2", false, 0}, {"x", u8"x", false, 1}};
  for (const Case& c : cases) {
    dialogs.Records.clear();
    Window().CheckBox17->SetChecked(false);
    Window().Edit6->SetText(c.shown);
    Apply({kSettingsHeader, u8"00006:on:拡大", u8"00007:" + std::u8string(c.loaded) + u8":値"});
    EXPECT_EQ(Window().CheckBox17->Checked(), c.ticked) << c.shown << " then " << Utf8(Sj(c.loaded));
    EXPECT_EQ(MessageTexts().size(), c.messages) << c.shown;
  }
}

TEST_F(PartnerSettingsFileTest, LinesThatFlipTheFactorBoxOverABadFactorShowItsMessageOnce) {
  StartClean();
  Window().Edit6->SetText("x");
  std::vector<std::u8string> lines = {kSettingsHeader};
  // Each pair tries to tick the box over a factor that is no number. Without a limit per load the
  // user would have to close up to 50 identical messages.
  for (int pair = 0; pair < 50; ++pair) lines.insert(lines.end(), {u8"00006:on:拡大", u8"00007:y:値"});
  Apply(lines);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{U8(u8"補正係数が数値ではない。")});
  EXPECT_FALSE(Window().CheckBox17->Checked());
  dialogs.Records.clear();
  // The limit must end with the load, or a later click would fail without any explanation.
  Window().CheckBox17->SetChecked(true);
  EXPECT_EQ(MessageTexts().size(), 1u) << "a user's click after the load shows it again";
}

TEST_F(PartnerSettingsFileTest, ATextWithoutTheHeaderIsRefusedWhole) {
  StartClean();
  Set(kChanged);
  // An older header, an empty line, the right header behind a space, and a file that starts
  // directly with a setting.
  const std::vector<std::u8string> firstLines = {u8"999:＜番号付き表示設定ファイル２＞", u8"", u8" " + kSettingsHeader,
                                                  u8"00000:300:ウィンドウの高さ"};
  for (const std::u8string& first : firstLines) {
    dialogs.Records.clear();
    // The lines after the header are valid and differ from the current state, so any of them being
    // applied would show in the comparison.
    Apply({first, u8"00000:300:ウィンドウの高さ", u8"00005:off:前面"});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{U8(u8"表示設定ファイルのバージョンが違います")}) << Utf8(Sj(first));
    EXPECT_EQ(Current(), kChanged);
  }
  dialogs.Records.clear();
  // A completely empty text has no first line to read and must end in the same message.
  Apply({});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{U8(u8"表示設定ファイルのバージョンが違います")});
}

TEST_F(PartnerSettingsFileTest, LinesThatDoNotConvertAreSkippedWithOneNoticeAndTheRestApplies) {
  StartClean();
  Set(kChanged);
  Apply({kSettingsHeader,
         u8"00000:abc:ウィンドウの高さ",
         u8"xyz:on:番号なし",
         u8"00001:1500:幅",
         u8"",
         u8"00002:99999999999:縦位置",
         u8"00005:off:前面",
         u8"00007:" + std::u8string(300, u8'9') + u8":長すぎる値",
         u8"00008:x:どれでもない",
         u8"00010:5:後の版のキー",
         u8"00003"});
  Settings expected = kChanged;
  expected.width = 1500;
  expected.inFront = false;
  // A value of x for key 00008 is not skipped but selects the new version.
  expected.newSpeechTool = true;
  EXPECT_EQ(Current(), expected);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{U8(u8"表示設定ファイルの2行目は値が読めないので読み飛ばしました。\n"
                                                        u8"表示設定ファイルの3行目は番号が読めないので読み飛ばしました。\n"
                                                        u8"表示設定ファイルの6行目は値が読めないので読み飛ばしました。\n"
                                                        u8"ほかに2行を読み飛ばしました。")});
}

TEST_F(PartnerSettingsFileTest, AWindowOffTheDesktopOrTooSmallIsBroughtBack) {
  StartClean();
  forms::Screen() = forms::ScreenInfo{.Width = 1920, .Height = 1080};
  struct Case {
    int height, width, top, left;
    std::vector<int> bounds;  // height, width, top, left
  };
  // The smallest size is 200 wide and 150 high, and that much of the window must stay on the
  // desktop. Top 5000 becomes 1080 - 150 = 930, left -1700 becomes 200 - 1881 = -1681, and left
  // 3000 becomes 1920 - 200 = 1720. A left of -40 leaves enough visible and is kept. The top may
  // not be negative, and a size beyond the screen is cut to it.
  const Case cases[] = {
      {600, 1200, 100, 300, {600, 1200, 100, 300}},
      {10, 10, 5, 5, {150, 200, 5, 5}},
      {-5, 0, 5, 5, {150, 200, 5, 5}},
      {753, 1881, 5000, -40, {753, 1881, 930, -40}},
      {753, 1881, 332, -1700, {753, 1881, 332, -1681}},
      {400, 400, -300, 3000, {400, 400, 0, 1720}},
      {3000, 5000, 10, 10, {1080, 1920, 10, 10}},
  };
  for (const Case& c : cases) {
    // These lines have no caption after the value, and they must still be read.
    Apply({kSettingsHeader, u8"00000:" + U8Number(c.height), u8"00001:" + U8Number(c.width), u8"00002:" + U8Number(c.top),
           u8"00003:" + U8Number(c.left)});
    EXPECT_EQ((std::vector<int>{Window().Height(), Window().Width(), Window().Top(), Window().Left()}), c.bounds)
        << c.height << "x" << c.width << " at " << c.top << "," << c.left;
  }
}

// Where a second screen stands beside the first, the window is held to the
// union of the screens: a place on the second screen is kept.
TEST_F(PartnerSettingsFileTest, AWindowOnASecondScreenStaysThere) {
  StartClean();
  struct Case {
    const char* screens;
    gfx::Rect desktop;
    int height, width, top, left;
    std::vector<int> bounds;  // height, width, top, left
  };
  const gfx::Rect right{0, 0, 3840, 1080}, left{-1920, 0, 1920, 1080};
  // The same 200 pixels are kept, now against the outer edges of the union: 3840 - 200 = 3640 on
  // the right, and -1920 + 200 - 400 = -2120 on the left. A width of 3000 is larger than one
  // screen but fits the union, so it stays.
  const Case cases[] = {
      {"second on the right", right, 600, 1200, 100, 2500, {600, 1200, 100, 2500}},
      {"second on the right", right, 600, 1200, 100, 5000, {600, 1200, 100, 3640}},
      {"second on the right", right, 1000, 3000, 10, 300, {1000, 3000, 10, 300}},
      {"second on the right", right, 600, 5000, 10, 0, {600, 3840, 10, 0}},
      {"second on the left", left, 400, 400, 100, -1500, {400, 400, 100, -1500}},
      {"second on the left", left, 400, 400, 100, -3000, {400, 400, 100, -2120}},
      {"second on the left", left, 400, 400, 100, 1800, {400, 400, 100, 1720}},
  };
  for (const Case& c : cases) {
    forms::ScreenInfo& screen = forms::Screen();
    // Starting from a fresh ScreenInfo keeps values of the previous case from leaking into this
    // one.
    screen = forms::ScreenInfo{};
    screen.Desktop = c.desktop;
    // The first screen always lies at the origin; a negative left edge of the desktop tells on
    // which side the second one stands.
    screen.WorkAreas = {{0, 0, 1920, 1080}, c.desktop.Left < 0 ? gfx::Rect{-1920, 0, 0, 1080} : gfx::Rect{1920, 0, 3840, 1080}};
    Apply({kSettingsHeader, u8"00000:" + U8Number(c.height), u8"00001:" + U8Number(c.width), u8"00002:" + U8Number(c.top),
           u8"00003:" + U8Number(c.left)});
    EXPECT_EQ((std::vector<int>{Window().Height(), Window().Width(), Window().Top(), Window().Left()}), c.bounds)
        << c.screens << ": " << c.height << "x" << c.width << " at " << c.top << "," << c.left;
  }
}

TEST_F(PartnerSettingsFileTest, TheStartUpFileIsAppliedAtTheSecondStartStepAndMayCarryAByteOrderMark) {
  const std::string utf8 = U8(kSettingsHeader + u8"\r\n00000:500:高さ\r\n00001:900:幅\r\n00002:60:縦\r\n00003:80:横\r\n"
                                        u8"00005:on:前面\r\n00008:old:古い\r\n");
  // The three bytes are the UTF-8 byte order mark. As the header is compared whole, they must be
  // removed before it, and the text then needs converting to the Shift-JIS of the window.
  WriteFile("自動読込表示Partner設定.dp6", "\xEF\xBB\xBF" + utf8);
  Create();
  // The file must be applied between 1050 and 1150 ms after creation, so the two advances stand on
  // either side of that step.
  loop.Advance(1050);
  EXPECT_EQ(Window().Height(), 753) << "not before the second step";
  loop.Advance(100);
  // Keys that the file leaves out, such as 00004 and 00009, keep their defaults.
  Settings expected = kDefaults;
  expected.height = 500;
  expected.width = 900;
  expected.top = 60;
  expected.left = 80;
  expected.inFront = true;
  expected.newSpeechTool = false;
  EXPECT_EQ(Current(), expected);
  EXPECT_EQ(Utf8(Window().Label18->Caption()), U8(u8"自動読込表示Partner設定.dp6"));
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerSettingsFileTest, CancelledDialogsChangeNothingButALoadEmptiesTheBuffer) {
  StartClean();
  Set(kChanged);
  Window().Button28->Click();
  // The buffer must hold something first, or finding it empty after the cancelled load would prove
  // nothing.
  ASSERT_GT(Window().Memo5_settei->Lines().Count(), 0);
  dialogs.Answers = {"cancel", "cancel"};
  Window().Button26->Click();
  Window().Button27->Click();
  // The load clears the buffer before it has a file, so cancelling leaves it empty while the
  // settings already applied stay in force.
  EXPECT_EQ(Window().Memo5_settei->Lines().Count(), 0);
  EXPECT_EQ(Current(), kChanged);
  EXPECT_EQ(Utf8(Window().Label18->Caption()), U8(u8"自動読込表示Partner設定.dp6"));
  EXPECT_FALSE(fs::exists(FolderPath() / fs::path(u8"表示全般Partner設定.dp6")));
  EXPECT_TRUE(MessageTexts().empty());
}

// A save that fails says so and leaves the label naming the file it named
// before; the one that then succeeds names its file.
TEST_F(PartnerSettingsFileTest, ASaveThatFailsIsReportedAndNamesNoFile) {
  StartClean();
  // An ordinary file used as a folder in the path makes the write fail without depending on access
  // rights.
  WriteFile("plain.txt", "");
  const std::string folder = Window().PartnerFolder;
  struct Case {
    const char* button;
    std::string failingPath, writtenPath;
    // The two buttons find their file in different ways, one from the dialog's answer and one from
    // PartnerFolder, so each case brings its own way of directing the save to a path.
    std::function<void(const std::string& path)> save;
  };
  const Case cases[] = {
      {"保存", InFolder(u8"plain.txt/x.dp6"), InFolder(u8"練習用.dp6"),
       [&](const std::string& path) {
         dialogs.Answers = {"ok:" + path};
         Window().Button26->Click();
       }},
      {"起動時設定にする", InFolder(u8"plain.txt/") + Window().StartSettingsFileName(),
       InFolder(u8"") + Window().StartSettingsFileName(),
       [&](const std::string& path) {
         // The start-up name is fixed, so only the folder can be redirected. It is put back after
         // the click, because the checks below expect the original folder.
         Window().PartnerFolder = path.substr(0, path.size() - Window().StartSettingsFileName().size());
         Window().Button28->Click();
         Window().PartnerFolder = folder;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    dialogs.Records.clear();
    // A known caption shows whether a failed save leaves the label alone.
    Window().Label18->SetCaption(Sj(u8"前の.dp6"));
    c.save(c.failingPath);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Utf8(Sj(u8"ファイル ") + c.failingPath) +
                                                       U8(u8" を作成できません。　元のファイルは変更していません。")});
    EXPECT_EQ(Utf8(Window().Label18->Caption()), U8(u8"前の.dp6"));

    c.save(c.writtenPath);
    // The label shows the path without the folder, so the folder's length is cut from the front.
    EXPECT_EQ(Window().Label18->Caption(), c.writtenPath.substr(folder.size()));
    EXPECT_TRUE(fs::exists(fs::path(Utf8(c.writtenPath))));
  }
}

TEST_F(PartnerSettingsFileTest, AFileThatCannotBeReadIsReported) {
  StartClean();
  dialogs.Answers = {"ok:" + InFolder(u8"ない.dp6")};
  Window().Button27->Click();
  // The message names the file without its folder. The label then says that nothing was loaded,
  // and the buffer stays empty so that no earlier settings remain in it.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{U8(u8"「ない.dp6」ファイルを読み込めませんでした。")});
  EXPECT_EQ(Utf8(Window().Label18->Caption()), "読み込み無し");
  EXPECT_EQ(Window().Memo5_settei->Lines().Count(), 0);
}

}  // namespace
}  // namespace partner_test
