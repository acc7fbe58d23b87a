#pragma once
// The printable controls that keep the size the layout gave them, and the two texts that
// every print form is mostly made of:
//
//   TRepCustomComponent  places itself on the page (shared by texts, calculations, shapes,
//                        lines, pictures and bar codes); AfterPlace lets a class drop an
//                        occurrence after it was placed
//   TRepCustomText       a text in one draw command: wrapping, export marks, OnGetText
//   TRepLabel            its Caption
//   TRepDBText           a field of its pipeline, formatted, optionally blank at zero and
//                        printed only when the value changes
//
// All measures are thousandths of a millimetre.

#include "reportengine/repComponent.h"

#include <functional>

class TRepRecordWalk;

using TRepGetTextEvent = std::function<void(TObject *Sender, String &Text)>;
using TRepFormatEvent = std::function<void(TObject *Sender, const String &DisplayFormat, TRepDataType DataType,
                                           const Variant &Value, String &Text)>;

class TRepCustomComponent : public TRepComponent {
public:
    explicit TRepCustomComponent(TComponent *AOwner);

    // Places the component below its band's print top, shifted or stretched with the band as
    // its flags say; one that would end below the band's limit stays pending.
    void ComputeSize() override;
    // Runs after the component was placed; a class that drops the occurrence sets the printed
    // height to 0 and so takes no room.
    virtual void AfterPlace() {}
    // Pages are being made or printed: what prints takes the run's values, not the designer's.
    bool PrintingPages();

    // The one byte of the page record: PrintPending.
    void SaveToCache(int Page) override;
    void RestoreFromCache(int Page) override;

protected:
    // The fields of the page record, written and read in one list.
    virtual void walkRecord(TRepRecordWalk &Walk);
};

class TRepCustomText : public TRepCustomComponent {
public:
    explicit TRepCustomText(TComponent *AOwner);

    // A word wider than the line is broken between characters when wrapping.
    bool CharWrap() const { return charWrap_; }
    void SetCharWrap(bool Value);
    const String &DisplayFormat() const { return displayFormat_; }
    virtual void SetDisplayFormat(const String &Value);

    // The part of the text export: whether, in which order within the band, how long.
    bool Save() const { return save_; }
    void SetSave(bool Value);
    int SaveLength() const { return saveLength_; }
    void SetSaveLength(int Value);
    // The index in the band's list of exported texts; -1 when not exported.
    int SaveOrder() const;
    void SetSaveOrder(int Value);
    // The order read from a stream, which the band applies once all are read.
    int LoadedSaveOrder() const { return loadedSaveOrder_; }

    TRepGetTextEvent OnGetText;
    // The text-save handler an older layout named ("OnSave"); below 3100 it becomes the
    // report's OnSaveText.
    String OnSaveIdent;
    void ConvertFromVersion(int Version) override;

    // The text before OnGetText: the caption here.
    virtual String GetRawText() { return TRepCustomComponent::GetText(); }
    // GetRawText, then OnGetText (not while the text is read from a stream).
    String GetText() override;
    String GetDescription() override { return Name() + ": " + Caption(); }
    // Measures the caption with the font: AutoSize takes its width and height (the right edge
    // or the centre stays where the alignment holds it), otherwise only its height.
    void AdjustAutoSize() override;
    // Fills the text command: the rectangle, the text (wrapped with WordWrap), the look and
    // the marks of the text export.
    void FillDrawCommand(TRepDrawCommand *DrawCommand) override;
    void FontChanged() override;
    // In a design view, nothing to paint when white on a transparent background.
    bool UsesDesignBitmap() override;

protected:
    // Reads the "OnSave" of older layouts.
    void DefineProperties(TFiler *Filer) override;
    TRepDesignMenuItems DesignMenuItems() override;
    // "DisplayFormat...": the formats of the value's data type offered, the one chosen kept.
    TRepDesignMenuItem formatItem(const char *Name);
    virtual TRepDataType formatDataType() { return dtString; }
    // The report is printing: data texts show nothing without data then.
    bool printing();

private:
    bool charWrap_ = false;
    String displayFormat_;
    int loadedSaveOrder_ = -1;
    bool save_ = false;
    int saveLength_ = 0;
};

class TRepLabel : public TRepCustomText {
public:
    explicit TRepLabel(TComponent *AOwner);
    // A caption that is the old name becomes the new one.
    void SetName(const String &NewName) override;
    String GetDesignMenuCaption() override;
};

class TRepDBText : public TRepCustomText {
public:
    explicit TRepDBText(TComponent *AOwner);

    // A value that is zero prints nothing.
    bool BlankWhenZero() const { return blankWhenZero_; }
    void SetBlankWhenZero(bool Value);
    // With SuppressRepeatedValues, a repeated value prints once more on each later page.
    bool ReprintOnSubsequent() const { return reprintOnSubsequent_; }
    void SetReprintOnSubsequent(bool Value);
    // A value equal to the previous record's prints only at its first record.
    bool SuppressRepeatedValues() const { return suppressRepeatedValues_; }
    void SetSuppressRepeatedValues(bool Value);
    void SetDisplayFormat(const String &Value) override;

    TRepFormatEvent OnFormat;

    // The field's value formatted (by OnFormat when assigned); the field's name while no data
    // is available, but nothing while printing.
    String GetRawText() override;
    String GetDescription() override;
    bool IsCalculated() override { return true; }
    bool IsDataAware() override { return true; }
    // Tracks whether the value repeats the previous record's.
    void Calculate() override;
    void ResetValue() override;
    void PrepareForGeneration() override;
    void PageStarting() override;
    // Decides whether this occurrence prints; one that does not takes no height.
    void AfterPlace() override;
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;
    // The previous record's text is not kept: it becomes the text shown now.
    void RestoreFromCache(int Page) override;

protected:
    void walkRecord(TRepRecordWalk &Walk) override;
    TRepDesignMenuItems DesignMenuItems() override;
    // The field's type; a string's when the pipeline cannot tell.
    TRepDataType formatDataType() override;
    // Notes whether the text repeats the previous record's.
    void trackRepeats();

private:
    void clearRepeats();
    // Whether the value counts as zero; a value that is no number does not.
    static bool isZero(const Variant &value);

    bool printedOnPage_ = false;
    bool blankWhenZero_ = false;
    String text_;
    int changePage_ = -1;
    bool repeated_ = false;
    String lastText_;
    bool reprintOnSubsequent_ = false;
    bool suppressRepeatedValues_ = false;
};
