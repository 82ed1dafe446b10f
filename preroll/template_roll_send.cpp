// F1 in a roll (and Enter in roll 1): the caret line, or the part before the
// caret, goes to the captions, the telop, the partner's background or cover,
// or as a group of lines shown at once; then the caret moves on.
#include <algorithm>
#include <string>

#include "base/file_names.h"
#include "base/picture_notice.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/oshirase_9i.h"

namespace {

// A roll line of this many bytes or more is never sent.
constexpr size_t kMaxRollLineBytes = 1024;
// The marks are compared with the whole line, so a line with more text after the mark is ordinary
// text.
constexpr const char* kGroupEnd = "`@";
constexpr const char* kGroupAbort = "`*";
constexpr const char* kNullLine = "$null$";

bool IsComment(const std::string& line) { return line.starts_with("<-"); }

// Reading at or past the line count gives the empty text.
std::string LineText(const forms::RichEdit& roll, int line) {
  return line < roll.Lines().Count() ? roll.Lines()[line] : std::string();
}

// A line past the last starts at the end of the text.
int LineStart(const forms::RichEdit& roll, int line) {
  const int start = roll.LineIndex(line);
  return start >= 0 ? start : static_cast<int>(roll.Text().size());
}

void PutCaret(forms::RichEdit& roll, int position) { roll.SetSelStart(position); }

// Whether a line of the group that starts at line, up to its end mark or the
// roll's end, is too long to send.
bool GroupHasTooLongLine(const forms::RichEdit& roll, int line) {
  for (int i = line; i < roll.Lines().Count() && LineText(roll, i) != kGroupEnd; ++i)
    if (LineText(roll, i).size() >= kMaxRollLineBytes) return true;
  return false;
}

void PostTooLong() { talk2e->PostMessageLog(sj(u8"［警告］前ロールの１行の文字数が１０２４バイト以上です。")); }

void NoteInputStartTime() {
  if (talk2e->CheckBox20->Checked()) talk2e->InputStartTime = forms::App()->Loop().LocalTime();
}

}  // namespace

// A number other than 1 or 2 gives roll 3.
forms::RichEdit& TFtemp_mae_9i::Roll(int roll) const {
  return roll == 1 ? *RichEdit1 : roll == 2 ? *RichEdit2 : *RichEdit3;
}

// A text refused whole comes back as the roll holds it, not as corrected.
std::string TFtemp_mae_9i::SendRollLine(const std::string& text) {
  // An empty result means that everything was taken. If just a part is refused, it comes back in
  // the corrected wording, since the original has no matching cut.
  const std::string line = CheckBox44->Checked() ? ApplyCorrectionRules(text) : text;
  const std::string refused = talk2e->CheckBox121->Checked() && talk2e->BlankLineMode()
                                  ? talk2e->CommitWindowText(line)
                                  : talk2e->CommitWholeText(line);
  return refused == line ? text : refused;
}

void TFtemp_mae_9i::SendCaretLine(int mode) { SendFromRoll(1, mode); }

void TFtemp_mae_9i::SendEmptyCaption() {
  NoteInputStartTime();
  talk2e->CommitText("");
}

// The roll is changed only after the send has been accepted: a line that is too long or refused
// leaves before the caret moves on. The mode is 1 for F1 and 0 for Enter, and it matters just for
// closing a sentence.
void TFtemp_mae_9i::SendFromRoll(int rollNumber, int mode) {
  forms::RichEdit& roll = Roll(rollNumber);
  roll.SetFocus();
  roll.ScrollCaret();
  const int caret = roll.SelStart();
  const int line = roll.LineFromChar(caret);
  const std::string text = LineText(roll, line);
  const bool confirmMode = rollNumber == 1 && CheckBox30->Checked();
  const bool groupMode = rollNumber == 1 && CheckBox17->Checked();
  // Runs when the caret has moved on. A skipped comment line passes an empty text, so CheckBox24
  // adds no empty caption after it.
  const auto finish = [&](const std::string& sent) {
    if (CheckBox24->Checked() && !groupMode && !sent.empty()) talk2e->CommitText("");
    roll.SetFocus();
    roll.ScrollCaret();
    // ColourCaretLine has coloured the sent line; without this, text typed at the new caret
    // position could take over that colour.
    if (confirmMode) roll.SelAttributes.Color = roll.Font().Color;
    talk2e->SendLiveInput(talk2e->RichEdit1->Text());
  };
  if (confirmMode) {
    ColourCaretLine(roll, talk2e->UserColours[0]);
    if (CheckBox56->Checked()) RegisterCorrectionRule(LineBeforeEdit.Text, text);
  }
  // Comment lines are stepped over without a send. In group mode the group still starts here, and
  // SendBlockLine leaves the comment out.
  if (IsComment(text) && !groupMode) {
    PutCaret(roll, LineStart(roll, line + 1));
    roll.LineScroll(1);
    return finish("");
  }
  NoteInputStartTime();
  const RollRoute route = RouteOf(rollNumber);
  // Shift+F1 in the confirm mode of roll 1 also closes the sentence, but only for captions; a
  // telop goes out as it is written.
  const bool closeSentence =
      confirmMode && mode == 1 && ShiftAtKeyDown && route == RollRoute::Captions;
  // Sends from the line start up to the caret: with the line at 8 and the caret at 12, the 4 bytes
  // between. The selection must stay, as MoveAfterSentPart works on it.
  if (CheckBox3->Checked()) {
    const int start = LineStart(roll, line);
    roll.SetSelStart(start);
    roll.SetSelLength(caret - start);
    const std::string part = roll.SelText();
    if (part.size() >= kMaxRollLineBytes) return PostTooLong();
    // The send runs first, as the last argument; KeepRefusedText then gets the place, the original
    // text and what was refused. On false the roll does not move on.
    if (!talk2e->KeepRefusedText(roll, start, caret - start, part, SendOnRoute(route, part, closeSentence))) return;
    MoveAfterSentPart(roll, line, caret);
    return finish(part);
  }
  if (groupMode) {
    // The whole group is measured before its first line goes out, so a long line further down
    // cannot leave the partner with half a group.
    if (GroupHasTooLongLine(roll, line)) return PostTooLong();
    // A group without its end mark was aborted, so nothing counts as sent and finish is skipped.
    if (SendGroup(roll, line)) finish(text);
    return;
  }
  // The limit itself is refused: 1023 bytes go out, 1024 do not.
  if (text.size() >= kMaxRollLineBytes) return PostTooLong();
  const int start = LineStart(roll, line);
  PutCaret(roll, start);
  if (!talk2e->KeepRefusedText(roll, start, static_cast<int>(text.size()), text,
                               SendOnRoute(route, text, closeSentence)))
    return;
  // Marked after the send, so the mark is not part of what was just sent. Put replaces the line,
  // hence the caret is set to its start again.
  if (confirmMode && CheckBox28->Checked() && route != RollRoute::Telop && line < roll.Lines().Count()) {
    roll.Lines().Put(line, sj(u8"■") + text);
    PutCaret(roll, LineStart(roll, line));
  }
  MoveAfterSentLine(roll, line);
  finish(text);
}

// The telop box wins over the picture boxes, and in roll 3 the cover picture wins over the cover
// page. Roll 1 knows just telop and captions.
TFtemp_mae_9i::RollRoute TFtemp_mae_9i::RouteOf(int roll) const {
  const forms::CheckBox* telopBox = roll == 1 ? CheckBox6 : roll == 2 ? CheckBox7 : CheckBox8;
  if (telopBox->Checked()) return RollRoute::Telop;
  if (roll == 2 && CheckBox14->Checked()) return RollRoute::BackgroundPicture;
  if (roll == 3 && CheckBox15->Checked()) return RollRoute::CoverPicture;
  if (roll == 3 && CheckBox16->Checked()) return RollRoute::CoverPage;
  return RollRoute::Captions;
}

// Returns the refused text, empty for none. The picture and page routes report no refusal, so the
// roll moves on after them even when no partner is named.
std::string TFtemp_mae_9i::SendOnRoute(RollRoute route, const std::string& text, bool closeSentence) {
  switch (route) {
    case RollRoute::Telop: return SendToTelop(text);
    case RollRoute::BackgroundPicture: SendBackgroundPicture(text); return {};
    case RollRoute::CoverPicture: SendCoverPicture(text); return {};
    case RollRoute::CoverPage: SendCoverPage(text); return {};
    case RollRoute::Captions: return SendCaptionText(text, closeSentence);
  }
  return {};
}

std::string TFtemp_mae_9i::SendCaptionText(const std::string& text, bool closeSentence) {
  if (!closeSentence) return SendRollLine(text);
  const std::string closed = text + sj(u8"。");
  const std::string refused = SendRollLine(closed);
  // If "abc" went out as "abc。" and came back whole, "abc" is returned, so the added mark does not
  // get into the roll.
  if (refused == closed) return text;
  // All was taken, so an empty commit follows the closed sentence.
  if (refused.empty()) talk2e->CommitText("");
  return refused;
}

// The part before the caret is selected when this runs.
void TFtemp_mae_9i::MoveAfterSentPart(forms::RichEdit& roll, int line, int caret) {
  // Without deletion, setting the caret back also drops the selection.
  if (!CheckBox2->Checked()) return PutCaret(roll, caret);
  const std::string part = roll.SelText();
  roll.SetSelText("");
  const bool toLineAbove = CheckBox22->Checked();
  // The sent part is collected on the line above. The first line has none, so an empty line is
  // inserted and the current line becomes 1.
  if (toLineAbove) {
    if (line == 0) {
      roll.Lines().Insert(0, "");
      line = 1;
    }
    roll.Lines().Put(line - 1, roll.Lines()[line - 1] + part);
  }
  // Read again, because the line above may have grown or been inserted.
  const int start = LineStart(roll, line);
  const std::string rest = LineText(roll, line);
  // The caret goes some characters into the rest, ready for the next part to be sent up to there.
  if (!rest.empty()) return PutCaret(roll, start + AdvanceBytes(rest));
  // The emptied line stays and the caret steps over its two-byte break; parts of the next line are
  // then collected on this one.
  if (toLineAbove) return PutCaret(roll, start + 2);
  // The next line moves up to this index, so the same start position is now its beginning.
  if (line < roll.Lines().Count()) roll.Lines().Delete(line);
  PutCaret(roll, start);
}

void TFtemp_mae_9i::MoveAfterSentLine(forms::RichEdit& roll, int line) {
  if (!CheckBox2->Checked()) {
    PutCaret(roll, LineStart(roll, line + 1));
    roll.LineScroll(1);
    return;
  }
  // After the deletion the following line has this index, so the caret is already on the next line
  // to send. A line past the last has nothing to delete.
  if (line < roll.Lines().Count()) roll.Lines().Delete(line);
  PutCaret(roll, LineStart(roll, line));
}

// Twice "進める桁数" bytes, never past the line nor into a double-byte character.
int TFtemp_mae_9i::AdvanceBytes(const std::string& line) const {
  // The field's own handler keeps a number in it; a text that is none advances one character.
  const int characters = std::max(0, text::ParseInt(Edit1->Text()).value_or(1));
  // With 3 in the field, a rest of 5 bytes is passed whole; in one of 10 the caret goes to 6, or
  // to 5 when a double-byte character starts there.
  const size_t bytes = std::min(line.size(), static_cast<size_t>(characters) * 2);
  return static_cast<int>(bytes < line.size() ? text::CharStart(line, bytes) : bytes);
}

bool TFtemp_mae_9i::SendGroup(forms::RichEdit& roll, int line) {
  PutCaret(roll, LineStart(roll, line));
  int i = line;
  for (; LineText(roll, i) != kGroupEnd; ++i) {
    SendBlockLine(LineText(roll, i));
    PutCaret(roll, LineStart(roll, i + 1));
    roll.LineScroll(1);
    // LineText is empty past the end, so the end mark would not be found there. In a roll of 3
    // lines without one, the pass for index 3 sends an empty line, then 4 > 3 sends the abort
    // mark, which clears the held lines.
    if (i + 1 > roll.Lines().Count()) {
      SendBlockLine(kGroupAbort);
      return false;
    }
  }
  SendBlockLine(kGroupEnd);
  PutCaret(roll, LineStart(roll, i + 1));
  roll.LineScroll(1);
  return true;
}

// Returns 1 for a comment, which is left out, and 0 for the rest. What goes to the partner is also
// held in Memo3 until the end mark shows the page or the abort mark empties it.
int TFtemp_mae_9i::SendBlockLine(const std::string& line) {
  if (IsComment(line)) return 1;
  text::Strings& held = talk2e->Memo3->Lines();
  if (line == kGroupAbort) {
    talk2e->SendCorrectionLine(line);
    held.Clear();
    return 0;
  }
  // An empty line is sent as a word of its own, so it keeps its place in the group.
  const std::string sent = line.empty() ? kNullLine : line;
  talk2e->SendCorrectionLine(sent);
  held.Add(sent);
  if (line == kGroupEnd) talk2e->ShowCorrectedPage();
  return 0;
}

// A telop that the LAN send refused stays in the roll, shown here or not.
std::string TFtemp_mae_9i::SendToTelop(const std::string& text) {
  PrepareTelopEndOptions();
  TFoshirase_9i& telop = *Foshirase_9i;
  const auto setTelopText = [&] {
    if (CheckBox23->Checked())
      telop.ApplyTelopSpec(text);
    else
      telop.Edit1->SetText(text);
  };
  // Stays true when the telop is shown just here, so the roll moves on.
  bool sent = true;
  // The running telop is stopped before the new text is set. With both boxes ticked the text is
  // set twice, once after each stop.
  if (CheckBox4->Checked()) {
    telop.SendTelopStop();
    setTelopText();
    sent = telop.SendTelop();
  }
  if (CheckBox5->Checked()) {
    telop.StopTelopDisplay();
    telop.Show();
    setTelopText();
    telop.StartTelopDisplay();
  }
  return sent ? std::string() : text;
}

std::string TFtemp_mae_9i::PicturePath(const std::string& name) {
  return name.starts_with('/') ? name : talk2e->ProgramFolder + name;
}

// A picture that cannot be read is reported and the partner still gets the block.
void TFtemp_mae_9i::SendBackgroundPicture(const std::string& path) {
  // Shown here before the partner test, so it works without a partner. Slashes are adapted for the
  // local file; the partner gets the path as the roll has it.
  if (CheckBox26->Checked()) ShowBackgroundPictureHere(WithSlashes(path));
  if (talk2e->PartnerSlot == 0) return PostNoPartner();
  SendDisplaySettingsBlock("$set$602:" + path + ":" + sj(u8"ビットマップ送信"));
}

void TFtemp_mae_9i::ShowBackgroundPictureHere(const std::string& localPath) {
  Ttalk2e& main = *talk2e;
  const std::string name = BareName(localPath);
  // A name that is no picture file leaves both images alone and changes just the label. A picture
  // that fails to load leaves the label unchanged too.
  if (gfx::IsPictureFileName(name)) {
    gfx::Bitmap picture;
    if (const gfx::PictureLoad load = gfx::LoadPictureFile(PicturePath(localPath), picture); !load) {
      main.PostMessageLog(PictureNotLoadedNotice(
          name, load, sj(u8"画ファイル「") + name + sj(u8"」を読み込めませんでした。背景は前のままです。")));
      return;
    }
    for (forms::Image* image : {main.Image3, main.Image5}) {
      image->Picture() = picture;
      image->Invalidate();
    }
  }
  main.Label232->SetCaption(name);
  // A timer with interval 0 does not tick, so the displays are redrawn at once.
  if (main.Timer1->Interval() == 0) {
    main.RenderDisplay();
    main.RenderSecondDisplay();
  }
}

void TFtemp_mae_9i::SendCoverPicture(const std::string& path) {
  if (CheckBox27->Checked()) {
    const bool picture = gfx::IsPictureFileName(path);
    if (!picture) talk2e->Label265->SetCaption(path);
    // A name that is no picture shows the cover right away; a picture shows it only once loaded.
    if (!picture || talk2e->LoadCoverPicture(PicturePath(WithSlashes(path)), path)) talk2e->ShowCoverPicture();
  }
  if (talk2e->PartnerSlot == 0) return PostNoPartner();
  SendDisplaySettingsBlock("$set$271:" + path + ":" + sj(u8"デスクトップを画でカバーするファイル名セット"));
  SendDisplaySettingsBlock(sj(u8"$set$626:true:デスクトップを画で更新表示する"));
}

void TFtemp_mae_9i::SendCoverPage(const std::string& name) {
  if (talk2e->PartnerSlot == 0) return PostNoPartner();
  SendHtmlCoverBlock(name);
}

// Leaves the caret where it was, with no selection.
void TFtemp_mae_9i::ColourCaretLine(forms::RichEdit& roll, gfx::Color colour) {
  const int caret = roll.SelStart();
  const int line = roll.LineFromChar(caret);
  roll.SetSelStart(LineStart(roll, line));
  roll.SetSelLength(static_cast<int>(LineText(roll, line).size()));
  roll.SetSelColor(colour);
  roll.SetSelStart(caret);
}
