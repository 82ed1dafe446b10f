/*
 * Stores captureless callbacks in F_DLL_main, which must already exist; talk2e and Fgenkou_mae are
 * read from their globals only when a callback runs.
 */
#include "program/livetalk_practice_hooks.h"

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "preroll/genkou_mae.h"

void ConnectJuliusAndLiveTalkPractice() {
  F_DLL_main->OnChangeChannel = [] { talk2e->ChangeChannel(); };
  F_DLL_main->OnRebuildRollA = [] { Fgenkou_mae->RebuildRollA(); };
  F_DLL_main->OnRebuildRollB = [] { Fgenkou_mae->RebuildRollB(); };
  F_DLL_main->OnRefreshRolls = [] { Fgenkou_mae->RefreshRolls(); };
}
