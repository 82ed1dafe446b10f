/*
 * Checks the HTML that talk2e builds for browsers, by filling form fields and comparing the text
 * that comes out. PageOf is the usual path: it loads the display lines and the visible count, has
 * BuildCaptionPage run and hands back CaptionPage, which BuildPicturePage overwrites as well. The
 * head is either a Refresh tag or, with CheckBox102 ticked, the text of Memo9, itself made by
 * filling the template in Memo4. Fields are read when a page is built, so a test sets colours and
 * sizes before it calls PageOf.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/markup_html.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "tests/support/app_fixture.h"

namespace {

using hanaso_test::Sj;

class CaptionPageTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  // The display holds exactly these lines; the page is built from N of them.
  static std::string PageOf(const std::vector<std::string>& lines, int visible = 6) {
    talk2e->Display->Assign(lines);
    talk2e->Edit8->SetText(std::to_string(visible));
    talk2e->BuildCaptionPage();
    return talk2e->CaptionPage;
  }
  static std::string PageOfLine(const std::u8string& line) { return PageOf({Sj(line)}); }

  // Counts from 0, so the number in a line is also its index and a test can name the first line it
  // expects.
  static std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("line" + std::to_string(i));
    return lines;
  }
};

TEST_F(CaptionPageTest, WholePageInTheDisplayColours) {
  talk2e->RichEdit2->SetColor(255);
  talk2e->RichEdit2->SetFontColor(16777215);
  talk2e->Edit33->SetText("5");
  EXPECT_EQ(PageOf({"one", Sj(u8"二行目")}),
            Sj(u8"<html><head><meta http-equiv=\"Refresh\" content=\"1\"><title>①Refreshリロード</title></head>\r\n"
               u8"<body bgcolor=\"#FF0000\" text=\"#FFFFFF\">\r\n"
               u8"<font size=5>\r\n"
               u8"%s\r\n"
               u8"one<br>\r\n"
               u8"二行目<br>\r\n"
               u8"</font></body></html> "));
}

// Captions are escaped first, so only the markup codes become tags.
TEST_F(CaptionPageTest, CaptionMarkupBecomesHtml) {
  // 16711680 is 0xFF0000 with blue in the high byte, so the display's text colour comes out as
  // #0000FF. That is what code 0 must return to below.
  talk2e->RichEdit2->SetFontColor(16711680);
  // In the row with two backquotes in a row the first stays as text and the second starts code 2.
  // The empty caption is looked for together with the placeholder line before it, because a bare
  // break would also match the end of another line.
  struct Case {
    const char8_t* line;
    const char8_t* shown;
  } cases[] = {
      {u8"`rきょう`s今日は", u8"（きょう）今日は<br>"},
      {u8"`3黄色", u8"<font color=\"#FFFF00\">黄色<br>"},
      {u8"`1赤``2", u8"<font color=\"#FF0000\">赤`<font color=\"#0000FF\"><br>"},
      {u8"`0元の色", u8"<font color=\"#0000FF\">元の色<br>"},
      {u8"`a　画の行`9`", u8"`a　画の行`9`<br>"},
      {u8"～1と～r", u8"～1と～r<br>"},
      {u8"100%と%sと%%", u8"100%と%sと%%<br>"},
      {u8"<script>document.title='x'</script>", u8"&lt;script&gt;document.title='x'&lt;/script&gt;<br>"},
      {u8"a & \"b\" `1<", u8"a &amp; &quot;b&quot; <font color=\"#FF0000\">&lt;<br>"},
      {u8"", u8"%s\r\n<br>"},
  };
  for (const Case& c : cases) {
    const std::string page = PageOfLine(c.line);
    EXPECT_NE(page.find(Sj(c.shown) + "\r\n"), std::string::npos) << text::ToUtf8(page);
  }
}

TEST_F(CaptionPageTest, NewestLinesOldestFirst) {
  // The first line shown is the line count less the visible count, but not below 0: 20 lines with
  // 6 visible start at line14, 3 lines with 6 visible at line0. With 0 visible nothing follows the
  // placeholder.
  struct Case {
    int lines, visible, first;
  } cases[] = {{20, 6, 14}, {3, 6, 0}, {6, 6, 0}, {20, 1, 19}, {20, 0, 20}, {20, 99999, 0}};
  for (const Case& c : cases) {
    const std::string page = PageOf(Numbered(c.lines), c.visible);
    std::string expected = "%s\r\n";
    for (int i = c.first; i < c.lines; ++i) expected += "line" + std::to_string(i) + "<br>\r\n";
    expected += "</font></body></html> ";
    EXPECT_EQ(page.substr(page.find("%s\r\n")), expected) << c.lines << " lines, " << c.visible << " visible";
  }
}

TEST_F(CaptionPageTest, ColorToHtmlGivesRedGreenBlue) {
  // The low byte is red: 1193046 is 0x123456 and becomes 563412. Text that is no number gives
  // black.
  struct Case {
    const char* colour;
    const char* html;
  } cases[] = {{"255", "FF0000"},      {"16777215", "FFFFFF"}, {"65280", "00FF00"},  {"1193046", "563412"},
               {"0", "000000"},        {"abc", "000000"},
               // System colours: the window, its text, a button's face.
               {"-2147483643", "FFFFFF"}, {"-2147483640", "000000"}, {"-16777201", "F0F0F0"}};
  for (const Case& c : cases) EXPECT_EQ(ColorToHtml(c.colour), c.html) << c.colour;
}

TEST_F(CaptionPageTest, ScriptFillsTheIntervalByHand) {
  // The template mixes what is filled with what must survive: %s takes the interval at both
  // places, %% shrinks to one percent sign, while %d and a lone % stay as they are.
  talk2e->Memo4->SetText(Sj(u8"<head>\r\nvar timer = \"%s\"; // 100%% %d %\r\n表%s</head>"));
  talk2e->CheckBox102->SetChecked(true);
  EXPECT_TRUE(talk2e->Memo4->Visible());
  EXPECT_EQ(talk2e->Memo9->Text(), Sj(u8"<head>\r\nvar timer = \"100\"; // 100% %d %\r\n表100</head>"));
  talk2e->RadioButton33->SetChecked(true);
  talk2e->RadioButton32->SetChecked(true);
  EXPECT_EQ(talk2e->Memo9->Text(), Sj(u8"<head>\r\nvar timer = \"1000\"; // 100% %d %\r\n表1000</head>"));
  // A search from the end that may start only at position 0 is a test for the beginning of the
  // page.
  EXPECT_EQ(PageOf({"x"}).rfind("<html>\r\n" + talk2e->Memo9->Text() + "\r\n<body ", 0), 0u);
  talk2e->CheckBox102->SetChecked(false);
  EXPECT_FALSE(talk2e->Memo4->Visible());
}

TEST_F(CaptionPageTest, DefaultScriptReloadsAfterTheInterval) {
  talk2e->RadioButton33->SetChecked(true);
  const std::string script = talk2e->Memo9->Text();
  EXPECT_NE(script.find("var timer = \"100\";"), std::string::npos);
  EXPECT_NE(script.find("location.reload(true)"), std::string::npos);
  EXPECT_EQ(script.find('%'), std::string::npos);
}

TEST_F(CaptionPageTest, ScriptTickedWhileSendingKeepsTheNote) {
  // Memo9 holds a note before any script is made. With sending already on, ticking CheckBox102
  // does not fill the template, and the note itself goes into the page.
  const std::string note = talk2e->Memo9->Text();
  talk2e->CheckBox88->SetChecked(true);
  talk2e->CheckBox102->SetChecked(true);
  EXPECT_EQ(talk2e->Memo9->Text(), note);
  EXPECT_EQ(PageOf({"x"}).rfind("<html>\r\n" + note + "\r\n", 0), 0u);
}

TEST_F(CaptionPageTest, TemplateFileReplacesTheTemplateOnlyOnceItWasRead) {
  WriteFile("tmpl.dpj", "var t = \"%s\";\r\n");
  // The answer has to be queued before the click, since the click opens the dialog and takes it.
  dialogs.Answers = {"ok:" + FolderSj() + "tmpl.dpj"};
  talk2e->Button51->Click();
  EXPECT_EQ(talk2e->Memo4->Text(), "var t = \"%s\";\r\n") << "the file as it is, its final line break too";
  EXPECT_EQ(talk2e->Label271->Caption(), "tmpl.dpj");
  EXPECT_EQ(talk2e->OpenDialog1->DefaultExt, "dpj");

  struct Case {
    const char* what;
    std::string answer;
  } cases[] = {{"missing file", "ok:" + FolderSj() + "missing.dpj"},
               {"a folder", "ok:" + FolderSj()},
               {"cancelled", "cancel"}};
  for (const Case& c : cases) {
    dialogs.Answers = {c.answer};
    talk2e->Button51->Click();
    EXPECT_EQ(talk2e->Memo4->Text(), "var t = \"%s\";\r\n") << c.what;
    EXPECT_EQ(talk2e->Label271->Caption(), "tmpl.dpj") << c.what;
  }
  // The missing file and the folder log one failure each; cancelling logs none.
  EXPECT_EQ(LogCount(u8"を読み込めませんでした"), 2);
  talk2e->CheckBox102->SetChecked(true);
  EXPECT_EQ(talk2e->Memo9->Text(), "var t = \"100\";\r\n");
}

TEST_F(CaptionPageTest, FontSizeFieldAndUpDownFollowEachOther) {
  talk2e->Edit33->SetText("3");
  EXPECT_EQ(talk2e->UpDown15->Position(), 3);
  talk2e->UpDown15->SetPosition(6);
  talk2e->UpDown15->Click();
  EXPECT_EQ(talk2e->Edit33->Text(), "6");
  // Text that is no number leaves UpDown15 at its last position, yet the page takes the field as
  // typed.
  talk2e->Edit33->SetText("x");
  EXPECT_EQ(talk2e->UpDown15->Position(), 6);
  EXPECT_NE(PageOf({"a"}).find("<font size=x>\r\n"), std::string::npos);
}

TEST_F(CaptionPageTest, PicturePageHasNoPlaceholder) {
  talk2e->BuildPicturePage();
  EXPECT_EQ(talk2e->CaptionPage,
            Sj(u8"<html><head><meta http-equiv=\"Refresh\" content=\"1\"><title>画像で送信</title></head>\r\n"
               u8" <p><img src=\"sld_mae.jpg\"></p> \r\n"
               u8"</body></html> "));
}

TEST_F(CaptionPageTest, InstructionPageUntilTheFirstBuild) {
  EXPECT_NE(text::ToUtf8(talk2e->CaptionPage).find("<html>"), std::string::npos);
  EXPECT_EQ(talk2e->CaptionPage.find("%s"), std::string::npos);
}

}  // namespace
