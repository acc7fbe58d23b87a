#pragma once
// Draw commands: what a generated page is made of. Each says what to draw where on the page
// (thousandths of a millimetre from its top-left corner) with all it needs: text with its font
// and lines, a shape with pen and brush, a line, a picture, rich text. The page owns them;
// devices draw them (each works out the command's rectangle in its own pixels first), export
// their texts or keep them in files.
//
// Commands are registered by class name, so that a page can be copied, and read back, with
// all its commands.

#include "platform/core/alignment.h"
#include "platform/core/lists.h"
#include "platform/core/object.h"
#include "platform/core/stream.h"
#include "platform/gfx/color.h"
#include "platform/gfx/graphic.h"
#include "platform/gfx/pen_brush.h"
#include "platform/gfx/types.h"
#include "reportengine/repFont.h"
#include "reportengine/repTypes.h"

class TRepDevice;
class TRepPage;

class TRepDrawCommand : public TComponent {
public:
    explicit TRepDrawCommand(TComponent *AOwner) : TComponent(AOwner) {}
    ~TRepDrawCommand() override;

    // The rectangle in the pixels of the device that draws the command; set by that device.
    int DrawLeft = 0;
    int DrawRight = 0;
    int DrawTop = 0;
    int DrawBottom = 0;
    int Left = 0;
    int Height = 0;
    // Fired when the command is clicked in the preview.
    TNotifyEvent OnClick;
    // Set by a click handler to have the preview make the page again.
    bool Redraw = false;
    int Top = 0;
    int Width = 0;

    TRepPage *Page() const { return page_; }
    // Leaves its page and joins the new one.
    void SetPage(TRepPage *Page);
    TRect GetDrawRect() const { return Rect(DrawLeft, DrawTop, DrawRight, DrawBottom); }

    // Asks the device to draw the command; answers whether it did.
    virtual bool Draw(TRepDevice *Device);
    // Whether the text depends on the page count, and changes when it grows.
    virtual bool IsPageDependent() const { return false; }
    // Makes the text anew; answers whether it changed.
    virtual bool UpdateText() { return false; }

    // From a command of any class: the place and the click handler (not the page); each class
    // then copies its own properties from a source of its class.
    void Assign(TPersistent *Source) override;

    // Streamed as a child of its page.
    bool HasParent() const override { return true; }
    TComponent *GetParentComponent() const override;
    void SetParentComponent(TComponent *Value) override;

private:
    TRepPage *page_ = nullptr;
};

class TRepDrawText : public TRepDrawCommand {
public:
    explicit TRepDrawText(TComponent *AOwner) : TRepDrawCommand(AOwner) {}

    TAlignment Alignment = taLeftJustify;
    bool AutoSize = false;
    TColor Color = clWhite;
    bool IsMemo = false;
    int Leading = 0;  // thousandths of a millimetre
    String Text;
    bool Transparent = false;
    bool WordWrap = false;
    // The text export's marks: which band and component the text came from, and its length.
    bool BandSave = false;
    int BandSaveNo = 0;
    bool ComponentSave = false;
    int ComponentSaveNo = 0;
    int SaveLength = 0;
    // The text component that made the command.
    TComponent *SourceComponent = nullptr;

    TRepFont *Font() { return &font_; }
    void SetFont(TFont *Value) { font_.Assign(Value); }
    // Each entry a position in thousandths of a millimetre.
    TStrings *TabStopPositions() { return &tabStopPositions_; }
    void SetTabStopPositions(TStrings *Value) { tabStopPositions_.Assign(Value); }
    // The lines after wrapping.
    TStrings *WrappedText() { return &wrappedText_; }
    void SetWrappedText(TStrings *Value) { wrappedText_.Assign(Value); }

    // The order of the text export: BandSaveNo then ComponentSaveNo, each as "%8d".
    String GetSaveKey() const;

    void Assign(TPersistent *Source) override;

private:
    TRepFont font_;
    TStringList tabStopPositions_;
    TStringList wrappedText_;
};

class TRepDrawCalc : public TRepDrawText {
public:
    explicit TRepDrawCalc(TComponent *AOwner) : TRepDrawText(AOwner) {}

    TRepCalcType CalcType = ctDate;

    bool IsPageDependent() const override { return true; }
    // Page counts and page sets take the text of the page's numbers; other kinds stay.
    bool UpdateText() override;
    void Assign(TPersistent *Source) override;
};

class TRepDrawShape : public TRepDrawCommand {
public:
    explicit TRepDrawShape(TComponent *AOwner) : TRepDrawCommand(AOwner) {}

    TShapeType ShapeType = stRectangle;
    int XCornerRound = 0;  // thousandths of a millimetre
    int YCornerRound = 0;

    TBrush *Brush() { return &brush_; }
    void SetBrush(TBrush *Value) { brush_.Assign(Value); }
    TPen *Pen() { return &pen_; }
    void SetPen(TPen *Value) { pen_.Assign(Value); }

    void Assign(TPersistent *Source) override;

private:
    TBrush brush_;
    TPen pen_;
};

class TRepDrawLine : public TRepDrawCommand {
public:
    explicit TRepDrawLine(TComponent *AOwner) : TRepDrawCommand(AOwner) {}

    TRepLinePositionType LinePosition = lpTop;
    TRepLineStyleType LineStyle = lsSingle;
    float Weight = 0;  // points, 1/72 inch

    TPen *Pen() { return &pen_; }
    void SetPen(TPen *Value) { pen_.Assign(Value); }

    void Assign(TPersistent *Source) override;

private:
    TPen pen_;
};

class TRepDrawImage : public TRepDrawCommand {
public:
    explicit TRepDrawImage(TComponent *AOwner) : TRepDrawCommand(AOwner) {}

    bool Center = false;
    bool MaintainAspectRatio = false;
    bool Scale = false;  // carried and copied, not used in drawing
    bool Stretch = false;
    bool Transparent = false;
    bool DirectDraw = false;

    TPicture *Picture() { return &picture_; }
    void SetPicture(TPicture *Value) { picture_.Assign(Value); }

    void Assign(TPersistent *Source) override;

private:
    TPicture picture_;
};

// Rich text: a range of a document in rich text format, laid out as the printer lays it out.
class TRepDrawRichText : public TRepDrawCommand {
public:
    explicit TRepDrawRichText(TComponent *AOwner) : TRepDrawCommand(AOwner) {}

    TColor Color = clWhite;
    int EndCharPos = -1;
    int StartCharPos = -1;
    bool Transparent = false;

    TMemoryStream *RichTextStream() { return &richTextStream_; }

    // Printers (and the files that print as one) draw the range at their resolution; the
    // preview draws it as the shared printer lays it out, fitted to the page's scale. Other
    // devices answer false.
    bool Draw(TRepDevice *Device) override;
    // Appends the source's document to its own.
    void Assign(TPersistent *Source) override;

protected:
    // Stored as the property RTFStream: the document's byte count (Int32), then its bytes; read
    // back, a count beyond the bytes stored is refused (EReadError).
    void DefineProperties(TFiler *Filer) override;

private:
    TMemoryStream richTextStream_;
};
