#pragma once
// The grid's window of records: a data link whose BufferCount is the number of rows the grid
// shows. The data set keeps that many record buffers around the current record and fetches
// only as the window moves; the grid never asks how many records there are, except for the
// scroll bar of a data set that knows its record numbers cheaply (IsSequenced).

#include "platform/db/datasource.h"

#include <utility>

class TDBGrid;
class TField;

class TGridDataLink : public TDataLink {
public:
    explicit TGridDataLink(TDBGrid *grid) : grid_(grid) {}

    // Runs read() with the data set's active record at row `row` of the window, then puts the
    // current record back; fields read inside it show that row.
    template <typename Read>
    void AtRow(int row, Read read)
    {
        const int current = ActiveRecord();
        SetActiveRecord(row);
        try {
            read();
        } catch (...) {
            SetActiveRecord(current);
            throw;
        }
        SetActiveRecord(current);
    }

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField *field) override;
    void UpdateData() override;
    void ExitControl() override;

private:
    TDBGrid *grid_;
};
