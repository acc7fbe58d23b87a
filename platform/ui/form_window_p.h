#pragma once
// Platform side: the Qt windows behind a form. FormWindow is the form's own widget (menu bar
// above the client area); it is a top-level window or sits in an MDI sub-window. MdiClient is
// an MDI frame's client area with a background the form paints.

#include <QMdiArea>
#include <QWidget>

class TCustomForm;
class QMenuBar;

// Whether a window manager runs that honours a window's request to be maximised (an X display
// may have none: a kiosk's bare server, the end-to-end tests' own).
bool windowManagerRuns();

class FormWindow : public QWidget {
public:
    explicit FormWindow(TCustomForm *form);
    QWidget *client() const { return client_; }
    void setMenuBar(QMenuBar *bar, int height);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layoutParts();

    TCustomForm *form_;
    QWidget *client_;
    QMenuBar *menuBar_ = nullptr;
    int menuHeight_ = 0;
};

class FormClient : public QWidget {
public:
    FormClient(TCustomForm *form, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TCustomForm *form_;
};

class MdiClient : public QMdiArea {
public:
    MdiClient(TCustomForm *form, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TCustomForm *form_;
};
