#pragma once
// The Qt side of device contexts: a context paints with one QPainter on a page of a paged
// device (a printer, a PDF file) or on a bitmap, and lends that painter to the selected canvas
// while a page is open.

#include "platform/print/devicecontext.h"

#include <QPageLayout>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

class TPaintContext : public TDeviceContext {
public:
    ~TPaintContext() override;
    int GetDeviceCaps(int index) const override;
    void SelectCanvas(TCanvas *canvas) override;

protected:
    // The measures of the current settings, in device pixels.
    struct Geometry {
        QPoint pixelsPerInch;
        QSize paper;
        QRect printable;  // within the paper
        bool monochrome = false;
    };
    virtual Geometry geometry() const = 0;

    // Starts or ends lending the painter to the canvas (around each page).
    void lendPainter(bool lend);

    QPainter painter_;

private:
    TCanvas *canvas_ = nullptr;
    bool lent_ = false;
};

// The page layout of a device mode: the paper (tenths of a millimetre, portrait) turned as
// the mode says, with the given margins.
QPageLayout pageLayoutFor(const TDeviceMode &mode, TPoint paperTenths, const QMarginsF &marginsMM = {});
