#pragma once
// "Izdata odobrenja": the medical approvals that the doctors' commissions issue, each naming a
// person, a kind and, by the kind, the institution, the country and the orthopaedic aid. The
// kind decides which of those three may be filled; an approval that an invoice or refund item
// names is never deleted; deletion only marks the approval (status 0), and the deleted ones can
// be listed ("Obrisani") and restored. The navigator's Post saves the checked row in one
// transaction; any other button pressed while the row is edited saves it first and is then not
// carried out, so that nothing moves on from a row not saved.

#include "healthcare/ProzorSIsticanjem.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>

class TBitBtn;
class TCustomEdit;
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBLookupComboBox;
class TEdit;
class TField;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TObrisaniSlogovi;
class TOCIQuery;
class TRadioButton;
class TSpeedButton;

// What a kind of approval lets the clerk fill while the row is edited.
struct TPoljaVrste {
    bool Ustanova = false;
    bool DrzavaUpisom = false;
    bool DrzavaIzborom = false;
    bool Pomagalo = false;
};
TPoljaVrste PoljaVrste(const String &vrsta);

class TIzdPotvrdeForm : public TProzorSIsticanjem {
public:
    explicit TIzdPotvrdeForm(TComponent *AOwner);
    ~TIzdPotvrdeForm() override;

    TDataSource *DSPotvrde, *DSVrstaPot;
    // The doctor's institution and department.
    TOCIQuery *OCIQueryLjekari;

    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TDBEdit *DBEBrPotvrde;
    TSpeedButton *SpdBtnPotvrde;
    TDBDateEdit *DBEDatum;
    TSpeedButton *SpdBtnKalendar;
    TDBLookupComboBox *DBLCBVrsta;
    TDBCheckBox *DBCBOdobren;
    TDBEdit *DBEOsigid;
    TSpeedButton *SpdBtnOsig;
    TEdit *EImeOsig;
    TDBEdit *DBEBolest;
    TSpeedButton *SpdBtnBolest;
    TEdit *ENazivBolesti;
    TDBEdit *DBELijTim;
    TSpeedButton *SpdBtnLijTim;
    TEdit *ENazivLijTim;
    TDBEdit *DBELjekar;
    TSpeedButton *SpdBtnLjekar;
    TEdit *EImeLjekara, *EUstLjekara, *EOdjLjekara;
    TDBEdit *DBEBrUputnice;
    TDBEdit *DBEUstanova;
    TSpeedButton *SpdBtnUstanova;
    TEdit *ENazivUstanove;
    TDBEdit *DBEDrzava;
    TSpeedButton *SpdBtnDrzava;
    TEdit *ENazivDrzave;
    TDBEdit *DBEPomagalo;
    TSpeedButton *SpdBtnPomagalo;
    TEdit *ENazivPomagala;
    TDBEdit *DBENapomena;
    TRadioButton *RBAktivni, *RBObrisani;
    TBitBtn *BtnVrati;  // "Vrati obrisani slog"

    void FormCreate(TObject *Sender);
    void DSPotvrdeDataChange(TObject *Sender, TField *Field);
    void DSPotvrdeStateChange(TObject *Sender);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    void DBNavigator1Click(TObject *Sender, TNavigateBtn Button);
    void DBLCBVrstaSelect(TObject *Sender);
    void EImeOsigDblClick(TObject *Sender);

    // The field check; the first failure is told and focused.
    bool CheckFields();

private:
    void gradi();
    void povezi();
    TDataSet *potvrde() const;
    // The fields that the row's kind lets the clerk fill are editable, the others read-only.
    void primijeniPravila();
    // The checked save; the row stays in edit or insert when it is refused or fails.
    void snimi();
    void obrisi();
    // The name boxes follow their codes.
    void prikaziNaziv(TEdit *naziv, const std::function<void(const String &sifra, String &naziv)> &lookup,
                      TCustomEdit *sifra);
    void prikaziLjekara();
    // A pick (or the calendar) while the row is entered, with the focus highlight resting.
    bool izbor(const std::function<bool()> &izbor);
    void izaberiPotvrdu();

    std::unique_ptr<TObrisaniSlogovi> obrisani_;
};

// The approvals window (shown, restored when minimised) with a new approval for the person
// being entered, when the clerk may insert.
void IzdajNovuPotvrdu(const String &JMBG);
