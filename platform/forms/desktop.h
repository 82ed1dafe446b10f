#pragma once
// A screen the program can show its windows on: the loop it owns, the view
// that follows the forms, its dialogs, its clipboard and its beep. Headless runs have
// none and keep the poll loop.
#include "platform/forms/dialogs.h"
#include "platform/forms/front_end.h"
#include "platform/loop/event_loop.h"
#include "platform/system/system.h"

namespace forms {

class Desktop {
public:
  virtual ~Desktop() = default;
  virtual evloop::EventLoop& Loop() = 0;
  virtual FrontEnd& View() = 0;
  virtual DialogService& Dialogs() = 0;
  virtual sys::Clipboard& Clipboard() = 0;
  virtual sys::Beeper& Beeper() = 0;
};

}  // namespace forms
