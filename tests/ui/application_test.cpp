// The application: creating forms, telling the observers, the exception guard, the services.
#include <gtest/gtest.h>

#include "tests/ui/ui_fixture.hpp"

namespace {

using uitest::RecordingObserver;
using uitest::UiTest;

// A page-like form that builds its controls and menu in its constructor.
class PageForm : public ui::Form {
  public:
    // Edit1's text is set before the form is announced, so the creation handler, which runs later,
    // already sees it.
    explicit PageForm(const ui::FormInit& init, std::vector<std::string>* seen)
        : Form(init, "Tf3person") {
        Edit1.SetText("John Smith");
        OnCreate = [this, seen] {
            seen->push_back("OnCreate " + Edit1.Text());
            Memo1.SetText("INSTRUCTIONS");
        };
    }
    // These members are initialized in declaration order, before the constructor body runs.
    // RadioButton1 is added to Panel1, not to the form, so it is missing from the form's direct
    // controls.
    ui::Edit& Edit1 = Add<ui::Edit>("Edit1");
    ui::Panel& Panel1 = Add<ui::Panel>("Panel1");
    ui::RadioButton& RadioButton1 = Panel1.Add<ui::RadioButton>("RadioButton1");
    ui::Memo& Memo1 = Add<ui::Memo>("Memo1");
    ui::MainMenu& MainMenu1 = AddMenu("MainMenu1");
    ui::MenuItem& Graph1 = MainMenu1.Add("Graph1", "&Graph");
};

// Records the form tree as the observer finds it when the form is announced.
class TreeObserver : public RecordingObserver {
  public:
    std::vector<std::string>* Log = nullptr;
    // Logs the class name, the form's direct controls in order, and the count of top-level menu
    // items.
    void FormCreated(ui::Form& form) override {
        std::string tree = "Created " + form.ClassName() + ":";
        for (const auto& control : form.Controls()) tree += " " + control->Name();
        tree += form.Menu() ? " menu " + std::to_string(form.Menu()->Items().size()) : "";
        Log->push_back(tree);
    }
    void PropertyChanged(ui::Component& c, ui::Property p) override {
        Log->push_back(Name(p) + " " + c.Name());
    }
};

// The expected log puts the announcement first, with the whole tree already built. Then come
// OnCreate, which sees Edit1's text, and the Text event from Memo1 changed inside it. The first
// form created becomes the main form. Find reaches nested controls and gives null when the type
// does not match.
TEST_F(UiTest, FormIsAnnouncedWholeBeforeItsCreationHandlerRuns) {
    std::vector<std::string> log;
    TreeObserver observer;
    observer.Log = &log;
    app.AddObserver(observer);
    auto& page = app.CreateForm<PageForm>("f3person", &log);
    app.RemoveObserver(observer);

    EXPECT_EQ(log, (std::vector<std::string>{"Created Tf3person: Edit1 Panel1 Memo1 menu 1",
                                             "OnCreate John Smith", "Text Memo1"}));
    EXPECT_EQ(page.Name(), "f3person");
    EXPECT_EQ(app.MainForm(), &page);
    EXPECT_TRUE(page.RadioButton1.Announced());
    EXPECT_EQ(page.Find<ui::RadioButton>("RadioButton1"), &page.RadioButton1);
    EXPECT_EQ(page.Find<ui::Edit>("RadioButton1"), nullptr);
}

// ShowMainForm shows and activates Graph. Hiding Graph is reported as another Visible and Active
// pair for Graph, and Show then makes Plan visible and active. Forms are destroyed in reverse
// order of creation, and "Gone" marks the application's end.
TEST_F(UiTest, ObserversHearShowingActivationRepaintAndDestruction) {
    RecordingObserver observer;
    {
        ui::Application local;
        local.AddObserver(observer);
        auto& first = local.CreateForm<uitest::PlainForm>("Graph");
        auto& second = local.CreateForm<uitest::PlainForm>("Plan");
        local.ShowMainForm();
        first.Hide();
        second.Show();
        second.Repaint();
        second.Add<ui::Label>("Label1");
    }
    EXPECT_EQ(observer.Events,
              (std::vector<std::string>{
                  "Created Graph", "Created Plan", "Visible Graph", "Active Graph", "Visible Graph",
                  "Active Graph", "Visible Plan", "Active Plan", "Repaint Plan", "Added Label1",
                  "Destroyed Plan", "Destroyed Graph", "Gone"}));
}

TEST_F(UiTest, PostedCallsRunAtTheLoopsNextTurnInOrderEachGuarded) {
    auto& form = NewForm();
    RecordingObserver observer;
    app.AddObserver(observer);
    std::vector<int> ran;
    app.PostCall(form, [&] { ran.push_back(1); });
    app.PostCall(form, [&] {
        ran.push_back(2);
        app.PostCall(form, [&] { ran.push_back(4); });  // waits for the next turn
        throw rtl::EOverflow();
    });
    app.PostCall(form, [&] { ran.push_back(3); });
    EXPECT_TRUE(ran.empty());
    // Posting only queues a call; each post is reported at once as a "Posted" event.
    EXPECT_EQ(observer.Events, (std::vector<std::string>(3, "Posted " + form.Name())));

    boxes.Expect(ui::MessageKind::Error, "Floating point overflow", ui::MessageButton::OK);
    // The exception in the second call shows one box, and the third call still runs in the same
    // turn.
    app.RunPostedCalls();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    app.RunPostedCalls();
    // A further turn finds the queue empty and changes nothing.
    app.RunPostedCalls();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    app.RemoveObserver(observer);
}

// The loop may turn while the forms go (an observer told of one); a call posted for a form
// that has gone then goes with it, one for a form still there runs.
TEST_F(UiTest, APostedCallIsDroppedWithItsForm) {
    class TurnAtGraphsEnd : public ui::Observer {
      public:
        void FormDestroyed(ui::Form& form) override {
            // At this turn Plan is already destroyed, so its call is dropped, while Graph is still
            // being announced as going, so its call runs.
            if (form.Name() == "Graph") form.App().RunPostedCalls();
        }
    } observer;
    std::vector<std::string> ran;
    {
        ui::Application local;
        local.AddObserver(observer);
        auto& graph = local.CreateForm<uitest::PlainForm>("Graph");
        auto& plan = local.CreateForm<uitest::PlainForm>("Plan");
        local.PostCall(plan, [&] { ran.push_back("Plan"); });
        local.PostCall(graph, [&] { ran.push_back("Graph"); });
    }  // the plan page goes first
    EXPECT_EQ(ran, std::vector<std::string>{"Graph"});
}

// The guard catches the creation handler's exception and shows its message. CreateForm still
// returns the form, which stays registered and becomes the main form.
TEST_F(UiTest, ExceptionInCreationHandlerIsShownAndTheFormStays) {
    class Failing : public ui::Form {
      public:
        explicit Failing(const ui::FormInit& init) : Form(init, "Tf1graph") {
            OnCreate = [] { throw rtl::ERegistryException("Invalid data type for 'myTop'"); };
        }
    };
    boxes.Expect(ui::MessageKind::Error, "Invalid data type for 'myTop'", ui::MessageButton::OK);
    auto& form = app.CreateForm<Failing>("f1graph");
    EXPECT_EQ(app.Forms().size(), 1u);
    EXPECT_EQ(app.MainForm(), &form);
}

// RunGuarded returns false once it has shown a box. rtl and standard exceptions show their message
// and anything else shows "Unknown exception". It returns true when nothing throws, including for
// a null callable.
TEST_F(UiTest, GuardShowsEveryKindOfExceptionOnceAndReportsTheEnd) {
    boxes.Expect(ui::MessageKind::Error, "Floating point overflow", ui::MessageButton::OK)
        .Expect(ui::MessageKind::Error, "plain", ui::MessageButton::OK)
        .Expect(ui::MessageKind::Error, "Unknown exception", ui::MessageButton::OK);
    EXPECT_FALSE(app.RunGuarded([] { throw rtl::EOverflow(); }));
    EXPECT_FALSE(app.RunGuarded([] { throw std::logic_error("plain"); }));
    EXPECT_FALSE(app.RunGuarded([] { throw 42; }));
    EXPECT_TRUE(app.RunGuarded([] {}));
    EXPECT_TRUE(app.RunGuarded(nullptr));
}

// SetChecked runs the box's OnClick from code inside the button's handler. The exception unwinds
// through both handlers, so the rest of the button's handler never runs and one box is shown.
TEST_F(UiTest, HandlerRunByCodeInsideAUserActionFailsThatActionOnce) {
    auto& form = NewForm();
    auto& box = form.Add<ui::CheckBox>("CheckBox2");
    auto& button = form.Add<ui::Button>("Button1");
    box.OnClick = [] { throw rtl::EConvertError("'12a' is not a valid integer value"); };
    bool after = false;
    button.OnClick = [&] {
        box.SetChecked(true);
        after = true;
    };
    form.Show();
    boxes.Expect(ui::MessageKind::Error, "'12a' is not a valid integer value",
                 ui::MessageButton::OK);
    button.UserClick();
    EXPECT_FALSE(after);
    EXPECT_TRUE(box.Checked());  // the state changed before its handler failed
}

TEST_F(UiTest, MessageBoxPassesEverythingAndKeepsTheAnswerAmongTheButtons) {
    class Fixed : public ui::MessageService {
      public:
        ui::MessageButton Answer;
        std::vector<ui::MessageRequest> Seen;
        // Records every request and returns the preset answer whether or not it was offered.
        ui::MessageButton Show(const ui::MessageRequest& request) override {
            Seen.push_back(request);
            return Answer;
        }
    } service;
    // The fixture's scripted service is put back at the end, so the fixture's own checks keep
    // working.
    ui::MessageService* scripted = app.GetMessageService();
    app.SetMessageService(&service);

    const auto yesNoCancel =
        ui::MessageButton::Yes | ui::MessageButton::No | ui::MessageButton::Cancel;
    service.Answer = ui::MessageButton::No;
    EXPECT_EQ(app.MessageBox(ui::MessageKind::Warning, "Do you first want to save [a.plan]?",
                             yesNoCancel, ui::Point{50, 110}),
              ui::MessageButton::No);
    EXPECT_EQ(service.Seen.back(),
              (ui::MessageRequest{ui::MessageKind::Warning, "Do you first want to save [a.plan]?",
                                  yesNoCancel, ui::Point{50, 110}}));
    service.Answer = ui::MessageButton::OK;  // not offered: taken as closing the box
    // With Cancel offered, an answer not offered becomes Cancel; without Cancel it becomes No,
    // matching EscapeAnswer.
    EXPECT_EQ(app.MessageBox(ui::MessageKind::Confirmation, "q", yesNoCancel),
              ui::MessageButton::Cancel);
    EXPECT_EQ(app.MessageBox(ui::MessageKind::Confirmation, "q",
                             ui::MessageButton::Yes | ui::MessageButton::No),
              ui::MessageButton::No);
    service.Answer = ui::MessageButton::Yes;
    // An empty button set is treated as OK alone, so the answer Yes, not offered, turns into OK.
    EXPECT_EQ(app.MessageBox(ui::MessageKind::Information, "i", {}), ui::MessageButton::OK);
    app.SetMessageService(scripted);
}

TEST(MessageButtons, OrderCaptionsAndEscape) {
    const auto all = ui::MessageButton::Cancel | ui::MessageButton::OK | ui::MessageButton::No |
                     ui::MessageButton::Yes;
    // InOrder gives Yes, No, OK, Cancel whatever order the set was built in.
    EXPECT_EQ(all.InOrder(),
              (std::vector<ui::MessageButton>{ui::MessageButton::Yes, ui::MessageButton::No,
                                              ui::MessageButton::OK, ui::MessageButton::Cancel}));
    EXPECT_EQ(ui::KindCaption(ui::MessageKind::Confirmation), "Confirm");
    EXPECT_EQ(ui::ButtonCaption(ui::MessageButton::Yes), "&Yes");
    // Escape on an OK-only box answers OK; with Yes and No it answers No.
    EXPECT_EQ(ui::EscapeAnswer(ui::MessageButton::OK), ui::MessageButton::OK);
    EXPECT_EQ(ui::EscapeAnswer(ui::MessageButton::Yes | ui::MessageButton::No),
              ui::MessageButton::No);
    // Enter on the save question saves; on an OK and Cancel box it goes on.
    EXPECT_EQ(ui::DefaultAnswer(ui::MessageButton::Cancel | ui::MessageButton::No |
                                ui::MessageButton::Yes),
              ui::MessageButton::Yes);
    EXPECT_EQ(ui::DefaultAnswer(ui::MessageButton::Cancel | ui::MessageButton::OK),
              ui::MessageButton::OK);
}

}  // namespace
