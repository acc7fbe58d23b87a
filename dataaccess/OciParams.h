#pragma once
// A query's bind parameters (placeholders ":NAME") and text macros ("&NAME"), and the scanner
// that finds both in an SQL text. Each parameter wraps one bind variable that the query binds
// to its statement.

#include "dataaccess/OciDataFormat.h"
#include "dataaccess/OciFieldDefs.h"
#include "dataaccess/OciWrapperStatement.h"
#include "platform/core/lists.h"
#include "platform/db/dbcommon.h"

#include <functional>
#include <memory>
#include <vector>

class TBitmap;
class TField;
class TOCIDataSet;
class TOciParams;
class TStream;

enum TOCIParamBindMode { pbByName, pbByNumber };

class TOciParam : public TCollectionItem {
public:
    explicit TOciParam(TCollection *collection);
    ~TOciParam() override;

    TOCIVariable &Variable() { return FVar; }

    int ArrayLen() const { return FVar.ArrayLen(); }
    void SetArrayLen(int value) { FVar.SetArrayLen(value); }
    String OName() const { return FVar.Name; }
    void SetOName(const String &value) { FVar.Name = value; }
    TOCIVarDataType ODataType() const { return FVar.DataType(); }
    void SetODataType(TOCIVarDataType value)
    {
        if (value != FVar.DataType())
            dropReferences();
        FVar.SetDataType(value);
    }
    TOCIVarType OParamType() const { return FVar.VarType(); }
    void SetOParamType(TOCIVarType value) { FVar.SetVarType(value); }
    int ODataSize() const { return FVar.DataSize(); }
    void SetODataSize(int value) { FVar.SetDataSize(value); }
    bool IsPLSQLTable() const { return FVar.IsPLSQLTable; }
    void SetIsPLSQLTable(bool value) { FVar.IsPLSQLTable = value; }
    String Name() const;
    TFieldType DataType() const;
    void SetDataType(TFieldType value) { SetODataType(FieldTypeToOCIType(value)); }
    TParamType ParamType() const;
    void SetParamType(TParamType value);
    bool Assigned() const { return FAssigned; }
    void SetAssigned(bool value) { FAssigned = value; }
    String DisplayName() const override;

    Variant Value() const { return GetElementValue(0); }
    void SetValue(const Variant &value) { SetElementValue(0, value); }
    Variant GetElementValue(int index) const;
    void SetElementValue(int index, const Variant &value);
    bool IsNull() const { return IsElementNull(0); }
    void SetIsNull(bool value);
    bool IsElementNull(int index) const;
    void Clear();

    void SetAsString(const String &value) { SetAsString(0, value); }
    void SetAsString(int index, const String &value);
    void SetAsLong(const String &value) { SetAsLong(0, value); }
    void SetAsLong(int index, const String &value) { setTyped(index, otLong, value); }
    void SetAsInteger(int value) { SetAsInteger(0, value); }
    void SetAsInteger(int index, int value) { setTyped(index, otInteger, value); }
    void SetAsFloat(double value) { SetAsFloat(0, value); }
    void SetAsFloat(int index, double value) { setTyped(index, otFloat, value); }
    void SetAsDateTime(TDateTime value) { SetAsDateTime(0, value); }
    void SetAsDateTime(int index, TDateTime value) { setTyped(index, otDateTime, value); }
    void SetAsBoolean(int index, bool value);
    String GetAsString(int index = 0) const;
    String GetAsLong(int index = 0) const { return GetAsString(index); }

    void AssignDefinition(TOciParam *source);
    void AssignParam(TOciParam *source);
    void SetTypeFromField(TField *field);
    void AssignFieldValue(TField *field, const Variant &value, int index);
    void AssignField(TField *field);
    // Makes an element refer to the LOB locator or cursor of a data set's field or of another
    // parameter (index -1: take the source's definitions and use element 0).
    void AssignByRef(TPersistent *source, int index);
    // A LONG or LOB stream over an element.
    std::unique_ptr<TStream> CreateStream(TBlobStreamMode mode, int index = 0);
    // The locator or cursor handle of a cursor or LOB element; none before the parameter is
    // bound, unless the element refers to another's.
    void *ElementHandle(int index) const;
    TOCIDataSet *OwnerDataSet() const;
    // From a TOciParam, a TField, text lines (a PL/SQL table: one element a line), or a bitmap
    // (alone or in a picture).
    void Assign(TPersistent *Source) override;
    // To a TField (element 0's value) or to text lines.
    void AssignTo(TPersistent *Dest) override;

private:
    void assignLines(TStrings *lines);
    // The bitmap saved to memory becomes element 0's value (LONG RAW unless typed as binary).
    void assignBitmap(TBitmap *bitmap);
    TOciParams *params() const;
    void setTyped(int index, TOCIVarDataType type, const Variant &value);
    // Stores the text of a textual parameter's element, widening the element for it.
    void setText(int index, const std::string &bytes);
    void bindTo(TOCIStatement *statement);
    void dropReferences();
    // A bound LOB element gets a new locator of its own.
    void ownLocator(int index);
    bool hasElements() const { return !isHandleType() || FVar.Statement(); }
    bool isHandleType() const { return IsOCIHandleType(FVar.DataType()); }

    friend class TOciParams;

    mutable TOCIVariable FVar{nullptr};
    // Handles the elements refer to (AssignByRef), kept until the parameter is bound: the
    // variable allocates its own descriptors only once it has a statement.
    std::vector<void *> FReferences;
    bool FAssigned = false;
};

// The data set whose data format a parameter collection uses (its query), when there is one.
struct TOCIParamsOwner {
    std::function<const TOCIDataFormat *()> DataFormat;
    std::function<TOCIDataSet *()> DataSet;
};

class TOciParams : public TCollection {
public:
    explicit TOciParams(TPersistent *owner = nullptr);

    TOCIParamsOwner Owner;
    TOCIParamBindMode BindMode = pbByName;

    TOciParam *GetItem(int index) const { return static_cast<TOciParam *>(Items(index)); }
    TOciParam *operator[](int index) const { return GetItem(index); }
    TOciParam *Add() { return static_cast<TOciParam *>(TCollection::Add()); }
    TOciParam *FindParam(const String &name) const;
    TOciParam *ParamByName(const String &name) const;
    void AssignValues(TOciParams *source);
    TOciParam *CreateParam(TOCIVarDataType dataType, int size, TOCIVarType direction, const String &bindName);
    void Bind(TOCIStatement *statement, bool bind);
    // Reads parameters stored by earlier versions of the forms (the binary property "Data").
    void LoadLegacyData(TStream *stream);
};

enum TOCIMacroType { mtString, mtSQL };
enum TOCIMacroDataType { mdUnknown, mdString, mdInteger, mdBoolean, mdFloat, mdDate, mdDateTime };

class TOCIMacros;

class TOCIMacro : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;

    String Name;
    TOCIMacroType MacroType = mtString;

    const Variant &Value() const { return FValue; }
    void SetValue(const Variant &value);
    TOCIMacroDataType DataType() const { return FDataType; }
    void SetDataType(TOCIMacroDataType value);
    String GetSubstitution() const;
    String DisplayName() const override;
    void Assign(TPersistent *Source) override;

private:
    TOCIMacros *macros() const;
    Variant FValue = Null;
    TOCIMacroDataType FDataType = mdUnknown;
};

class TOCIMacros : public TCollection {
public:
    TOCIMacros() : TCollection(itemClass<TOCIMacro>()) {}

    // The owner query: its data format for the literals, and its re-expansion of the text.
    std::function<const TOCIDataFormat *()> DataFormat;
    std::function<void()> OnExpand;

    TOCIMacro *GetItem(int index) const { return static_cast<TOCIMacro *>(Items(index)); }
    TOCIMacro *Add() { return static_cast<TOCIMacro *>(TCollection::Add()); }
    TOCIMacro *FindMacro(const String &name) const;
    TOCIMacro *MacroByName(const String &name) const;
    void AssignValues(TOCIMacros *source);
    // From "name=value" lines, or from another TOCIMacros.
    void Assign(TPersistent *Source) override;
    void AssignTo(TPersistent *Dest) override;

    void Expand();
};

// Scans an SQL text for parameters and macros (outside quotes and comments): creates the
// parameters and macros asked for and returns the text with every macro replaced by its
// substitution (values taken from `values`) and carriage returns made blanks.
String OCIScanSQL(TOciParams *params, TOCIMacros *macros, bool byName, bool createMacros, bool createParams,
                  const String &sql, TOCIMacros *values, bool designing = false);
