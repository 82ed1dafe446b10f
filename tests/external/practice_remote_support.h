#pragma once
// The practice remote over the running program, with the partner program's
// stand-in and roll A of the manuscript pre-roll as its source.
#include <filesystem>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "external/renshu.h"
#include "main_window/talk2e.h"
#include "preroll/genkou_mae.h"
#include "tests/external/link_stand_ins.h"
#include "tests/support/partner_practice.h"
#include "web_and_logs/display_log_saving.h"

namespace hanaso_test {

class PracticeRemoteFixture : public LinkedProgramsFixture {
protected:
  TF_renshu& r() const { return *F_renshu; }
  // Lines "L1" to "Ln".
  static std::vector<std::string> Numbered(int n) {
    std::vector<std::string> lines;
    for (int k = 1; k <= n; ++k) lines.push_back("L" + std::to_string(k));
    return lines;
  }
  // Roll A holds the lines, then "開始" (which saves the captions shown
  // before it empties the display): the first line follows after the flow
  // speed's number in milliseconds.
  void StartWith(const std::vector<std::string>& lines) {
    r().LoadRollA(lines);
    r().Button3->Click();
    FinishDisplayLogSave();
    ASSERT_GT(r().Timer1->Interval(), 0) << "the start ended early";
  }
  std::vector<std::string> ModelLines() const { return r().RichEdit1->Lines().Lines(); }
  std::string Shown() const { return r().Label10->Caption(); }
  // The partner program announced itself and problems are being made.
  // "問題を作る" ticks the reading of the model lines, for which a
  // speech program that does nothing stands in.
  void MakeProblems() {
    std::filesystem::create_directories(FolderPath() / "softalk");
    WriteFile("softalk/SofTalk.exe", "#!/bin/sh\n");
    std::filesystem::permissions(FolderPath() / "softalk" / "SofTalk.exe", std::filesystem::perms::owner_all);
    MarkPartnerProgramRunning();
    Poke("01$open$");
    const size_t pokesBefore = partner.pokes.size();
    F_DLL_main->RadioButton38->SetChecked(true);
    EXPECT_EQ(PokesOf(partner, pokesBefore + 1).back(), Sj(u8"26$練習リモコンで流した問題文を残す"));
  }
};

}  // namespace hanaso_test
