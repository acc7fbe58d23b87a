#pragma once
// The texts that compute what they print:
//
//   TRepCalc    the date, the time, the print date and time, page numbers and page counts, or a
//               value the application supplies (ctCustom, set from OnCalc or with SetText)
//   TRepDBCalc  a field of its pipeline accumulated over the records (count, sum, minimum,
//               maximum, average), started again when its ResetGroup breaks
//
// Both keep their running values in the page cache, so that a page made again prints what it
// printed the first time.

#include "platform/core/datetime.h"
#include "reportengine/repCtrls.h"

enum TRepDBCalcType : int { dcCount, dcSum, dcMinimum, dcMaximum, dcAverage };

class TRepCalc : public TRepCustomText {
public:
    explicit TRepCalc(TComponent *AOwner);

    TRepCalcType CalcType() const { return calcType_; }
    // The data type follows the kind (ctCustom: a string) unless the layout is being read.
    void SetCalcType(TRepCalcType Value);
    // The type that formats the value; changed only for ctCustom or while being read.
    TRepDataType CustomType() const { return customType_; }
    void SetCustomType(TRepDataType Value);
    // A layout of old versions names the type by the data set's field type ("ftInteger" ...).
    void SetLegacyDataType(int FieldType);

    // The custom value, one slot per kind of CustomType.
    bool BooleanValue = false;
    TDateTime DateTimeValue;
    int IntegerValue = 0;
    double DoubleValue = 0;
    String StringValue;

    // For ctCustom, at every record while pages are made.
    TNotifyEvent OnCalc;
    TRepFormatEvent OnFormat;

    // The digits a ctCustom prints as they are; other kinds ignore it.
    void SetText(const String &Value) override;
    void SetDisplayFormat(const String &Value) override;
    String GetRawText() override;
    String GetDescription() override;
    // The names of the kinds, in their order.
    void GetDesignChoices(TStrings *List) override;
    String GetDesignMenuCaption() override;
    bool IsCalculated() override { return true; }
    void Calculate() override;
    void ResetValue() override;
    void FillDrawCommand(TRepDrawCommand *DrawCommand) override;
    void ConvertFromVersion(int Version) override;

protected:
    void walkRecord(TRepRecordWalk &Walk) override;
    // The text controls' menu with "DisplayFormat..." for the formats of CustomType.
    TRepDesignMenuItems DesignMenuItems() override;
    TRepDataType formatDataType() override { return customType_; }

private:
    // The page number and count of the run, or 1 and 1 in design.
    int pageNo();
    int pageCount();
    Variant customValue();

    TRepCalcType calcType_ = ctDate;
    TRepDataType customType_ = dtDateTime;
};

class TRepDBCalc : public TRepDBText {
public:
    explicit TRepDBCalc(TComponent *AOwner);

    TRepDBCalcType DBCalcType() const { return dbCalcType_; }
    void SetDBCalcType(TRepDBCalcType Value);
    // The running value and the records it took, since the last restart.
    double Value() const { return value_; }
    double Count() const { return count_; }

    // After each record taken, and when the accumulation starts again.
    TNotifyEvent OnCalc;
    TNotifyEvent OnGroupBreak;

    // In design, the group of the group band it is put in becomes its ResetGroup.
    void SetBand(TRepBand *Band) override;
    bool UsesResetGroup() override { return true; }
    // The value formatted as a number; in design its description, "Sum(IZNOS)".
    String GetRawText() override;
    String GetDescription() override;
    // Takes the pipeline's current record into the value.
    void Calculate() override;
    void ResetValue() override;
    // A break found before this occurrence printed still restarts the value at the next record.
    void AfterPlace() override;

protected:
    void walkRecord(TRepRecordWalk &Walk) override;
    // The data text's menu with "Calculations...": the kind and the group that restarts it.
    TRepDesignMenuItems DesignMenuItems() override;

private:
    String typeText();

    TRepDBCalcType dbCalcType_ = dcSum;
    double count_ = 0;
    int startRecordNo_ = 0;
    double value_ = 0;
};
