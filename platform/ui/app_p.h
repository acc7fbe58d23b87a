#pragma once
// What the platform does to the application and the screen: the way in for the forms, the
// data modules, the controls and Qt's events (and for tests that stand in for them).

#include "platform/ui/app.h"
#include "platform/ui/datamodule.h"

class TApplicationPrivate {
public:
    // Every input message passes here before it is delivered; true: it was handled.
    static bool dispatchMessage(TMsg &msg) { return Application->dispatchMessage(msg); }
    static void registerMainForm(TForm *form) { Application->registerMainForm(form); }
    static void forgetForm(TCustomForm *form) { Application->forgetForm(form); }

    static void addForm(TCustomForm *form) { Screen->addForm(form); }
    static void removeForm(TCustomForm *form) { Screen->removeForm(form); }
    static bool hasForm(const TCustomForm *form) { return Screen->hasForm(form); }
    static void forgetControl(TWinControl *control) { Screen->forgetControl(control); }
    static void addDataModule(TDataModule *module) { Screen->addDataModule(module); }
    static void removeDataModule(TDataModule *module) { Screen->removeDataModule(module); }
    static void syncFocus() { Screen->syncFocus(); }

    static void afterCreate(TDataModule *module) { module->afterCreate(); }
    static void doDestroy(TDataModule *module) { module->doDestroy(); }
};
