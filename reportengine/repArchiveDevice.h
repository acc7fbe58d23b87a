#pragma once
// TRepArchiveDevice: writes the generated pages themselves, with all their draw commands, into
// an archive file (little-endian):
//
//   Int32 DataStart         where the page records begin: 4 + 8 × the number of pages
//   N × (Int32 offset of the page's record from DataStart, Int32 AbsolutePageNo)
//   the page records        each the page as a component stream ("TPF0", class TRepPage)
//
// The records are collected in a temporary "arc" file while the job runs and copied behind the
// directory at its end; the temporary file goes then, also when the job is cancelled.

#include "reportengine/repFileDevice.h"

class TRepArchiveDevice : public TRepFileDevice {
public:
    // Takes the temporary folder.
    explicit TRepArchiveDevice(TComponent *AOwner);
    ~TRepArchiveDevice() override;

    const String &TempPath() const { return tempPath_; }
    // The temporary file of the page records; none outside a job.
    TStream *PageStream() const { return pageStream_.get(); }

    void StartJob() override;
    void ReceivePage(TRepPage *Page) override;
    // The page's directory entry, then its record.
    void WritePageRecord(TRepPage *Page);

protected:
    // Puts DataStart and the records behind the directory.
    void closeFile() override;

private:
    void removePageStream();

    String tempPath_;
    String pageFileName_;
    std::unique_ptr<TFileStream> pageStream_;
};
