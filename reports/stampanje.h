#pragma once
// "Izvještaj - štampanje": one stored report run by the operator. The window shows the report's
// title and parameters; the operator enters or picks each parameter's value and accepts it,
// chooses what the heading shows and, optionally, only the rows changed in a period, and sends
// the report to the screen or the printer once: the report is built from its file on the banded
// report GR over the report's query with the values bound, and previewed (the window closes with
// the preview) or printed (the window stays, its output buttons off).

#include "platform/ui/form.h"
#include "reports/IzvjestajModel.h"
#include "reports/UpitIzvjestaja.h"

#include <vector>

class TBitBtn;
class TCheckBox;
class TCustomDateEdit;
class TEdit;
class TIsticanjeFokusa;
class TLabel;
class TListBox;
class TOCIQuery;
class TPRCounter;
class TPRReport;
class TRadioButton;
class TSpeedButton;

class TStampanjeForm : public TForm {
public:
    explicit TStampanjeForm(TComponent *AOwner);
    ~TStampanjeForm() override;

    TEdit *editNaslov;
    TListBox *lboxParametri;
    TEdit *editOpis;
    TEdit *editTip;
    TEdit *editDuzina;
    TLabel *lblPitanje;
    TEdit *editVrijednost;
    TSpeedButton *SpeedButton2;     // "Pokreni formu za unos"
    TSpeedButton *spbtnDodajpolje;  // "Prihvati"
    TSpeedButton *SpeedButton3;     // "Poništi"
    TCheckBox *chboxPrikazparam;
    TCheckBox *chboxPrikazdatvrij;
    TCheckBox *chboxPrikazpageno;
    TCheckBox *chboxPrikazusername;
    TCheckBox *chboxPrikazzagl;
    TCheckBox *chboxPrikazoddo;
    TRadioButton *rbUzmisve;
    TRadioButton *rbUzmioddo;
    TCustomDateEdit *editDatumod;
    TCustomDateEdit *editDatumdo;
    TSpeedButton *spbtnDatumod;
    TSpeedButton *spbtnDatumdo;
    TBitBtn *bitbtnPreview;
    TBitBtn *bitbtnPrint;
    TBitBtn *bitbtnPrintSetup;
    TPRReport *GR;
    TOCIQuery *DataQuery;
    TOCIQuery *ImeKantonaQuery;

    // The loaded report: its file, SQL lines and parameters (item k of lboxParametri is
    // parameter k).
    String Putanja;
    std::vector<String> Upit;
    std::vector<TParametar> Parametri;

    // Builds the report from its file over the query and previews or prints it; nothing when the
    // file is gone.
    void GenerisiGotovIzvjestaj(const String &putanja, const TUpitIzvjestaja &upit, bool preview,
                                const std::vector<TParametar> &parametri);

    void lboxParametriClick(TObject *Sender);
    void spbtnDodajpoljeClick(TObject *Sender);
    void SpeedButton3Click(TObject *Sender);
    void SpeedButton2Click(TObject *Sender);
    void editVrijednostKeyPress(TObject *Sender, char16_t &Key);
    void rbUzmiClick(TObject *Sender);
    void spbtnDatumClick(TObject *Sender);
    void bitbtnPreviewClick(TObject *Sender);
    void bitbtnPrintClick(TObject *Sender);
    void bitbtnPrintSetupClick(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    // Print time: every counter from 0; the page header from page 2 on; the ordinal of a
    // section (the field's Tag is its level), of a row, and the page's number.
    void GRBeforePrint(TObject *Sender, bool &Print);
    void GRPageHeaderBeforePrint(TObject *Sender, bool &Print);
    void GRExprPrint(TObject *Sender, String &Value);
    void GRRedBrojPrint(TObject *Sender, String &Value);
    void GRBrojStranicePrint(TObject *Sender, String &Value);
    void GRAfterPreview(TObject *Sender);

private:
    // Shows the item's parameter, the item's text after a change.
    void prikaziParametar(int k);
    void osvjeziStavku(int k);
    void izlaz(bool preview);

    TIsticanjeFokusa *isticanje_;
    TPRCounter *sekcije_[NajviseSekcija];
    TPRCounter *redniBroj_;
    TPRCounter *stranica_;
    bool zatvori_ = false;  // the preview has been closed
};

// Loads the report file into a new runner window; false, doing nothing, when the file does not
// exist. A file that cannot be read raises ENeispravanIzvjestaj.
bool PokreniIzvjestaj(const String &Putanja);
