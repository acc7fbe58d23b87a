#pragma once
// TOCICustomQuery gives the data set its SQL: it expands macros and finds parameters in the
// text, prepares the statement, describes the select list, binds parameters (and a master's
// fields), opens the row buffer or executes, and counts records with a count statement.

#include "dataaccess/OciDataSet.h"
#include "dataaccess/OciParams.h"
#include "dataaccess/OciUpdateSQL.h"
#include "platform/db/datasource.h"

class TOCICountAside;
class TOCICustomQuery;

// A string list that lets its query tell whether the text is still being changed.
class TOCIStringList : public TStringList {
public:
    int UpdateNesting() const { return UpdateCount(); }
};

class TOCIQueryDataLink : public TDetailDataLink {
public:
    explicit TOCIQueryDataLink(TOCICustomQuery *query) : FQuery(query) {}
    TDataSet *GetDetailDataSet() const override;

protected:
    void ActiveChanged() override;
    void RecordChanged(TField *field) override;
    void CheckBrowseMode() override;

private:
    void refreshDetail();
    TOCICustomQuery *FQuery;
};

class TOCICustomQuery : public TOCIDataSet {
public:
    explicit TOCICustomQuery(TComponent *AOwner = nullptr);
    ~TOCICustomQuery() override;

    // --- published ---
    bool Prepared() const { return FPrepared; }
    void SetPrepared(bool value);
    TOciParams &Params() { return FParams; }
    void SetParams(TOciParams *value) { ReplaceParams(value); }
    TOCIMacros &Macros() { return FMacros; }
    void SetMacros(TOCIMacros *value) { ReplaceMacros(value); }
    bool Unidirectional() const { return FUnidirectional; }
    void SetUnidirectional(bool value);
    TOCIParamBindMode ParamBindMode() const { return FParams.BindMode; }
    void SetParamBindMode(TOCIParamBindMode value) { FParams.BindMode = value; }
    bool ParamCheck = true;
    bool MacroCheck = true;
    TOCIStringList &SQL() { return FSQL; }
    void SetSQL(TStrings *value) { FSQL.Assign(value); }
    TDataSource *DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TDataSource *value);
    TDataSetNotifyEvent BeforePrepare, AfterPrepare, BeforeUnprepare, AfterUnprepare;

    // --- operations ---
    void Prepare() { SetPrepared(true); }
    void Unprepare() { SetPrepared(false); }
    void ExecSQL() { Execute(0); }
    void Execute(int iterations);
    TOciParam *ParamByName(const String &name) { return FParams.ParamByName(name); }
    TOCIMacro *MacroByName(const String &name) { return FMacros.MacroByName(name); }
    int RowsProcessed() const { return FRowsProcessed; }
    int StatementType();
    const String &ExpandedSQL() const { return FExpandedSQL; }
    void ExpandMacros();
    void SQLChanged();
    void Disconnect() override;
    void CountRecords() override;
    bool CountPending() const override;
    TDataSource *GetDataSource() const override { return DataSource(); }
    static String ScanSQL(TOciParams *params, TOCIMacros *macros, bool byName, bool createMacros, bool createParams,
                          const String &sql, TOCIMacros *values)
    {
        return OCIScanSQL(params, macros, byName, createMacros, createParams, sql, values);
    }

protected:
    virtual void InternalUnprepare();
    virtual void InternalPrepare();
    // The described column at a select-list position (from 1); none past the last one.
    virtual std::unique_ptr<TOCISelectItem> GetSelectItem(int position);
    virtual void ReplaceParams(TOciParams *value);
    virtual void ReplaceMacros(TOCIMacros *value);

    void DescribeCursor() override;
    void OpenServerCursor() override;
    void CloseServerCursor() override;
    bool StartCountAside(const TOCIServerCondition &condition) override;
    bool TakeCountAside(const TOCIServerCondition &condition) override;
    void DropCountAside() override;
    void Loaded() override;
    // Without an assigned update object the query writes through one of its own.
    TOCIUpdateObject *UpdateObjectInForce() override;

    TOCIStatement *Statement() const { return FStatement.get(); }

private:
    friend class TOCIQueryDataLink;
    void bindMasterFields();
    // Binds the parameters and makes the manager current before an open or an execution.
    void beginRun();
    String countText() const { return "select count(*) from (\n" + FExpandedSQL + "\n)"; }
    String countText(const TOCIServerCondition &condition) const;
    const TOCIDataFormat *formatForLiterals() { return &DataFormat(); }

    TOCIStringList FSQL;
    TOciParams FParams;
    TOCIMacros FMacros;
    bool FPrepared = false;
    bool FStreamedPrepared = false;
    bool FUnidirectional = false;
    std::unique_ptr<TOCIStatement> FStatement;
    std::vector<std::unique_ptr<TOCIVariable>> FDefines;
    String FExpandedSQL;
    int FRowsProcessed = -1;
    enum ScanMark { smExpanding = 1, smGenerating = 2, smScanning = 4 };
    unsigned FScanState = 0;
    TOCIQueryDataLink FLink{this};
    std::unique_ptr<TOCIUpdateSQL> FInternalUpdateObject;
    std::unique_ptr<TOCICountAside> FCountAside;  // of this open
    TOCIServerCondition FCountCondition;          // what it counts under (empty: every row)

protected:
    void setGenerating(bool on) { on ? FScanState |= smGenerating : FScanState &= ~unsigned(smGenerating); }
};

class TOCIQuery : public TOCICustomQuery {
public:
    using TOCICustomQuery::TOCICustomQuery;
    String GetSubQueryText() override;
};
