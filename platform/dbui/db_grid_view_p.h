#pragma once
// Platform side: the grid's peer. A scroll area whose viewport the grid paints and whose mouse,
// wheel and scroll-bar input it turns into moves of the data set. Keys are the grid's (through
// the application's key path); the ones it leaves alone go on to the form (Enter, Esc).

#include <QAbstractScrollArea>

class TDBGrid;

class GridView : public QAbstractScrollArea {
public:
    explicit GridView(TDBGrid *grid);
    // The viewport's size from the control's own, so that it is right before the peer was shown.
    QSize viewSize() const;

protected:
    // A hint shows the whole text of a cell or title too narrow for it.
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int, int) override {}

private:
    TDBGrid *grid_;
};
