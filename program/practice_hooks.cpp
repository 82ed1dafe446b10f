/*
 * Fills the routine table of F_renshu, which must already exist, with forwards to the main and
 * manuscript windows, whose globals are read at call time.
 */
#include "program/practice_hooks.h"

#include <functional>
#include <utility>

#include "external/renshu.h"
#include "main_window/talk2e.h"
#include "preroll/genkou_mae.h"

void ConnectPracticeWindows() {
  TF_renshu::PracticeRoutines& r = F_renshu->Routines;
  // The callback runs last, once the display is emptied and practice mode is set up; it may be
  // empty.
  r.StartPracticeMode = [](std::function<void()> entered) { talk2e->StartPracticeMode(std::move(entered)); };
  r.RestartMemberSearch = [] { talk2e->RestartMemberSearch(); };
  r.EvaluateVerbatimSpeed = [] { talk2e->EvaluateVerbatimSpeed(); };
  r.StartSkillMeasure = [] { talk2e->StartSkillMeasure(); };
  r.ShowFirstPage = [] { talk2e->ShowFirstPage(); };
  r.RebuildRollA = [] { Fgenkou_mae->RebuildRollA(); };
  r.AdvanceRollA = [] { Fgenkou_mae->AdvanceRollA(); };
  r.PositionRollA = [](int line) { Fgenkou_mae->PositionRollA(line); };
  r.EraseDisplayOnceSaved = [](std::function<void()> erased) { talk2e->EraseDisplayOnceSaved({}, std::move(erased)); };
}
