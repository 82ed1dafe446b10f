// F9 in a pane: the newest display line is taken off the display (here and
// on the team's displays, or through the channel-wide undo) and its text
// goes back into the pane, to be corrected and sent again.
#include <string>

#include "correction/kakunin.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

void TFkakunin::UndoIntoPane(int k, bool append) {
  Ttalk2e& main = *talk2e;
  forms::RichEdit& pane = Pane(k);
  if (main.CheckBox32->Checked()) main.AddInputRecord(sj(u8"（Ｕｎｄｏ：確認修正パレット１）"));
  if (!main.OwnLineLast && !main.CheckBox11->Checked()) return;
  if (main.CheckBox73->Checked()) {
    // Every display of the channel, this one included, takes the undo as it arrives.
    main.BroadcastUndo();
    main.ReturnEntryToInput(pane, main.OwnRows[0], append);
    return;
  }
  main.UndoInProgress = true;
  if (main.AppendLengths[0] <= 0) return;
  const std::string entry = main.OwnRows[0];
  // Only a line the display still ends with is taken back.
  if (main.CutLastDisplayLine() == 0) return;
  main.ReturnEntryToInput(pane, entry, append);
  if (main.CheckBox22->Checked()) main.SendCommandToMembers("undo", true, true);
  RedrawAfterPaneUndo();
}

void TFkakunin::RedrawAfterPaneUndo() {
  Ttalk2e& main = *talk2e;
  main.RichEdit2->SetSelStart(main.Display->Length());
  if (main.WordProcessorStage == 1) return;
  main.Scroll.LineTotal = main.Scroll.BottomLine = main.Display->LineCount();
  main.Scroll.ScrollPhase = 0;
  main.RenderDisplay();
  if (main.SecondSurfaceActive) main.RenderSecondDisplay();
}
