#pragma once
// TRepFileDevice: a device that writes the report into a file instead of onto paper. The file is
// created (or replaced) when a job starts and is complete when the job ends; a file that cannot
// be created stops the print with "File Error: " and its name. A job that is cancelled, or a
// device freed in the middle of one, closes its file just as a job that ends does, so that what
// was written until then is a whole file.

#include "platform/core/stream.h"
#include "reportengine/repDevice.h"

#include <memory>

class TRepFileDevice : public TRepDevice {
public:
    explicit TRepFileDevice(TComponent *AOwner);
    ~TRepFileDevice() override;

    const String &FileName() const { return fileName_; }
    // Not while a job runs.
    void SetFileName(const String &Value);
    // The open file; none outside a job.
    TStream *Stream() const { return stream_.get(); }

    void StartJob() override;
    void EndJob() override;
    void CancelJob() override;
    // The progress text for the page (none: before any page) into the cancel dialog.
    void UpdateStatus(TRepPage *Page);

protected:
    // The device's part of receiving a page; answers whether the page is to be written: it is
    // one the device asked for, final, and its file is open.
    bool pageToWrite(TRepPage *Page);
    // Completes and closes the file; nothing when none is open. Descendants that write more at
    // the end do it first, then call this.
    virtual void closeFile();

private:
    String fileName_;
    std::unique_ptr<TFileStream> stream_;
};

// The message of a file that cannot be made.
String FileErrorText(const String &FileName);
