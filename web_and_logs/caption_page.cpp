// The page browsers follow the captions on: the newest display lines as HTML
// in the display's colours, with a reload header or a script, and the page
// that shows the display's picture instead.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>

#include "base/file_names.h"
#include "base/file_read_notice.h"
#include "main_window/markup_html.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

constexpr const char* kLineBreak = "\r\n";
// A script template is a page header: anything longer is not one.
constexpr size_t kTemplateBytes = 256u << 10;

// The template with "%s" replaced by the interval and "%%" by "%", by hand:
// every other character stands as it is, whatever follows a percent sign.
std::string FillScriptTemplate(const std::string& pattern, const std::string& interval) {
  std::string script;
  script.reserve(pattern.size() + interval.size());
  for (size_t i = 0; i < pattern.size();) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && (next == 's' || next == '%')) {
      script += next == 's' ? interval : std::string("%");
      i += 2;
      continue;
    }
    const size_t length = text::CharLength(pattern, i);
    script.append(pattern, i, length);
    i += length;
  }
  return script;
}

}  // namespace

void Ttalk2e::BuildCaptionPage() {
  const std::string textColour = std::to_string(RichEdit2->Font().Color);
  CaptionPage.clear();
  if (CheckBox102->Checked()) {
    CaptionPage += std::string("<html>") + kLineBreak + Memo9->Text() + kLineBreak;
  } else {
    CaptionPage += sj(u8"<html><head><meta http-equiv=\"Refresh\" content=\"1\"><title>①Refreshリロード</title></head>");
    CaptionPage += kLineBreak;
  }
  CaptionPage += "<body bgcolor=\"#" + ColorToHtml(std::to_string(RichEdit2->Color())) + "\" text=\"#" +
                 ColorToHtml(textColour) + "\">" + kLineBreak;
  CaptionPage += "<font size=" + Edit33->Text() + ">" + kLineBreak;
  CaptionPage += std::string("%s") + kLineBreak;
  AddCaptionLines(CaptionPage);
  ReplaceMarkupCodes();
  CaptionPage += "</font></body></html> ";
}

// The newest lines, oldest first; a shorter buffer gives the lines it has.
void Ttalk2e::AddCaptionLines(std::string& page) const {
  const text::Strings& lines = RichEdit2->Lines();
  const int wanted = text::ParseInt(Edit8->Text()).value_or(Scroll.VisibleLines);
  const int first = std::max(0, lines.Count() - std::max(0, wanted));
  for (int i = first; i < lines.Count(); ++i) {
    AppendHtmlEscaped(page, lines[i]);
    page += std::string("<br>") + kLineBreak;
  }
}

void Ttalk2e::ReplaceMarkupCodes() {
  ReplaceMarkupWithHtml([this](const std::string& code, const std::string& html) { ReplaceInPage(code, html); });
}

void Ttalk2e::ReplaceInPage(const std::string& code, const std::string& replacement) {
  CaptionPage = text::ReplaceAll(CaptionPage, code, replacement);
}

void Ttalk2e::BuildPicturePage() {
  std::optional<std::lock_guard<std::mutex>> hold;
  if (PageLock) hold.emplace(*PageLock);
  CaptionPage = sj(u8"<html><head><meta http-equiv=\"Refresh\" content=\"1\"><title>画像で送信</title></head>");
  CaptionPage += std::string(kLineBreak) + " <p><img src=\"sld_mae.jpg\"></p> " + kLineBreak + "</body></html> ";
}

void Ttalk2e::FillScript(const char* interval) { Memo9->SetText(FillScriptTemplate(Memo4->Text(), interval)); }

void Ttalk2e::ShowScriptControls(bool visible) {
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           Label270, Label271, Button51, RichEdit8, Memo4, RadioButton32, RadioButton33, Label300})
    control->SetVisible(visible);
}

void Ttalk2e::CheckBox102Click(forms::Component*) {
  if (!CheckBox102->Checked()) {
    ShowScriptControls(false);
    RichEdit10->SetVisible(false);
    return;
  }
  // Once sending runs, the page keeps the script it has.
  if (CheckBox88->Checked()) return;
  ShowScriptControls(true);
  RichEdit10->SetVisible(true);
  FillScript("100");
}

void Ttalk2e::RadioButton32Click(forms::Component*) {
  if (RadioButton32->Checked()) FillScript("1000");
}

void Ttalk2e::RadioButton33Click(forms::Component*) {
  if (RadioButton33->Checked()) FillScript("100");
}

// The template is replaced only by a file that was read.
void Ttalk2e::Button51Click(forms::Component*) {
  OpenDialog1->DefaultExt = "dpj";
  OpenDialog1->FileName = "JavaSprict.dpj";
  OpenDialog1->Filter = sj(u8"JavaSprict(*.dpj)|*.dpj|全てのファイル(*.*)|*.*");
  if (!OpenDialog1->Execute()) return;
  const std::string& file = OpenDialog1->FileName;
  const text::FileRead read = text::LoadLinesWithin(Memo4->Lines(), file, kTemplateBytes);
  if (!read) {
    PostMessageLog(FileNotReadNotice(file, read, sj(u8"スクリプトのひな形「") + file + sj(u8"」を読み込めませんでした。")));
    return;
  }
  Label271->SetCaption(BareName(file));
}

void Ttalk2e::Edit33Change(forms::Component*) {
  const std::optional<int> size = SettingValue(*Edit33, u8"文字大きさ", UpDown15->Position(), INT_MIN);
  if (size && *size != UpDown15->Position()) UpDown15->SetPosition(*size);
}

void Ttalk2e::UpDown15Click(forms::Component*) { Edit33->SetText(std::to_string(UpDown15->Position())); }
