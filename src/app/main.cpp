#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Veltrano");
    window.resize(751, 553);
    window.show();
    return app.exec();
}
