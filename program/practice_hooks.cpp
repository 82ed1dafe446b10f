#include "program/practice_hooks.h"

#include "external/renshu.h"
#include "main_window/talk2e.h"

void ConnectPracticeWindows() {
  TF_renshu::PracticeRoutines& r = F_renshu->Routines;
  r.StartPracticeMode = [] { talk2e->StartPracticeMode(); };
  r.RestartMemberSearch = [] { talk2e->RestartMemberSearch(); };
}
