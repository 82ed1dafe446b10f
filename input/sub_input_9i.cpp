// The sub-input window's three fields: input boxes of the same kind as the
// main one. They own no options; every key, commit and undo reads the main
// window's options at the moment of use and commits through CommitText.
#include "input/sub_input_9i.h"

#include <initializer_list>
#include <string>

#include "external/dll_main.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kVoiceSettleMs = 20;
constexpr int kLeastUpperFieldHeight = 2;

// The field's reading carets, which the main window's reading hook keeps.
Ttalk2e::ReadingCaretPair& ReadingCarets(const TFsub_input_9i& window, const TFsub_input_9i::SubInputField& field) {
  return talk2e->SubReadingCarets[static_cast<size_t>(&field - window.Fields.data())];
}

}  // namespace

// === Handlers of the fields ================================================

void TFsub_input_9i::RichEdit1KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  FieldKeyDown(Fields[kUpperField], Key, Shift);
}
void TFsub_input_9i::RichEdit2KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  FieldKeyDown(Fields[kLowerField], Key, Shift);
}
void TFsub_input_9i::Memo1KeyDown(forms::Component*, uint16_t& Key, forms::ShiftState Shift) {
  FieldKeyDown(Fields[kVoiceField], Key, Shift);
}

void TFsub_input_9i::RichEdit1KeyPress(forms::Component*, char& Key) { FieldKeyPress(Fields[kUpperField], Key); }
void TFsub_input_9i::RichEdit2KeyPress(forms::Component*, char& Key) { FieldKeyPress(Fields[kLowerField], Key); }
void TFsub_input_9i::Memo1KeyPress(forms::Component*, char& Key) { FieldKeyPress(Fields[kVoiceField], Key); }

void TFsub_input_9i::RichEdit1KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) {
  FieldKeyUp(Fields[kUpperField], Key);
}
void TFsub_input_9i::RichEdit2KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) {
  FieldKeyUp(Fields[kLowerField], Key);
}
void TFsub_input_9i::Memo1KeyUp(forms::Component*, uint16_t& Key, forms::ShiftState) {
  FieldKeyUp(Fields[kVoiceField], Key);
}

void TFsub_input_9i::RichEdit1Change(forms::Component*) { ApplyChangeRules(Fields[kUpperField]); }
void TFsub_input_9i::RichEdit2Change(forms::Component*) { ApplyChangeRules(Fields[kLowerField]); }

void TFsub_input_9i::RichEdit1Enter(forms::Component*) { talk2e->InputBoxEntered(); }
void TFsub_input_9i::RichEdit2Enter(forms::Component*) { talk2e->InputBoxEntered(); }
void TFsub_input_9i::Memo1Enter(forms::Component*) { talk2e->InputBoxEntered(); }
void TFsub_input_9i::FormActivate(forms::Component*) { talk2e->InputBoxEntered(); }
// Leaving a field ends the reading capture's hook, as leaving the main box does.
void TFsub_input_9i::RichEdit1Exit(forms::Component* Sender) { talk2e->RichEdit1Exit(Sender); }
void TFsub_input_9i::RichEdit2Exit(forms::Component* Sender) { talk2e->RichEdit1Exit(Sender); }
void TFsub_input_9i::Memo1Exit(forms::Component* Sender) { talk2e->RichEdit1Exit(Sender); }

void TFsub_input_9i::RichEdit1MouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  FollowCaret(Fields[kUpperField]);
}
void TFsub_input_9i::RichEdit2MouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  FollowCaret(Fields[kLowerField]);
}
void TFsub_input_9i::Memo1MouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {
  FollowCaret(Fields[kVoiceField]);
}

bool TFsub_input_9i::IsInputField(const forms::CustomMemo& box) const {
  return &box == RichEdit1 || &box == RichEdit2 || &box == Memo1;
}

// === Keys ====================================================================

void TFsub_input_9i::FieldKeyDown(SubInputField& field, uint16_t& key, forms::ShiftState shift) {
  using namespace forms::vk;
  Ttalk2e& main = *talk2e;
  main.ArmInputWarningTimer();
  main.NoteInputStart();
  main.KeepReadingHookOnKey(key);
  forms::CustomMemo& box = *field.Box;
  const bool shifted = (shift & forms::ssShift) != 0;
  switch (key) {
    case Up:
    case Down: return main.MoveCaretToEnds(box, key);
    case Escape: return shifted ? RestoreField(field) : ClearField(field);
    case F1:
      // With reading capture on, F1 inserts the reading, never the memo text.
      if (main.ReadingCaptureOn()) {
        Ttalk2e::ReadingCaretPair& carets = ReadingCarets(*this, field);
        return main.InsertImeReadingIn(box, *Panel1, carets.ReadingCaret, carets.PrevReadingCaret);
      }
      return main.InsertMemoRow(box, 0);
    case F2:
    case F3:
    case F4:
    case F5:
    case F6: return main.InsertMemoRow(box, key - F1);
    case F7: return main.CheckBox52->Checked() ? main.PutCorrectionTemplate(box) : main.InsertMemoRow(box, 6);
    case F8: return main.CheckBox43->Checked() ? main.EncloseInput(box, shifted) : main.InsertMemoRow(box, 7);
    case F9:
      if (!main.CheckBox83->Checked()) UndoSubInput(field, shifted);
      return;
    case F11:
      if (!main.CheckBox47->Checked()) return main.InsertMemoRow(box, 8);
      return talk2e->EraseOrClearDisplay(shifted);
    case F12: return BlankLineBeforeText(field);
    case Return:
      // Ctrl+Enter breaks the line inside the field.
      if (main.ReadingCaptureOn() && (shift & forms::ssCtrl)) ReadingCarets(*this, field).ReadingCaret += 2;
      return;
    default: return;
  }
}

void TFsub_input_9i::ClearField(SubInputField& field) {
  Ttalk2e& main = *talk2e;
  main.InputReedited = true;
  ResetFontSize(field);
  // Cut to the clipboard, so that Shift+ESC can bring it back.
  const std::string input = field.Box->Text();
  if (!input.empty()) sys::TheClipboard().SetText(input);
  field.Box->SetText("");
  if (main.CheckBox15->Checked() || main.CheckBox23->Checked()) main.ResetInputWarning();
  main.InputStartRecorded = false;
  if (main.ReadingCaptureOn()) ResetReadingCarets(field);
  if (main.CheckBox70->Checked()) main.PrefillEmptyFirstLine(*field.Box);
}

void TFsub_input_9i::RestoreField(SubInputField& field) { talk2e->RestoreInput(*field.Box, field.UpperField); }

void TFsub_input_9i::ResetFontSize(SubInputField& field) {
  if (field.UpperField) RichEdit1->SelAttributes.Size = talk2e->FontDialog2->Font.Size;
}

void TFsub_input_9i::ResetReadingCarets(SubInputField& field) {
  talk2e->ImeReading.clear();
  ReadingCarets(*this, field) = {};
}

void TFsub_input_9i::FollowCaret(SubInputField& field) {
  if (talk2e->ReadingCaptureOn()) ReadingCarets(*this, field).ReadingCaret = field.Box->SelStart();
}


void TFsub_input_9i::UndoSubInput(SubInputField& field, bool after) {
  // The text comes back into this field in every display mode.
  const Ttalk2e::OwnUndoTarget target{field.Box, field.UndoRecord, true, false};
  if (talk2e->ParallelMode())
    talk2e->UndoOwnInputParallelIn(target, after);
  else
    talk2e->UndoOwnInputIn(target, after);
}

void TFsub_input_9i::BlankLineBeforeText(SubInputField& field) {
  Ttalk2e& main = *talk2e;
  main.BlankLineKeyBusy = true;
  if (main.ReadingCaptureOn()) {
    ResetReadingCarets(field);
    main.ImeComposing = false;
  }
  main.PutBlankLineBefore(*field.Box, field.BlankLineFocusVia);
  main.BlankLineKeyBusy = false;
}

void TFsub_input_9i::FieldKeyPress(SubInputField& field, char& key) {
  if (key != '\r') return;
  key = 0;
  Ttalk2e& main = *talk2e;
  forms::CustomMemo& box = *field.Box;
  ResetFontSize(field);
  // A line that starts with the contact mark is for the monitors only. An
  // empty mark field marks nothing.
  const std::string mark = main.Edit42->Text();
  if (main.CheckBox107->Checked() && !mark.empty() && box.Text().starts_with(mark)) {
    box.SetText("");
    return;
  }
  if (main.ReadingCaptureOn()) ResetReadingCarets(field);
  CommitSubInputWithAutoBreak(field);
}

// The main input box's commits, with the field in its place.
int TFsub_input_9i::CommitSubInput(SubInputField& field) { return talk2e->CommitInputIn(*field.Box); }
int TFsub_input_9i::SubmitSubInput(SubInputField& field) { return talk2e->CommitSentences(*field.Box); }
int TFsub_input_9i::CommitSubInputWithAutoBreak(SubInputField& field) {
  return talk2e->CommitWithAutoBreakIn(*field.Box);
}

void TFsub_input_9i::FieldKeyUp(SubInputField& field, uint16_t key) {
  Ttalk2e& main = *talk2e;
  if (main.CheckBox83->Checked() && !main.CorrectionInProgress) main.ShowInputProcessRows(field.Box->Text(), key);
  main.HoldCommitDisplayAfterKey(key, *field.Box, AutoCommitOn(field));
  if (main.ReadingCaptureOn()) main.KeepReadingCaret(key, *field.Box, ReadingCarets(*this, field).ReadingCaret);
  UpdateSubLiveInput(field, key);
  RelayLiveInput(field);
}

// Whatever the external tools window's CheckBox31 says, unlike the main input box.
void TFsub_input_9i::RelayLiveInput(const SubInputField& field) {
  if (!field.RelaysLiveInput || !F_DLL_main->RelayOpen()) return;
  const std::string input = field.Box->Text();
  if (input == LastRelayedInput) return;
  LastRelayedInput = input;
  F_DLL_main->RelaySendPacket("2", "6712", input);
}

void TFsub_input_9i::UpdateSubLiveInput(SubInputField& field, uint16_t key) {
  Ttalk2e& main = *talk2e;
  const std::string input = field.Box->Text();
  if (main.PartnerLinkFlag) main.SendToPartner(Ttalk2e::PartnerLiveText(input, key), F_DLL_main->CheckBox11->Checked());
  if (main.CheckBox12->Checked()) main.SendLiveInput(Ttalk2e::MonitorLiveText(input, key));
}

// === Change rules and the voice-input settle ==================================

bool TFsub_input_9i::AutoCommitOn(const SubInputField& field) const {
  return talk2e->CheckBox63->Checked() || (field.VoiceOptionCommits && CheckBox1->Checked());
}

// The main box's automation, with this field's own choice of the commit on conversion.
void TFsub_input_9i::ApplyChangeRules(SubInputField& field) {
  // An input-method commit's carets are the reading hook's to place.
  if (!talk2e->ImeComposing) FollowCaret(field);
  talk2e->AutomateInputChange(*field.Box, AutoCommitOn(field));
}

void TFsub_input_9i::ApplyVoiceInputChange() { ApplyChangeRules(Fields[kVoiceField]); }

void TFsub_input_9i::Memo1Change(forms::Component*) {
  if (CheckBox1->Checked())
    Timer1->SetInterval(kVoiceSettleMs);
  else
    ApplyVoiceInputChange();
}

// The change rules wait until the recogniser has stopped typing for one tick.
void TFsub_input_9i::Timer1Timer(forms::Component*) {
  if (CheckBox1->Checked() && static_cast<int>(Memo1->Text().size()) == VoiceSettleLength) {
    ApplyVoiceInputChange();
    Timer1->SetInterval(0);
  }
  VoiceSettleLength = static_cast<int>(Memo1->Text().size());
}

void TFsub_input_9i::CheckBox1Click(forms::Component*) {
  if (CheckBox1->Checked()) {
    talk2e->CheckBox63->SetChecked(false);
    talk2e->PostOptionNotice(sj(u8"「確定で自動表示」(ドラゴンスピーチ)のチェックを入れた。"));
  } else {
    talk2e->PostOptionNotice(sj(u8"「確定で自動表示」(ドラゴンスピーチ)のチェックを外した。"));
  }
  Memo1->SetFocus();
}

// === Window ===================================================================

void TFsub_input_9i::FormResize(forms::Component*) {
  RestoreWhenMinimised(*this);
}

void TFsub_input_9i::Splitter3Moved(forms::Component*) {
  if (RichEdit1->Height() < kLeastUpperFieldHeight) RichEdit1->SetHeight(kLeastUpperFieldHeight);
  Splitter3->SetHeight(kSplitterThickness);
}

// Ruby in brackets needs no fixed-column display; ruby markup does.
void TFsub_input_9i::CheckBox2Click(forms::Component*) {
  if (CheckBox2->Checked())
    talk2e->CheckBox_9s_34->SetChecked(false);
  else if (!talk2e->CheckBox_sub_45->Checked())
    TemplatePreroll().CheckBox29->SetChecked(false);
}
