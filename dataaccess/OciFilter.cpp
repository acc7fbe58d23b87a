/*
 * Decides which rows of a data set are visible by running each active filter's compiled text and
 * then its event. The setters store a value, pass it on to the data set when the filter is the
 * default one, and end in Changed, which drops stale state and notifies the collection; its Update
 * then asks the data set to filter again. Prepare or SetLookup must build the expression before
 * AcceptRecord or ServerCondition can use it. An error in evaluation latches FError, which holds
 * until the next change.
 */
#include "dataaccess/OciFilter.h"

#include "dataaccess/OciDataSet.h"
#include "dataaccess/OciExprParser.h"
#include "dataaccess/OciShowException.h"

// ---- TOCIFilter ------------------------------------------------------------------------------

TOCIFilter::TOCIFilter(TCollection *collection) : TCollectionItem(collection) {}

TOCIFilter::~TOCIFilter()
{
    if (isDefault() && DataSet() && !DataSet()->IsDestroying()) {
        // the platform's own setters: the data set's would look for this filter again; the
        // collection's notice of the removal filters the data set anew
        TDataSet *dataSet = DataSet();
        dataSet->TDataSet::SetFiltered(false);
        dataSet->TDataSet::SetFilter(String());
        dataSet->TDataSet::SetFilterOptions({});
    }
    Unprepare();
}

// Null for a filter that belongs to no collection or whose collection has no data set, so callers
// test the result.
TDataSet *TOCIFilter::DataSet() const
{
    auto *filters = static_cast<TOCIFilters *>(Collection());
    return filters ? filters->DataSet() : nullptr;
}

bool TOCIFilter::isDefault() const { return AnsiSameText(FName, OciSysDefaultFilter); }

bool TOCIFilter::Active() const
{
    if (!FActive)
        return false;
    TDataSet *dataSet = DataSet();
    // With no data set, or at design time, the flag alone decides; the check for cached updates
    // needs a running TOCIDataSet.
    if (!dataSet || dataSet->IsDesigning())
        return true;
    auto *oci = dynamic_cast<TOCIDataSet *>(dataSet);
    return oci && (UseInApplyUpdates || !oci->IsApplyingUpdates());
}

void TOCIFilter::SetActive(bool value)
{
    // A filter cannot be switched on without a data set, but it can be switched off.
    if (value == FActive || (value && !DataSet()))
        return;
    // Stored before the data set is told: if its setter sets this filter in turn, the equality
    // test above ends the round. SetText and SetOptions rely on the same order.
    FActive = value;
    if (isDefault())
        DataSet()->SetFiltered(value);
    // Switching on or off leaves the text as it was, so the compiled expression is kept while the
    // data set is open.
    Changed(true);
}

void TOCIFilter::SetText(const String &value)
{
    if (value == FText)
        return;
    FText = value;
    if (isDefault() && DataSet())
        DataSet()->SetFilter(value);
    Changed();
}

void TOCIFilter::SetOptions(TFilterOptions value)
{
    if (value == FOptions)
        return;
    FOptions = value;
    if (isDefault() && DataSet())
        DataSet()->SetFilterOptions(value);
    Changed();
}

void TOCIFilter::SetOnFilterRecord(const TFilterRecordEvent &value)
{
    // Events cannot be compared: every assignment counts as a change, and the data set's
    // setter, which sets this filter in turn, is not answered again.
    if (FSettingEvent || (!value && !FOnFilterRecord))
        return;
    FOnFilterRecord = value;
    if (isDefault() && DataSet()) {
        FSettingEvent = true;
        try {
            DataSet()->SetOnFilterRecord(value);
        } catch (...) {
            FSettingEvent = false;
            throw;
        }
        FSettingEvent = false;
    }
    Changed();
}

void TOCIFilter::Changed(bool keepExpression)
{
    if (!keepExpression || !DataSet() || !DataSet()->Active())
        Unprepare();
    FError = false;
    TCollectionItem::Changed(false);
}

// Does nothing for an inactive filter or one with neither text nor event. A filter with only an
// event becomes prepared without an expression, and AcceptRecord then goes straight to the event.
void TOCIFilter::Prepare()
{
    if (FPrepared || !Active() || !DataSet() || (FText.IsEmpty() && !FOnFilterRecord))
        return;
    if (!FText.IsEmpty())
        FExpression = TOCIExpressionParser().Parse(DataSet(), FText, String(), pfArithmetic, FOptions);
    FPrepared = true;
}

void TOCIFilter::Unprepare()
{
    if (!FPrepared)
        return;
    FPrepared = false;
    // Forgetting the key fields makes the next SetLookup build its expression anew.
    FLookupFields = String();
    FExpression.reset();
}

bool TOCIFilter::AcceptRecord()
{
    if (FError)
        return false;
    bool accept = true;
    try {
        if (FExpression)
            accept = FExpression->Evaluate().AsBoolean();
        // The event sees only rows the text has accepted, and finds accept already true: a handler
        // that leaves it alone keeps the row.
        if (accept && FOnFilterRecord)
            FOnFilterRecord(DataSet(), accept);
    } catch (const Exception &e) {
        // Set before the message is shown, so that rows asked for while it is on screen are
        // refused without a second message.
        FError = true;
        ShowOCIException(e);
        return false;
    }
    return accept;
}

TOCIServerCondition TOCIFilter::ServerCondition() const
{
    if (FText.IsEmpty() && !FOnFilterRecord)
        return {"1 = 1", String()};  // it lets every row through
    // an event decides on rows only here; a filter that failed refuses every row
    if (!FPrepared || FError || FOnFilterRecord || !FExpression)
        return {};
    return FExpression->ServerCondition();
}

// Works without FText: the expression is built directly from the fields, or the previous one is
// refilled when the same fields are sought again, which spares a rebuild for each locate.
void TOCIFilter::SetLookup(const String &keyFields, const Variant &keyValues, TLocateOptions options)
{
    TFilterOptions filterOptions;
    if (options.Contains(loCaseInsensitive))
        filterOptions += foCaseInsensitive;
    if (!options.Contains(loPartialKey))
        filterOptions += foNoPartialCompare;
    const bool partial = options.Contains(loPartialKey);
    const auto keyValue = [&](int i, int count) {
        // A single field may come with a plain value; with several fields keyValues must be an
        // array with one value per field.
        const Variant &value = count == 1 && !keyValues.IsArray() ? keyValues : keyValues[i];
        // an unassigned key looks for Null, as a Null key does
        return value.IsEmpty() ? Variant(Null) : value;
    };

    if (FPrepared && FExpression && AnsiSameText(keyFields, FLookupFields)) {
        // the same fields: only the values and the options change
        FExpression->SetOptions(filterOptions);
        std::vector<TOCIExpressionNode *> comparisons;
        // The ANDs nest to the left, so the walk meets the last comparison first and inserts at
        // the front to restore field order. For ((A and B) and C) the list grows as C, then B C,
        // then A B C, and index i fits keyValues[i] again.
        for (TOCIExpressionNode *node = FExpression->Root(); node;) {
            if (node->Operator == canAND) {
                comparisons.insert(comparisons.begin(), node->Right);
                node = node->Left;
            } else {
                comparisons.insert(comparisons.begin(), node);
                node = nullptr;
            }
        }
        for (size_t i = 0; i < comparisons.size(); ++i) {
            TOCIExpressionNode *constant = comparisons[i]->Right;
            // Converted to the constant's existing type, since the node was built for that field's
            // type.
            constant->Value = OCIVarAsFieldType(keyValue(int(i), int(comparisons.size())), constant->DataType);
            comparisons[i]->Partial = partial;
        }
        FError = false;
        return;
    }
    Unprepare();
    const std::vector<TField *> fields = DataSet()->GetFieldList(keyFields);
    FExpression = std::make_unique<TOCIExpression>(DataSet(), filterOptions);
    for (size_t i = 0; i < fields.size(); ++i)
        FExpression->AddFieldCompare(fields[i], canEQ, partial, keyValue(int(i), int(fields.size())));
    FPrepared = true;
    FError = false;
    FLookupFields = keyFields;
}

void TOCIFilter::Assign(TPersistent *Source)
{
    auto *source = dynamic_cast<TOCIFilter *>(Source);
    if (!source) {
        TCollectionItem::Assign(Source);
        return;
    }
    Collection()->BeginUpdate();
    try {
        // Switched off under the old name and on again under the new one: the name decides whether
        // the setters reach the data set's own filter properties, so it must change in between.
        // The event and UseInApplyUpdates are not copied.
        SetActive(false);
        FName = source->FName;
        SetText(source->FText);
        SetOptions(source->FOptions);
        SetActive(source->FActive);
    } catch (...) {
        Collection()->EndUpdate();
        throw;
    }
    Collection()->EndUpdate();
}

String TOCIFilter::DisplayName() const { return FName.IsEmpty() ? TCollectionItem::DisplayName() : FName; }

// ---- TOCIFilters -----------------------------------------------------------------------------

TOCIFilters::TOCIFilters(TDataSet *owner) : TCollection(itemClass<TOCIFilter>(), owner), FDataSet(owner) {}

// The filters go while this is still their collection: a filter asks it for the data set.
TOCIFilters::~TOCIFilters()
{
    // Has no matching EndUpdate: the removals in Clear must not send the data set change notices
    // while the collection is being destroyed.
    BeginUpdate();
    Clear();
}

// The flag keeps Update from making the data set filter while the new item is under construction;
// it is reset on failure too, or later changes would go unnoticed.
TOCIFilter *TOCIFilters::Add()
{
    FAdding = true;
    TCollectionItem *item = nullptr;
    try {
        item = TCollection::Add();
    } catch (...) {
        FAdding = false;
        throw;
    }
    FAdding = false;
    return static_cast<TOCIFilter *>(item);
}

TOCIFilter *TOCIFilters::FindFilter(const String &name) const
{
    for (int i = 0; i < Count(); ++i)
        if (AnsiSameText(Items(i)->Name(), name))
            return Items(i);
    return nullptr;
}

// Creates the filter on first use, so asking for the default or lookup filter can add an item to
// the collection.
TOCIFilter *TOCIFilters::named(const char *name)
{
    if (TOCIFilter *filter = FindFilter(name))
        return filter;
    TOCIFilter *filter = Add();
    filter->SetName(name);
    return filter;
}

TOCIFilter *TOCIFilters::DefaultFilter() { return named(OciSysDefaultFilter); }

TOCIFilter *TOCIFilters::LookupFilter() { return named(OciSysLookupFilter); }

// Stops at the first refusal, so later filters and their events do not run for that row. With no
// active filter the row is accepted.
bool TOCIFilters::AcceptRecord() const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Active() && !Items(i)->AcceptRecord())
            return false;
    return true;
}

TOCIServerCondition TOCIFilters::ServerCondition() const
{
    TOCIServerCondition all;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Active()) {
            const TOCIServerCondition one = Items(i)->ServerCondition();
            // One filter that cannot be written in SQL empties the whole condition: the others
            // alone would let through rows that it refuses. An empty result also comes from having
            // no active filter, which AnyActive tells apart.
            if (one.IsEmpty())
                return {};
            all = all.IsEmpty() ? one : all && one;
        }
    return all;
}

bool TOCIFilters::AnyActive() const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Active())
            return true;
    return false;
}

void TOCIFilters::Update(TCollectionItem *item)
{
    TCollection::Update(item);
    if (FAdding)
        return;
    if (auto *dataSet = dynamic_cast<TOCIDataSet *>(FDataSet))
        dataSet->FiltersChanged();
}
