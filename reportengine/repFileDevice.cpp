/*
 * Holds one file stream for the length of a job, opened by StartJob and closed by EndJob or
 * CancelJob through the virtual closeFile, while pageToWrite tells descendants which pages belong
 * in it.
 */
#include "reportengine/repFileDevice.h"

TRepFileDevice::TRepFileDevice(TComponent *AOwner) : TRepDevice(AOwner) {}

// A destructor no longer reaches a descendant's closeFile, so a descendant that writes an ending
// has to do so in its own destructor.
TRepFileDevice::~TRepFileDevice() { TRepFileDevice::closeFile(); }

void TRepFileDevice::SetFileName(const String &Value)
{
    if (!Busy())
        fileName_ = Value;
}

void TRepFileDevice::StartJob()
{
    TRepDevice::StartJob();
    UpdateStatus(nullptr);
    try {
        stream_ = std::make_unique<TFileStream>(fileName_, fmCreate);
    } catch (const Exception &) {
        throw EPrintError(FileErrorText(fileName_));
    }
}

void TRepFileDevice::EndJob()
{
    TRepDevice::EndJob();
    closeFile();
}

void TRepFileDevice::CancelJob()
{
    TRepDevice::CancelJob();
    closeFile();
}

void TRepFileDevice::closeFile() { stream_.reset(); }

void TRepFileDevice::UpdateStatus(TRepPage *Page) { ShowProgress(Page, fileName_); }

bool TRepFileDevice::pageToWrite(TRepPage *Page)
{
    TRepDevice::ReceivePage(Page);
    if (!PageInRange())
        return false;
    UpdateStatus(Page);
    // A page arriving after the job was cancelled has no file to go to.
    return !SkipDrawing() && stream_;
}

String FileErrorText(const String &FileName) { return "File Error: " + FileName; }
