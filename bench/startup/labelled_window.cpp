// A second yardstick: the bare window with one line of text, so the font machinery's start-up
// (which the bare window never touches and every page needs) shows apart from the program's own.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Financial Graph"));
    window.resize(506, 574);
    window.show();
    return app.exec();
}
