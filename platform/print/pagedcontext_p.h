#pragma once
// A context over one of Qt's paged devices (a printer, a PDF writer): one painter from the
// first page of a document to its end, a new device page for every page after the first. The
// device starts with the first page, so that page takes the settings given before it.

#include "platform/print/paintcontext_p.h"

#include <QPagedPaintDevice>

#include <memory>
#include <optional>

class TPagedContext : public TPaintContext {
public:
    ~TPagedContext() override;

    int StartDoc(const String &documentName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    void Reset(const TDeviceMode &mode) override;

protected:
    TPagedContext(std::unique_ptr<QPagedPaintDevice> device, bool monochrome);

    QPagedPaintDevice &device() const { return *device_; }
    // Names the document on the device before it starts.
    virtual void nameDocument(const QString &name) = 0;
    // Puts the mode's paper, orientation (and what else the device takes) on the device.
    virtual void applyMode(const TDeviceMode &mode) = 0;
    Geometry geometry() const override;

private:
    std::unique_ptr<QPagedPaintDevice> device_;
    const bool monochrome_;
    bool docOpen_ = false;
    bool pageOpen_ = false;
    int pages_ = 0;
    std::optional<TDeviceMode> pending_;  // settings for the next page
};
