#include "reportengine/repProducer.h"

#include "reportengine/repCDlg.h"
#include "reportengine/repPDlg.h"
#include "reportengine/repPrvDlg.h"

namespace {

// The print flow finds its three windows through the dialog registry.
const bool registered = [] {
    RegisterForm<TRepCustomPreviewer, TRepPrintPreview>();
    RegisterForm<TRepCustomPrintDialog, TRepPrintDialog>();
    RegisterForm<TRepCustomCancelDialog, TRepCancelDialog>();
    return true;
}();

}  // namespace

TRepProducer::TRepProducer(TComponent *AOwner) : TRepCommunicator(AOwner), printerSetup_(this) {}

TRepProducer::~TRepProducer() = default;
