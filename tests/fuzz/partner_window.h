#pragma once
// The partner window alone on a manual loop, for the partner's fuzz targets:
// a DDE folder of its own, its UDP port on a simulated LAN (never the
// machine's network), and its start steps run.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "partner/partner.h"
#include "partner/partner_program.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"

struct PartnerFuzzWindow {
  evloop::ManualLoop loop;
  net::SimLan lan;
  forms::ScriptedDialogs dialogs;
  std::unique_ptr<forms::Application> app;
  std::string folder;

  // folderTemplate: a mkdtemp template ("/tmp/…-XXXXXX"). The LAN may be
  // given its hosts before the window opens its port.
  explicit PartnerFuzzWindow(std::string folderTemplate, void (*prepareLan)(net::SimLan&) = nullptr)
      : folder(std::move(folderTemplate)) {
    if (!mkdtemp(folder.data())) {
      std::fprintf(stderr, "partner fuzz window: no temporary folder\n");
      std::abort();
    }
    setenv("HANASO_DDE_DIR", folder.c_str(), 1);
    if (prepareLan) prepareLan(lan);
    net::SetBackend(&lan);
    app = std::make_unique<forms::Application>(loop);
    app->SetDialogs(&dialogs);
    CreatePartnerWindow(*app, {"HanasoMain"});
    loop.Advance(1100);
    Fpartner->StartupPending = false;
  }
};
