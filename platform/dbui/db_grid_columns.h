#pragma once
// The grid's columns: each shows one field by name, with a title, a width in pixels (0 hides the
// column but keeps it, and its field stays readable), an alignment, a colour, a read-only switch,
// a pick list and an ellipsis button. Without columns of its own the grid shows one default
// column per visible field of the data set, rebuilt whenever the data set's fields change.

#include "platform/db/dbcommon.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/std_controls.h"
#include "platform/gfx/font.h"

#include <memory>
#include <optional>
#include <vector>

class TDBGrid;
class TDBGridColumns;
class TField;

enum TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };
enum TDBGridColumnsState { csDefault, csCustomized };

class TColumn;

class TColumnTitle {
public:
    explicit TColumnTitle(TColumn *column) : column_(column) {}

    // The field's display label until a caption is given.
    String Caption() const;
    void SetCaption(const String &value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TFont *Font() { return &font_; }
    const TFont *Font() const { return &font_; }

private:
    TColumn *column_;
    std::optional<String> caption_;
    TAlignment alignment_ = taLeftJustify;
    TColor color_ = clBtnFace;
    TFont font_;
};

class TColumn {
public:
    explicit TColumn(TDBGridColumns *collection);
    ~TColumn();

    TDBGrid *Grid() const;
    int Index() const;
    const String &FieldName() const { return fieldName_; }
    void SetFieldName(const String &value);
    // The field of the grid's open data set with this name; null when there is none.
    TField *Field() const;
    TColumnTitle *Title() { return &title_; }
    // Pixels; until set, the field's display width (a long text's at most MaxDefaultChars, and
    // what the grid has spare beside). 0 hides the column. A width the program sets is never
    // narrower than the title; one the user drags is taken as it is.
    int Width() const;
    void SetWidth(int value);
    bool Showing() const { return Width() > 0; }
    TAlignment Alignment() const;
    void SetAlignment(TAlignment value);
    // The grid's colour until set.
    TColor Color() const;
    void SetColor(TColor value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    // Values offered by a drop-down list in the cell editor.
    TStrings *PickList() const { return pickList_.get(); }
    TColumnButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(TColumnButtonStyle value);

    // Tells the grid that the column shows differently.
    void Changed();

private:
    friend class TDBGrid;
    void setWidth(int value, bool dragged);

    TDBGridColumns *collection_;
    String fieldName_;
    TColumnTitle title_{this};
    std::optional<int> width_;
    bool dragged_ = false;
    int stretch_ = 0;  // the grid's spare pixels a long text column without a width takes
    std::optional<TAlignment> alignment_;
    std::optional<TColor> color_;
    bool readOnly_ = false;
    std::unique_ptr<TStringList> pickList_;
    TColumnButtonStyle buttonStyle_ = cbsAuto;
};

class TDBGridColumns {
public:
    explicit TDBGridColumns(TDBGrid *grid) : grid_(grid) {}
    ~TDBGridColumns();

    TDBGrid *Grid() const { return grid_; }
    // Adding a column makes the columns the grid's own (no longer rebuilt from the fields).
    TColumn *Add();
    int Count() const { return int(items_.size()); }
    TColumn *Items(int index) const { return items_.at(size_t(index)).get(); }
    TColumn *operator[](int index) const { return Items(index); }
    int IndexOf(const TColumn *column) const;
    // Drops the grid's own columns: the default ones come back.
    void Clear();
    TDBGridColumnsState State() const { return state_; }
    // Back to one default column per visible field.
    void RebuildColumns();

private:
    friend class TDBGrid;
    friend class TColumn;
    void changed();

    TDBGrid *grid_;
    std::vector<std::unique_ptr<TColumn>> items_;
    TDBGridColumnsState state_ = csDefault;
    bool rebuilding_ = false;
};
