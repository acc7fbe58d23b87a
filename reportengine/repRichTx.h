#pragma once
// Rich text on the page: a document in rich text format laid out by the rich edit control each
// component owns. One that may stretch prints on each page the characters that fit and goes
// on on the next page with the first that did not.
//
//   TRepCustomRichText  the range of characters of each page
//   TRepRichText        the document is kept in the layout (RichText)
//   TRepDBRichText      the document is a field of its pipeline, or what OnGetRichText gives
//
// The page record adds to the stretchable's 12 bytes the first and the last character of the
// page's range (Int32 at 12 and 16): 20 bytes.

#include "platform/core/stream.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repRichEdit.h"
#include "reportengine/repStrtch.h"

inline constexpr int RichTextRecordSize = 20;

class TRepCustomRichText : public TRepStretchable {
public:
    explicit TRepCustomRichText(TComponent *AOwner);

    // The whole document in rich text format, brought up to date first; empty when the control
    // has no line.
    String RichText();
    // Reads the document (rich text, or plain text without its markup).
    virtual void SetRichText(const String &Value);
    // The document as rich text, brought up to date.
    virtual TMemoryStream *GetRTFStream() { return &rtfStream_; }
    // The control's document as plain lines.
    virtual void SetLines(TStrings *Value);
    TRepRichEdit *RichEdit() { return &richEdit_; }

    // The range of the current page; (-1, -1) when not even its first character fitted.
    int StartCharPos() const { return startCharPos_; }
    int EndCharPos() const { return endCharPos_; }

    bool CanSetFontColor() override { return false; }
    // A fresh value: the control is emptied, to be loaded again from the document's source.
    void ResetValue() override;
    // The page's range: the whole document clipped to the height, or, stretching, what fits
    // from where the page before stopped.
    void CalculateStretch() override;
    // The rectangle, the colour, the document and the page's range.
    void FillDrawCommand(TRepDrawCommand *DrawCommand) override;
    // The document laid out as the printer lays it out, or the caption without one.
    void PaintDesign(TCanvas *Canvas) override;

protected:
    // Brings the document up to date with its source.
    virtual void LoadText() {}
    void walkRecord(TRepRecordWalk &Walk) override;

    TRepRichEdit richEdit_{nullptr};
    TMemoryStream rtfStream_;

private:
    int startCharPos_ = -1;
    int endCharPos_ = -1;
    // A page was made from the control: the design picture reads the source again first.
    bool designStale_ = false;
};

class TRepRichText : public TRepCustomRichText {
public:
    explicit TRepRichText(TComponent *AOwner);

    TMemoryStream *GetRTFStream() override;
    void SetLines(TStrings *Value) override;
    // The control holds the layout's own document, which has no other source: it is kept.
    void ResetValue() override { TRepStretchable::ResetValue(); }
    // The control shows the document at once.
    void CreateDesignControl() override;

protected:
    // The control's document, saved into the stream.
    void LoadText() override;
    // Adds "Edit...".
    TRepDesignMenuItems DesignMenuItems() override;
};

class TRepDBRichText : public TRepCustomRichText {
public:
    explicit TRepDBRichText(TComponent *AOwner);

    // Reads the field; off, the control is left empty.
    bool AutoDisplay() const { return autoDisplay_; }
    void SetAutoDisplay(bool Value);
    // Gives the document in place of the field.
    TRepGetTextEvent OnGetRichText;

    void SetDataField(const String &Value);
    TMemoryStream *GetRTFStream() override;
    bool IsDataAware() override { return true; }
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;

protected:
    // The field's document; "Error loading rich text." when it cannot be read.
    void LoadText() override;

private:
    bool autoDisplay_ = true;
};
