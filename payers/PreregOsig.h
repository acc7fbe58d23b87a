#pragma once
// "Ponovna prijava osiguranika": when a payer whose last period had ended is registered again,
// the holders deregistered with that period are listed; the clerk ticks those to register again,
// with their family members, from a new start. The new rows go straight into
// trajanje_osiguranja through TDMObv, in one transaction of their own: a failure leaves none.

#include "platform/core/datetime.h"
#include "platform/ui/form.h"

class TBitBtn;
class TCustomDateEdit;
class TDataSet;
class TDataSource;
class TEdit;
class TIsticanjeFokusa;
class TLabel;
class TListView;
class TSpeedButton;

class TPreregOsigForm : public TForm {
public:
    explicit TPreregOsigForm(TComponent *AOwner);
    ~TPreregOsigForm() override;

    TLabel *Label1;
    TEdit *editMBObveznika;
    TCustomDateEdit *editDatumPrijave;
    TSpeedButton *spbtnDatumPrijave;
    TSpeedButton *spbtnMarkirajsve;
    TSpeedButton *spbtnDemarksve;
    TListView *Prikaz;
    TBitBtn *bitbtnPrijavi;
    TBitBtn *BitBtn2;
    TDataSource *DSOdjavljeniOsiguranici;

    // The payer whose holders are listed, the payer of the new rows, the end of the payer's last
    // period and its deregistration date.
    String ListaniObveznik, NoviObveznik;
    TDateTime KrajPerioda, DatumOdjave;

    // Opens the list; false when no holder was deregistered with that period.
    bool Pripremi(const String &listani, const String &novi, TDateTime kraj, TDateTime odjava);

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void spbtnMarkirajsveClick(TObject *Sender);
    void spbtnDemarksveClick(TObject *Sender);
    void PrikazClick(TObject *Sender);
    void spbtnDatumPrijaveClick(TObject *Sender);
    void BitBtn2Click(TObject *Sender);
    void bitbtnPrijaviClick(TObject *Sender);
    void PostaviCheckBoxove(bool oznaceni);
    void StanjeZaDugmePrijavi();

private:
    // The insert of one new row from an old one: the person's own values from `red`, the
    // registration's from the holder's row.
    void prijavi(const String &osoba, const String &nosilac, TDataSet *red, TDataSet *nosioc, const String &potvrda);

    TIsticanjeFokusa *isticanje_;
};

// Offers the holders of the payer `listani` deregistered with its period ended on `kraj` and
// deregistered on `odjava` for registration under the payer `novi`; shows nothing when there are
// none.
void PrikaziPonovnuPrijavu(const String &listani, const String &novi, TDateTime kraj, TDateTime odjava);
