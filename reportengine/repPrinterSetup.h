#pragma once
// TRepPrinterSetup: the page and printer setup of a report: which printer, which paper and
// bin, the page's size and margins, orientation, copies, collation, duplex and the document
// name. The page geometry is kept in thousandths of a millimetre and shown in the owner's
// units; the paper is named from the printer's papers, and a paper name gives the size.
//
// A change of the page geometry is tried on a work copy first: OnValidatePageDef may refuse
// it, and OnPageDefChange follows when it was taken. Other changes fire OnChange. Events fire
// only while the setup notifies: its notifications are on and its producer, when it has one,
// is neither loading nor being read.

#include "platform/core/events.h"
#include "platform/core/object.h"
#include "platform/print/devmode.h"
#include "reportengine/repPageDef.h"
#include "reportengine/repTypes.h"

#include <functional>

class TRepPrinter;
class TRepPrinterInfo;
class TRepMeasuringDevice;

enum TRepDuplexType { dpNone, dpHorizontal, dpVertical };

using TRepGetPrinterEvent = std::function<void(TObject *Sender, TRepPrinter *&Printer)>;
using TRepValidatePageDefEvent = std::function<void(TObject *Sender, TRepPageDef *PageDef, bool &Accept)>;

class TRepPrinterSetup : public TPersistent {
public:
    // Producer: the report that owns the setup, or none.
    explicit TRepPrinterSetup(TComponent *Producer = nullptr);

    TRepGetPrinterEvent OnGetPrinter;
    TRepValidatePageDefEvent OnValidatePageDef;
    TNotifyEvent OnPageDefChange;
    TNotifyEvent OnChange;

    const String &BinName() const { return binName_; }
    void SetBinName(const String &Value);
    bool Collation() const { return collation_; }
    void SetCollation(bool Value);
    int Copies() const { return copies_; }
    // Only a different value above 0 is taken.
    void SetCopies(int Value);
    const String &DocumentName() const { return documentName_; }
    void SetDocumentName(const String &Value);
    TRepDuplexType Duplex() const { return duplex_; }
    void SetDuplex(TRepDuplexType Value);
    TPrinterOrientation Orientation() const { return orientation_; }
    // Exchanges the page's width and height.
    void SetOrientation(TPrinterOrientation Value);

    // In the units; negative values are ignored.
    float MarginBottom();
    float MarginLeft();
    float MarginRight();
    float MarginTop();
    void SetMarginBottom(float Value);
    void SetMarginLeft(float Value);
    void SetMarginRight(float Value);
    void SetMarginTop(float Value);
    float PaperHeight();
    float PaperWidth();
    // While the producer is being read, only kept until ApplyPendingSize.
    void SetPaperHeight(float Value);
    void SetPaperWidth(float Value);

    // "Custom" is named from the size first, when a printer paper has that size.
    String PaperName();
    // A paper of the printer gives its size; a name with "Envelope" turns the page landscape.
    void SetPaperName(const String &Value);
    const String &PrinterName() const { return printerName_; }
    // "Current" means "Default"; a printer that is not installed is ignored.
    void SetPrinterName(const String &Value);
    // PrinterName, or the default printer's name for "Default".
    String GetResolvedPrinterName() const;
    TRepPrinterInfo *PrinterInfo() const { return printerInfo_; }

    TRepUnitType Units() const { return units_; }
    void SetUnits(TRepUnitType Value) { units_ = Value; }
    TRepPageDef *PageDef() { return &pageDef_; }

    bool NotificationsEnabled() const { return notify_; }
    void SetNotificationsEnabled(bool Value) { notify_ = Value; }

    // Printer, bin, copies, collation, duplex, orientation and page geometry are the same.
    bool Equals(TRepPrinterSetup *Other);
    // Copies another printer setup without firing events; the paper is named anew from its
    // size. Anything else is the platform's assignment error.
    void Assign(TPersistent *Source) override;
    // Takes the paper size kept while the producer was being read.
    void ApplyPendingSize();

    // The printer's paper of that name, in the units and turned with the page; Width and
    // Height stay as they are for a paper the printer does not have.
    void PaperSizeOf(const String &Name, float &Width, float &Height);
    // The first printer paper within a millimetre of the size, either way round; "Custom"
    // when none is.
    String PaperNameOf(float Width, float Height);

protected:
    // After the published properties, the page in thousandths of a millimetre: mmMarginBottom,
    // mmMarginLeft, mmMarginRight, mmMarginTop, mmPaperHeight, mmPaperWidth; against an ancestor
    // only those that differ from its.
    void DefineProperties(TFiler *Filer) override;

private:
    bool notifying() const;
    bool producerReading() const;
    TRepMeasuringDevice *printer();
    int toThousandths(float value, bool vertical);
    float fromThousandths(int value, bool vertical);
    // Tries a change of the page geometry on a work copy; true when it was taken.
    bool changePageDef(const std::function<void(TRepPageDef &)> &change);
    void setMargin(int TRepPageDef::*margin, float value, bool vertical);
    void setPaperSize(int TRepPageDef::*side, float &pending, float value, bool vertical);
    // Stores a new value and tells OnChange.
    template <typename T>
    void change(T &field, const T &value);

    bool notify_ = true;
    String binName_ = "Default";
    bool collation_ = false;
    int copies_ = 1;
    String documentName_;
    TRepDuplexType duplex_ = dpNone;
    TRepPageDef workPageDef_;
    TPrinterOrientation orientation_ = poPortrait;
    TRepPageDef pageDef_;
    String paperName_ = "Custom";
    String printerName_ = "Default";
    TRepPrinterInfo *printerInfo_ = nullptr;
    TComponent *producer_;
    TRepUnitType units_ = utInches;
    float pendingPaperHeight_ = 0;
    float pendingPaperWidth_ = 0;
};
