#pragma once
// "Dizajner izvještaja": a report's query chosen rather than typed. Eight pages: the schema
// owner's tables from the data dictionary, their joins, the fields with labels, the report's
// parameters, conditions with AND, OR and NOT, grouping, sorting and sum fields. The layout
// designer opens it modally on its query, sum fields and parameters and takes them back when the
// author accepts; the generated SQL and its rows can be looked at before that.

#include "platform/ui/form.h"
#include "reports/KontroleIzvjestaja.h"
#include "reports/ReportwizardUpit.h"

#include <vector>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TIsticanjeFokusa;
class TListBox;
class TMemo;
class TPageControl;
class TRadioGroup;
class TSpeedButton;
class TTabSheet;
class TTreeNode;
class TTreeView;

class TReportwizardForm : public TForm {
public:
    explicit TReportwizardForm(TComponent *AOwner);

    TPageControl *PC1;
    TTabSheet *TabTabele, *TabVeze, *TabPolja, *TabParametri, *TabUslovi, *TabGrupe, *TabSortiranje, *TabSumarna;
    TMemo *Memo1;  // "Informacije o tabelama i/ili kolonama"
    TButton *btnSQLUpit, *btnExecSQL, *btnIzgled, *btnPonisti;

    // "Tabele"
    TListBox *FLB1;
    TListBox *LB2;
    TButton *btnDodajTabelu, *btnIzbaciTabelu, *btnIzbaciSveTabele;
    // "Veze"
    TComboBox *TabelaLijevi, *KolonaLijevi, *Veza, *TabelaDesni, *KolonaDesni;
    TListBox *lboxVeze;
    TButton *btnDodajVezu, *btnZapamtiVezu, *btnIzbrisiVezu, *btnIzbrisiVeze;
    // "Polja (baza)"
    TTreeView *TV1;
    TComboBox *cboxSvapolja;  // hidden: alias.column of every column
    TEdit *editSelekcija, *editNazivkolone;
    TButton *btnIzrazPolja, *btnDodajPolje, *btnDodajNaPolje, *btnDodajSvaPolja;
    TListBox *LB3;
    TButton *btnIzbrisiPolje, *btnIzbrisiPolja;
    TCheckBox *cboxDistinct;
    // "Parametri"
    TEdit *editImeparam;
    TComboBox *cmboxTipparametra, *cmboxSifrarnik;
    TEdit *editMaxduzina, *editDefvalue, *editPitanje, *editTekst;
    TSpeedButton *spbtnPozivforme;
    TListBox *lboxParametri;
    TButton *btnDodajParametar, *btnZapamtiParametar, *btnIzbrisiParametar, *btnIzbrisiParametre, *btnOcistiParametar;
    // "Uslovi"
    TEdit *editUslov;
    TSpeedButton *spbtnAND, *spbtnOR, *spbtnNOT;
    TButton *btnIzrazUslova, *btnDodajUslov, *btnZapamtiUslov, *btnOcistiUslov;
    TListBox *LB6;
    TButton *btnIzbrisiUslov, *btnIzbrisiUslove;
    // "Grupe"
    TListBox *lboxPolja3, *lboxPoljagroup;
    TButton *btnDodajGrupu, *btnIzbaciGrupu, *btnIzbaciGrupe;
    // "Sortiranje"
    TListBox *lboxPolja2, *lboxPoljasort;
    TRadioGroup *RG1;
    TButton *btnDodajSort, *btnIzbaciSort;
    // "Polja (sumarna)"
    TEdit *editPoljesum;
    TComboBox *cboxPoljasum, *cboxSumfunkcija;
    TCheckBox *cboxFormat;
    TEdit *editFormat;
    TListBox *lboxPoljasumarna;
    TButton *btnDodajSumarno, *btnZapamtiSumarno, *btnIzbrisiSumarno, *btnIzbrisiSumarna;
    TGroupBox *gboxUslov;  // "Uslov", hidden
    TEdit *editUslovsum;

    // The query exchanged with the designer.
    std::vector<String> SQLTekst;
    // Beside lboxParametri and lboxPoljasumarna, entry for entry.
    std::vector<TParametar> Parametri;
    std::vector<TSumPolje> SumPolja;
    // The designer's hand-over: its query, sum fields and parameters.
    void Postavi(const std::vector<String> &sql, const std::vector<TSumPolje> &sumPolja,
                 const std::vector<TParametar> &parametri);

    std::vector<String> Tabele;
    std::vector<String> KomentariTabela;  // beside FLB1
    std::vector<String> Izrazi;           // beside LB3
    bool TabeleIzmijenjene = false;

    void ReadSQLQuery();
    void KreirajSQLUpit();
    void KomentarZaTabelu(const String &tabela);
    void KomentarZaKolonu(const String &tabela, const String &kolona);

    // Pages.
    void PC1Changing(TObject *Sender, bool &AllowChange);
    void PC1Change(TObject *Sender);
    void UdjiNaStranicu(TTabSheet *stranica);

    // Tables.
    void DodajTabele();
    void IzbaciTabele();
    void IzbaciSveTabele();
    // Joins.
    void TabelaVezeChange(bool lijevi);
    void KolonaVezeChange(bool lijevi);
    void DodajVezu();
    void ZapamtiVezu();
    // Fields.
    void TV1Change(TTreeNode *node);
    void DodajPolje();
    void DodajNaPolje();
    void DodajSvaPolja();
    void LB3Click();
    void IzbrisiPolje();
    void IzbrisiPolja();
    // Parameters.
    void DodajParametar();
    void ZapamtiParametar();
    void lboxParametriClick();
    void TipParametraChange();
    void SifrarnikChange();
    void PozivForme();
    void OcistiParametar();
    // Conditions.
    void DodajUslov();
    void ZapamtiUslov();
    // Grouping and sorting.
    void DodajGrupe();
    void IzbaciGrupe(bool sve);
    void DodajSort();
    void IzbaciSort();
    void RG1Click();
    void lboxPoljasortClick();
    // Sum fields.
    void DodajSumarno();
    void ZapamtiSumarno();
    void lboxPoljasumarnaClick();

    // "SQL upit" and "Rezultat upita".
    void PrikaziSQL();
    void PrikaziRezultat();
    // "Definisanje SQL izraza".
    void IzrazPolja();
    void IzrazUslova();

    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

private:
    void napraviTabele();
    void napraviVeze();
    void napraviPolja();
    void napraviParametre();
    void napraviUslove();
    void napraviGrupe();
    void napraviSortiranje();
    void napraviSumarna();
    void napraviDugmad();
    void povezi();
    void obnoviStablo();
    TUpitCarobnjaka upit() const;
    // Adds a field with the label its rules make; false, said so, when the label cannot name a
    // report control.
    bool dodajPolje(const String &izraz, const String &labela, const String &tabela);
    void isprazniListe(bool iParametre);
    void osvjeziDugmad();
    TParametar parametarIzKontrola() const;
    TSumPolje sumPoljeIzKontrola() const;
    String tabelaAliasa(const String &alias) const;
    TIsticanjeFokusa *isticanje_ = nullptr;
    bool citam_ = false;
};

// The designer's call: the wizard on the query, sum fields and parameters; true when the author
// accepted, with what the wizard made in them.
bool UrediUpit(std::vector<String> &sql, std::vector<TSumPolje> &sumPolja, std::vector<TParametar> &parametri);
