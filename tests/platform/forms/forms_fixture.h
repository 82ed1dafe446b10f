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

  enum class Box { Edit, Memo };
  // A text control placed on the form, holding text with a selection.
  TextControl* PlacedText(Box kind, const std::string& text, int selStart, int selLength) {
    TextControl* box = kind == Box::Memo ? static_cast<TextControl*>(form->Make<Memo>("Memo"))
                                         : static_cast<TextControl*>(form->Make<Edit>("Edit"));
    box->SetParent(form);
    box->SetText(text);
    box->SetSelStart(selStart);
    box->SetSelLength(selLength);
    return box;
  }

  // Every dialog shown so far, as its kind and text.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const ScriptedDialogs::Record& r : dialogs.Records) shown.push_back(r.Kind + " " + r.Text);
    return shown;
  }

  evloop::ManualLoop loop;
  ScriptedDialogs dialogs;
  Application app{loop};
  Form* form = app.Make<Form>("Form1");
};

}  // namespace forms::test
