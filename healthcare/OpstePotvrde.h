#pragma once
// "Opšte potvrde": the certificates the fund issues to a person (by JMBG) or a payer, the yearly
// contribution stamp "Markica" first. A new certificate starts as this year's stamp (next year's
// in December). Certificates are never deleted, only marked, listed under "Obrisani" and
// restored from there. The navigator's Post saves the checked row in one transaction; any other
// button pressed while the row is edited saves it first and is then not carried out.
//
// The cash-benefit decisions live in the same table and are entered in a twin of this window: a
// TOpisOpstePotvrde holds what the two differ in as data, and the twin's own behaviour hooks in
// through the virtual handlers.

#include "healthcare/ProzorSIsticanjem.h"
#include "platform/core/datetime.h"
#include "platform/dbui/nav_buttons.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>

class TBitBtn;
class TDataSet;
class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TDBLookupComboBox;
class TDBRadioGroup;
class TEdit;
class TFSDBNavigator;
class TImage;
class TIsticanjeFokusa;
class TObrisaniSlogovi;
class TPanel;
class TRadioButton;
class TSpeedButton;

class TOCIQuery;

struct TOpisOpstePotvrde {
    const char *Ime;
    const char *Naslov;
    int Visina;  // of the client area
    // The rows listed and the kinds offered.
    TOCIQuery *(*Potvrde)();
    TOCIQuery *(*Vrste)();
    // The captions of the number, the date, the kind, the holder and the text.
    const char *Broj, *Datum, *Vrsta, *Komitent, *Opis;
    // The names that the checks give the number, the date, the kind and the holder.
    const char *PoljeBroja, *PoljeDatuma, *PoljeVrste, *PoljeKomitenta;
    const char *Duplikat;  // told when the number is taken
    // Entering "Period do:" proposes the end of a year from the start.
    bool PredloziKraj;
    // The pick of the rows already entered (number and holder), offered also while one is entered.
    bool (*Izbor)(String &broj, String &komitent);
    bool IzborUUnosu;
};

class TOpstPotForm : public TProzorSIsticanjem {
public:
    explicit TOpstPotForm(TComponent *AOwner);
    ~TOpstPotForm() override;

    TDataSource *DSPotvrde, *DSVrste;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TDBEdit *DBEBrPotvrde;
    TSpeedButton *SpdBtnBrowse;
    TDBDateEdit *DBEDatum;
    TSpeedButton *SpeedButton11;
    TDBLookupComboBox *DBLookupComboBox1;
    TBitBtn *Button1;  // "Vrati obrisani slog"
    TDBRadioGroup *DBRadioGroup1;
    TDBEdit *DBEOsigid;
    TSpeedButton *SpeedButton1;
    TEdit *EKomitent;
    TDBEdit *DBEOpis;
    TDBDateEdit *DBEPocDatum, *DBEdit1;
    TSpeedButton *SpeedButton2, *SpeedButton4;
    TRadioButton *RadioButton1, *RadioButton2;  // "Aktivni", "Obrisani"

    virtual void FormCreate(TObject *Sender);
    void DSPotvrdeStateChange(TObject *Sender);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    virtual void DBNavigator1Click(TObject *Sender, TNavigateBtn Button);
    void SpeedButton1Click(TObject *Sender);
    void DBEOsigidChange(TObject *Sender);
    void SpdBtnBrowseClick(TObject *Sender);
    void DBRadioGroup1Change(TObject *Sender);
    void DBEdit1Enter(TObject *Sender);

    // The certificate's checks; the first failure is told and focused.
    bool CheckFields();

protected:
    TOpstPotForm(TComponent *AOwner, const TOpisOpstePotvrde &opis);

    TPanel *Podaci;  // the panel of the fields
    TDataSet *potvrde() const;

private:
    // A pick (or the calendar) while the row is entered, with the focus highlight resting.
    bool izbor(const std::function<bool()> &izbor);
    void gradi();
    void povezi();
    void snimi();
    void kalendar(TDBDateEdit *polje);

    const TOpisOpstePotvrde &opis_;
    std::unique_ptr<TObrisaniSlogovi> obrisani_;
};

// The validity of a stamp issued on that day: its calendar year, the next one in December.
void PeriodMarkice(TDateTime danas, TDateTime &pocetak, TDateTime &kraj);
// The end of a period from its start: a year less a day later, 364 days on.
TDateTime KrajPerioda(TDateTime pocetak);
