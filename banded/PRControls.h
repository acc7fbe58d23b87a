#pragma once
// The controls of a banded report. In the designer they are child controls of their band,
// placed in pixels and drawn with their text and frame; to print, the report compiles each into
// a component of the engine. A control whose band is none (no parent) never prints.
//
//   TPRLabel   its Caption
//   TPRDBText  a column of the report's data set
//   TPRExpr    an expression (see PRExpression.h), optionally handed to OnPrint, which may
//              replace the printed value
//   TPRMemo    lines of text

#include "banded/PRFrame.h"
#include "platform/core/alignment.h"
#include "platform/core/lists.h"
#include "platform/ui/paintbox.h"

#include <functional>

class TDataSet;
class TPRBand;
class TPRReport;

class TPRCustomControl : public TPaintBox {
public:
    explicit TPRCustomControl(TComponent *AOwner);

    // The band the control is placed in; none when its parent is no band.
    TPRBand *Band() const;
    void SetParent(TWinControl *parent) override;

    // As wide as the text it shows (its widest line), in its font; it grows or shrinks from the
    // side its Alignment leaves free.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value) { change(autoSize_, Value); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value) { change(transparent_, Value); }
    // Placed by its Alignment within the band's width: at the left edge, centred, or at the
    // right edge, and kept there when the band or the control changes its width.
    bool AlignToBand() const { return alignToBand_; }
    void SetAlignToBand(bool Value) { change(alignToBand_, Value); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Value) { change(alignment_, Value); }
    TPRFrame &Frame() { return frame_; }
    void SetFrame(const TPRFrame &Value);

    // The text the designer shows.
    virtual String DesignText() const = 0;

protected:
    // paint() fills the box itself, and only when the control is not transparent.
    bool FillsBackground() const override { return false; }
    void applyFont() override;
    void boundsChanged(bool resized) override;
    // The text or the font changed: an automatic size follows it.
    void fit();

private:
    friend class TPRBand;
    template <typename T>
    void change(T &field, T value)
    {
        field = value;
        fit();
        Invalidate();
    }
    void alignInBand();
    void paint();

    bool autoSize_ = false;
    bool transparent_ = false;
    bool alignToBand_ = false;
    TAlignment alignment_ = taLeftJustify;
    TPRFrame frame_;
};

class TPRLabel : public TPRCustomControl {
public:
    using TPRCustomControl::TPRCustomControl;
    String DesignText() const override { return Caption(); }

protected:
    void setText(const String &text) override;
};

class TPRDBText : public TPRCustomControl {
public:
    using TPRCustomControl::TPRCustomControl;

    TDataSet *DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet *Value) { dataSet_ = Value; }
    const String &DataField() const { return dataField_; }
    void SetDataField(const String &Value);
    String DesignText() const override { return dataField_; }

private:
    TDataSet *dataSet_ = nullptr;
    String dataField_;
};

// Sender is the expression control; Value is what it would print, and what it prints after.
using TPRExprPrintEvent = std::function<void(TObject *Sender, String &Value)>;

class TPRExpr : public TPRCustomControl {
public:
    using TPRCustomControl::TPRCustomControl;

    const String &Expression() const { return expression_; }
    void SetExpression(const String &Value);
    // A count or sum starts again after each print in a group footer (per group).
    bool ResetAfterPrint = false;
    TPRReport *Master = nullptr;
    // Once for every time the control prints.
    TPRExprPrintEvent OnPrint;
    String DesignText() const override { return expression_; }

private:
    String expression_;
};

class TPRMemo : public TPRCustomControl {
public:
    explicit TPRMemo(TComponent *AOwner);

    TStringList *Lines() { return &lines_; }
    bool WordWrap = false;
    bool AutoStretch = false;
    String DesignText() const override { return lines_.Text(); }

private:
    TStringList lines_;
};
