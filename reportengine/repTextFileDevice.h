#pragma once
// TRepTextFileDevice: exports the texts of a report into a text file in the system's code page
// (1250): the texts of the components marked for saving, one line per printed band, in the
// order of the components' save numbers, separated by commas, tabs, nothing (fixed length: each
// text cut or padded to its length) or nothing at all between lines (custom: the save handler
// adds what it wants). Each line ends with CR LF but the report's last; an empty line writes
// nothing.

#include "reportengine/repFileDevice.h"

#include <functional>
#include <vector>

class TRepDrawText;

enum TRepFileType : int { ftComma, ftTab, ftFixedLength, ftCustom };

// Called with each text before it is written, and the text component it came from; it may
// change the text.
using TRepDeviceSaveTextEvent = std::function<void(TObject *Sender, TComponent *Component, String &Text)>;

class TRepTextFileDevice : public TRepFileDevice {
public:
    using TRepFileDevice::TRepFileDevice;

    // Where the text being saved stands, for OnSaveText; all cleared when a job starts and ends.
    bool LastColumn() const { return lastColumn_; }
    bool LastLineOfPage() const { return lastLineOfPage_; }
    // The line is the first of page 1.
    bool FirstPageLine() const { return firstPageLine_; }
    // Texts written in the current line, lines written in the job.
    int ColumnNo() const { return columnNo_; }
    int LineNo() const { return lineNo_; }
    bool LastLineOfReport() const { return lastLineOfReport_; }
    bool FirstColumn() const { return firstColumn_; }
    bool FirstLineOfPage() const { return firstLineOfPage_; }

    TRepDeviceSaveTextEvent OnSaveText;

    TRepFileType FileType() const { return fileType_; }
    // Not while a job runs.
    void SetFileType(TRepFileType Value);

    void StartJob() override;
    void EndJob() override;
    void ReceivePage(TRepPage *Page) override;

    // Writes the lines of the page's saved texts.
    void WritePage(TRepPage *Page);
    // The page's texts marked for saving (band and component), in the order of their bands and
    // then of their components.
    std::vector<TRepDrawText *> CollectSavedTexts(TRepPage *Page);

private:
    void clearPosition();
    void writeLine(const String &line, bool lineEnd);

    bool lastColumn_ = false;
    bool lastLineOfPage_ = false;
    bool firstPageLine_ = false;
    int columnNo_ = 0;
    int lineNo_ = 0;
    bool lastLineOfReport_ = false;
    bool firstColumn_ = false;
    bool firstLineOfPage_ = false;
    TRepFileType fileType_ = ftComma;
};
