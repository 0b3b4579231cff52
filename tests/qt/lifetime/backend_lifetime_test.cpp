// The Qt backend going before the application it serves: a program of its own, since the
// backend makes the process's one Qt application.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/backend.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/form.hpp"

namespace {

class PlainForm : public ui::Form {
  public:
    explicit PlainForm(const ui::FormInit& init) : Form(init, "TPlainForm") {}
};

TEST(BackendLifetime, AnApplicationThatOutlivesTheBackendKeepsItsFormsAndItsOwnServices) {
    ui::Application app;  // made first, so it goes last
    ui::MessageService* const ownMessages = app.GetMessageService();
    ui::DialogService* const ownDialogs = app.GetDialogService();
    auto& form = app.CreateForm<PlainForm>("Main");
    {
        int argc = 1;
        char name[] = "test_qt_lifetime";
        char* argv[] = {name, nullptr};
        qtui::Backend backend(argc, argv);
        backend.Attach(app);
        form.Show();
        ASSERT_NE(backend.WindowOf(form), nullptr);
        ASSERT_NE(app.GetMessageService(), ownMessages);
        ASSERT_NE(app.GetDialogService(), ownDialogs);
        ASSERT_TRUE(app.OnHelp);
    }
    EXPECT_EQ(app.GetMessageService(), ownMessages);
    EXPECT_EQ(app.GetDialogService(), ownDialogs);
    EXPECT_FALSE(app.OnHelp);
    // A box no one can answer is taken as closed, a dialog as cancelled.
    EXPECT_EQ(app.MessageBox(ui::MessageKind::Confirmation, "Go on?",
                             ui::MessageButton::Yes | ui::MessageButton::No),
              ui::MessageButton::No);
    EXPECT_EQ(app.ExecuteOpenDialog({}), std::nullopt);
    // The model goes on without a window; no notice reaches the backend that has gone.
    form.SetCaption("After the backend");
    form.SetBounds(10, 20, 300, 200);
    int ran = 0;
    app.PostCall(form, [&] { ++ran; });
    app.RunPostedCalls();
    EXPECT_EQ(ran, 1);
    form.Hide();
    app.Terminate();
    EXPECT_EQ(form.Caption(), "After the backend");
}

}  // namespace
