#pragma once
// The code-list window: one class for every plain code list, driven by the list's description
// (table, captions, columns, checks). It opens in MAINTAIN (an MDI child that edits the table
// as far as the operator's rights allow) or in PICK (a modal dialog that returns a row).
// Each list unit derives its named window class and exports its two operations through
// AzuriranjeSifarnika and IzborSifarnika.

#include "codelists/DMNomenklature.h"
#include "codelists/Pretrazivanje.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "shell/FSDBNav.h"
#include "shell/Localise.h"
#include "shell/ZajednickeFje.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TBevel;
class TBitBtn;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBText;
class TDataSet;
class TDataSource;
class TImage;
class TLabel;
class TPanel;
class TRadioButton;

// One column of a list: its edit (or check box) in the input panel and its grid column.
struct TPoljeSifarnika {
    enum Vrsta { Unos, Kvacica, SamoTabela };
    TPoljeSifarnika() = default;
    TPoljeSifarnika(String polje, String imeKontrole, String labela, String naslovKolone, String poruka = {},
                    int maxDuzina = 0, enum Vrsta vrsta = Unos, int najvecaDuzinaTeksta = 0,
                    String porukaPredugo = {})
        : Polje(std::move(polje)), ImeKontrole(std::move(imeKontrole)), Labela(std::move(labela)),
          NaslovKolone(std::move(naslovKolone)), Poruka(std::move(poruka)), MaxDuzina(maxDuzina),
          Vrsta(vrsta), NajvecaDuzinaTeksta(najvecaDuzinaTeksta), PorukaPredugo(std::move(porukaPredugo))
    {
    }

    String Polje;
    String ImeKontrole;  // empty: no control in the input panel
    String Labela;
    String NaslovKolone;
    String Poruka;       // the check's message when the edit is empty; empty: not checked
    int MaxDuzina = 0;
    enum Vrsta Vrsta = Unos;
    // A longer text is refused with PorukaPredugo (0: any length).
    int NajvecaDuzinaTeksta = 0;
    String PorukaPredugo;
};

struct TOpisSifarnika {
    String Naslov;
    String Tabela;
    String StatusPolje;
    TOCIQuery *TDMNomenkl::*Upit = nullptr;
    TOCIQuery *TDMNomenkl::*Brojac = nullptr;
    String TabelaPrava;  // the table whose rights decide the navigator's buttons
    int MinSirina = 550;
    int MinVisina = 356;
    TPoljeSifarnika Sifra;
    TPoljeSifarnika NazivB;
    TPoljeSifarnika NazivH;  // Polje empty: a list with one name
    std::vector<TPoljeSifarnika> Dodatna;
    // The extra fields stand between the code and the names (else after the names).
    bool DodatnaPrijeNaziva = false;
    // The counter's texts; empty: built from the table and the status column.
    String BrojacAktivni;
    String BrojacSvi;
    String PorukaDuplikat = "Unešena šifra već postoji. Unesite drugu šifru !!";
    String NaslovDatuma = "Ažurirano";
    // Refresh discards a pending edit before re-reading.
    bool OsvjeziOdbacuje = true;
    // PICK runs the "Aktivni podaci" view (else the list keeps its last filter and counter).
    bool IzborPrikazujeAktivne = true;
    // PICK makes the edits read-only instead of disabling them.
    bool IzborSamoCitanje = false;
    // MAINTAIN reopens the counter with the table (else its "Aktivni podaci" view does it).
    bool AzuriranjeOtvaraBrojac = true;
    // Editing hides the grid only, so the record counter stays visible.
    bool UredjivanjeSkrivaSamoTabelu = false;
    // The input controls stay editable while browsing.
    bool UredjivanjeUPregledu = false;
    // Insert makes "Slog aktivan" read-only: a new row is always active.
    bool NoviSlogUvijekAktivan = true;
    // Showing the window installs the focus hook (else only its activation does).
    bool PrikazPostavljaIsticanje = true;
    // Every state change ends with the focus highlighting.
    bool StanjeIstice = true;
    // Closing also sets the screen cursor back to the default.
    bool ZatvaranjeVracaKursor = false;
    // The field filter beside "Aktivni podaci" / "Svi podaci", if any.
    TVrstaPretrage Pretraga = vpBezPretrage;
    // Its calendar fills a date column's value.
    bool KalendarPretrage = false;
};

class TSifarnikForm : public TForm {
public:
    // modIzbora: the list unit's mode flag, 1 while open for PICK, 0 after MAINTAIN.
    TSifarnikForm(TComponent *AOwner, const TOpisSifarnika &opis, int &modIzbora);
    ~TSifarnikForm() override;

    const TOpisSifarnika &Opis() const { return opis_; }
    TDataSet *Upit() const;
    TDataSet *Brojac() const;

    TPanel *KomandePanel;
    TFSDBNavigator *DBNavigator1;
    TImage *ImageStanje;
    TPanel *PrikazPanel;
    TRadioButton *RadioButton1;
    TRadioButton *RadioButton2;
    TPanel *UnosPanel;
    TBevel *OkvirAktivan;
    TDBEdit *SifraEdBox;
    TDBEdit *NazivBosanskiEdBox;
    TDBEdit *NAzivHrvatskiEdBox;  // none in a list with one name
    std::vector<TDBEdit *> DodatnaEdBox;
    std::vector<TDBCheckBox *> DodatneKvacice;
    TDBCheckBox *DBCheckSlogAktivan;
    TPanel *TabelaPanel;
    TDBGrid *DBGrid1;
    TLabel *BrojSlogovaNaslov;
    TDBText *BrojSlogovaLbl;
    TPanel *OKCancelPanel;
    TPanel *LeteciPanel;
    TBitBtn *btnOK;
    TBitBtn *btnCancel;
    TPanel *PanelIzlaz;
    TBitBtn *ButtonIzlaz;
    TDataSource *DataSource1;
    TDataSource *DataSource3;
    std::unique_ptr<TPretrazivanje> Pretrazivanje;  // none in a list without a field filter

    TCloseAction AkcijaZatvaranja = caFree;

    void FormCreate(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormDeactivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);
    void FormResize(TObject *Sender);
    void DataSource1StateChange(TObject *Sender);
    void DBNavigator1BeforeAction(TObject *Sender, TNavigateBtn Button);
    bool provjera();
    void RadioButton1Click(TObject *Sender);
    void RadioButton2Click(TObject *Sender);
    void DBGrid1DblClick(TObject *Sender);
    void btnCancelClick(TObject *Sender);
    void ButtonIzlazClick(TObject *Sender);
    void DoActiveControl(TObject *Sender);

    // The steps of the two openings after the window was created.
    void PripremiIzbor();
    void PripremiAzuriranje();

protected:
    // The list's own checks, after the family's have passed; false abandons the post.
    virtual bool ProvjeraListe() { return true; }
    // Warns with the message and focuses the edit (when given); always false.
    bool Odbij(const String &poruka, TDBEdit *edit);

private:
    TDBEdit *novoPolje(const TPoljeSifarnika &polje, int top);
    void pokaziStanje();
    void prikazi(bool aktivni);
    void postavi(TDBEdit *edit, const TPoljeSifarnika &polje);

    const TOpisSifarnika &opis_;
    int &modIzbora_;
    TWinControl *istaknuta_ = nullptr;
    TColor sacuvanaBoja_ = clWindow;
    TColor sacuvanaBojaSlova_ = clWindowText;
};

using TKopirajRed = std::function<void(TDataSet *red)>;

namespace sifarnik {
bool sesijaPovezana();
void ponovoOtvori(const TOpisSifarnika &opis, bool brojac);
bool izbor(TSifarnikForm *forma, const TKopirajRed &kopiraj);
template <typename T>
void napravi(T *&forma)
{
    if (Localisation)
        Localisation->CreateLocalisedForm(forma);
    else
        CreateComponent(forma, Application);
}
}  // namespace sifarnik

// The maintain operation of a list: false, showing nothing, when a window of the list is open
// or the session is not connected.
template <typename T>
bool AzuriranjeSifarnika(T *&forma)
{
    if (NadjiFormu<T>() || !sifarnik::sesijaPovezana())
        return false;
    sifarnik::ponovoOtvori(T::OpisListe(), T::OpisListe().AzuriranjeOtvaraBrojac);
    sifarnik::napravi(forma);
    forma->PripremiAzuriranje();
    return true;
}

// The pick operation of a list: true when an active row was accepted; `kopiraj` then copies
// it into the caller's parameters.
template <typename T>
bool IzborSifarnika(T *&forma, const TKopirajRed &kopiraj)
{
    if (NadjiFormu<T>()) {
        MessageDlg("Morate prethodno zatvoriti traženi šifarnik, koji je otvoren za ažuriranje !",
                   mtWarning, {mbOK});
        return false;
    }
    sifarnik::ponovoOtvori(T::OpisListe(), true);
    sifarnik::napravi(forma);
    const bool izabran = sifarnik::izbor(forma, kopiraj);
    forma = nullptr;
    return izabran;
}
