#pragma once
// TDataModule: a non-visual container of components, owned by the application and created by
// the same protocol as a form (reference first, components loaded, then OnCreate).

#include "platform/core/events.h"
#include "platform/core/object.h"

class TDataModule : public TComponent {
public:
    explicit TDataModule(TComponent *AOwner);
    ~TDataModule() override;
    void BeforeDestruction() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

private:
    friend class TApplicationPrivate;
    // Loading is over: OnCreate.
    void afterCreate();
    // OnDestroy, once.
    void doDestroy();
    bool destroyed_ = false;
};
