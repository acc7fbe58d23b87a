#pragma once
// "Pregled Izdatih potvrda": the active medical approvals with their person, narrowed by the
// field filter, and every active approval of one person found by his JMBG ("Traži"). The list
// is empty until a field is chosen or a person searched. PotvrdaIzbor shows it modally for the
// approval window and the invoice and refund items, all kinds or those of one kind (then also
// of one person); TPotvrdePregled1Form is the same window as a child of the main window, opened
// from the menu and freed when closed.

#include "platform/core/datetime.h"
#include "shell/PregledSFilterom.h"

class TEdit;

class TPotvrdePregledForm : public TPregledSFilteromForm {
public:
    explicit TPotvrdePregledForm(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();

    // The window's own lists: the active approvals of one kind (and person), and those of the
    // person searched.
    TOCIQuery *QueryPregled, *OCIQuery1;
    TDataSource *DataSource1;
    TPanel *PanelJMBG;
    TEdit *EditJMBG;
    TBitBtn *BtnTrazi;

    // The approvals of the kind, of the person too when one is given, in place of every kind.
    void PrikaziVrstu(const String &vrsta, const String &osiguranik);
    // Every active approval of the person in the box, whatever the kind.
    void BtnTraziClick(TObject *Sender);

    void FormCreate(TObject *Sender) override;
    void FormShow(TObject *Sender) override;

protected:
    TPotvrdePregledForm(TComponent *AOwner, const TOpisPregledaSFilterom &opis);

    void PriPromjeniFiltera(TPromjenaFiltera sta) override;
};

// The menu's window: a child of the main window with "Izlaz", freed when closed.
class TPotvrdePregled1Form : public TPotvrdePregledForm {
public:
    explicit TPotvrdePregled1Form(TComponent *AOwner);
    static const TOpisPregledaSFilterom &OpisPregleda();
};

extern TPotvrdePregledForm *PotvrdePregledForm;

// The approval chosen: its key, number, commission, institution, country, person, diagnosis and
// date of issue. An empty kind lists every active approval; a kind lists those of the kind, and
// of the person in `osiguranik` when it is not empty. True on "Prihvati" with an approval
// shown; the arguments are written only then.
bool PotvrdaIzbor(const String &vrsta, double &pot_id, String &pot_broj, String &lijtim, String &ustanova,
                  String &drzava, String &osiguranik, String &bolest, TDateTime &datum);
