// The test program's one QApplication, made before the first test and gone after the last.
#include "tests/qt/qt_fixture.hpp"

#include <QTimer>
#include <memory>

#include "platform/qt/image_binding.hpp"

namespace qttest {
namespace {

int argc = 1;
char programName[] = "test_qt";
char* argv[] = {programName, nullptr};
std::unique_ptr<qtui::Backend> backend;

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // A screen of 800 by 600, a small desktop's, which the pages fit and on which a window
        // that ignores the screen's size lies partly off it.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + qgetenv("KESTROVA_SOURCE_DIR") +
                                       "/tests/qt/small_screen.json");
        // A desktop whose own style is another than the one the program draws in.
        qputenv("QT_STYLE_OVERRIDE", "Windows");
        backend = std::make_unique<qtui::Backend>(argc, argv);
        // As the program does: the Planner's graph page has an image.
        backend->AddControlKind(qtui::BindImage);
    }
    void TearDown() override { backend.reset(); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

qtui::Backend& TheBackend() { return *backend; }

void WhenModalOpensImpl(std::function<bool(QWidget&)> act) {
    auto* poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && act(*modal)) {
            poll->deleteLater();
            poll->stop();
        } else if (++*tries > 300) {
            ADD_FAILURE() << "no modal window opened";
            poll->stop();
            poll->deleteLater();
            if (modal) modal->close();
        }
    });
    poll->start(10);
}

}  // namespace qttest
