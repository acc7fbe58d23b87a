#pragma once
// Memos: a text of many lines broken into lines that fit the width, with extra space between
// lines (Leading) and tab stops. A memo that may stretch grows downward and goes on on the next
// page where the page before stopped.
//
//   TRepCustomMemo  the lines of each page, from where the last page stopped
//   TRepMemo        its text is Lines, kept in the layout
//   TRepDBMemo      its text is a field of its pipeline, or what OnGetMemo gives
//
// The page record adds to the stretchable's 12 bytes the position in the text where the next
// page goes on (Int32 at 12): 16 bytes.

#include "platform/core/lists.h"
#include "reportengine/repStrtch.h"

#include <functional>

class TRepCustomMemo;

using TRepMemoEvent = std::function<void(TObject *Sender, TStrings *Lines)>;

inline constexpr int MemoRecordSize = 16;

class TRepCustomMemo : public TRepStretchable {
public:
    explicit TRepCustomMemo(TComponent *AOwner);

    // A word wider than the line is broken between characters; not changed while printing.
    bool CharWrap() const { return charWrap_; }
    void SetCharWrap(bool Value);
    // The extra space between lines, in thousandths and in the report's unit.
    int mmLeading() const { return leading_; }
    float Leading();
    void SetLeading(float Value);
    // The tab stops in the report's unit; set in it, kept in thousandths (mmTabStopPositions).
    TStrings *TabStopPositions();
    void SetTabStopPositions(TStrings *Value);
    TStrings *mmTabStopPositions() { return &tabStopPositions_; }

    // The text as lines.
    TStrings *Lines() { return GetLines(); }
    // Assigns the lines and brings the printed text up to date.
    virtual void SetLines(TStrings *Value);
    // The printed text, each line ended by CR LF; empty for none.
    virtual String GetTextStream() { return textStream_; }
    String GetMemoText() { return GetTextStream(); }
    // The lines of the current page.
    TStrings *GetPageLines() { return &pageLines_; }

    // The lines of the page from where the last page stopped; a memo that may stretch goes on
    // on the next page with what is left, one that may not prints what fits its height.
    void CalculateStretch() override;
    // The text command: the page's lines, the leading and the tab stops.
    void FillDrawCommand(TRepDrawCommand *DrawCommand) override;
    void FontChanged() override;
    void PrepareForGeneration() override;
    // Layouts before 3000 kept the leading in screen pixels.
    void ConvertFromVersion(int Version) override;
    // The text wrapped into the control, squeezed when it does not fit; the caption without.
    void PaintDesign(TCanvas *Canvas) override;

protected:
    virtual TStrings *GetLines() { return &lines_; }
    // Brings the printed text up to date with its source.
    virtual void LoadText() {}
    void walkRecord(TRepRecordWalk &Walk) override;
    // Keeps the leading exact as thousandths; drops the "Position" older layouts stored.
    void DefineProperties(TFiler *Filer) override;
    // The stretchable's menu with "CharWrap".
    TRepDesignMenuItems DesignMenuItems() override;

    TStringList lines_;
    String textStream_;

private:
    int startPosition_ = 0;
    bool charWrap_ = false;
    TStringList tabStopsInUnits_;
    int leading_ = 0;
    TStringList pageLines_;
    TStringList tabStopPositions_;
};

class TRepMemo : public TRepCustomMemo {
public:
    explicit TRepMemo(TComponent *AOwner);
    void SetLines(TStrings *Value) override;
    // The lines as they are now, however they were filled (through Lines, or read from a stream).
    String GetTextStream() override;
    // The control shows the lines at once.
    void CreateDesignControl() override;

protected:
    // The lines, as the printed text.
    TStrings *GetLines() override;
    void LoadText() override;
    // Adds "Lines...".
    TRepDesignMenuItems DesignMenuItems() override;
};

class TRepDBMemo : public TRepCustomMemo {
public:
    explicit TRepDBMemo(TComponent *AOwner);

    // Reads the field; off, the memo keeps what it has.
    bool AutoDisplay = true;
    // Fills the lines in place of the field.
    TRepMemoEvent OnGetMemo;

    void SetDataField(const String &Value);
    String GetTextStream() override;
    bool IsDataAware() override { return true; }
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;

protected:
    TStrings *GetLines() override;
    // The field's text; "Error loading memo." in the lines when it cannot be read.
    void LoadText() override;

private:
    // From OnGetMemo when assigned, else from the field.
    void refresh();
};
