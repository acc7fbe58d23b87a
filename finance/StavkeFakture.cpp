// The item window's controls, from the top: the command panel, and the pages "Pojedinačno"
// with the description's lines, "&Završi unos" and the total, and "Tabelarno" with the grid.
#include "finance/StavkeFakture.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/VrsteDokumenata.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/gfx/canvas.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/EntryPoints.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <algorithm>

namespace {

constexpr int Lijevo = 170;  // where the boxes begin, right of their labels, unless one is wider
constexpr int Red = 26;      // the height of a line
constexpr int Desno = 560;   // where the name boxes end, in a window of labels no wider

// Registers the properties a header sets by name; the static initialiser runs once, however many
// windows are opened. Mod is read from the field but written through SetMod, so setting it by name
// does the same as calling the setter.
void objavi()
{
    static const bool objavljeno = [] {
        PublishProperties<TStavkeFaktureForm, TCustomForm>()
            .integer("Dokument", &TStavkeFaktureForm::Dokument, &TStavkeFaktureForm::Dokument)
            .string("Komitent", &TStavkeFaktureForm::Komitent, &TStavkeFaktureForm::Komitent)
            .integer("Mod", &TStavkeFaktureForm::Mod, &TStavkeFaktureForm::SetMod);
        return true;
    }();
    (void)objavljeno;
}

// The focus highlight paints edits, date edits and the switch.
bool isticeSe(TWinControl *c) { return dynamic_cast<TCustomEdit *>(c) || dynamic_cast<TComboBox *>(c); }

}  // namespace

// The order matters: the label column and the data sources must be ready before gradi places and
// binds the controls, and povezi comes last because it looks those controls up by name. The
// description is kept by reference and has to outlive the window.
TStavkeFaktureForm::TStavkeFaktureForm(TComponent *AOwner, const TOpisStavki &opis) : TForm(AOwner), opis_(opis)
{
    objavi();
    // a header may open several windows of the foreign-currency items: the second is "…_1"
    String ime = opis.Ime;
    // Takes the first name free in the owner: with "X" and "X_1" open, the next window is "X_2".
    // Without an owner the plain name stands.
    for (int i = 1; AOwner && AOwner->FindComponent(ime); ++i)
        ime = String(opis.Ime) + "_" + IntToStr(i);
    SetName(ime);
    SetCaption(opis.Naslov);
    SetFormStyle(fsMDIChild);
    SetBorderIcons({biSystemMenu, biMinimize});
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    // A label longer than the usual column moves the boxes right and widens the window with them.
    TCanvas mjera;
    // Measures in the window's own font, so the font must be set before this.
    mjera.Font()->Assign(Font());
    lijevo_ = Lijevo;
    // 8 is the left margin and 12 the gap before the boxes. A label 180 wide gives 200 in place of
    // 170, and the window becomes 630 wide in place of 600.
    for (const TPoljeStavke &p : opis.Polja)
        lijevo_ = std::max(lijevo_, 8 + mjera.TextWidth(p.Labela) + 12);
    SetWidth(600 + lijevo_ - Lijevo);
    // One line's height for each field and for the number of items, with 150 for the rest: ten
    // fields and the number give 11 * 26 + 150 = 436.
    SetHeight(int(opis.Polja.size() + (opis.NaslovBroja ? 1 : 0)) * Red + 150);

    DSUputnice = NoviIzvor(this, opis.IzvorStavki, Stavke(), false);
    DSFaktura = NoviIzvor(this, "DSFaktura", Faktura(), false);
    // Has no data set yet, but must exist before gradi binds the total's box to it.
    DSUkupno = NoviIzvor(this, "DSUkupno", nullptr, false);
    // Stays null for a kind without an approval, so its users have to test it.
    QueryPotvrda = nullptr;
    if (opis.Potvrda.Polje) {
        QueryPotvrda = NoviUpit(this, "QueryPotvrda");
        for (const String &red : opis.Potvrda.Sql)
            QueryPotvrda->SQL().Add(red);
        QueryPotvrda->SetTransactionManager(DataModule1->TMZozizoviv);
    }
    gradi();
    isticanje_ = new TIsticanjeFokusa(this, isticeSe);
    povezi();
}

TStavkeFaktureForm::~TStavkeFaktureForm() = default;

// Asked of the data module at each call, not kept.
TDataSet *TStavkeFaktureForm::Faktura() const { return DMFinance->Zaglavlje(VrstaDokumenta(opis_.VrstaZaglavlja)); }

TCustomEdit *TStavkeFaktureForm::Polje(const char *ime) const { return Komponenta<TCustomEdit>(this, ime); }

TEdit *TStavkeFaktureForm::Naziv(const char *ime) const { return Komponenta<TEdit>(this, ime); }

TSpeedButton *TStavkeFaktureForm::Dugme(const char *ime) const { return Komponenta<TSpeedButton>(this, ime); }

// Builds the window from the description, with top as the running position: three fields stand at
// 8, 34 and 60 and leave 86 for the foot. Controls a kind lacks are set to null, which povezi
// relies on.
void TStavkeFaktureForm::gradi()
{
    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSUputnice);
    DBNavigator1 = komande.Navigator;
    ImageStanje = komande.Stanje;

    const TStraniceStavki stranice = NoveStraniceStavki(this, this, "TSPojedinacno", "TSTabelarno");
    PageControl1 = stranice.Kontrola;
    TSPojedinacno = stranice.Pojedinacno;
    TSTabelarno = stranice.Tabelarno;

    // Cleared before the loop, because gradiPolje sets them when it meets their lines.
    CBUslLij = nullptr;
    SpeedButton10 = nullptr;
    int top = 8;
    for (const TPoljeStavke &p : opis_.Polja) {
        gradiPolje(TSPojedinacno, p, top);
        top += Red;
    }

    Button1 = nullptr;
    if (opis_.ZavrsiUnos) {
        Button1 = NovoDugmeNa(this, TSPojedinacno, "Button1", "&Završi unos", nullptr, 8, top + 4, 100);
        Button1->SetTabStop(false);
    }
    DBEdit11 = nullptr;
    if (opis_.ImeUkupno) {
        DBEdit11 = SamoPrikaz(
            NovoPolje(this, TSPojedinacno, opis_.ImeUkupno, DSUkupno, "ukupno", lijevo_ + 200, top + 6, 120));
        DBEdit11->Tag = 0;  // the total is highlighted as a read-only box
        NovaLabela(this, TSPojedinacno, "Stavke ukupno", lijevo_ + 110, top + 9, 86)->SetFocusControl(DBEdit11);
    }
    BrSlogova = nullptr;
    if (opis_.NaslovBroja) {
        // The number of items goes one line below the total; the constructor has counted this line
        // in the height.
        top += Red;
        BrSlogova = SamoPrikaz(new TEdit(this));
        BrSlogova->SetName("BrSlogova");
        BrSlogova->SetParent(TSPojedinacno);
        BrSlogova->SetBounds(lijevo_ + 200, top + 6, 120, 21);
        NovaLabela(this, TSPojedinacno, opis_.NaslovBroja, 8, top + 9, lijevo_ + 186)->SetFocusControl(BrSlogova);
    }

    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(TSTabelarno);
    DBGrid1->SetAlign(alClient);
    // The grid only shows the rows; values are typed on the entry page.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions({dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect});
    DBGrid1->SetDataSource(DSUputnice);
    for (const TKolonaPregleda &k : opis_.Kolone) {
        TColumn *c = DBGrid1->Columns()->Add();
        c->SetFieldName(k.Polje);
        c->Title()->SetCaption(k.Naslov);
        c->SetWidth(k.Sirina);
    }
}

// Lays one line out from left to right, with lijevo as the place of the next control. With boxes
// at 170 and a width of 90 it starts at 261; a second code moves it to 302 and a pick to 326, so
// the name box runs from 328 to 560.
void TStavkeFaktureForm::gradiPolje(TWinControl *stranica, const TPoljeStavke &p, int top)
{
    TLabel *labela = NovaLabela(this, stranica, p.Labela, 8, top + 3, lijevo_ - 12);
    if (p.Vrsta == TVrstaPolja::Prekidac) {
        CBUslLij = new TComboBox(this);
        CBUslLij->SetName(p.Ime);
        CBUslLij->SetParent(stranica);
        CBUslLij->SetBounds(lijevo_, top, p.Sirina, 21);
        CBUslLij->SetStyle(csDropDownList);
        // The entries' order gives service index 0 and medicine index 1, the same numbers as in
        // the switch's column.
        CBUslLij->Items()->Add("1. Usluga ");
        CBUslLij->Items()->Add("2. Lijek");
        CBUslLij->Tag = p.Tag;
        labela->SetFocusControl(CBUslLij);
        return;
    }
    TDataSource *izvor = p.IzZaglavlja ? DSFaktura : DSUputnice;
    TCustomEdit *polje;
    int lijevo = lijevo_ + p.Sirina + 1;
    // A date has a fixed place for its button, whatever its Sirina. Upper case, largest length,
    // read-only and the second code take effect only in the other branch.
    if (p.Vrsta == TVrstaPolja::Datum) {
        polje = NoviDatum(this, stranica, p.Ime, izvor, p.Kolona, lijevo_, top, p.Tag);
        lijevo = lijevo_ + 85;
    } else {
        auto *e = NovoPolje(this, stranica, p.Ime, izvor, p.Kolona, lijevo_, top, p.Sirina);
        e->Tag = p.Tag;
        if (p.VelikaSlova)
            e->SetCharCase(ecUpperCase);
        if (p.MaxDuzina)
            e->SetMaxLength(p.MaxDuzina);
        if (p.SamoCitanje)
            e->SetReadOnly(true);
        polje = e;
        if (p.DrugoIme) {
            auto *druga = NovoPolje(this, stranica, p.DrugoIme, izvor, p.DrugaKolona, lijevo, top, 40);
            druga->Tag = p.Tag;
            druga->SetTabStop(!p.BezTabulatora);
            lijevo += 41;
        }
    }
    polje->SetTabStop(!p.BezTabulatora);
    labela->SetFocusControl(polje);
    if (p.ImeDugmeta) {
        TSpeedButton *dugme = DugmeIzbora(this, stranica, p.HintDugmeta, lijevo, top, p.Tag, p.ImeDugmeta);
        dugme->SetEnabled(!p.DugmeOnemoguceno);
        lijevo += 24;
        // Compared as String, since comparing the two char pointers would compare addresses. The
        // "+" is made only inside the pick's block, so an approval line without a pick leaves
        // SpeedButton10 null.
        if (opis_.Potvrda.Polje && String(p.Ime) == String(opis_.Potvrda.Polje) && opis_.Potvrda.ImeUnosa) {
            SpeedButton10 =
                DugmeIzbora(this, stranica, opis_.Potvrda.HintUnosa, lijevo, top, 0, opis_.Potvrda.ImeUnosa);
            SpeedButton10->SetCaption("+");
            lijevo += 24;
        }
    }
    if (p.ImeNaziva) {
        auto *naziv = SamoPrikaz(new TEdit(this));
        naziv->SetName(p.ImeNaziva);
        naziv->SetParent(stranica);
        // The right edge moves with the label column, so the name boxes of all lines end at the
        // same place.
        naziv->SetBounds(lijevo + 2, top, Desno + lijevo_ - Lijevo - lijevo - 2, 21);
        if (p.HintNaziva) {
            naziv->SetHint(p.HintNaziva);
            naziv->SetShowHint(true);
        }
    }
}

// Connects the events once all controls exist. The handlers hold references to the description's
// lines, so its Polja must not be changed while a window is open. An edit keeps the OnChange
// assigned last: the approval's replaces an amount's, and an amount's replaces a code's.
void TStavkeFaktureForm::povezi()
{
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    DSUputnice->OnStateChange = [this](TObject *s) { DSUputniceStateChange(s); };
    DSUputnice->OnDataChange = [this](TObject *s, TField *f) { DSUputniceDataChange(s, f); };
    DBNavigator1->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator1BeforeAction(s, b); };
    DBNavigator1->OnClick = [this](TObject *s, TNavigateBtn b) { DBNavigator1Click(s, b); };
    if (Button1)
        Button1->OnClick = [this](TObject *s) { Button1Click(s); };
    if (CBUslLij)
        CBUslLij->OnChange = [this](TObject *s) { CBUslLijChange(s); };
    if (SpeedButton10)
        SpeedButton10->OnClick = [](TObject *) { EntryPoints::ShowForm("TIzdPotvrdeForm", true); };
    for (const TPoljeStavke &p : opis_.Polja) {
        // The switch is no edit, so Polje could not return it; its handler is set above.
        if (p.Vrsta == TVrstaPolja::Prekidac)
            continue;
        TCustomEdit *polje = Polje(p.Ime);
        // the values the boxes show as the window opens on the header's current item
        promjene_.Prati(polje, p.DrugoIme ? Polje(p.DrugoIme) : nullptr);
        if (p.ImeNaziva || p.Naziv) {
            const auto sifra = [this, &p](TObject *) {
                // Asked first and on every change, also while browsing, not only when the row is
                // edited. The name is shown each time, but SifraUnesena runs only for a new value
                // in a row being edited.
                const bool nova = promijenjena(p);
                SifraPromijenjena(p);
                if (nova && uUnosu(Stavke()))
                    SifraUnesena(p);
            };
            polje->OnChange = sifra;
            // Both boxes share one handler, so a change in either looks at the pair of codes
            // again.
            if (p.DrugoIme)
                Polje(p.DrugoIme)->OnChange = sifra;
        }
        if (p.Vrsta == TVrstaPolja::Iznos)
            polje->OnChange = [this, &p](TObject *) {
                // No test for editing here: an override that writes to the row has to make it
                // itself.
                if (promijenjena(p))
                    IznosPromijenjen(p);
            };
        if (p.Tipke != TTipke::Sve)
            polje->OnKeyPress = [polje, &p](TObject *, char16_t &Key) {
                // A refused key comes back as 0 and is swallowed. The text is passed along because
                // "12,5" takes no second separator.
                Key = KljucPolja(p.Tipke, polje->Text(), Key);
            };
        if (opis_.Potvrda.Polje && String(p.Ime) == String(opis_.Potvrda.Polje))
            polje->OnChange = [this, &p](TObject *) {
                const bool nov = promijenjena(p);
                // The approval is looked up at every change, but its columns are copied only when
                // the number is new and the row is being edited.
                potvrda(nov && uUnosu(Stavke()));
            };
        if (p.ImeDugmeta)
            Dugme(p.ImeDugmeta)->OnClick = [this, &p](TObject *) { izaberi(p); };
    }
    // Called whenever the box is left, whatever the state of the row.
    if (opis_.BrzoSnimanje)
        Polje(opis_.BrzoSnimanje)->OnExit = [this](TObject *) { brzoSnimi(); };
}
