#pragma once
// The registration search and pick: finds a registration of one kind by person, payer, number,
// date and operator, among those in force ("Aktivne") or those no longer in force
// ("Neaktivne"), and gives back its identity. While "Prikaz prijave" is ticked the calling
// window shows the current row's registration behind the dialog.

#include "platform/core/datetime.h"
#include "platform/dbui/db_grid.h"
#include "shell/PretragaZaIzbor.h"

#include <functional>

class TCheckBox;
class TOCIQuery;

// The calling window's display of one registration: payer, holder, date received.
using TPrikaziPrijavu = std::function<void(const String &Obveznik, const String &Nosioc, TDateTime DatumPrijave)>;

class TfrmPregledPrijava : public TPretragaZaIzborForm {
public:
    explicit TfrmPregledPrijava(TComponent *AOwner);
    static const TOpisPretrage &OpisPretrage();

    // The registrations of a kind with their person and payer; the sick lists with the
    // registrations of the sick-list kind. The search's conditions follow their lines.
    TOCIQuery *PrviDioUpita;
    TOCIQuery *BolListPrijave;
    TDataSource *DSPrijave;
    TSpeedButton *sbtnAktivne;
    TSpeedButton *sbtnNeaktivne;
    TCheckBox *chkPrikazPrijave;

    // Readies the dialog for a call: the kind searched, the caller's display, empty boxes and
    // an empty result.
    void Pripremi(const String &vrsta, const TPrikaziPrijavu &prikazi);
    // The statement in use for the kind.
    TOCIQuery *Upit() const;

    void PretraziTabelu(int kolona) override;
    void FormShow(TObject *Sender) override;

private:
    void prikaziTekucu();
    void obojiCeliju(const TRect &rect, int kolona, TColumn *column, TGridDrawState state);

    String vrsta_;
    TPrikaziPrijavu prikazi_;
    // The statements before the search adds its conditions.
    String osnovaPrijava_;
    String osnovaBolListova_;
};

extern TfrmPregledPrijava *frmPregledPrijava;

// Picks a registration of kind `Vrsta`: on OK gives its payer, holder and date received and
// returns true, with a warning when it is no longer in force; Cancel leaves the arguments.
bool IzaberiPrijavu(String &Obveznik, String &Nosioc, TDateTime &DatumPrijave, const String &Vrsta,
                    const TPrikaziPrijavu &Prikazi);
// The same pick for the insured person of the row: payer, person, registration number and date
// received, without the warning.
bool IzaberiPrijavuOsiguranika(String &Obveznik, String &OsigLice, String &Broj, TDateTime &DatumPrijave,
                               const String &Vrsta, const TPrikaziPrijavu &Prikazi);
