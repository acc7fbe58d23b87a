#pragma once
// TRepCommunicator: the base of every engine object that is not a control (reports, bands,
// groups, components, engines, pipelines, publishers, devices).
//
// Beside the platform's ownership it gives engine objects that refer to each other without
// owning each other a lighter bond: links. Links are mutual, and an object that goes away
// tells every linked object (LinkNotify with lnRemove), so that no list keeps it. The notice
// comes from the communicator's destructor, when only the communicator is left of the object:
// a handler compares its address and calls nothing on it. Objects that hold each other by a
// subclass's type let go in that subclass's destructor instead (the page cache does).
//
// A state set of 16 bits is switched on and off for whole trees of objects (a report hands it
// down to its bands, a band to its components), and a designer's window hears what changed.

#include "platform/core/object.h"

#include <cstdint>
#include <memory>
#include <vector>

class TFormDesigner;

using TRepStates = std::uint16_t;

// Bits of the state set.
enum : TRepStates {
    rsDesigning = 1,          // objects keep design controls and tell the design window
    rsAskPrintDialog = 4,     // a print asks for printer and pages also without ShowPrintDialog
    rsShowData = 8,           // in design, components show pipeline data
    rsDesignerLoad = 32,      // set by a designer, cleared by printable objects when loaded
    rsDesignerQuiet = 64,     // set by a designer: no property-change notices
    rsTemplateLoading = 128,  // a template is reading the report: pipelines stay as they are
    rsTemplateSaving = 256,   // a template is writing the report, with its bands and groups
};

// The operations of LinkNotify.
enum : int { lnRemove = 0 };

// The notices a designer's window receives: the first parameter is always DesignNoticeParam,
// the second the object that changed, or the value the notice names (0 where it names none).
enum : int {
    dnNameChanged = 1124,
    dnBandHeightChanged = 1125,
    dnReportDestroying = 1126,
    dnPageLayoutChanged = 1127,  // posted, 0
    dnComponentDestroying = 1128,
    dnUnitsChanged = 1129,  // the new unit
    dnPropertyChanged = 1131,
    dnPipelineChanged = 1132,
    dnLanguageChanged = 1134,  // 0
    dnDesignControlCreated = 1136,
    dnBandControlCreated = 1137,
    dnBandAdded = 1138,  // posted, 0
    dnBandRemoved = 1139,
    dnBandDestroying = 1140,
    dnPublishing = 1141,
    dnDesignWindowReplaced = 1142,
    dnDesignWindowReplacing = 1143,
    dnParentSizeChanged = 1144,
    dnSubReportCaption = 1145,
    dnTemplateLoading = 1146,
    dnTemplateLoaded = 1147,
};
inline constexpr int DesignNoticeParam = 5050;

// The window a layout designer shows a report in. No designer is part of the program; one
// implements this to hear from the engine.
class TRepDesignWindow {
public:
    virtual ~TRepDesignWindow() = default;
    // Handled before the call returns.
    virtual void Perform(int Message, int WParam, std::intptr_t LParam) = 0;
    // Handled later, from the event loop.
    virtual void PostMessage(int Message, int WParam, std::intptr_t LParam) = 0;
};

// Sends Window a design notice about Object now, or posts it for later; nothing without window.
inline void SendDesignNotice(TRepDesignWindow *Window, int Message, const void *Object)
{
    if (Window)
        Window->Perform(Message, DesignNoticeParam, reinterpret_cast<std::intptr_t>(Object));
}
inline void PostDesignNotice(TRepDesignWindow *Window, int Message, const void *Object)
{
    if (Window)
        Window->PostMessage(Message, DesignNoticeParam, reinterpret_cast<std::intptr_t>(Object));
}
// Sends a notice whose second parameter is a value (a unit), not an object.
inline void SendDesignValue(TRepDesignWindow *Window, int Message, std::intptr_t Value)
{
    if (Window)
        Window->Perform(Message, DesignNoticeParam, Value);
}

// Moves a component from its owner's component list into NewOwner's (none: into no list);
// nothing when NewOwner already owns it.
void MoveToOwner(TComponent *Component, TComponent *NewOwner);

class TRepCommunicator : public TComponent {
public:
    explicit TRepCommunicator(TComponent *AOwner);
    ~TRepCommunicator() override;

    TRepDesignWindow *OwnerLink() const { return ownerLink_; }
    virtual void SetOwnerLink(TRepDesignWindow *Control) { ownerLink_ = Control; }

    TRepStates States() const { return states_; }
    // Clears the bits of States; when one of them was set, calls StateChanged(States).
    virtual void ExcludeState(TRepStates States);
    // Sets the bits of States; when one of them was clear, calls StateChanged(States).
    virtual void IncludeState(TRepStates States);

    // The linked communicators; null while there are none.
    const std::vector<TRepCommunicator *> *Links() const { return links_.get(); }
    // Links both ways; linking again changes nothing. Returns Other's index in this object's
    // links (-1 for no object).
    int AddLink(TRepCommunicator *Other);
    // Unlinks both ways; an object that is not linked is ignored.
    void RemoveLink(TRepCommunicator *Other);
    // Calls LinkNotify(Communicator, Operation) on every linked object, the last linked first.
    void NotifyLinks(TRepCommunicator *Communicator, int Operation);

    // The name a new component gets when this object creates it: this object's name, the
    // component's class name without "TRep", and the lowest number that the components of its
    // class in this object's owner leave free ("repReport1Label3").
    String MakeUniqueName(TComponent *NewComponent);
    // The designer of the form that owns this object, while the form is designed.
    TFormDesigner *GetFormDesigner() const;

protected:
    virtual void StateChanged(TRepStates) {}
    // Called by property setters after a published property changed.
    virtual void PropertyChanged() {}
    // A removal notice (lnRemove) forgets the communicator; overrides call this first.
    virtual void LinkNotify(TRepCommunicator *Communicator, int Operation);

private:
    void forgetLink(TRepCommunicator *other);

    TRepDesignWindow *ownerLink_ = nullptr;
    TRepStates states_ = 0;
    std::unique_ptr<std::vector<TRepCommunicator *>> links_;
};
