/*
 * Holds a grid's column settings and works out what a column shows where a setting was not given.
 * A column's unset alignment, colour or width and its title's unset caption are computed on each
 * call from the current field or the grid, so they follow the data set without being stored.
 * Setters store the value and report through the column to its collection, which passes the change
 * to the grid unless a rebuild is running.
 */
#include "platform/dbui/db_grid_columns.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"

// TColumnTitle ------------------------------------------------------------------------------------

String TColumnTitle::Caption() const
{
    // A caption set to an empty string still counts as set, so the title stays blank instead of
    // falling back to the field.
    if (caption_)
        return *caption_;
    const TField *field = column_->Field();
    return field ? field->DisplayLabel() : column_->FieldName();
}

void TColumnTitle::SetCaption(const String &value)
{
    caption_ = value;
    column_->Changed();
}

void TColumnTitle::SetAlignment(TAlignment value)
{
    alignment_ = value;
    column_->Changed();
}

void TColumnTitle::SetColor(TColor value)
{
    color_ = value;
    column_->Changed();
}

// TColumn -----------------------------------------------------------------------------------------

TColumn::TColumn(TDBGridColumns *collection) : collection_(collection), pickList_(std::make_unique<TStringList>())
{
    // The handler is installed after the copy, so taking over the grid's title font does not
    // report a change for a column that is not yet in the list.
    title_.Font()->Assign(collection->Grid()->TitleFont());
    title_.Font()->OnChange = [this](TObject *) { Changed(); };
}

TColumn::~TColumn() = default;

TDBGrid *TColumn::Grid() const { return collection_->Grid(); }

int TColumn::Index() const { return collection_->IndexOf(this); }

void TColumn::SetFieldName(const String &value)
{
    fieldName_ = value;
    Changed();
}

TField *TColumn::Field() const
{
    // Looked up by name on each call and not kept, so no stale field pointer survives a closed or
    // changed data set.
    const TDataSet *data = Grid()->DataLink()->Active() ? Grid()->DataLink()->DataSet() : nullptr;
    return data && !fieldName_.IsEmpty() ? data->FindField(fieldName_) : nullptr;
}

int TColumn::Width() const
{
    if (!width_)
        return Grid()->DefaultColumnWidth(Field(), title_.Caption()) + stretch_;
    // With a title that needs 80 pixels, a set width of 50 gives 80, a dragged 50 stays 50, and 0
    // stays 0 so that the column remains hidden.
    if (*width_ == 0 || dragged_)
        return *width_;
    return std::max(*width_, Grid()->TitleWidth(title_.Caption(), *title_.Font()));
}

void TColumn::SetWidth(int value) { setWidth(value, false); }

void TColumn::setWidth(int value, bool dragged)
{
    width_ = std::max(0, value);
    dragged_ = dragged;
    Changed();
}

TAlignment TColumn::Alignment() const
{
    if (alignment_)
        return *alignment_;
    const TField *field = Field();
    return field ? field->Alignment() : taLeftJustify;
}

void TColumn::SetAlignment(TAlignment value)
{
    alignment_ = value;
    Changed();
}

TColor TColumn::Color() const { return color_ ? *color_ : Grid()->Color(); }

void TColumn::SetColor(TColor value)
{
    color_ = value;
    Changed();
}

void TColumn::SetReadOnly(bool value)
{
    readOnly_ = value;
    Changed();
}

void TColumn::SetButtonStyle(TColumnButtonStyle value)
{
    buttonStyle_ = value;
    Changed();
}

void TColumn::Changed() { collection_->changed(); }

// TDBGridColumns ----------------------------------------------------------------------------------

TDBGridColumns::~TDBGridColumns()
{
    rebuilding_ = true;  // the grid is going away: nothing to tell it
    items_.clear();
}

TColumn *TDBGridColumns::Add()
{
    // The first column added by the program replaces the default ones: with five default columns,
    // Add leaves one. Pointers to the old columns are invalid afterwards.
    if (state_ == csDefault && !rebuilding_) {
        state_ = csCustomized;
        rebuilding_ = true;
        items_.clear();
        rebuilding_ = false;
    }
    items_.push_back(std::make_unique<TColumn>(this));
    changed();
    return items_.back().get();
}

int TDBGridColumns::IndexOf(const TColumn *column) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == column)
            return int(i);
    return -1;
}

void TDBGridColumns::Clear() { RebuildColumns(); }

void TDBGridColumns::RebuildColumns()
{
    // While the flag is set, Add neither switches to csCustomized nor clears the list, and the
    // grid is told once at the end instead of for each column. Without an active data set the list
    // ends up empty.
    rebuilding_ = true;
    items_.clear();
    state_ = csDefault;
    const TDataSet *data = grid_->DataLink()->Active() ? grid_->DataLink()->DataSet() : nullptr;
    if (data)
        for (int i = 0; i < data->FieldCount(); ++i)
            if (data->Fields(i)->Visible())
                Add()->SetFieldName(data->Fields(i)->FieldName());
    rebuilding_ = false;
    changed();
}

void TDBGridColumns::changed()
{
    if (!rebuilding_)
        grid_->ColumnsChanged();
}
