// The baseline of the start-up benchmark: a bare Qt program that shows one dialog like the
// program's login (three edits, two buttons) and waits until it is ended.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Identifikacija korisnika"));
    auto *form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Korisnik"), new QLineEdit);
    auto *password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Lozinka"), password);
    form->addRow(QStringLiteral("Server"), new QLineEdit);
    form->addRow(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    dialog.show();
    return app.exec();
}
