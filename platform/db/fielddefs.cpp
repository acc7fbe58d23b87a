/*
 * Keeps the column definitions of a data set and builds fields from them. Update has the data set
 * fill the list through InitFieldDefs, lookups by name end in the linear search of IndexOf, and
 * CreateField turns one definition into an unbound field. Each definition sits behind its own
 * unique_ptr, so a reference returned by Add stays valid while the list grows.
 */
#include "platform/db/fielddefs.h"

#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fieldtypes.h"

TField *TFieldDef::CreateField(TComponent *AOwner) const
{
    TField *field = CreateFieldOfType(DataType, AOwner);
    if (!field)
        return nullptr;
    field->SetFieldName(Name);
    // Replaces the default from the field's constructor, such as 20 for a string field.
    field->SetSize(Size);
    if (auto *number = dynamic_cast<TFloatField *>(field); number && DataType == ftBCD)
        number->SetPrecision(Precision);
    field->SetRequired(Required);
    return field;
}

TFieldDef &TFieldDefs::Add(const String &name, TFieldType dataType, int size, bool required)
{
    items_.push_back(std::make_unique<TFieldDef>(name, dataType, size, required, Count() + 1));
    return *items_.back();
}

int TFieldDefs::IndexOf(const String &name) const
{
    for (int i = 0; i < Count(); ++i)
        if (AnsiSameText(items_[size_t(i)]->Name, name))
            return i;
    return -1;
}

TFieldDef *TFieldDefs::FindDef(const String &name) const
{
    int index = IndexOf(name);
    return index < 0 ? nullptr : items_[size_t(index)].get();
}

TFieldDef &TFieldDefs::Find(const String &name) const
{
    TFieldDef *def = FindDef(name);
    if (!def)
        DatabaseErrorFmt(DbText::FieldDefNotFound, name, dataSet_);
    return *def;
}

void TFieldDefs::Update()
{
    if (updated_ || !dataSet_)
        return;
    dataSet_->InitFieldDefs();
    // Set only after success: if InitFieldDefs throws, the next Update asks again.
    updated_ = true;
}

TCheckConstraint &TCheckConstraints::Add()
{
    items_.push_back(std::make_unique<TCheckConstraint>());
    return *items_.back();
}
