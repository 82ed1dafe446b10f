// The Chrome and LiveTalk speech recogniser bridges: their conversations,
// the cutting of a recognised text into pieces and the routing of each piece
// to the correction, the input caret, roll 1 of the template pre-roll, the
// other PCs' palettes or the captions; the splitters that hand text to roll 1.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "external/dll_main.h"
#include "main_window/feature_controls.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/forms/dialogs.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace {

constexpr const char* kChromeTopic = "DdeServerConv1";
constexpr const char* kChromeItem = "DdeServerItem1";
constexpr const char* kLiveTalkTopic = "DdeServerConv3";
constexpr const char* kLiveTalkItem = "DdeServerItem3";
constexpr const char* kChromeBridgeProgram = "Hanaso_s2t_Chrome.exe";
constexpr const char* kLiveTalkBridgeProgram = "hanaso_s2t_livetalk.exe";
// The bridges' own conversation, which the test panel links to.
constexpr const char* kLiveTalkBridgeService = "Hanaso_s2t_LiveTalk";
constexpr const char* kBridgeTopic = "DdeServerConv1";
constexpr const char* kBridgeItem = "DdeServerItem1";
constexpr int kDefaultColumnWidth = 20;

std::string FirstLine(const std::string& data) { return data.substr(0, text::FindLineBreak(data)); }

bool IsSeparator(std::string_view character, bool atCommas) {
  return character == sj(u8"。") || (atCommas && character == sj(u8"、"));
}

// The text cut after each separator, whole characters walked; the last
// element is what follows the last separator (possibly empty).
std::vector<std::string> SentencePieces(const std::string& text, bool atCommas) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = text::CharLength(text, pos);
    pos += length;
    if (IsSeparator(std::string_view(text).substr(pos - length, length), atCommas)) {
      pieces.push_back(text.substr(start, pos - start));
      start = pos;
    }
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

void ReportServerNotOpened(const char* topic) {
  talk2e->PostMessageLog(F_DLL_main->OwnServiceName + " " + topic + sj(u8"のDDEサーバーを開けませんでした。"));
}

// Whether the character holding the width's last byte is a backquote of its
// own (never the trail byte of a double-byte character).
bool LineEndsWithBackquote(std::string_view text, size_t width) {
  const size_t last = width - 1;
  return text[last] == '`' && text::CharStart(text, last) == last;
}

}  // namespace

// === Conversations and starts ================================================

// Another copy of the program may hold the name; the bridges then reach that one.
void TF_DLL_main::OpenSpeechBridgeServers() {
  if (!OpenOwnDdeServer(DdeServerConv1, kChromeTopic, kChromeItem, &TF_DLL_main::DdeServerConv1Open,
                        &TF_DLL_main::DdeServerConv1Close, &TF_DLL_main::DdeServerItem1Change))
    ReportServerNotOpened(kChromeTopic);
  if (!OpenOwnDdeServer(DdeServerConv3, kLiveTalkTopic, kLiveTalkItem, &TF_DLL_main::DdeServerConv3Open,
                        &TF_DLL_main::DdeServerConv3Close, &TF_DLL_main::DdeServerItem3Change))
    ReportServerNotOpened(kLiveTalkTopic);
}

void TF_DLL_main::DdeServerConv1Open() { Label17->SetCaption("Link Open"); }
void TF_DLL_main::DdeServerConv1Close() { Label17->SetCaption("Link Close"); }
void TF_DLL_main::DdeServerConv3Open() { Label48->SetCaption("Link Open"); }
void TF_DLL_main::DdeServerConv3Close() { Label48->SetCaption("Link Close"); }

void TF_DLL_main::DdeServerItem1Change(const std::string& data) { TakePoke(*Edit6, data); }
void TF_DLL_main::DdeServerItem3Change(const std::string& data) { TakePoke(*Edit12, data); }

// The first line only, and no more of it than a few pieces.
void TF_DLL_main::TakePoke(forms::Edit& intake, const std::string& data) {
  const std::string line = FirstLine(data);
  const std::string_view kept = text::CutBytes(line, kMaxRecognisedTextBytes);
  if (kept.size() < line.size())
    talk2e->PostMessageLog(sj(u8"音声認識文が長すぎるので、") + std::to_string(kMaxRecognisedTextBytes) +
                           sj(u8"バイトを超えた分を捨てました。"));
  intake.SetText(std::string(kept));
}

void TF_DLL_main::Button12Click(forms::Component*) { LaunchLinkedProgram(kChromeBridgeProgram, ChromeBridgeLinked); }
void TF_DLL_main::Button33Click(forms::Component*) { LaunchLinkedProgram(kLiveTalkBridgeProgram, LiveTalkBridgeLinked); }

// === Test panels ===============================================================

void TF_DLL_main::Button13Click(forms::Component*) { Edit6->SetText(Edit7->Text()); }
void TF_DLL_main::Button34Click(forms::Component*) { Edit12->SetText(Edit14->Text()); }
void TF_DLL_main::Button35Click(forms::Component*) { DdeClientConv3.SetLink(kLiveTalkBridgeService, kBridgeTopic); }
void TF_DLL_main::Button36Click(forms::Component*) { DdeClientConv3.PokeDataAsync(kBridgeItem, Edit14->Text()); }
void TF_DLL_main::Button37Click(forms::Component*) { DdeClientConv3.CloseLink(); }

// === Cutting and routing ======================================================

void TF_DLL_main::Edit6Change(forms::Component*) { CutIntoPieces(*Edit6, *Edit8, &TF_DLL_main::RouteRecognisedText); }
void TF_DLL_main::Edit12Change(forms::Component*) {
  CutIntoPieces(*Edit12, *Edit13, &TF_DLL_main::RouteLiveTalkText);
}

// The intake's text in pieces of at most kRecognitionPieceBytes, each ending
// on a whole character; the piece buffer holds what is still to go.
void TF_DLL_main::CutIntoPieces(forms::Edit& intake, forms::Edit& buffer,
                                void (TF_DLL_main::*route)(const std::string&)) {
  if (intake.Text().empty()) return;
  buffer.SetText(intake.Text());
  while (!buffer.Text().empty()) {
    const std::string rest = buffer.Text();
    const size_t cut = std::max<size_t>(text::CutBytes(rest, kRecognitionPieceBytes).size(), 1);
    buffer.SetText(rest.substr(cut));
    (this->*route)(rest.substr(0, cut));
  }
  // The commits may have added lines below the screen.
  if (talk2e->Scroll.BottomLine < talk2e->Scroll.LineTotal) talk2e->Timer1->SetInterval(talk2e->Scroll.TickInterval);
  intake.SetText("");
}

TF_DLL_main::RouteBoxes TF_DLL_main::ChromeRouteBoxes() const {
  return {TemplatePreroll().CheckBox35, CheckBox3, CheckBox4, CheckBox6, nullptr};
}

TF_DLL_main::RouteBoxes TF_DLL_main::LiveTalkRouteBoxes() const {
  return {TemplatePreroll().CheckBox61, CheckBox16, CheckBox17, CheckBox18, CheckBox19};
}

void TF_DLL_main::RouteRecognisedText(const std::string& piece) { RouteRecognitionPiece(ChromeRouteBoxes(), piece); }
void TF_DLL_main::RouteLiveTalkText(const std::string& piece) { RouteRecognitionPiece(LiveTalkRouteBoxes(), piece); }

void TF_DLL_main::RouteRecognitionPiece(const RouteBoxes& boxes, const std::string& piece) {
  LastRecognisedText = piece;
  const bool toRoll1 = boxes.ToRoll1->Checked(), toCaret = boxes.ToCaret->Checked();
  std::string text = piece;
  // With CheckBox42 a text that goes into the input box is corrected by its commit.
  if (boxes.Correct->Checked() && (!TemplatePreroll().CheckBox42->Checked() || toRoll1 || toCaret) &&
      SpeechRoutes.ApplyCorrectionRules)
    text = SpeechRoutes.ApplyCorrectionRules(piece);
  if (toCaret) InsertTextAtInputCaret(text);
  if (toRoll1) HandPieceToRoll1(boxes, text, piece, text != piece);
  if (boxes.ToPalettes->Checked() && talk2e->CheckBox22->Checked() && SpeechRoutes.SendToPalettes)
    SpeechRoutes.SendToPalettes(text);
  if (!toRoll1 && !toCaret) AppendAndCommit(text);
}

void TF_DLL_main::HandPieceToRoll1(const RouteBoxes& boxes, const std::string& piece, const std::string& original,
                                   bool corrected) {
  const bool marked = corrected && TemplatePreroll().CheckBox59->Checked();
  const bool withOriginal = marked && TemplatePreroll().CheckBox58->Checked();
  if (boxes.SentenceSplit && boxes.SentenceSplit->Checked()) {
    RichEdit1->SetText(piece);
    if (!marked) return SplitTextToRoll1();
    SplitTextToRoll1Marked(true);
    if (!withOriginal) return;
    RichEdit1->SetText(original);
    return SplitTextToRoll1Marked(false);
  }
  if (!marked) return HandToRoll1(piece);
  HandToRoll1(Roll1Mark(true) + piece);
  if (withOriginal) HandToRoll1(Roll1Mark(false) + original);
}

// A commit that the input refuses (over 512 bytes) leaves its text in the
// box: the piece goes in within the caret insert's bound, so that the box
// cannot grow without end.
void TF_DLL_main::AppendAndCommit(const std::string& piece) {
  forms::RichEdit& input = *talk2e->RichEdit1;
  input.SetSelStart(static_cast<int>(input.Text().size()));
  InsertTextAtInputCaret(piece);
  const auto& commit = talk2e->CheckBox64->Checked() && talk2e->CheckBox8->Checked() ? SpeechRoutes.CommitSentences
                                                                                      : SpeechRoutes.CommitInput;
  if (commit) commit();
}

void TF_DLL_main::InsertTextAtInputCaret(const std::string& text) {
  forms::RichEdit& input = *talk2e->RichEdit1;
  const size_t used = input.Text().size();
  const std::string_view fits = text::CutBytes(text, used < kInputCaretLimit ? kInputCaretLimit - used : 0);
  // The typist's text stays; what does not fit is kept in the log.
  if (fits.size() < text.size())
    talk2e->PostMessageLog(sj(u8"1024バイトを超えるので、次の文は入力部カーソル位置に挿入しなかった：") +
                           text.substr(fits.size()));
  if (fits.empty()) return;
  input.SetSelLength(0);
  input.SetSelText(std::string(fits));
}

// === Splitters ================================================================

void TF_DLL_main::SplitTextToRoll1() {
  SplitSentences([this](const std::string& text) {
    if (CheckBox21->Checked())
      SplitToColumnWidth(text);
    else
      HandToRoll1(text);
  });
}

void TF_DLL_main::SplitTextToRoll1Marked(bool corrected) {
  SplitSentences([this, corrected](const std::string& text) {
    if (CheckBox21->Checked())
      SplitToColumnWidthMarked(text, corrected);
    else
      HandToRoll1(Roll1Mark(corrected) + text);
  });
}

// The buffer is read now and its pieces queued: a text that fills the buffer
// while they wait is split after them.
void TF_DLL_main::SplitSentences(const std::function<void(const std::string&)>& handOver) {
  // Line breaks in the buffer only join the sentences.
  const std::string text = text::ReplaceAll(RichEdit1->Text(), "\r\n", "");
  std::vector<std::string> pieces = SentencePieces(text, CheckBox20->Checked());
  if (pieces.size() == 1) return handOver(text);
  const std::string rest = pieces.back();
  pieces.pop_back();
  if (!rest.empty()) pieces.push_back(rest);
  for (const std::string& piece : pieces) {
    handOver(piece);
    PauseRoll1HandOvers();
  }
  RichEdit1->SetText(rest);
}

void TF_DLL_main::SplitToColumnWidth(const std::string& text) { SplitColumns(text, ""); }

void TF_DLL_main::SplitToColumnWidthMarked(const std::string& text, bool corrected) {
  SplitColumns(text, Roll1Mark(corrected));
}

void TF_DLL_main::SplitColumns(const std::string& text, const std::string& mark) {
  Memo6->SetText(text);
  std::string rest = text;
  size_t width = ColumnWidthBytes();
  while (rest.size() > width) {
    // A markup code stays with its code character, here and on the lines after.
    if (LineEndsWithBackquote(rest, width)) ++width;
    const size_t cut = std::max<size_t>(text::CutBytes(rest, width).size(), 1);
    HandToRoll1(mark + rest.substr(0, cut));
    rest.erase(0, cut);
    PauseRoll1HandOvers();
  }
  if (!rest.empty()) HandToRoll1(mark + rest);
}

size_t TF_DLL_main::ColumnWidthBytes() const {
  const std::optional<int> columns = text::ParseInt(Edit17->Text());
  return 2 * static_cast<size_t>(columns && *columns >= 1 ? *columns : kDefaultColumnWidth);
}

// Roll 1 takes its lines through the template pre-roll's hand-over memo.
void TF_DLL_main::HandToRoll1(const std::string& line) {
  Roll1HandOvers.Then(0, [line] { TemplatePreroll().Memo4->Lines().Add(line); });
}

void TF_DLL_main::PauseRoll1HandOvers() {
  Roll1HandOvers.Then(kSplitPauseMs, [] {});
}

// === Options ==================================================================

namespace {

// Roll 1's confirmation is what the hand-over feeds.
void EnsureRoll1Confirmation() {
  if (TemplatePreroll().CheckBox30->Checked()) return;
  if (!TemplatePreroll().Window->Visible()) TemplatePreroll().Window->Show();
  TemplatePreroll().CheckBox30->SetChecked(true);
}

}  // namespace

void TF_DLL_main::CheckBox3Click(forms::Component*) {
  if (CheckBox3->Checked()) EnsureRoll1Confirmation();
}

void TF_DLL_main::CheckBox16Click(forms::Component*) {
  if (!CheckBox16->Checked()) return;
  TemplatePreroll().CheckBox50->SetChecked(true);
  EnsureRoll1Confirmation();
}

void TF_DLL_main::CheckBox19Click(forms::Component*) {
  if (!CheckBox19->Checked()) CheckBox20->SetChecked(false);
}

void TF_DLL_main::CheckBox20Click(forms::Component*) {
  if (!CheckBox20->Checked()) return;
  CheckBox19->SetChecked(true);
  talk2e->PostOptionNotice(sj(u8"「LiveTalk」ページの「「、」で改行」チェックをいれました。"));
}

void TF_DLL_main::CheckBox21Click(forms::Component*) {
  if (!CheckBox21->Checked()) return;
  talk2e->PostOptionNotice(NoticeText(
      {u8"「指定桁数で行を分割」チェックが入りました。", u8"前ロール1に追記する時、指定桁数で複数行に分割します。",
       u8"「テンプレート前ロール」の「「、」で改行する」チェックを使うと、分割した後に、さらに「、」で改行してしまいます。",
       u8"「LiveTalk」ページの「「、」で改行する」チェックを使うと、分割の前に、「、」で改行します。"}));
  TemplatePreroll().CheckBox33->SetChecked(false);
  CheckBox20->SetChecked(true);
}

void TF_DLL_main::UntickRoll1CorrectionColours(const char8_t* page, const char8_t* box) {
  if (!TemplatePreroll().CheckBox59->Checked()) return;
  TemplatePreroll().CheckBox59->SetChecked(false);
  talk2e->PostMessageLog(sj(u8"「Zedra」ウィンドウの「") + sj(page) + sj(u8"」ページの「") + sj(box) +
                         sj(u8"」チェックを入れたので\n"
                            u8"「テンプレート前ロール」ウィンドウの「自訂」ページの「「ロール1」の自動訂正行を青、訂正文字を赤字表示」"
                            u8"チェックを外しました。"));
}

void TF_DLL_main::CheckBox6Click(forms::Component*) {
  if (CheckBox6->Checked()) UntickRoll1CorrectionColours(u8"DLL-2", u8"他のHanasoの確認修正パレットへも送信");
}

void TF_DLL_main::CheckBox18Click(forms::Component*) {
  if (CheckBox18->Checked()) UntickRoll1CorrectionColours(u8"LiveTalk", u8"他のHanasoの確認修正パレットへも送信");
}

void TF_DLL_main::Edit17Change(forms::Component*) {
  const std::optional<int> columns = text::ParseInt(Edit17->Text());
  if (columns && *columns >= 1) return;
  forms::ShowMessage(columns ? sj(u8"半角で1以上の数字を入力してください。")
                             : sj(u8"空白にならないように半角数字を入力してください。"));
  Edit17->SetText(std::to_string(kDefaultColumnWidth));
}
