#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/loop/event_loop.h"

namespace forms::test {

// An application on a manual loop with one form, its dialogs answered from a script.
class FormsTest : public ::testing::Test {
protected:
  FormsTest() { app.SetDialogs(&dialogs); }

  // A handler that counts its calls.
  static NotifyEvent Counter(int& count) {
    return [&count](Component*) { ++count; };
  }

  evloop::ManualLoop loop;
  ScriptedDialogs dialogs;
  Application app{loop};
  Form* form = app.Make<Form>("Form1");
};

}  // namespace forms::test
