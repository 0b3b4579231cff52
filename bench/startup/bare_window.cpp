// The yardstick for start-up time: the smallest Qt program that shows a window of a page's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(506, 574);
    window.show();
    return app.exec();
}
