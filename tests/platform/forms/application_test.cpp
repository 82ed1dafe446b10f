/*
 * Checks how an application object owns its forms, loop and error handling: forms are created
 * through it, closing the main form ends it, and exceptions from handlers or posted tasks are
 * counted and shown instead of escaping. The plain tests build their own manual loop and
 * application, in that order because the application takes the loop. The others use the fixture's
 * ready-made application, form and recorded dialogs. Since one application may exist at a time,
 * each test that builds its own lets it go out of scope before the next begins.
 */
#include <stdexcept>

#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

class TFirst;
TFirst* First = nullptr;

// Reads its own global reference in its creation handler, as the windows do.
class TFirst : public Form {
public:
  TFirst(Component* owner, std::string name) : Form(owner, std::move(name)) {
    // Reads the global when the handler runs, not when it is installed. A CreateForm that ran the
    // handler before storing the new form in First would leave refInCreate null.
    OnCreate = [this](Component*) { refInCreate = First; };
  }
  Form* refInCreate = nullptr;
};

TEST(ApplicationTest, CreateFormSetsTheReferenceBeforeTheCreationHandlerRuns) {
  evloop::ManualLoop loop;
  Application app(loop);
  Form* second = nullptr;
  app.CreateForm(First, "First");
  app.CreateForm(second, "Second");
  EXPECT_EQ(First->refInCreate, First);
  EXPECT_EQ(app.MainForm(), First);
  EXPECT_EQ(app.FindComponent("Second"), second);
  // The global outlives this test while the form belongs to the application, so it is cleared
  // before app goes out of scope and leaves it dangling.
  First = nullptr;
}

TEST(ApplicationTest, OneApplicationAtATimeServesAsAppAndItsLoopAsCurrent) {
  evloop::ManualLoop loop;
  {
    Application app(loop);
    EXPECT_EQ(App(), &app);
    EXPECT_EQ(&evloop::Current(), &loop);
    // The failed construction must not disturb the registration of the first application, which
    // the next check reads again.
    EXPECT_THROW(Application second(loop), std::logic_error);
    EXPECT_EQ(App(), &app);
  }
  EXPECT_EQ(App(), nullptr);
}

TEST(ApplicationTest, CloseHidesAndEndsTheApplicationOnlyForTheMainForm) {
  struct Case {
    bool mainForm;
    CloseAction action;
    bool visibleAfter, terminated;
    WindowState state;
  };
  // For the main form both Hide and Free end the application, and None keeps the form open and the
  // application running. For another form no action ends it, and Minimize leaves the form visible
  // but changes its window state.
  const Case cases[] = {
      {true, CloseAction::Hide, false, true, WindowState::Normal},
      {true, CloseAction::Free, false, true, WindowState::Normal},
      {true, CloseAction::None, true, false, WindowState::Normal},
      {false, CloseAction::Hide, false, false, WindowState::Normal},
      {false, CloseAction::Free, false, false, WindowState::Normal},
      {false, CloseAction::None, true, false, WindowState::Normal},
      {false, CloseAction::Minimize, true, false, WindowState::Minimized},
  };
  for (const Case& c : cases) {
    evloop::ManualLoop loop;
    Application app(loop);
    Form* main = nullptr;
    Form* other = nullptr;
    app.CreateForm(main, "Main");
    app.CreateForm(other, "Other");
    Form* closing = c.mainForm ? main : other;
    closing->Show();
    int closeHandlerRuns = 0;
    // The action comes in by reference, preset to Hide. What the handler leaves in it decides what
    // Close does, so None works as a veto.
    closing->OnClose = [&](Component*, CloseAction& action) {
      ++closeHandlerRuns;
      EXPECT_EQ(action, CloseAction::Hide) << "the default action";
      action = c.action;
    };
    closing->Close();
    const std::string label = std::string(c.mainForm ? "main " : "other ") + std::to_string(static_cast<int>(c.action));
    EXPECT_EQ(closeHandlerRuns, 1) << label;
    EXPECT_EQ(closing->Visible(), c.visibleAfter) << label;
    EXPECT_EQ(app.Terminated(), c.terminated) << label;
    EXPECT_EQ(closing->WindowState(), c.state) << label;
  }
}

using FormTest = FormsTest;

TEST_F(FormTest, ShowAndHideRunTheirHandlersOnChangeAndShowBringsToFront) {
  Form* other = app.Make<Form>("Form2");
  std::vector<std::string> log;
  form->OnShow = [&](Component*) { log.push_back("show"); };
  form->OnHide = [&](Component*) { log.push_back("hide"); };
  // The form starts hidden, so this Hide changes nothing and logs nothing. Of the four calls only
  // the second and the last are real changes.
  form->Hide();
  form->Show();
  form->Show();
  form->Hide();
  EXPECT_EQ(log, (std::vector<std::string>{"show", "hide"}));

  other->Show();
  EXPECT_GT(other->ZOrder(), form->ZOrder());
  form->BringToFront();
  EXPECT_GT(form->ZOrder(), other->ZOrder());
  EXPECT_FALSE(form->Visible()) << "bringing to front shows nothing";
}

TEST(ApplicationTest, EachApplicationStampsItsOwnZOrder) {
  for (int run = 0; run < 2; ++run) {
    evloop::ManualLoop loop;
    Application app(loop);
    Form* main = nullptr;
    app.CreateForm(main, "Main");
    main->Show();
    // The stamp starts over with each application: the first form shown gets 1 in both runs. A
    // counter shared by the whole process would give a higher number in the second run.
    EXPECT_EQ(main->ZOrder(), 1) << "run " << run;
  }
}

TEST_F(FormTest, ClientSizeIsTheFormSize) {
  form->SetClientSize(640, 480);
  EXPECT_EQ(form->ClientWidth(), 640);
  EXPECT_EQ(form->ClientHeight(), 480);
  EXPECT_EQ(form->Width(), 640);
}

TEST_F(FormTest, GuardedShowsAndCountsWhateverIsThrown) {
  app.Guarded([] { throw std::runtime_error("boom"); });
  // An int carries no message text, so it counts as an exception but is shown as "message " with
  // nothing after it.
  app.Guarded([] { throw 42; });
  app.Guarded([] {});
  EXPECT_EQ(app.ExceptionCount(), 2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"message boom", "message "}));
}

TEST_F(FormTest, ExceptionInACreationHandlerIsShown) {
  auto* failing = app.Make<Form>("Failing");
  failing->OnCreate = [](Component*) { throw std::runtime_error("create failed"); };
  EXPECT_NO_THROW(failing->DoCreate());
  EXPECT_EQ(app.ExceptionCount(), 1);
  EXPECT_EQ(dialogs.Records.back().Text, "create failed");
}

TEST_F(FormTest, RunGoesOnAfterAFailingTaskUntilTerminate) {
  loop.Post([] { throw std::runtime_error("task failed"); });
  // Posted after the failing task, so it is reached only if the loop survives the exception. Its
  // argument becomes the result of Run.
  loop.Post([this] { app.Terminate(3); });
  EXPECT_EQ(app.Run(), 3);
  EXPECT_EQ(app.ExceptionCount(), 1);
}

TEST(ApplicationTest, FormsRunOnDestroyWhileEverythingStillStands) {
  evloop::ManualLoop loop;
  std::vector<std::string> log;
  {
    Application app(loop);
    Form* main = nullptr;
    app.CreateForm(main, "Main");
    auto* edit = main->Make<Edit>("Edit1");
    edit->SetText("kept");
    // Looks the edit up by name at destruction time, which works only while the form's components
    // are still alive. The log is declared outside the block because the handler writes to it as
    // app is destroyed.
    main->OnDestroy = [&log, main](Component*) {
      log.push_back(static_cast<Edit*>(main->FindComponent("Edit1"))->Text());
    };
  }
  EXPECT_EQ(log, std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace forms::test
