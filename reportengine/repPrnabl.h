#pragma once
// TRepPrintable: the base of everything that can appear on a page (labels, data texts,
// calculations, memos, shapes, lines, pictures, bar codes, regions, sub-reports). It holds
// what they share: the rectangle in thousandths of a millimetre, the look, the binding to a
// pipeline and field, the flags that steer stretching, shifting and reprinting, the per-page
// print state the band generation reads and writes, and the draw command that puts the object
// on a page.
//
// The geometry is kept in thousandths of a millimetre; Left, Top, Width and Height show it
// in the report's unit. While an object is being read from a stream its setters keep the
// stored values as they are (old layouts stored other units), and ConvertFromVersion
// converts them afterwards.
//
// Per page the band generation drives each object through ResetPrintState, BeginPrint,
// ComputeSize, DrawToPage and EndPrint. Setters that change the look or the layout tell the
// design window (PropertyChanged) and the report (LayoutChanged), so that the next request
// makes the pages afresh.

#include "platform/core/alignment.h"
#include "platform/core/events.h"
#include "platform/gfx/color.h"
#include "platform/gfx/types.h"
#include "reportengine/repCache.h"
#include "reportengine/repDB.h"
#include "reportengine/repDsgnMenu.h"
#include "reportengine/repFont.h"

#include <functional>
#include <memory>

class TCanvas;
class TStrings;
class TBitmap;
class TPaintBox;
class TPopupMenu;
class TRepDrawCommand;
class TRepSelectionObject;
class TRepPage;
class TRepMeasuringDevice;
class TRepPrinter;

using TRepDrawCommandEvent = std::function<void(TObject *Sender, TRepDrawCommand *DrawCommand)>;
// Makes a draw command of one class, without owner.
using TRepDrawCommandClass = TRepDrawCommand *(*)();

template <typename Command>
TRepDrawCommand *NewDrawCommand()
{
    return new Command(nullptr);
}

class TRepPrintable : public TRepCacheable, public TRepPipelineClient {
public:
    explicit TRepPrintable(TComponent *AOwner);
    // Leaves its pipeline's clients.
    ~TRepPrintable() override;

    // --- the look ---
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    // In design, an empty caption shows the object's text, or its field while no data is
    // available.
    String Caption();
    virtual void SetCaption(const String &Value);
    TColor Color() const { return color_; }
    void SetColor(TColor Value);
    TRepFont *Font() { return &font_; }
    void SetFont(TFont *Value);
    bool Transparent() const { return transparent_; }
    virtual void SetTransparent(bool Value);
    bool Visible() const { return visible_; }
    void SetVisible(bool Value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool Value);
    // The text the object shows.
    virtual String GetText() { return text_; }
    virtual void SetText(const String &Value);

    // --- data ---
    const String &DataField() const { return dataField_; }
    // Only data-aware objects take a field.
    void SetDataField(const String &Value);
    TRepDataPipeline *DataPipeline() const { return dataPipeline_; }
    virtual void SetDataPipeline(TRepDataPipeline *Value);
    // Whether the pipeline can show the field now; false on any error of the pipeline.
    virtual bool IsDataAvailable();

    // --- geometry, thousandths of a millimetre ---
    int mmLeft() const { return mmLeft_; }
    int mmTop() const { return mmTop_; }
    int mmWidth() const { return mmWidth_; }
    int mmHeight() const { return mmHeight_; }
    virtual void SetmmLeft(int Value);
    virtual void SetmmTop(int Value);
    virtual void SetmmWidth(int Value);
    virtual void SetmmHeight(int Value);
    virtual void SetBounds(int Left, int Top, int Width, int Height);

    // --- geometry in the report's unit ---
    TRepUnitType Units() const { return units_; }
    void SetUnits(TRepUnitType Value) { units_ = Value; }
    float Left();
    float Top();
    float Width();
    float Height();
    void SetLeft(float Value);
    void SetTop(float Value);
    void SetWidth(float Value);
    void SetHeight(float Value);
    void SetBoundsInUnits(float Left, float Top, float Width, float Height);
    void SetBoundsInPixels(int Left, int Top, int Width, int Height);
    void SetWidthInPixels(int Value);
    void SetHeightInPixels(int Value);

    // --- stretching, shifting, reprinting; Shift and Stretch exclude each other ---
    bool ReprintOnOverFlow() const { return reprintOnOverFlow_; }
    virtual void SetReprintOnOverFlow(bool Value);
    bool ShiftWithParent() const { return shiftWithParent_; }
    virtual void SetShiftWithParent(bool Value);
    bool StretchWithParent() const { return stretchWithParent_; }
    virtual void SetStretchWithParent(bool Value);

    // --- the print state of the current page ---
    // Still to be drawn on the current page.
    bool PrintPending = false;
    // All of the content has printed.
    bool Printed = false;
    // Did not fit into the space left in its band.
    bool DoesNotFit = false;
    // Continues on the next page.
    bool OverFlow = false;
    // A group break asked for a fresh value.
    bool ResetPending = false;
    // Where it is drawn on the current page.
    TRect PrintRect{};
    int PrintedHeight() const { return printedHeight_; }
    void SetPrintedHeight(int Value) { printedHeight_ = Value; }

    // The draw command's class; none puts nothing on pages.
    TRepDrawCommandClass DrawCommandClass = nullptr;

    TRepDrawCommandEvent OnDrawCommandCreate;
    TRepDrawCommandEvent OnDrawCommandClick;
    TNotifyEvent OnPrint;

    // Values of old stored layouts.
    String LegacyDataSource;
    String LegacyReportField;

    // --- what the band generation and the report call ---
    virtual void AdjustAutoSize() { InvalidateDesign(); }
    // The bounds changed: in design the control moves, the selection follows and a new size
    // is painted again.
    virtual void BoundsChanged();
    virtual void CreateDrawCommand(TRepPage *Page);
    // A click on the object's command in the preview.
    virtual void DrawCommandClicked(TRepDrawCommand *DrawCommand);
    virtual void FontChanged()
    {
        AdjustAutoSize();
        InvalidateDesign();
    }
    virtual String GetDescription() { return Name(); }
    virtual TRepDesignWindow *GetDesignWindow();
    virtual int GetLanguageIndex();
    // The printer that printer pixels are counted at; none for the screen's.
    virtual TRepPrinter *GetPrinter() { return nullptr; }
    virtual void PageStarting() {}
    // Copies the object's look into its command: the base copies the Tag.
    virtual void FillDrawCommand(TRepDrawCommand *DrawCommand);
    virtual void BeginPrint();
    virtual void ReportAssigned() {}
    virtual void EndPrint();
    virtual void ResetPrintState();
    // Moves the object into another owner's component list.
    virtual void ChangeOwner(TComponent *NewOwner);
    virtual void ResetValue() { ResetPending = false; }
    virtual void Calculate() {}
    // Operation pnDestroying for its own pipeline forgets it; both make the report reset.
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;
    // Sets PrintRect, PrintedHeight, DoesNotFit, OverFlow and Printed for the current page.
    virtual void ComputeSize();
    virtual void GetBackground(TColor &Color, bool &Transparent);
    virtual void GetFontColor(TColor &Color, bool &Transparent);
    virtual bool CanSetColor() { return true; }
    virtual bool CanSetFontColor() { return true; }
    virtual void PrepareForGeneration();
    // Keeps a running value (calculations, data texts).
    virtual bool IsCalculated() { return false; }
    // May be offered as a reference for another object.
    virtual bool IsListable() { return true; }
    virtual bool IsDataAware() { return false; }
    virtual void LanguageChanged() {}
    virtual bool IsGenerating() { return false; }
    // When pending and visible, puts the object's command on the page.
    virtual void DrawToPage(TRepPage *Page);
    // Tells the report that its layout changed.
    virtual void LayoutChanged() {}
    virtual void SetBackground(TColor Color, bool Transparent);
    // The font's colour, where the object has one. Objects whose "font colour" is the colour of
    // their lines (shapes, rules) take Transparent as no line at all.
    virtual void SetFontColor(TColor Color, bool Transparent);
    // The width of the object's lines, for objects that draw lines; nothing here.
    virtual void SetLineWidth(int) {}
    // After an older stored layout was read: the field of layouts before 1270, and geometry
    // in screen pixels before 2097.
    virtual void ConvertFromVersion(int Version);

    // --- design: how a layout designer shows and edits the object ---
    // The control that shows the object: the design window makes it when told
    // (dnDesignControlCreated) and hands it over here.
    TPaintBox *DesignControl() const { return designControl_; }
    void SetDesignControl(TPaintBox *Control);
    // Asks the design window for a control that paints the object; nothing while pages are
    // made or when there is one.
    virtual void CreateDesignControl();
    // Leaves design: frees the control, the picture and the selection.
    void DestroyDesignControl();
    // Places the design control; nothing for an object outside a band.
    virtual void UpdateDesignControl() {}
    // The part of the object shown, in screen pixels from its top left corner.
    virtual void GetDesignRect(TRect &Rect);
    // The object's rectangle in screen pixels within its parent.
    TRect GetDesignBounds() const;
    // The design picture: the object's colour unless transparent, its caption, a black frame.
    virtual void PaintDesign(TCanvas *Canvas);
    // The picture is painted once into a bitmap, which is copied until it is stale.
    virtual bool UsesDesignBitmap() { return true; }
    // Paints the design control: the bitmap, ANDed over what lies below when transparent.
    void PaintDesignControl(TCanvas *Canvas);
    // The design picture must be painted again.
    void InvalidateDesign();
    bool DesignBitmapValid() const { return designBitmapValid_; }
    // The popup menu of the object's class, built once (its items named, their captions the
    // language's and their tags the message numbers), and bound to one object with
    // UpdateDesignMenu: check marks, enabled items, handlers. No items, no menu.
    virtual void BuildDesignMenu(TComponent *Owner, TPopupMenu *&Menu);
    virtual void UpdateDesignMenu(TPopupMenu *Menu);
    // The in-place edit item: "Data Fields" for data-aware objects, else the caption's.
    virtual String GetDesignMenuCaption();
    // The values a designer offers in place; none here.
    virtual void GetDesignChoices(TStrings *) {}
    // Kept for a designer's own use; nothing here.
    virtual void DesignHook() {}
    // The designer's selection of this object, if any.
    TRepSelectionObject *SelectionObject = nullptr;

    // Fires OnPrint, except in a form designer.
    void DoOnPrint();
    // Renames, and tells the design window.
    void SetName(const String &NewName) override;

protected:
    void StateChanged(TRepStates States) override;
    // A design control freed by its window is forgotten.
    void Notification(TComponent *AComponent, TOperation Operation) override;
    void PropertyChanged() override;
    void Loaded() override;
    // Keeps the geometry exact as thousandths of a millimetre, and reads what old layouts stored.
    void DefineProperties(TFiler *Filer) override;
    // Being read or loaded from a stream.
    bool IsReading() const { return ComponentState() & (csReading | csLoading); }
    // Sends a design notice about this object to the design window, when there is one.
    void DesignNotice(int Message);
    // The class's own default, set without measuring anything.
    void initAutoSize(bool Value) { autoSize_ = Value; }
    // The items of the object's design menu, in order, bound to this object.
    virtual TRepDesignMenuItems DesignMenuItems() { return {}; }
    // The item of one of the flags every printable object has, named "mni" + Prefix + the
    // property ("mniLabelVisible").
    TRepDesignMenuItem flagItem(const String &Prefix, TRepDesignFlag Flag);
    // Fills the design picture with the colour unless transparent; answers its rectangle.
    TRect paintDesignBackground(TCanvas *Canvas);
    // The black frame along the design picture's edge.
    static void frameDesign(TCanvas *Canvas, const TRect &Client);
    // Measures in screen pixels, truncated, and back.
    static int ToPixels(int mm, bool vertical);
    static int FromPixels(int pixels, bool vertical);

    int mmLeft_ = 0;
    int mmTop_ = 0;
    int mmWidth_;
    int mmHeight_;

    // A measure in thousandths shown in the report's unit, and back.
    float toUnits(int value, bool vertical);
    int fromUnits(float value, bool vertical);

private:
    TRepMeasuringDevice *unitPrinter();

    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = false;
    String caption_;
    TColor color_ = clWhite;
    String dataField_;
    TRepDataPipeline *dataPipeline_ = nullptr;
    TRepFont font_;
    bool reprintOnOverFlow_ = false;
    bool shiftWithParent_ = false;
    int printedHeight_ = 0;
    bool stretchWithParent_ = false;
    String text_;
    bool transparent_ = false;
    TRepUnitType units_ = utInches;
    bool visible_ = true;
    bool wordWrap_ = false;

    TPaintBox *designControl_ = nullptr;
    std::unique_ptr<TBitmap> designBitmap_;
    bool designBitmapValid_ = false;
    int lastDesignWidth_ = 0;
    int lastDesignHeight_ = 0;
};
