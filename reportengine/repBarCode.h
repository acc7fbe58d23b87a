#pragma once
// Bar codes on the page, in one of six symbologies with an optional human-readable line:
//
//   TRepCustomBarCode  the settings, the checks of data and settings (a refused setting shows
//                      its message and changes nothing), automatic size from the measured
//                      symbol; it prints one bar-code draw command
//   TRepBarCode        the data kept with the layout (Data)
//   TRepDBBarCode      the data of a field of its pipeline
//
// Bars and text share one colour: the font's colour and BarColor follow each other.

#include "reportengine/repCtrls.h"
#include "reportengine/repDrawBarCode.h"

#include <memory>

class TRepCustomBarCode : public TRepCustomComponent {
public:
    explicit TRepCustomBarCode(TComponent *AOwner);
    ~TRepCustomBarCode() override;

    const String &AddOnCode() const { return addOnCode_; }
    void SetAddOnCode(const String &Value);
    // The place of the symbol inside the control.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Value);
    void SetAutoSize(bool Value);
    bool AutoSizeFont() const { return autoSizeFont_; }
    void SetAutoSizeFont(bool Value);
    TRepBarCodeType BarCodeType() const { return barCodeType_; }
    void SetBarCodeType(TRepBarCodeType Value);
    TColor BarColor() const { return barColor_; }
    void SetBarColor(TColor Value);
    // The narrow bar in the report's unit; stored as mmBarWidth, thousandths of a millimetre.
    float BarWidth();
    void SetBarWidth(float Value);
    int mmBarWidth() const { return barWidth_; }
    void SetmmBarWidth(int Value) { barWidth_ = Value; }
    bool BearerBars() const { return bearerBars_; }
    void SetBearerBars(bool Value);
    bool CalcCheckDigit() const { return calcCheckDigit_; }
    void SetCalcCheckDigit(bool Value);
    TRepBarCodeOrientation Orientation() const { return orientation_; }
    void SetOrientation(TRepBarCodeOrientation Value);
    bool PrintHumanReadable() const { return printHumanReadable_; }
    void SetPrintHumanReadable(bool Value);
    float WideBarRatio() const { return wideBarRatio_; }
    void SetWideBarRatio(float Value);
    // The data passed its checks.
    bool CodeOK() const { return codeOK_; }

    // Shows the text in an information box, unless loading or printing.
    virtual void ShowWarning(const String &Text);
    // The data to encode.
    virtual String GetData() { return data_; }
    // The data: checked (a failed check keeps the data and marks the code invalid) and stored.
    void SetData(const String &Value);
    // The data a change of symbology puts in.
    String SampleData();

    String GetText() override { return GetData(); }
    void SetCaption(const String &Value) override { SetData(Value); }
    void AdjustAutoSize() override;
    void FontChanged() override;
    void FillDrawCommand(TRepDrawCommand *DrawCommand) override;
    // Nothing to paint when white on a transparent background.
    bool UsesDesignBitmap() override;
    // The symbol as it prints, stretched to the printed length; a dashed frame marks data that
    // failed its check.
    void PaintDesign(TCanvas *Canvas) override;

protected:
    TRepDesignMenuItems DesignMenuItems() override;
    // "Configure...": the symbology's settings in the dialog, applied in the order their
    // checks depend on.
    void showConfigureDialog();
    // Answers whether the data passed; a failure of a non-empty data shows its message.
    bool checkData(const String &Value);
    // The view follows a change.
    void refresh();
    int languageBase() { return GetLanguageIndex(); }
    bool reportPrinting();
    // The measuring command filled for the control's own rectangle and measured at the
    // printer's resolution (the screen's without a printer), without messages.
    TRepDrawBarCode *measureSymbol();

    String data_;

private:
    String addOnCode_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSizeFont_ = true;
    TRepBarCodeType barCodeType_ = bcCode39;
    TColor barColor_ = clBlack;
    int barWidth_ = 254;
    bool bearerBars_ = false;
    bool calcCheckDigit_ = false;
    bool codeOK_ = true;
    TRepBarCodeOrientation orientation_ = orLeftToRight;
    bool printHumanReadable_ = true;
    float wideBarRatio_ = 3;
    // The size automatic sizing found last, thousandths.
    int autoWidth_ = 0;
    int autoHeight_ = 0;
    std::unique_ptr<TRepDrawBarCode> measureCommand_;
    // The symbol drawn at the screen's resolution for the design picture.
    std::unique_ptr<TBitmap> symbolBitmap_;
};

class TRepBarCode : public TRepCustomBarCode {
public:
    explicit TRepBarCode(TComponent *AOwner);
};

class TRepDBBarCode : public TRepCustomBarCode {
public:
    explicit TRepDBBarCode(TComponent *AOwner);

    // The field's value formatted; without data the symbology's sample, or nothing while
    // printing.
    String GetData() override;
    // The data always follows the field.
    void SetCaption(const String &) override;
    void SetDataField(const String &Value);
    bool IsDataAware() override { return true; }
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;
};
