#pragma once
// The preview's viewer on a shown form, as the preview window holds it.

#include "platform/testkit/uiapp.h"
#include "platform/ui/form.h"
#include "reportengine/repViewer.h"

#include <memory>

struct Previewing {
    Previewing()
    {
        testkit::uiApplication();
        form.reset(Construct<TForm>(nullptr));
        viewer = new TRepViewer(form.get());
        form->SetBounds(0, 0, 500, 700);
        viewer->SetParent(form.get());
        viewer->SetAlign(alClient);
        form->Show();
        testkit::pump();
    }

    std::unique_ptr<TForm> form;
    TRepViewer *viewer = nullptr;
};
