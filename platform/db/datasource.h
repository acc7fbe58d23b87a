#pragma once
// TDataSource connects a data set to data links (controls, navigators, detail data sets).
// It passes the data set's data events on to its links and fires OnStateChange on every change
// of state, OnDataChange on every scroll and field change and when it becomes active, and
// OnUpdateData before a post. A source its form or data module is still loading tells its
// handlers nothing until the loading ends; then, active, it fires OnStateChange and OnDataChange
// once, as the platform's reader, which attaches a source to its data set after every handler is
// set, makes it do: a window opened on a data set already open shows its current row as after a
// scroll.

#include "platform/core/events.h"
#include "platform/core/object.h"
#include "platform/db/dbcommon.h"

#include <cstdint>
#include <functional>
#include <vector>

class TDataLink;
class TDataSet;
class TDataSource;
class TField;

using TDataChangeEvent = std::function<void(TObject *Sender, TField *Field)>;

class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent *AOwner = nullptr);
    ~TDataSource() override;

    TDataSet *DataSet() const { return dataSet_; }
    // Switchable at any time; raises "Circular datalinks are not allowed" when the data set
    // feeds this source itself.
    void SetDataSet(TDataSet *value);
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool value) { autoEdit_ = value; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    TDataSetState State() const { return state_; }
    // Puts the data set into edit when AutoEdit allows it and it is browsing.
    void Edit();
    // Whether this source feeds dataSet through dataSet's chain of master sources, so that
    // showing dataSet here would close a loop.
    bool IsLinkedTo(const TDataSet *dataSet) const;

    TNotifyEvent OnStateChange;
    TDataChangeEvent OnDataChange;
    TNotifyEvent OnUpdateData;

protected:
    void Notification(TComponent *AComponent, TOperation Operation) override;
    void Loaded() override;

private:
    friend class TDataSet;
    friend class TDataLink;

    void DataEvent(TDataEvent event, intptr_t info);
    void NotifyDataLinks(TDataEvent event, intptr_t info);
    void UpdateState();
    void SetState(TDataSetState value);
    void AddDataLink(TDataLink *link);
    void RemoveDataLink(TDataLink *link);

    TDataSet *dataSet_ = nullptr;
    std::vector<TDataLink *> dataLinks_;
    TDataSetState state_ = dsInactive;
    bool autoEdit_ = true;
    bool enabled_ = true;
};

// A link from something that shows or follows a data set's records to a data source. It sees
// a window of BufferCount records; ActiveRecord is the current one within that window.
class TDataLink : public TPersistent {
public:
    TDataLink() = default;
    ~TDataLink() override;

    TDataSource *DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource *value);
    // A fixed source refuses to change ("DataSource cannot be changed").
    bool DataSourceFixed() const { return dataSourceFixed_; }
    void SetDataSourceFixed(bool value) { dataSourceFixed_ = value; }
    TDataSet *DataSet() const;
    bool Active() const { return active_; }
    bool Editing() const { return editing_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    int ActiveRecord() const;
    void SetActiveRecord(int value);
    int BufferCount() const { return bufferCount_; }
    void SetBufferCount(int value);
    // Records in the window (fewer than BufferCount at the end of a short data set).
    int RecordCount() const;
    // Puts the data set into edit through the source; true when the link is editing then.
    bool Edit();
    // Asks the link to move its pending value into the field (UpdateData).
    void UpdateRecord();

protected:
    virtual void ActiveChanged() {}
    virtual void CheckBrowseMode() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int distance)
    {
        (void)distance;
        DataSetChanged();
    }
    virtual void EditingChanged() {}
    virtual void FocusControl(TField **field) { (void)field; }
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField *field) { (void)field; }
    virtual void UpdateData() {}
    // The data set is about to post: a control the focus is in finishes its edit as leaving it
    // would (its checks and exit handler run), the focus staying.
    virtual void ExitControl() {}

private:
    friend class TDataSource;
    void DataEvent(TDataEvent event, intptr_t info);
    void UpdateState();
    void UpdateRange();
    void SetActive(bool value);
    void SetEditing(bool value);

    TDataSource *dataSource_ = nullptr;
    bool dataSourceFixed_ = false;
    bool active_ = false;
    bool editing_ = false;
    bool readOnly_ = false;
    bool updating_ = false;
    int bufferCount_ = 1;
    int firstRecord_ = 0;
};

// A link to one field: FieldName resolves to Field whenever the source becomes active or the
// layout changes. Editing is true only while the field can be modified.
class TFieldDataLink : public TDataLink {
public:
    TFieldDataLink() = default;

    const String &FieldName() const { return fieldName_; }
    void SetFieldName(const String &value);
    TField *Field() const { return field_; }
    // The control the link serves (for focusing it on a field error); may be null.
    TComponent *Control() const { return control_; }
    void SetControl(TComponent *value) { control_ = value; }
    bool Editing() const { return fieldEditing_; }
    bool CanModify() const;
    bool Edit();
    // Marks the control's value as changed, so that UpdateRecord writes it.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    // Shows the field's value again (the control drops its pending text).
    void Reset() { RecordChanged(nullptr); }

    TNotifyEvent OnDataChange;
    TNotifyEvent OnEditingChange;
    TNotifyEvent OnUpdateData;
    TNotifyEvent OnActiveChange;
    std::function<void(TObject *Sender, TField *Field)> OnFocusControl;
    TNotifyEvent OnExitControl;

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void ExitControl() override;
    void FocusControl(TField **field) override;
    void LayoutChanged() override;
    void RecordChanged(TField *field) override;
    void UpdateData() override;

private:
    void UpdateField();
    void SetField(TField *value);
    void SetFieldEditing(bool value);

    String fieldName_;
    TField *field_ = nullptr;
    TComponent *control_ = nullptr;
    bool fieldEditing_ = false;
    bool modified_ = false;
};

// The link of a detail data set to its master's source.
class TDetailDataLink : public TDataLink {
public:
    virtual TDataSet *GetDetailDataSet() const { return nullptr; }
};
