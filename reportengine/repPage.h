#pragma once
// TRepPage: one generated page: its numbers, its printer setup, and the draw commands that
// make it, which it owns. The engine fills one page at a time; the publisher copies finished
// pages into its cache and hands them to the devices.

#include "platform/core/datetime.h"
#include "platform/core/object.h"
#include "reportengine/repLang.h"
#include "reportengine/repPageDef.h"
#include "reportengine/repPrinterSetup.h"
#include "reportengine/repTypes.h"

#include <memory>
#include <vector>

class TRepDevice;
class TRepDrawCommand;

class TRepPage : public TComponent {
public:
    explicit TRepPage(TComponent *AOwner);
    ~TRepPage() override;

    int AbsolutePageNo = 0;
    // The report's page count as far as it was known when the page was made.
    int AbsolutePageCount = 0;
    // Made only to count pages in the first of two passes: never drawn, never cached.
    bool Calculating = false;
    // The break number of the group that numbers the pages.
    int ControlGroupBreakNo = 0;
    String DocumentName;
    // The content is final.
    bool Complete = false;
    bool FirstPage = false;
    int LanguageIndex = EnglishLanguageBase;
    bool LastPage = false;
    // Number and count within the current page set.
    int PageNo = 0;
    int PageCount = 0;
    TRepPassSettingType PassSetting = psOnePass;
    TDateTime PrintDateTime = 0;

    TRepPrinterSetup *PrinterSetup() { return printerSetup_.get(); }
    // Copies the setup; none changes nothing.
    void SetPrinterSetup(TRepPrinterSetup *Value);
    TRepPageDef *PageDef() { return printerSetup_->PageDef(); }

    // Copies another page with copies of its commands (of the registered classes).
    void Assign(TPersistent *Source) override;
    // "Page 3 of 10" in the page's language.
    String GetPageText() const;

    // Called by a command joining or leaving the page (TRepDrawCommand::SetPage).
    void AddDrawCommand(TRepDrawCommand *Command);
    void RemoveDrawCommand(TRepDrawCommand *Command);
    // Frees every command.
    void ClearDrawCommands();

    int DrawCommandCount() const { return int(drawCommands_.size()); }
    TRepDrawCommand *DrawCommands(int Index) const { return drawCommands_[size_t(Index)]; }
    int ClickableCommandCount() const { return clickable_ ? int(clickable_->size()) : 0; }
    TRepDrawCommand *ClickableCommands(int Index) const;
    bool HasCalcCommands() const { return calcCommands_ != nullptr; }
    // Makes the page-count texts anew; with a device, redraws those that changed on it.
    void UpdateCalcCommands(TRepDevice *Device);

    void GetChildren(const TGetChildProc &Proc, TComponent *Root) override;
    // A command coming or going is not passed on to the other commands, which listen for
    // nothing: a page of n commands would make n² calls.
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    using CommandList = std::vector<TRepDrawCommand *>;
    static void remove(std::unique_ptr<CommandList> &list, TRepDrawCommand *command);

    std::unique_ptr<CommandList> clickable_;  // made on first need, gone when empty
    CommandList drawCommands_;
    std::unique_ptr<TRepPrinterSetup> printerSetup_;
    std::unique_ptr<CommandList> calcCommands_;  // made on first need, gone when empty
};
