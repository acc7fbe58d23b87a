// The design side of bands: the caption bar and the area a designer shows a band in, the
// band's popup menu with the items of each kind, and the band position dialog.
#include "reportengine/repBand.h"

#include "platform/core/numeric.h"
#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "reportengine/repBands.h"
#include "reportengine/repComponent.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repDsgnDlg.h"
#include "reportengine/repLang.h"
#include "reportengine/repUnits.h"

namespace {

// These are not finished string numbers: they go together with GetLanguageIndex(), which picks the
// text in the language in use.
constexpr int GroupsMessage = 146;
constexpr int DynamicHeightMessage = 232;
constexpr int NewPageMessage = 234;
constexpr int PrintOnFirstPageMessage = 236;
constexpr int PrintOnLastPageMessage = 237;
constexpr int StaticHeightMessage = 242;
constexpr int VisibleMessage = 247;
constexpr int PositionMessage = 386;

// Takes thousandths of a millimetre, whatever the parameter's name suggests, and drops the
// fraction: 37.8 pixels become 37.
int pixels(int mm, bool vertical) { return int(Trunc(MMThousandthsToUnits(mm, utScreenPixels, vertical, nullptr))); }

}  // namespace

void TRepBand::SetDesignCaption(const String &Text)
{
    // The plain text is kept even while there is no bar, so that CreateDesignControls can put it
    // on the bar once one exists.
    designCaption_ = Text;
    if ((States() & rsDesigning) && designControl_)
        designControl_->SetCaption("  ^  " + Text);
}

void TRepBand::SetDesignControls(TControl *Bar, TControl *Area)
{
    // The old pair is unsubscribed before the new pair is subscribed, so a control that is in both
    // stays watched. Either argument may be null.
    for (TControl *control : {designControl_, designArea_})
        if (control)
            control->RemoveFreeNotification(this);
    designControl_ = Bar;
    designArea_ = Area;
    for (TControl *control : {designControl_, designArea_})
        if (control)
            control->FreeNotification(this);
}

void TRepBand::Notification(TComponent *AComponent, TOperation Operation)
{
    TRepCacheable::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // A control freed from elsewhere must not leave a dangling pointer here. The two tests are
    // separate, so one component held in both places clears both.
    if (AComponent == designControl_)
        designControl_ = nullptr;
    if (AComponent == designArea_)
        designArea_ = nullptr;
}

void TRepBand::CreateDesignControls()
{
    // An existing bar ends the call at once, so calling this twice makes no second set of
    // controls.
    if (!report_ || IsGenerating() || designControl_)
        return;
    IncludeState(rsDesigning);
    // Nothing here creates the bar itself. The design window gets the notice, and designControl_
    // is tested again afterwards because it may still be null.
    SendDesignNotice(report_->DesignWindow(), dnBandControlCreated, this);
    if (designControl_)
        designControl_->SetPopupMenu(report_->DesignMenu(this, [this] {
            // The menu is built when this callback runs, not now, so its items match the band's
            // state at that moment.
            TPopupMenu *menu = nullptr;
            BuildDesignMenu(nullptr, menu);
            return menu;
        }));
    SetDesignCaption(designCaption_);
    placeDesignControls(0);
    // The loop walks a copy of components_, so it stays valid even if a call changes the list.
    for (TRepComponent *component : std::vector<TRepComponent *>(components_))
        component->CreateDesignControl();
}

void TRepBand::DestroyDesignControls()
{
    ExcludeState(rsDesigning);
    for (TRepComponent *component : std::vector<TRepComponent *>(components_))
        component->DestroyDesignControl();
    // Both pointers move to locals and the members are cleared first, so the deletes run with the
    // band no longer subscribed or pointing at the controls. Deleting null does nothing.
    TControl *bar = designControl_;
    TControl *area = designArea_;
    SetDesignControls(nullptr, nullptr);
    delete bar;
    delete area;
}

// Delta is the distance to move the bar, in thousandths of a millimetre. Zero keeps it in place
// and only refreshes the area's height and the bar's width.
void TRepBand::placeDesignControls(int Delta)
{
    if (!designing())
        return;
    designControl_->SetTop(designControl_->Top() + pixels(Delta, true));
    if (designArea_)
        designArea_->SetHeight(pixels(mmHeight_, true));
    // Across the page the bar reaches one pixel beyond the printable width.
    const bool inColumns = report_ && report_->Columns() > 1 && UsesColumnWidth();
    // A bar of 700 pixels becomes 701 for a band across the page, but stays 700 for one that uses
    // the column width in a report with several columns.
    designControl_->SetWidth(pixels(GetBandWidth(), false) + (inColumns ? 0 : 1));
}

// Only a band being designed shows the warning; otherwise the refusal is silent, so no dialog can
// stop a running report.
void TRepBand::refuseHeight(int Message)
{
    if (designing())
        MessageDlg(LanguageText(GetLanguageIndex() + Message), mtWarning, {mbOK});
}

// --- the popup menu ---------------------------------------------------------------------------

TRepDesignMenuItems TRepBand::designMenuItems()
{
    // The callbacks capture this band, so the list must not outlive it. The first callback of an
    // item reads its state, the second carries out the click.
    TRepDesignMenuItems items{
        {"mniDynamicHeight",
         DynamicHeightMessage,
         [this] { return printHeight_ == phDynamic; },
         [this] { SetDynamicHeight(); },
         {}},
        {"mniStaticHeight",
         StaticHeightMessage,
         [this] { return printHeight_ == phStatic; },
         [this] { SetStaticHeight(); },
         {}},
        SeparatorItem("mniLine1"),
        {"mniPosition", PositionMessage, {}, [this] { ShowPositionDialog(); }, {}},
        {"mniVisible", VisibleMessage, [this] { return visible_; }, [this] { ToggleVisible(); }, {}},
    };
    // The kind's hook runs last, so it can both append its own items and change the common ones
    // above.
    AddDesignMenuItems(items);
    return items;
}

void TRepBand::BuildDesignMenu(TComponent *Owner, TPopupMenu *&Menu)
{
    Menu = BuildDesignMenuOf(Owner, designMenuItems(), GetLanguageIndex());
}

// Connects an already built menu to this band's items without building a new one.
void TRepBand::UpdateDesignMenu(TPopupMenu *Menu) { BindDesignMenu(Menu, designMenuItems()); }

void TRepBand::ShowPositionDialog()
{
    // The first callback copies the band's values into the dialog, the second writes them back
    // through the setters, so the rules of the setters hold here too.
    RunDesignDialog<TRepCustomBandPositionDialog>(
        GetLanguageIndex(),
        [this](TRepCustomBandPositionDialog *dialog) {
            dialog->Height = Height();
            dialog->BottomOffset = BottomOffset();
            dialog->PrintPosition = PrintPosition();
            dialog->PrintCount = printCount_;
        },
        [this](TRepCustomBandPositionDialog *dialog) {
            SetHeight(dialog->Height);
            SetBottomOffset(dialog->BottomOffset);
            SetPrintPosition(dialog->PrintPosition);
            SetPrintCount(dialog->PrintCount);
        });
}

// --- the items of the kinds -------------------------------------------------------------------

void TRepCustomBand::AddDesignMenuItems(TRepDesignMenuItems &Items)
{
    // A band that is always static offers neither height.
    if (!info_.AlwaysStatic)
        return;
    // The items are found by the names given in designMenuItems, so a name changed there must
    // change here as well. They stay in the list and are only disabled.
    for (TRepDesignMenuItem &item : Items)
        if (item.Name == "mniDynamicHeight" || item.Name == "mniStaticHeight")
            item.Enabled = [] { return false; };
}

void TRepPageBand::AddDesignMenuItems(TRepDesignMenuItems &Items)
{
    // The inherited call comes first, so the items below follow the common ones.
    TRepBasicBand::AddDesignMenuItems(Items);
    Items.push_back(ToggleItem("mniPrintOnFirstPage", PrintOnFirstPageMessage, this, &TRepPageBand::PrintOnFirstPage,
                               &TRepPageBand::SetPrintOnFirstPage));
    Items.push_back(ToggleItem("mniPrintOnLastPage", PrintOnLastPageMessage, this, &TRepPageBand::PrintOnLastPage,
                               &TRepPageBand::SetPrintOnLastPage));
}

void TRepReportBand::AddDesignMenuItems(TRepDesignMenuItems &Items)
{
    TRepBasicBand::AddDesignMenuItems(Items);
    Items.push_back(
        ToggleItem("mniNewPage", NewPageMessage, this, &TRepReportBand::NewPage, &TRepReportBand::SetNewPage));
}

// The groups are edited in the designer's own groups dialog, which no dialog kind stands for:
// the item is there for a designer to bind (DesignMenuPopup).
void TRepGroupBand::AddDesignMenuItems(TRepDesignMenuItems &Items)
{
    TRepCustomBand::AddDesignMenuItems(Items);
    Items.push_back({"mniGroups", GroupsMessage, {}, {}, {}});
}
