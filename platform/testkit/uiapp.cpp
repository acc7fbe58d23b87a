/*
 * Drives widgets by building Qt key and mouse events and sending them synchronously, so that they
 * pass the application's notify() as real input does. The input helpers then pump the event loop
 * briefly, so that work posted by the handlers is done before the test looks at the result.
 * Screenshots grab widgets into PNG files, and the dialog script registers a callback that takes
 * its answers from a queue. uiApplication() has to come first, since widgets and their events need
 * the application object.
 */
#include "platform/ui/control_p.h"
#include "platform/ui/menus_p.h"
#include "platform/ui/std_controls_p.h"
#include "platform/testkit/uiapp.h"

#include "platform/core/qtstring_p.h"
#include "platform/ui/containers.h"
#include "platform/ui/keyboard_p.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <cstdlib>

namespace testkit {

TApplication *uiApplication()
{
    // QApplication keeps referring to argc and argv for its whole life, so they are static.
    static int argc = 1;
    static char name[] = "zepik-test";
    static char *argv[] = {name, nullptr};
    if (!Application) {
        // The 0 leaves a platform already set in the environment in force.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        TApplication::Initialize(argc, argv);
    }
    return Application;
}

void pump(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Delivers what the handlers have just posted without waiting for another pass.
        QCoreApplication::sendPostedEvents();
    } while (timer.elapsed() < ms);
}

bool pumpUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        pump(5);
    // Asked once more, so that a condition met during the last pump still counts; `done` must
    // therefore bear repeated calls.
    return done();
}

void pressKey(WORD key, TShiftState shift)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return;
    int qtKey = qtKeyFromVK(key);
    const Qt::KeyboardModifiers modifiers = qtModifiersFromShift(shift);
    // Qt reports Shift+Tab as a key of its own, not as Tab with Shift.
    if (key == VK_TAB && shift.Contains(ssShift))
        qtKey = Qt::Key_Backtab;
    // The application's KeyPress handlers run only for a text of one character, so a key given
    // none here, such as an arrow or a plain letter, causes just key-down and key-up.
    QString text;
    if (key == VK_RETURN)
        text = "\r";
    else if (key == VK_ESCAPE)
        text = QString(QChar(27));
    else if (key == VK_TAB)
        text = "\t";
    else if (key == VK_BACK)
        text = QString(QChar(8));
    else if (key >= 'A' && key <= 'Z' && shift.Contains(ssCtrl) && !shift.Contains(ssAlt))
        text = QString(QChar(key - 'A' + 1));  // a control character, as the keyboard gives it
    // Ctrl+C, for example, gives 67 - 65 + 1 = 3.
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &press);
    // The press may have moved the focus or closed the window, so the release goes to whatever has
    // the focus now.
    if (QWidget *now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QApplication::sendEvent(now, &release);
    }
    pump(10);
}

void typeText(const std::string &utf8)
{
    for (const QChar ch : QString::fromStdString(utf8)) {
        // Looked up for each character, because a handler may move the focus in the middle of the
        // text.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return;
        // Qt's codes for Latin letters are the capitals, so "a" goes out as 65; its case survives
        // only in the text, and no Shift is sent for a capital.
        const int key = ch.isLetterOrNumber() ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &release);
    }
    pump(5);
}

// A press of the left button at the point of the widget (a plain one, or the second of a double
// click), then its release.
static void pressAndRelease(QWidget *w, QPointF point, QEvent::Type press)
{
    const QPointF global = w->mapToGlobal(point);
    QMouseEvent down(press, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    // Qt's set of held buttons leaves out the one just released, hence NoButton after LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    pump(10);
}

static void pressAndRelease(TControl *control, QEvent::Type press)
{
    QWidget *w = widgetOf(control);
    pressAndRelease(w, QPointF(w->width() / 2, w->height() / 2), press);
}

void doubleClick(TControl *control)
{
    // Qt delivers a double click as press, release, double-click press, release, so a whole click
    // comes first.
    click(control);
    pressAndRelease(control, QEvent::MouseButtonDblClick);
}

void click(TControl *control) { pressAndRelease(control, QEvent::MouseButtonPress); }

void clickTab(TTabSheet *page)
{
    auto *pages = static_cast<QTabWidget *>(widgetOf(page->PageControl()));
    QTabBar *tabs = pages->tabBar();
    // tabRect() is in the tab bar's own coordinates, so the bar gets the click, not the page
    // control.
    pressAndRelease(tabs, tabs->tabRect(pages->indexOf(widgetOf(page))).center(), QEvent::MouseButtonPress);
}

void mouse(TControl *control, unsigned message, int x, int y)
{
    QWidget *w = widgetOf(control);
    QPointF local(x, y);
    // A scrolled view takes the mouse in its viewport, as under a real pointer.
    if (auto *view = qobject_cast<QAbstractScrollArea *>(w)) {
        local = view->viewport()->mapFrom(w, local);
        w = view->viewport();
    }
    const QPointF global = w->mapToGlobal(local);
    const QEvent::Type type = message == WM_LBUTTONDOWN ? QEvent::MouseButtonPress
                              : message == WM_LBUTTONUP ? QEvent::MouseButtonRelease
                                                        : QEvent::MouseMove;
    // A move names no button of its own but lists the left one as held, which is what makes it a
    // drag; a release is the other way round.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
    pump(10);
}

void drag(TControl *control, TPoint from, TPoint to)
{
    mouse(control, WM_LBUTTONDOWN, from.X, from.Y);
    const int steps = 4;
    // Multiplying before dividing makes the last move land exactly on `to`: from 0 to 10 the steps
    // are 2, 5, 7 and 10.
    for (int i = 1; i <= steps; ++i)
        mouse(control, WM_MOUSEMOVE, from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps);
    mouse(control, WM_LBUTTONUP, to.X, to.Y);
}

TPoint listRowCentre(TCustomListBox *list, int row)
{
    QListWidget *w = listWidgetOf(list);
    const int last = w->count() - 1;
    // A row past the end takes the last row's rectangle moved down by its height: with rows 20
    // high and the last centred at 30, the result is 50, however far past the end the row is.
    QRect r = w->visualItemRect(w->item(std::min(row, last)));
    if (row > last)
        r.translate(0, r.height());
    // The item's rectangle is in viewport coordinates; mouse() expects the widget's and maps them
    // back.
    const QPoint p = w->viewport()->mapTo(w, r.center());
    return Point(p.x(), p.y());
}

namespace {

QString shotFile(const std::string &name)
{
    QString dir = qEnvironmentVariable("ZEPIK_SHOTS_DIR");
    // An empty variable counts as unset; without the build folder's variable either, the shots go
    // under the current directory.
    if (dir.isEmpty())
        dir = qEnvironmentVariable("ZEPIK_BINARY_DIR", ".") + "/ui-shots";
    QDir().mkpath(dir);
    return dir + "/" + QString::fromStdString(name) + ".png";
}

}  // namespace

std::string screenshot(TControl *control, const std::string &name)
{
    const QString file = shotFile(name);
    widgetOf(control)->grab().save(file);
    return file.toStdString();
}

std::string screenshotMenu(TCustomForm *form, const std::vector<TMenuItem *> &path, const std::string &name)
{
    QWidget *window = widgetOf(form)->window();
    auto *bar = window->findChild<QMenuBar *>();
    std::vector<QMenu *> open;
    // The first menu hangs below its item in the bar; each deeper one opens at the right of its
    // item in the menu before, so `path` must hold at least one item and run from the outside in.
    QPoint at = bar->mapToGlobal(bar->actionGeometry(actionOf(path.front())).bottomLeft());
    for (TMenuItem *item : path) {
        if (!open.empty())
            at = open.back()->mapToGlobal(open.back()->actionGeometry(actionOf(item)).topRight());
        // popup() returns at once, unlike exec(), so the loop can go on to open the next level.
        subMenuOf(item)->popup(at);
        pump(20);
        open.push_back(subMenuOf(item));
    }
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    QRect area(QPoint(0, 0), window->size());
    // Menus are windows of their own and may reach beyond the form: a 400x300 form with a 120x150
    // menu at (350, 200) needs a 470x350 picture.
    for (QMenu *menu : open)
        area |= QRect(menu->pos() - origin, menu->size());
    QPixmap shot(area.size());
    shot.fill(Qt::white);
    {
        // The enclosing block ends the painter before the pixmap is saved.
        QPainter painter(&shot);
        painter.drawPixmap(0, 0, window->grab());
        for (QMenu *menu : open)
            painter.drawPixmap(menu->pos() - origin, menu->grab());
    }
    // Innermost first, so that no menu is hidden while its sub-menu is still open.
    for (auto menu = open.rbegin(); menu != open.rend(); ++menu)
        (*menu)->hide();
    const QString file = shotFile(name);
    shot.save(file);
    return file.toStdString();
}

DialogScript::DialogScript()
{
    // The callback holds `this`, so the object can't be copied and the destructor has to take the
    // callback away.
    Dialogs::SetAnswerer([this](const DialogRequest &request) {
        // Recorded before the queue is looked at, so requests() includes the unexpected dialogs
        // too.
        requests_.push_back(request);
        if (answers_.empty()) {
            ++unexpected_;
            return DialogAnswer{};
        }
        DialogAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

DialogScript::~DialogScript() { Dialogs::SetAnswerer({}); }

// Returns the script, as the other builders do, so answers chain in the order of the dialogs:
// answer(mrYes).cancel() serves mrYes first, then Cancel.
DialogScript &DialogScript::answer(int result)
{
    answers_.push_back({result, true, {}});
    return *this;
}

DialogScript &DialogScript::input(const String &value)
{
    answers_.push_back({mrOk, true, value});
    return *this;
}

DialogScript &DialogScript::file(const String &fileName)
{
    // The name travels in the same place as the text of input().
    answers_.push_back({mrOk, true, fileName});
    return *this;
}

DialogScript &DialogScript::font(const DialogFont &font)
{
    // The font has a field of its own, so the text stays empty; color() works the same way.
    DialogAnswer a{mrOk, true, {}};
    a.font = font;
    answers_.push_back(a);
    return *this;
}

DialogScript &DialogScript::color(TColor color)
{
    DialogAnswer a{mrOk, true, {}};
    a.color = color;
    answers_.push_back(a);
    return *this;
}

DialogScript &DialogScript::cancel()
{
    // The one builder that passes false as the second value.
    answers_.push_back({mrCancel, false, {}});
    return *this;
}

}  // namespace testkit
