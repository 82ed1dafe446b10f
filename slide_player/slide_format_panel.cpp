// The events of the page, video and line tabs: when a format change is
// stored, what a choice does besides, the up-down steps, and the pickers.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "base/file_names.h"
#include "base/notice_text.h"
#include "main_window/talk2e.h"
#include "platform/forms/busy_cursor.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_files.h"
#include "slide_player/slide_mae_9s.h"

namespace {

// The number in a box that must hold a decimal integer; nothing, with the
// conversion error (what names the box), for any other text.
std::optional<int> BoxNumber(const forms::Edit& box, const char8_t* what) {
  const std::optional<int> number = text::ParseInt(box.Text());
  if (!number) talk2e->PostMessageLog(sj(what) + sj(u8"が数字ではありません：") + QuotedText(box.Text()));
  return number;
}

// Offers a picture from the program folder in the main window's file dialog;
// the name chosen without its folder, or nothing when cancelled.
std::optional<std::string> AskForPicture() {
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  if (!forms::OfferFile(dialog, "bmp", sj(u8"背景.jpg"),
                        sj(kPictureFileFilter)))
    return std::nullopt;
  return SlideFileLastPart(dialog.FileName);
}

bool PickColour(forms::ColorDialog& dialog, forms::Edit& box) {
  if (!dialog.Execute()) return false;
  box.SetText(std::to_string(dialog.SelColor));
  return true;
}

}  // namespace

// === Families ===

void SlideEngine::MarkAndApply() {
  PendingEdit = true;
  ApplyFormatChange();
}

void SlideEngine::FormatChoiceEnter(forms::Component*) { PendingEdit = true; }

void SlideEngine::FormatArrowChanging(forms::Component*, bool&) { PendingEdit = true; }

void SlideEngine::FormatValueChange(forms::Component*) { ApplyFormatChange(); }

void SlideEngine::VideoValueChange(forms::Component* Sender) {
  const struct {
    forms::Edit* Box;
    forms::RadioButton* Given;
  } groups[] = {{Edit33, RadioButton54}, {Edit34, RadioButton56}, {Edit35, RadioButton47}, {Edit36, RadioButton49}};
  for (const auto& group : groups)
    if (Sender == group.Box) group.Given->SetChecked(true);
  ApplyFormatChange();
}

void SlideEngine::FormatValueKeyDown(forms::Component*, uint16_t& Key, forms::ShiftState) {
  if (Key != forms::vk::Return) return;
  MarkAndApply();
}

// A box that does not hold a decimal integer leaves the steps as they were.
void SlideEngine::IncrementBoxChange(forms::Component* Sender) {
  const struct {
    forms::Edit* Box;
    std::vector<forms::UpDown*> Arrows;
  } boxes[] = {
      {Edit26, {UpDown2}},
      {Edit27, {UpDown3}},
      {Edit28, {UpDown13, UpDown14}},
      {Edit29, {UpDown6, UpDown7, UpDown8, UpDown9}},
      {Edit30, {UpDown10}},
      {Edit37, {UpDown19, UpDown20, UpDown21, UpDown22}},
  };
  for (const auto& box : boxes) {
    if (Sender != box.Box) continue;
    const std::optional<int> step = BoxNumber(*box.Box, u8"増分");
    if (!step) return;
    for (forms::UpDown* arrows : box.Arrows) arrows->SetIncrement(*step);
  }
}

void TF_slide_mae_9s::PageChoiceMouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  Button6->SetFocus();
}

void TF_slide_mae_9s::LineChoiceMouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  Edit5->SetFocus();
}

// The side effect of a choice, then the store, so that a side effect that
// sets two boxes ("画像": both picture sizes) is stored whole; the video
// tab's choices store nothing.
void SlideEngine::FormatChoiceClick(forms::Component* Sender) {
  auto* choice = static_cast<forms::RadioButton*>(Sender);
  const bool pending = PendingEdit;
  PendingEdit = false;
  ChoiceSideEffect(choice);
  PendingEdit = pending;
  if (!IsOneOf(choice, VideoChoices())) ApplyFormatChange();
}

// A choice of the line tab leaves the tab order.
void SlideEngine::ChoiceSideEffect(forms::RadioButton* choice) {
  const auto is = [choice](std::initializer_list<forms::RadioButton*> buttons) {
    return std::find(buttons.begin(), buttons.end(), choice) != buttons.end();
  };
  const auto setWhenEmpty = [](forms::Edit* box, const char* value) {
    if (box->Text().empty()) box->SetText(value);
  };
  if (IsOneOf(choice, LineChoices())) choice->SetTabStop(false);

  if (is({RadioButton18, RadioButton19})) Edit9->SetText("");
  if (is({RadioButton3, RadioButton46, RadioButton6, RadioButton40}))
    (choice == RadioButton3 || choice == RadioButton46 ? Edit2 : Edit3)->SetText("0");
  if (choice == RadioButton48) Edit2->SetText("1");
  if (choice == RadioButton5) Edit3->SetText("1");
  if (choice == RadioButton8) setWhenEmpty(Edit4, "36");
  if (is({RadioButton9, RadioButton11, RadioButton12, RadioButton13, RadioButton41, RadioButton14})) {
    Edit6->SetText("");
    Edit6->SetColor(gfx::kWhite);
  }
  if (is({RadioButton21, RadioButton22})) {
    Edit10->SetText("");
    Edit11->SetText("");
  }
  if (choice == RadioButton23) {
    setWhenEmpty(Edit10, "0");
    setWhenEmpty(Edit11, "1");
  }
  if (is({RadioButton32, RadioButton59})) Edit16->SetText("");
  if (choice == RadioButton33) setWhenEmpty(Edit16, "0");
  if (choice == RadioButton34 && choice->Checked()) {
    if (Edit20->Text() == "0") Edit20->SetText("100");
    if (Edit21->Text() == "0") Edit21->SetText("100");
  }
  if (choice == RadioButton36) Edit17->SetText("");

  if (choice == RadioButton50 && choice->Checked() && !Edit32->Text().empty()) Edit32->SetText("");
  if (is({RadioButton42, RadioButton43, RadioButton44, RadioButton45, RadioButton52}))
    for (forms::Label* notice : {Label53, Label54, Label55}) notice->SetVisible(choice == RadioButton43);
}

// The box shows its colour on black when the colour is above 10, otherwise
// (the darkest reds, and negative numbers) on white.
void SlideEngine::Edit6Change(forms::Component*) {
  if (Edit6->Text().empty()) return;
  const std::optional<int> colour = BoxNumber(*Edit6, u8"色");
  if (!colour) return;
  Edit6->SetFontColor(static_cast<gfx::Color>(*colour));
  Edit6->SetColor(*colour > 10 ? gfx::kBlack : gfx::kWhite);
}

// === Pickers: a cancelled dialog changes nothing ===

void SlideEngine::Button5Click(forms::Component*) {
  if (!PickColour(*ColorDialog1, *Edit6)) return;
  RadioButton10->SetChecked(true);
  MarkAndApply();
}

void SlideEngine::Button24Click(forms::Component*) {
  if (!PickColour(*ColorDialog1, *Edit18)) return;
  RadioButton38->SetChecked(true);
  MarkAndApply();
}

void SlideEngine::Button21Click(forms::Component*) {
  if (!PickColour(*ColorDialog2, *Edit10)) return;
  RadioButton23->SetChecked(true);
  MarkAndApply();
}

void SlideEngine::Button23Click(forms::Component*) {
  if (!FontDialog1->Execute()) return;
  Edit17->SetText(FontDialog1->Font.Name);
  PendingEdit = true;
  RadioButton37->SetChecked(true);
  ApplyFormatChange();
}

// The picture must lie in the program folder: only its name is kept.
void TF_slide_mae_9s::Button19Click(forms::Component*) {
  const std::optional<std::string> name = AskForPicture();
  if (!name) return;
  Edit9->SetText(*name);
  RadioButton20->SetChecked(true);
  MarkAndApply();
}

void TF_slide_mae_9s::Button22Click(forms::Component*) {
  talk2e->PostMessageLog(NoticeText({u8"挿入画のファイルは、必ずＨａｎａｓｏと", u8"同じフォルダーにある必要があります。", u8"",
                                     u8"他のフォルダーの画も指定できますが、", u8"画を表示する事はできません。"}));
  const std::optional<std::string> name = AskForPicture();
  if (!name) return;
  Edit5->SetText(*name);
  RadioButton34->SetChecked(true);
  MarkAndApply();
}

// Nothing is applied: the header takes the file and its operation at the next store.
void TF_slide_mae_9s::Button28Click(forms::Component*) {
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  if (!forms::OfferFile(dialog, "avi", sj(u8"動画.avi"),
                        sj(u8"avi動画(avi.*)|*.avi|wmv動画(wmv.*)|*.wmv|mpg動画(mpg.*)|*.mpg|全てのファイル(*.*)|*.*")))
    return;
  Edit32->SetText(SlideFileLastPart(dialog.FileName));
  const forms::BusyCursor loading;
  MediaPlayer1->Close();
  MediaPlayer1->SetFileName(dialog.FileName);
  RadioButton51->SetChecked(true);
  if (MediaPlayer1->Open()) {
    VideoFileName = MediaPlayer1->FileName();
    VideoLoaded = true;
    RadioButton42->SetChecked(true);
    DrawVideoFrame();
    return;
  }
  talk2e->PostMessageLog(NoticeText({u8"動画ではないファイルが", u8"指定されました。"}));
  Edit32->SetText("");
  RadioButton52->SetChecked(true);
  RadioButton51->SetChecked(true);
  VideoFileName.clear();
  VideoLoaded = false;
}

// === Line picture preview ===

int SlideEngine::ShowLinePicture() {
  if (!RadioButton34->Checked()) {
    gfx::Canvas& canvas = Image2->Canvas();
    canvas.Pen.Color = gfx::kButtonFace;
    canvas.Brush = {gfx::kButtonFace, gfx::BrushStyle::Solid};
    canvas.FillRect({0, 0, Image2->Picture().Width(), Image2->Picture().Height()});
    Image2->Invalidate();
    return 0;
  }
  LoadLinePicture(Edit5->Text());
  return 0;
}
