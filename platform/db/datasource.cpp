/*
 * Carries a data set's events through a data source to its links, and from a link to the handlers
 * of a control bound to one field. A source keeps its own copy of the state, dsInactive while
 * disabled or without a data set, and passes no data events on in that state. A link turns events
 * into virtual calls and keeps firstRecord_, the offset of its own window within the data set's.
 * Sources and links hold plain pointers to each other, so both destructors unlink. Edits go the
 * other way: a link asks its source, and the resulting state event updates the link.
 */
#include "platform/db/datasource.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>

// --- TDataSource ---------------------------------------------------------------------------

TDataSource::TDataSource(TComponent *AOwner) : TComponent(AOwner) {}

TDataSource::~TDataSource()
{
    // Must come first: SetState tests IsDestroying, so detaching the data set below runs none of
    // the source's state handlers.
    Destroying();
    while (!dataLinks_.empty())
        dataLinks_.back()->SetDataSource(nullptr);
    SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TDataSet *value)
{
    if (value == dataSet_)
        return;
    // Checked before the old data set is released, so a refused change leaves the source connected
    // as it was.
    if (IsLinkedTo(value))
        DatabaseError(DbText::CircularDataLink, this);
    // dataSet_ is not assigned in this method; that is left to the data set's RemoveDataSource and
    // AddDataSource.
    if (dataSet_) {
        RemoveFreeNotification(dataSet_);
        dataSet_->RemoveDataSource(this);
    }
    if (value) {
        value->AddDataSource(this);
        FreeNotification(value);
    }
}

void TDataSource::Notification(TComponent *AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    // A data set freed before its source is dropped here, or dataSet_ would dangle.
    if (Operation == opRemove && AComponent == dataSet_)
        SetDataSet(nullptr);
}

void TDataSource::SetEnabled(bool value)
{
    enabled_ = value;
    UpdateState();
}

void TDataSource::Edit()
{
    // UpdateState gives dsInactive when there is no data set, so dsBrowse implies one and dataSet_
    // needs no null test.
    if (autoEdit_ && state_ == dsBrowse)
        dataSet_->Edit();
}

bool TDataSource::IsLinkedTo(const TDataSet *dataSet) const
{
    // Climbs from a data set to its master source, then to that source's data set, until there is
    // no further master. If detail D takes its master rows from this source, the first step finds
    // it and showing D here is refused. A null data set gives false, so disconnecting passes.
    while (dataSet) {
        TDataSource *master = dataSet->GetDataSource();
        if (!master)
            break;
        if (master == this)
            return true;
        dataSet = master->DataSet();
    }
    return false;
}

void TDataSource::UpdateState() { SetState(enabled_ && dataSet_ ? dataSet_->State() : dsInactive); }

void TDataSource::SetState(TDataSetState value)
{
    if (state_ == value)
        return;
    TDataSetState prior = state_;
    state_ = value;
    // Links hear of the new state before the handlers run, and also while the source is loading or
    // being destroyed, when the handlers stay silent.
    NotifyDataLinks(deUpdateState, 0);
    if (IsDestroying() || IsLoading())
        return;
    fire(OnStateChange, this);
    if (prior == dsInactive)
        fire(OnDataChange, this, nullptr);
}

void TDataSource::Loaded()
{
    TComponent::Loaded();
    if (state_ == dsInactive)
        return;
    fire(OnStateChange, this);
    fire(OnDataChange, this, nullptr);
}

void TDataSource::NotifyDataLinks(TDataEvent event, intptr_t info)
{
    // Links may leave while they are told (a control freed by a handler).
    std::vector<TDataLink *> links = dataLinks_;
    for (TDataLink *link : links)
        if (std::find(dataLinks_.begin(), dataLinks_.end(), link) != dataLinks_.end())
            link->DataEvent(event, info);
}

void TDataSource::DataEvent(TDataEvent event, intptr_t info)
{
    // Handled ahead of the inactive test, because this is the event that brings a source out of
    // dsInactive.
    if (event == deUpdateState) {
        UpdateState();
        return;
    }
    if (state_ == dsInactive)
        return;
    NotifyDataLinks(event, info);
    if (IsLoading())
        return;
    switch (event) {
    case deFieldChange: fire(OnDataChange, this, reinterpret_cast<TField *>(info)); break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange: fire(OnDataChange, this, nullptr); break;
    case deUpdateRecord: fire(OnUpdateData, this); break;
    default: break;
    }
}

void TDataSource::AddDataLink(TDataLink *link)
{
    dataLinks_.push_back(link);
    link->dataSource_ = this;
    // The data set's window grows first, because the link's UpdateState may activate it, and
    // UpdateRange then reads the data set's bufferCount_.
    if (dataSet_)
        dataSet_->UpdateBufferCount();
    link->UpdateState();
}

void TDataSource::RemoveDataLink(TDataLink *link)
{
    // With the source cleared first, UpdateState below finds none and turns the link inactive. The
    // link also has to be out of dataLinks_ before UpdateBufferCount, or its size would still
    // count.
    link->dataSource_ = nullptr;
    dataLinks_.erase(std::remove(dataLinks_.begin(), dataLinks_.end(), link), dataLinks_.end());
    link->UpdateState();
    if (dataSet_)
        dataSet_->UpdateBufferCount();
}

// --- TDataLink -----------------------------------------------------------------------------

TDataLink::~TDataLink()
{
    // Cleared beforehand so that the UpdateState call inside RemoveDataLink sees no change and
    // calls no virtual method; the derived part of the object is already gone.
    active_ = false;
    editing_ = false;
    if (dataSource_)
        dataSource_->RemoveDataLink(this);
}

void TDataLink::SetDataSource(TDataSource *value)
{
    if (value == dataSource_)
        return;
    if (dataSourceFixed_)
        DatabaseError(DbText::DataSourceChange, dataSource_);
    if (dataSource_)
        dataSource_->RemoveDataLink(this);
    if (value)
        value->AddDataLink(this);
}

TDataSet *TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

void TDataLink::SetReadOnly(bool value)
{
    if (readOnly_ == value)
        return;
    readOnly_ = value;
    UpdateState();
}

int TDataLink::ActiveRecord() const
{
    if (!dataSource_ || dataSource_->State() == dsSetKey || !DataSet())
        return 0;
    // Converts an index in the data set's window to one in this link's: active record 7 with
    // firstRecord_ 5 gives 2.
    return DataSet()->activeRecord_ - firstRecord_;
}

void TDataLink::SetActiveRecord(int value)
{
    // Writes the data set's index directly: no event is sent and the cursor does not move.
    if (dataSource_ && dataSource_->State() != dsSetKey && DataSet())
        DataSet()->activeRecord_ = value + firstRecord_;
}

void TDataLink::SetBufferCount(int value)
{
    if (bufferCount_ == value)
        return;
    bufferCount_ = value;
    if (active_) {
        // Fitted once for the link's new size, and again after UpdateBufferCount, which can drop
        // rows in front of the active record and so change activeRecord_ and the data set's
        // bufferCount_.
        UpdateRange();
        DataSet()->UpdateBufferCount();
        UpdateRange();
    }
}

int TDataLink::RecordCount() const
{
    if (!active_)
        return 0;
    return std::min(DataSet()->recordCount_ - firstRecord_, bufferCount_);
}

bool TDataLink::Edit()
{
    if (!readOnly_ && dataSource_)
        dataSource_->Edit();
    return editing_;
}

void TDataLink::UpdateRecord()
{
    // While set, DataEvent ignores field and record changes, so the field written by UpdateData
    // does not make the link reload its control midway. It is cleared on an exception too, or the
    // link would stay deaf.
    updating_ = true;
    try {
        UpdateData();
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
}

void TDataLink::UpdateState()
{
    SetActive(dataSource_ && dataSource_->State() != dsInactive);
    // Read again after SetActive, whose ActiveChanged may run code that changes the source.
    TDataSetState state = dataSource_ ? dataSource_->State() : dsInactive;
    SetEditing((state == dsEdit || state == dsInsert || state == dsSetKey) && !readOnly_);
}

void TDataLink::SetActive(bool value)
{
    if (active_ == value)
        return;
    active_ = value;
    if (value)
        UpdateRange();
    else
        firstRecord_ = 0;
    ActiveChanged();
}

void TDataLink::SetEditing(bool value)
{
    if (editing_ == value)
        return;
    editing_ = value;
    EditingChanged();
}

// Keeps the data set's active record inside this link's window.
void TDataLink::UpdateRange()
{
    const TDataSet *dataSet = DataSet();
    int active = dataSet->activeRecord_;
    // The lowest offset that still shows the active record on the link's last row. For a link of 5
    // in a window of 20 with active record 12, low is 8 and high min(12, 15) = 12, so a
    // firstRecord_ of 3 becomes 8. The std::max around high keeps the bounds in the order
    // std::clamp requires.
    int low = std::max(0, active - bufferCount_ + 1);
    int high = std::max(0, std::min(active, dataSet->bufferCount_ - bufferCount_));
    firstRecord_ = std::clamp(firstRecord_, low, std::max(low, high));
}

void TDataLink::DataEvent(TDataEvent event, intptr_t info)
{
    if (event == deUpdateState) {
        UpdateState();
        return;
    }
    if (!active_)
        return;
    switch (event) {
    case deFieldChange:
    case deRecordChange:
        if (!updating_)
            RecordChanged(reinterpret_cast<TField *>(info));
        break;
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange: {
        int first = firstRecord_;
        if (dataSource_->State() != dsSetKey) {
            // The offset first moves with the rows, then UpdateRange pulls it back to the active
            // record. What is passed on is the net shift the link sees: with info -1 and an offset
            // that ends where it began, DataSetScrolled gets 1.
            if (event == deDataSetScroll)
                firstRecord_ += int(info);
            UpdateRange();
        }
        if (event == deDataSetScroll)
            DataSetScrolled(firstRecord_ - first - int(info));
        else if (event == deDataSetChange)
            DataSetChanged();
        else
            LayoutChanged();
        break;
    }
    case deUpdateRecord: UpdateRecord(); break;
    case deCheckBrowseMode: CheckBrowseMode(); break;
    case deFocusControl: FocusControl(reinterpret_cast<TField **>(info)); break;
    case deExitControl: ExitControl(); break;
    default: break;
    }
}

// --- TFieldDataLink ------------------------------------------------------------------------

void TFieldDataLink::SetFieldName(const String &value)
{
    if (fieldName_ == value)
        return;
    fieldName_ = value;
    UpdateField();
}

void TFieldDataLink::UpdateField()
{
    if (Active() && !fieldName_.IsEmpty()) {
        // A field rebuilt since (the data set was reopened) may stand where the old one did:
        // the link takes it as new and shows its record.
        field_ = nullptr;
        SetField(DataSet()->FieldByName(fieldName_));
    } else {
        SetField(nullptr);
    }
}

void TFieldDataLink::SetField(TField *value)
{
    if (field_ == value)
        return;
    field_ = value;
    // Comes before RecordChanged so that OnDataChange handlers find Editing already worked out for
    // the new field.
    EditingChanged();
    RecordChanged(nullptr);
}

bool TFieldDataLink::CanModify() const { return !ReadOnly() && field_ && field_->CanModify(); }

bool TFieldDataLink::Edit()
{
    if (CanModify())
        TDataLink::Edit();
    // The base call updates fieldEditing_ through EditingChanged; a field that cannot be modified
    // never asks the data set for edit mode.
    return fieldEditing_;
}

void TFieldDataLink::ActiveChanged()
{
    UpdateField();
    fire(OnActiveChange, this);
}

void TFieldDataLink::EditingChanged() { SetFieldEditing(TDataLink::Editing() && CanModify()); }

void TFieldDataLink::SetFieldEditing(bool value)
{
    if (fieldEditing_ == value)
        return;
    fieldEditing_ = value;
    modified_ = false;
    fire(OnEditingChange, this);
}

void TFieldDataLink::FocusControl(TField **field)
{
    // Clearing *field claims the request, so links told later find null and leave the focus alone.
    if (*field && *field == field_ && OnFocusControl) {
        *field = nullptr;
        OnFocusControl(this, field_);
    }
}

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::ExitControl() { fire(OnExitControl, this); }

void TFieldDataLink::RecordChanged(TField *field)
{
    // Null stands for the whole record; a change to some other field is ignored.
    if (field && field != field_)
        return;
    fire(OnDataChange, this);
    modified_ = false;
}

void TFieldDataLink::UpdateData()
{
    if (!modified_)
        return;
    if (field_)
        fire(OnUpdateData, this);
    // Reached only if the handler returns; after an exception the value still counts as modified
    // and the next UpdateRecord tries again.
    modified_ = false;
}
