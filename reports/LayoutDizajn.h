#pragma once
// "Konačan izgled izvještaja": the window in which an operator lays out a report. It shows the
// report PR live below ten tabs of editing controls: report controls are selected from the lists
// or with the mouse, dragged and snapped to a step, given fonts, colours and frames; bands and
// up to five sections (groups) are managed; the report is previewed over its query and saved to
// a report file. The main window passes it the left-button presses, releases and mouse moves of
// the client area while it is the active child, through its published mouse handlers.
//
// Controls are found by their names: "Polje" + column, "Labela" + column, "SumPolje" + name,
// "Param" + name, "TekstPolje" + position, and the special fields by their own names. A label's
// entry keeps the column it belongs to, so the label list stays in step with the data-field list
// whatever its caption says.

#include "platform/gfx/color.h"
#include "platform/ui/form.h"
#include "reports/KontroleIzvjestaja.h"
#include "reports/ReportwizardUpit.h"

#include <array>
#include <vector>

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;
class TMaskEdit;
class TMemo;
class TOCIQuery;
class TPageControl;
class TPanel;
class TPRCounter;
class TScrollBox;
class TSpeedButton;
class TSpinEdit;
class TTabControl;
class TTabSheet;

// The captions of the designer's tabs; a report control's hint is the caption of its kind's tab.
inline const String KarticePolja = "Polja (iz SQL upita)";
inline const String KarticeSumarnih = "Sumarna polja";
inline const String KarticeLabela = "Labele";
inline const String KarticePosebnih = "Posebna polja";
inline const String KarticeTeksta = "Tekst polja";
inline const String KarticeParametara = "Parametri";

// The marker in which selected controls are shown.
inline constexpr TColor BojaMarkera = TColor(12776948);  // C2F5F4
inline constexpr TColor BojaFontaMarkera = clNavy;

// Where a dragged control lands: the anchor point the mode chooses (1 to 9: the corners, the
// middles of the edges and the centre, row by row from the top left) on a multiple of the steps;
// X, Y the control's position under the cursor, W, H its size.
TPoint PolozajPoSidru(int mod, int X, int Y, int W, int H, int sx, int sy);

class TLayoutForm : public TForm {
public:
    explicit TLayoutForm(TComponent *AOwner);
    ~TLayoutForm() override;

    // The report and its query.
    TPRReport *PR;
    TOCIQuery *DataQuery;
    TOCIQuery *ImeKantonaQuery;
    TScrollBox *SB;

    TTabControl *TC;
    TPageControl *PC;
    TTabSheet *TS1, *TS2, *TS3, *TS4, *TS5;
    // "Izvještaj"
    TEdit *editnaslov;
    TComboBox *cboxKategorije;
    TMemo *Memo1;
    TGroupBox *GB1;  // its Tag is the anchor mode
    std::array<TSpeedButton *, 9> Sidra;
    TSpinEdit *SpinEdit1;
    TButton *btnUpit;
    // "Format"
    TPanel *Font1;
    TPanel *Okvir1;
    TSpinEdit *Kolone;
    TMaskEdit *Lijevo1, *Vrh1, *Desno1, *Dno1;
    TComboBox *cboxStranica;
    TComboBox *cboxOrjentacija;
    // "Bandovi"
    TComboBox *cboxSegment;
    TSpinEdit *Visina;
    TPanel *Boja;
    TPanel *Font2;
    TPanel *Okvir2;
    TCheckBox *cboxImaChildBand;
    TCheckBox *cboxNovaKolona;
    TCheckBox *cboxNovaStranica;
    // "Sekcije"
    TComboBox *cboxPoljazasekcije;
    TListBox *lboxSekcijeizvjestaja;
    TButton *btnDodajSekciju;
    TButton *btnIzbrisiSekciju;
    TButton *btnIzbaciSekcije;
    // The lists of the controls, one panel each, and what they share.
    std::array<TPanel *, 6> PaneliListi;
    TCheckListBox *lboxPoljaizvjestaja;
    TCheckListBox *lboxSumpolja;
    TCheckListBox *lboxLabelepolja;
    TCheckListBox *lboxPosebnapolja;
    TCheckListBox *lboxTekstpolja;
    TCheckListBox *lboxParametri;
    TEdit *editLabela;
    TButton *btnZapamtiLabelu;
    TEdit *editTekst;
    TButton *btnDodajTekst;
    TButton *btnZapamtiTekst;
    TComboBox *cboxSegmentizapolja;
    TPanel *stBoja;
    TPanel *stFont;
    TPanel *stOkvir;
    std::array<TSpeedButton *, 3> Poravnanja;  // tags 1 left, 2 centre, 3 right
    TSpeedButton *btnAutosize;
    TSpeedButton *btnTransparentnost;
    TSpeedButton *btnPoravnanjeStranica;
    TSpinEdit *seLijevo, *seVrh, *seVisina, *seSirina;
    TLabel *lblLijevoMM, *lblVrhMM;
    // Bottom
    TButton *btnPrikaz;
    TButton *btnSnimi;

    // 0 to 5 the fixed bands; 6 to 10 the sections' header bands (TPRGroup), 11 to 15 their
    // footer bands; 17 to 21 the sections' ordinal fields, 22 to 26 their record counts.
    std::array<TControl *, 27> Bandovi{};
    int BrojSekcija = 0;
    // 0 to 4 the section ordinals, 5 to 9 the section record counts, 10 the row number, 11 the
    // total count, 12 the page number; kept with the pages.
    std::array<TPRCounter *, 13> Brojaci{};
    std::vector<String> PoljaSekcija;
    // The report's query as its author wrote it, parameter marks and all.
    std::vector<String> Upit;
    // Beside the lists, entry for entry: a label's column, a sum field's and a parameter's record.
    std::vector<String> KoloneLabela;
    std::vector<TSumPolje> SumPolja;
    std::vector<TParametar> Parametri;

    std::vector<TPRCustomControl *> Selekcija;
    TPRCustomControl *TrenutnaKontrola = nullptr;
    TColor SacuvanaBoja = clWhite;
    TColor SacuvanaBojaFonta = clBlack;
    bool Vucenje = false;
    TPRCustomControl *PritisnutaKontrola = nullptr;
    int KorakPomjeranja = 8;
    std::vector<int> PomaciX, PomaciY;
    bool DodavanjeTekstPolja = false;
    // The designer made the title's text fields (a new report): they follow the title.
    bool NaslovniTekstovi = false;

    // Building the report.
    void GenerisiReport();
    void GenerisiGotovIzvjestaj(const String &datoteka, const std::vector<String> &sql,
                                const std::vector<TParametar> &parametri);
    std::vector<String> LinijeZaglavlja();
    void ReadSQLQuery(const std::vector<String> &sql);
    // What the query wizard hands back when accepted: the SQL text, sum fields and parameters.
    void PrimijeniUpit(const std::vector<String> &sql, const std::vector<TSumPolje> &sumPolja,
                       const std::vector<TParametar> &parametri);
    TPRDBText *GenerisiPolje(const String &name, const String &column, TPRBand *band);
    // As wide as the data field it heads.
    TPRLabel *GenerisiLabelu(const String &name, const String &caption, TPRBand *band, int width);
    TPRExpr *GenerisiSumPolje(const String &name, const TSumPolje &zapis, TPRBand *band);
    TPRLabel *GenerisiParamPolje(const String &name, const TParametar &zapis);

    // The mouse, from the main window; true when the designer took the message.
    virtual bool LeftButtonDown(TControl *control, int x, int y);
    virtual bool LeftButtonUp(TControl *control, int x, int y);
    virtual bool LeftMouseMove(TControl *control, int x, int y);
    bool NadjiKontrolu(const String &name);
    void PostaviPrikazKontrole(TPRCustomControl *kontrola);
    void PrikaziOsobineKontrole(TPRCustomControl *kontrola);
    void VratiDefaultBoju();
    void PostaviBojuMarkera();
    void OsvjeziListuBandova();
    // Empties the selection, the controls in their own colours again.
    void ZavrsiSelekciju();

    // The report as its file stores it.
    TIzvjestaj Izvjestaj();
    // "Snimi u datoteku".
    void Snimi();
    // "Prikaz na ekranu".
    void Prikaz();
    // "Upit (master)": the query wizard on the report's query.
    void UpitMaster();

    // Sections.
    void DodajSekciju(const String &kolona);
    void IzbrisiSekciju(int i);

    void TCChange(TObject *Sender);
    void FormShow(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormKeyDown(TObject *Sender, WORD &Key, TShiftState Shift);
    void editnaslovChange(TObject *Sender);
    void ListaClick(TObject *Sender);
    void ListaClickCheck(TObject *Sender);
    void cboxSegmentChange(TObject *Sender);
    void btnZapamtiLabeluClick(TObject *Sender);
    void btnZapamtiTekstClick(TObject *Sender);

    // Print time.
    void PRBeforePrint(TObject *Sender, bool &Print);
    void PRAfterPreview(TObject *Sender);
    void PRPageHeaderBeforePrint(TObject *Sender, bool &Print);
    void PRRedBrojPrint(TObject *Sender, String &Value);
    void PRBrojStranicePrint(TObject *Sender, String &Value);
    void PRExprPrint(TObject *Sender, String &Value);

    TPRBand *Band(int i) const;

private:
    void napraviIzvjestajKarticu();
    void napraviFormatKarticu();
    void napraviBandoveKarticu();
    void napraviSekcijeKarticu();
    void napraviListeKarticu();
    void prikaziFormat();
    void nulirajBrojace();
    // Empties the selection, the controls in their own colours again; a drag goes on.
    void isprazniSelekciju();
    // The list of a kind and the control an entry names.
    TCheckListBox *listaKartice(int kartica) const;
    String imeKontrole(TCheckListBox *lista, int stavka) const;
    TPRCustomControl *kontrola(const String &ime) const;
    // Frees a report control, forgetting it wherever the designer holds it.
    void oslobodi(TPRCustomControl *kontrola);
    void naSelektovane(const std::function<void(TPRCustomControl *)> &promjena);
    TPRBand *izabraniBand() const;
    // Places a sum field or parameter at the next place of its row.
    void smjesti(TPRCustomControl *kontrola, TPRBand *band);
    // The query's columns as the server describes them, its parameters at their defaults; none
    // when it cannot be described.
    void opisiKolone(const std::vector<String> &sql, const std::vector<TParametar> &parametri);
    // A new data field's width: what its column holds, and at least its label's caption.
    int sirinaPolja(const String &kolona) const;
    void prikaziBand(TPRBand *band);
    int placementLeft_ = 30;
    int placementTop_ = 2;
    bool prikazujem_ = false;  // the editing controls are being filled from a control or band
    // The controls being dragged; kept apart from their Tag, which an ordinal field needs.
    bool vuce_ = false;
};

// The designer on a new report, shown.
TLayoutForm *NoviIzvjestaj();
// The designer on a stored report, shown; none when the file does not exist or is no report of
// the generator (said so).
TLayoutForm *OtvoriIzvjestaj(const String &datoteka);
