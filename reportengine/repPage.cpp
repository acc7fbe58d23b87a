/*
 * Keeps one page's data together with its draw commands, and streams, copies and frees them as a
 * unit. Commands join through AddDrawCommand, which lists them in order of joining and, where it
 * applies, in two side lists: the page-dependent ones, which UpdateCalcCommands goes through, and
 * those with a click handler. The page becomes the component owner of what joins, so taking a
 * command off the lists and freeing it are separate steps. Registration at program start lets a
 * stream create the page from its class name.
 */
#include "reportengine/repPage.h"

#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "reportengine/repDevice.h"
#include "reportengine/repDrwCmd.h"

#include <algorithm>

namespace {

// Stored in this order; the page definition is the setup's and is not stored. Registered, so
// that a page written to a stream (an archive's record) is read back by its class name.
const bool repPageRegistered = [] {
    using P = TRepPage;
    PublishProperties<P>()
        .integer("AbsolutePageNo", &P::AbsolutePageNo, &P::AbsolutePageNo)
        .integer("AbsolutePageCount", &P::AbsolutePageCount, &P::AbsolutePageCount)
        .integer("ControlGroupBreakNo", &P::ControlGroupBreakNo, &P::ControlGroupBreakNo)
        .string("DocumentName", &P::DocumentName, &P::DocumentName)
        .boolean("FirstPage", &P::FirstPage, &P::FirstPage)
        .integer("LanguageIndex", &P::LanguageIndex, &P::LanguageIndex)
        .boolean("LastPage", &P::LastPage, &P::LastPage)
        .integer("PageNo", &P::PageNo, &P::PageNo)
        .integer("PageCount", &P::PageCount, &P::PageCount)
        .enumeration("PassSetting", &P::PassSetting, &P::PassSetting, {"psOnePass", "psTwoPass"})
        .floating("PrintDateTime", &P::PrintDateTime, &P::PrintDateTime)
        .object("PrinterSetup", [](P *p) -> TPersistent * { return p->PrinterSetup(); });
    RegisterClass<TRepPage>();
    return true;
}();

}  // namespace

TRepPage::TRepPage(TComponent *AOwner) : TComponent(AOwner), printerSetup_(std::make_unique<TRepPrinterSetup>()) {}

// The commands must go while the lists still exist: the base destructor runs after this class's
// members are gone.
TRepPage::~TRepPage() { ClearDrawCommands(); }

void TRepPage::SetPrinterSetup(TRepPrinterSetup *Value)
{
    if (Value)
        printerSetup_->Assign(Value);
}

void TRepPage::Assign(TPersistent *Source)
{
    auto *source = dynamic_cast<TRepPage *>(Source);
    if (!source) {
        TComponent::Assign(Source);
        return;
    }
    AbsolutePageNo = source->AbsolutePageNo;
    AbsolutePageCount = source->AbsolutePageCount;
    Calculating = source->Calculating;
    ControlGroupBreakNo = source->ControlGroupBreakNo;
    DocumentName = source->DocumentName;
    Complete = source->Complete;
    FirstPage = source->FirstPage;
    LanguageIndex = source->LanguageIndex;
    LastPage = source->LastPage;
    PageNo = source->PageNo;
    PageCount = source->PageCount;
    PassSetting = source->PassSetting;
    PrintDateTime = source->PrintDateTime;
    SetPrinterSetup(source->PrinterSetup());
    ClearDrawCommands();
    for (TRepDrawCommand *command : source->drawCommands_) {
        // Creating by class name gives each copy the concrete class of its source; a command whose
        // class is not registered is left out.
        const TPersistentClass *registered = GetClass(command->ClassName());
        if (!registered)
            continue;
        auto *copy = dynamic_cast<TRepDrawCommand *>(registered->Create(this));
        if (!copy)
            continue;
        // The contents come before SetPage, because joining reads IsPageDependent and OnClick to
        // choose the side lists.
        copy->Assign(command);
        copy->SetPage(this);
    }
}

String TRepPage::GetPageText() const
{
    return LanguageText(LanguageIndex + 18) + " " + IntToStr(AbsolutePageNo) + " " + LanguageText(LanguageIndex + 16) +
           " " + IntToStr(AbsolutePageCount);
}

void TRepPage::AddDrawCommand(TRepDrawCommand *Command)
{
    drawCommands_.push_back(Command);
    if (Command->IsPageDependent()) {
        if (!calcCommands_)
            calcCommands_ = std::make_unique<CommandList>();
        calcCommands_->push_back(Command);
    }
    if (Command->OnClick) {
        if (!clickable_)
            clickable_ = std::make_unique<CommandList>();
        clickable_->push_back(Command);
    }
    // The command leaves its former owner first, so that only one component owns it. A copy made
    // by Assign is created with this page as owner and skips the step.
    if (Command->Owner() != this) {
        if (Command->Owner())
            Command->Owner()->RemoveComponent(Command);
        InsertComponent(Command);
    }
}

// An emptied list is dropped, so a side list that exists holds at least one command;
// HasCalcCommands relies on that.
void TRepPage::remove(std::unique_ptr<CommandList> &list, TRepDrawCommand *command)
{
    if (!list)
        return;
    list->erase(std::remove(list->begin(), list->end(), command), list->end());
    if (list->empty())
        list.reset();
}

// Only takes the command off the lists: it is not freed, and its owner does not change here.
void TRepPage::RemoveDrawCommand(TRepDrawCommand *Command)
{
    drawCommands_.erase(std::remove(drawCommands_.begin(), drawCommands_.end(), Command), drawCommands_.end());
    remove(calcCommands_, Command);
    remove(clickable_, Command);
}

void TRepPage::ClearDrawCommands()
{
    // The lists are emptied first, and each command leaves the page's components while it is
    // still a command (see Notification): a command that goes finds nothing to take itself out of.
    const CommandList doomed = std::move(drawCommands_);
    drawCommands_.clear();
    calcCommands_.reset();
    clickable_.reset();
    for (TRepDrawCommand *command : doomed) {
        if (command->Owner() == this)
            RemoveComponent(command);
        delete command;
    }
}

// The cast succeeds only while the object is still a command; once its destruction has reached the
// base class it would count as a plain component and go to the inherited handling.
void TRepPage::Notification(TComponent *AComponent, TOperation Operation)
{
    if (!dynamic_cast<TRepDrawCommand *>(AComponent)) {
        TComponent::Notification(AComponent, Operation);
        return;
    }
    if (Operation == opRemove)
        RemoveFreeNotification(AComponent);
}

// Gives null for an index out of range or when no command is clickable.
TRepDrawCommand *TRepPage::ClickableCommands(int Index) const
{
    return clickable_ && Index >= 0 && Index < int(clickable_->size()) ? (*clickable_)[size_t(Index)] : nullptr;
}

void TRepPage::UpdateCalcCommands(TRepDevice *Device)
{
    if (!calcCommands_)
        return;
    // A copy, so that the loop stands even if a command joins or leaves the list meanwhile.
    const CommandList commands = *calcCommands_;
    for (TRepDrawCommand *command : commands)
        if (command->UpdateText() && Device)
            Device->DrawPageListCommand(command);
}

// Follows the main list, so the commands are handed out in the order they joined the page.
void TRepPage::GetChildren(const TGetChildProc &Proc, TComponent *)
{
    for (TRepDrawCommand *command : drawCommands_)
        Proc(command);
}
