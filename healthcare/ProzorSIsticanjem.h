#pragma once
// What health care's windows of approvals, certificates, other costs, sick leaves and refunds
// share in their life: the focus highlight while the window is active, and how it closes.

#include "platform/ui/form.h"

#include <vector>

class TDataSet;
class TIsticanjeFokusa;

class TProzorSIsticanjem : public TForm {
public:
    explicit TProzorSIsticanjem(TComponent *AOwner);

    virtual void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    // The focus highlight removed, the cursor back to the default, the data sets behind the
    // window's sources closed and then those of ostali_ (one that fails to close keeps the
    // window open no longer), and the window freed.
    virtual void FormClose(TObject *Sender, TCloseAction &Action);

protected:
    // Made by the window with its controls.
    TIsticanjeFokusa *isticanje_ = nullptr;
    // The window's own data sets that no source of it shows.
    std::vector<TDataSet *> ostali_;
};
