/*
 * Builds the controls for entering the two dates of a period and returns their pointers in a plain
 * struct for the caller to drive. NoviPanelPerioda puts everything on one panel, wires the two
 * calendar buttons and binds the registration columns through Vezi. Vezi can be called again later
 * to turn the same two edits to other columns and captions. The accept and cancel buttons get no
 * click handler here, so the caller has to attach them.
 */
#include "payers/PanelPerioda.h"

#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/GradnjaFormi.h"
#include "shell/kalendar.h"

namespace {

// Both accept panels are built at the same place, 300 to 496 across, and start hidden, so no more
// than one should be shown at a time.
TPanel *prihvat(TComponent *owner, TWinControl *parent, const char *ime)
{
    TPanel *panel = NoviPanel(owner, parent, alNone, 30);
    panel->SetName(ime);
    panel->SetBevelOuter(bvNone);
    panel->SetBounds(300, 16, 196, 30);
    panel->SetVisible(false);
    return panel;
}

}  // namespace

TPanelPerioda NoviPanelPerioda(TComponent *owner, TWinControl *parent, int top, TDataSource *izvor,
                               std::function<bool()> uredjuje, TDateTime (*danas)())
{
    TPanelPerioda p{};
    p.PrijavaPanel = NoviPanel(owner, parent, alNone, 62);
    p.PrijavaPanel->SetName("PrijavaPanel");
    p.PrijavaPanel->SetBounds(8, top, 616, 62);
    auto datum = [&](TLabel *&labela, TDBDateEdit *&edit, TSpeedButton *&kalendar, const char *ime,
                     const char *dugmeIme, int y, int tag) {
        labela = new TLabel(owner);
        labela->SetParent(p.PrijavaPanel);
        labela->SetBounds(8, y + 3, 100, 14);
        edit = new TDBDateEdit(owner);
        edit->SetName(ime);
        edit->SetParent(p.PrijavaPanel);
        edit->SetBounds(112, y, 90, 21);
        edit->SetDataSource(izvor);
        edit->Tag = tag;
        labela->SetFocusControl(edit);
        kalendar = NovoBrzoDugme(owner, p.PrijavaPanel, dugmeIme, "...", "", 204, y, 22, 24);
        kalendar->SetHint("Kalendar");
        kalendar->SetShowHint(true);
        kalendar->Tag = tag;
        TDBDateEdit *polje = edit;
        // The handler outlives this function, so it holds the callbacks and the edit's pointer by
        // value. The field is looked up at each click, because Vezi may have bound another column
        // since.
        kalendar->OnClick = [uredjuje, danas, polje](TObject *) {
            if (!uredjuje() || !polje->GetField())
                return;
            TDateTime izabrani = polje->GetField()->IsNull() ? danas() : polje->GetField()->AsDateTime();
            // The field is written only after a confirmed choice, so a cancelled calendar leaves
            // the record as it was.
            if (IzaberiDatum(izabrani))
                polje->GetField()->SetAsDateTime(izabrani);
        };
    };
    datum(p.lblDatumPrijave, p.dbeDatumPrijave, p.spbtnDatumPrijave, "dbeDatumPrijave", "spbtnDatumPrijave", 7, 10);
    datum(p.lblPocRada, p.dbePocRada, p.spbtnPocRada, "dbePocRada", "spbtnPocRada", 34, 11);
    p.Vezi("Datum prijave *", "TRA_OBV_PRIJAVADATUM", "Početak rada *", "TRA_OBV_POCDATUM");

    p.PrihvatPrijavePanel = prihvat(owner, p.PrijavaPanel, "PrihvatPrijavePanel");
    p.spbtnOK = NovoBrzoDugme(owner, p.PrihvatPrijavePanel, "spbtnOK", "Prihvati", "", 2, 3, 92, 24);
    p.spbtnCancel = NovoBrzoDugme(owner, p.PrihvatPrijavePanel, "spbtnCancel", "Poništi", "", 100, 3, 92, 24);
    p.PrihvatOdjavePanel = prihvat(owner, p.PrijavaPanel, "PrihvatOdjavePanel");
    p.spbtnOK2 = NovoBrzoDugme(owner, p.PrihvatOdjavePanel, "spbtnOK2", "Prihvati", "", 2, 3, 92, 24);
    p.BitBtn2 = NovoDugme(owner, p.PrihvatOdjavePanel, "Poništi", 100);
    p.BitBtn2->SetName("BitBtn2");
    p.BitBtn2->SetTop(2);
    return p;
}

void TPanelPerioda::Vezi(const char *labela1, const char *kolona1, const char *labela2, const char *kolona2) const
{
    lblDatumPrijave->SetCaption(labela1);
    dbeDatumPrijave->SetDataField(kolona1);
    lblPocRada->SetCaption(labela2);
    dbePocRada->SetDataField(kolona2);
}

// Both edits must already be bound to existing columns and the period open for entry, since the
// fields are written at once.
void TPanelPerioda::ZapocniUnos(TDateTime datum) const
{
    dbeDatumPrijave->GetField()->SetAsDateTime(datum);
    dbePocRada->GetField()->SetAsDateTime(datum);
    if (dbeDatumPrijave->CanFocus())
        dbeDatumPrijave->SetFocus();
}
