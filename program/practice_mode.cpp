// Practice mode of the main window: the practice remote's model lines are
// typed as captions on an empty display, away from the team.
#include <functional>
#include <initializer_list>
#include <utility>

#include "external/dll_main.h"
#include "external/renshu.h"
#include "main_window/talk2e.h"

void Ttalk2e::Button48Click(forms::Component*) { StartPracticeMode(); }

// While the user keeps logs, the captions of the session are saved before the
// display is emptied; without that save nothing changes.
void Ttalk2e::StartPracticeMode(std::function<void()> entered) {
  EraseDisplayOnceSaved({}, [this, entered = std::move(entered)] {
    EnterPracticeMode();
    if (entered) entered();
  });
}

void Ttalk2e::EnterPracticeMode() {
  RichEdit1->Lines().Clear();
  ShowFirstPage();
  for (forms::Control* control : std::initializer_list<forms::Control*>{F_renshu->Button2, F_renshu->Button3,
                                                                         F_renshu->GroupBox15})
    control->SetVisible(true);
  F_renshu->SetWindowState(forms::WindowState::Normal);
  if (!F_DLL_main->CheckBox15->Checked()) {
    CheckBox22->SetChecked(false);
    TakeRest();
  }
  F_renshu->LoadProblem(0);
  F_renshu->Show();
  CheckBox74->SetChecked(true);
  CheckBox75->SetChecked(false);
  CheckBox76->SetChecked(true);
  Panel4->SetVisible(false);
  CheckBox15->SetChecked(true);
  Edit16->SetText("5");
  Show();
}
