#pragma once
// TRepComponent: a printable object placed in a band. It keeps itself consistent with the
// band: its geometry stays inside the band, it can take the band's width or height, it
// follows the band's pipeline, and it remembers the band's kind and group number so that a
// stored component can be put back into the right band. It answers the questions printable
// objects ask of their report: printer, language, design window, whether pages are made.

#include "reportengine/repBand.h"
#include "reportengine/repLayoutArea.h"
#include "reportengine/repPrnabl.h"

class TRepCustomPositionDialog;
class TRepCustomRegion;
class TRepForm;
class TRepGroup;

class TRepComponent : public TRepPrintable {
public:
    explicit TRepComponent(TComponent *AOwner);
    // Leaves its band.
    ~TRepComponent() override;

    TRepBand *Band() const { return band_; }
    // Leaves the old band and joins the new one, taking its unit, state, kind and group.
    virtual void SetBand(TRepBand *Band);
    // The kind code of the band, and the index of its group (-1 for a band of no group). A
    // value read from a stream is kept only while the component has no band.
    int BandType() const { return bandType_; }
    void SetBandType(int Value);
    int GroupNo() const { return groupNo_; }
    void SetGroupNo(int Value) { groupNo_ = Value; }
    // The region it lies in, within its band; none for a component of the band itself.
    TRepCustomRegion *Region() const { return region_; }
    // Leaves its region and joins the new one, which takes it into its band.
    virtual void SetRegion(TRepCustomRegion *Region);
    // The band or region it lies in.
    TComponent *GetParentObject() const;
    // What it is placed in while pages are made: its region, else its band; none without.
    TRepLayoutArea *LayoutArea() const;

    // Follow the band's pipeline; setting a pipeline of its own turns this off.
    bool ParentDataPipeline() const { return parentDataPipeline_; }
    void SetParentDataPipeline(bool Value);
    // Take the parent's height or width; the own values are then ignored.
    bool ParentHeight() const { return parentHeight_; }
    void SetParentHeight(bool Value);
    bool ParentWidth() const { return parentWidth_; }
    void SetParentWidth(bool Value);
    // The group whose break resets the value, for components that honour it.
    TRepGroup *ResetGroup() const { return resetGroup_; }
    void SetResetGroup(TRepGroup *Value);
    virtual bool UsesResetGroup() { return false; }
    // Grows with its content (a stretchable component with Stretch set).
    virtual bool IsStretching() { return false; }
    // A component that can stretch, and the one it moves down with, if any.
    virtual bool IsStretchable() { return false; }
    virtual TRepComponent *ShiftRelativeTo() const { return nullptr; }
    // Reads a pipeline that is neither the report's nor the detail band's; set by the engine.
    bool ReadsForeignPipeline = false;

    // The parent's rectangle: the region's own, or (0, 0, band width, band height); the own
    // one without either.
    void GetParentBounds(TRect &Rect) const;
    // Takes the parent's width, height or both, as asked.
    void FitToParent();
    // To the end or the start of its parent's z-order.
    virtual void BringToFront();
    virtual void SendToBack();

    // --- design ---
    // The position dialog registered for the report's language, filled with the bounds in the
    // report's unit and the parent flags; none when no form is registered.
    virtual TRepCustomPositionDialog *CreatePositionDialog();
    // Takes the bounds of a position dialog.
    virtual void ApplyPositionDialog(TRepForm *Dialog);
    // Shows the position dialog modally and applies it on OK.
    void ShowPositionDialog();
    void ToggleParentWidth() { SetParentWidth(!parentWidth_); }
    void ToggleParentHeight() { SetParentHeight(!parentHeight_); }
    // Follows the band: shown where the component lies, hidden when nothing of it shows.
    void UpdateDesignControl() override;
    // The printable's control, with the popup menu of the component's class from its report.
    void CreateDesignControl() override;

    TRepDesignWindow *GetDesignWindow() override;
    int GetLanguageIndex() override;
    TRepPrinter *GetPrinter() override;
    bool IsGenerating() override;
    void LayoutChanged() override;
    void SetDataPipeline(TRepDataPipeline *Value) override;
    // Kept at 0 or above; left within the band's width, and in design the top within its
    // height. Ignored while the parent gives the measure.
    void SetmmLeft(int Value) override;
    void SetmmTop(int Value) override;
    void SetmmWidth(int Value) override;
    void SetmmHeight(int Value) override;
    void SetBounds(int Left, int Top, int Width, int Height) override;

    // Groups that break on this component's text follow the new name.
    void SetName(const String &NewName) override;
    // The component goes away: groups of its report that break on its text lose their break
    // name. Its band calls it too, as it leaves its report before its components go.
    void ForgetAsBreak();

    bool HasParent() const override { return true; }
    TComponent *GetParentComponent() const override { return GetParentObject(); }
    // Read from a stream: the band or the region it was written in.
    void SetParentComponent(TComponent *Value) override;

protected:
    void LinkNotify(TRepCommunicator *Communicator, int Operation) override;
    // Stores the band's kind and its group's index beside the printable's measures.
    void DefineProperties(TFiler *Filer) override;
    // The first items of every component's menu: bring to front, send to back, a line.
    TRepDesignMenuItems orderItems();
    // "Position...".
    TRepDesignMenuItem positionItem();
    // "ParentWidth" and "ParentHeight".
    TRepDesignMenuItem parentWidthItem();
    TRepDesignMenuItem parentHeightItem();

private:
    void renameInBreaks(const String &OldName, const String &NewName);
    void parentSizeChanged(bool Fit);
    // In a designer and not making pages: the geometry is also kept within the band's height.
    bool designing() { return (States() & rsDesigning) && !IsGenerating(); }

    TRepBand *band_ = nullptr;
    int bandType_ = bkDetail;
    int groupNo_ = -1;
    bool parentDataPipeline_ = true;
    bool parentHeight_ = false;
    bool parentWidth_ = false;
    TRepGroup *resetGroup_ = nullptr;
    TRepCustomRegion *region_ = nullptr;
};
