// Opens the application window; the program block replaces this once start-up is built.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zdravstveno osiguranje u Dolmark"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
