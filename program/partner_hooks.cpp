/*
 * Fills the routine table of F_DLL_main with captureless lambdas that forward to the main window,
 * the manuscript window, the eight-person monitor and the internet window, then opens the DDE
 * conversation. The window globals are read when a routine runs, not while the table is filled.
 * Filling comes first, so a request arriving over the conversation finds its routine set.
 */
#include "program/partner_hooks.h"

#include <array>
#include <string>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "preroll/genkou_mae.h"
#include "side_channels/moni8_9i.h"

void ConnectLinkedPrograms() {
  TF_DLL_main::LinkRoutines& r = F_DLL_main->Routines;
  r.ProcessDisplayText = [](const std::string& sender, const std::string& datagram) {
    talk2e->ProcessDisplayText(sender, datagram);
  };
  r.UndoOwnInput = [](bool after) { talk2e->UndoOwnInput(after); };
  r.ProcessMonitorText = [](const std::string& text, const std::string& sender) {
    talk2e->ProcessMonitorText(text, sender);
  };
  r.ShowFirstPage = [] { talk2e->ShowFirstPage(); };
  r.SetEightMonitorPane = [](size_t pane, const std::string& text) { Fmoni8_9i->Panes().at(pane)->SetText(text); };
  r.PartnerSlot = [] { return talk2e->PartnerSlot; };
  r.ApplyCorrectionLine = [](const std::string& sender, const std::string& line) {
    talk2e->ApplyCorrectionLine(sender, line);
  };
  r.ProcessPartnerMessage = [](const std::string& text) { talk2e->ProcessPartnerMessage(text); };
  r.ApplyManuscriptLine = [](const std::string& sender, const std::string& number) {
    talk2e->ApplyManuscriptLine(sender, number);
  };
  // The same check box decides whether relay port 6740 applies a manuscript line.
  r.ManuscriptFollowsOthers = [] { return Fgenkou_mae->CheckBox10->Checked(); };
  r.ProcessEightMonitorText = [](const std::string& text, const std::string& sender) {
    talk2e->ProcessEightMonitorText(text, sender);
  };
  // The last argument is fixed at false, as for undo words arriving on relay port 6723.
  r.ApplyRemoteUndo = [](const std::string& word, const std::string& sender) {
    talk2e->ApplyRemoteUndo(word, sender, false);
  };
  r.ProcessLeaveNotice = [](const std::string& text) { talk2e->ProcessLeaveNotice(text); };
  // Callers tell the ports apart by position alone: monitor, correction, partner.
  r.MonitorCorrectionPartnerPorts = [] {
    return std::array<int, 3>{talk2e->MonitorPort, talk2e->CorrectionPort, talk2e->PartnerPort};
  };
  r.ShowLoadTestGroups = [] {
    for (forms::GroupBox* group : {Fip_list->GroupBox52, Fip_list->GroupBox37, Fip_list->GroupBox34, Fip_list->GroupBox26})
      group->Show();
  };
  // Set before the next call, since the conversation opens under this name.
  F_DLL_main->OwnServiceName = text::FromUtf8(sys::ExecutableStem());
  F_DLL_main->OpenDdeServerConv2();
}
