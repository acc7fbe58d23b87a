// The statement window's controls, from the top: the header's navigator and "Zaglavlje izvoda ",
// the items' navigator and "Stavke izvoda", the item grid and the items' total.
#include "payers/Izvod.h"

#include "dataaccess/OciQuery.h"
#include "payers/DMZiroRacun.h"
#include "platform/db/datasource.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "platform/ui/views.h"
#include "shell/DBDateEdit.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/KomandniPanel.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

namespace {

// Builds the window's controls, data sources and statements and ties their events to the handlers.
// The constructor makes the sources and queries first, because the controls are bound to them,
// then the header and the items, and calls povezi last, since it reaches through pointers the
// earlier steps have set. Small helpers create a box together with its label and pick button at
// fixed pixel positions. One flag of the description, Rucni, decides which controls exist and
// where they stand; those made for one kind only stay nullptr in the other. No query is opened
// here: that is left to FormCreate.
constexpr int L = 150;  // where the boxes of the left column begin, right of their labels
// The label helpers compare a box's left edge with L: a box at L gets its label at 8, a box
// anywhere else gets it 140 pixels to its left, so one at 470 has its label at 330.
constexpr int D = 470;  // the boxes of the right column

// The F9 wiring: a pick button shares its box's Tag.
enum Tag { tOrgJed = 1, tDatumIzvoda, tBrojIzvoda, tObveznik, tVrstaPrihoda, tPeriodOd, tPeriodDo, tOpcina, tBudzOrg };

// The focus highlight paints edits, date edits and the account lists.
bool isticeSe(TWinControl *c) { return dynamic_cast<TCustomEdit *>(c) || dynamic_cast<TComboBox *>(c); }

// Puts the statement under the transaction manager that the saves use, so that its changes are
// committed or rolled back together with theirs. A query that only reads, such as QueryPretStanje,
// is made without this helper.
TOCIQuery *naredba(TComponent *owner, const char *ime, const char *sql)
{
    TOCIQuery *q = NoviUpit(owner, ime, {sql});
    q->SetTransactionManager(DataModule1->TMZozizoviv);
    return q;
}

}  // namespace

// Only a reference to the description is kept, so it must outlive the window. It is set in the
// initialiser list, which is why Zaglavlje(), Stavke() and Ukupno() can already be called in the
// body.
TIzvodForm::TIzvodForm(TComponent *AOwner, const TOpisIzvoda &opis) : TForm(AOwner), opis_(opis)
{
    // The name is also what pokaziGresku writes to the log, so it tells the kinds of statement
    // window apart there.
    SetName(opis.Ime);
    SetCaption(opis.Naslov);
    SetFormStyle(fsMDIChild);
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(800);
    SetHeight(660);

    DSZaglavlje = NoviIzvor(this, "DSZaglavlje", Zaglavlje(), true);
    DSStavke = NoviIzvor(this, "DSStavke", Stavke(), true);
    DSUplatniRacun = NoviIzvor(this, "DSUplatniRacun", opis.UplatniRacuni(), false);
    // Has no data set yet; procitajObveznika attaches the client's accounts when a client's code
    // is first read.
    DSTrobv = NoviIzvor(this, "DSTrobv", nullptr, false);
    DSUkupno = NoviIzvor(this, "DSUkupno", Ukupno(), false);

    // The last statement is the one with the highest key, not the latest date. For an account
    // without statements max gives null, the comparison matches nothing and the result is empty,
    // which DSUplatniRacunDataChange turns into an empty opening balance.
    QueryPretStanje = NoviUpit(this, "QueryPretStanje",
                               {"select izv_zavbilkon from izvod_head",
                                "where izv_id = (select max(izv_id) from izvod_head where IZV_TRANSRACUNZZO = :racun)"},
                               {{"racun"}});
    QueryDelete = naredba(this, "QueryDelete", "delete from izvod_stavke where IZVOD_HEAD_IZV_ID = :izv_id");
    // The state is a parameter because both liquidation (1) and correction (2) write it; the
    // items' mark below is a fixed 1.
    QueryZakljuciIzvod =
        naredba(this, "QueryZakljuciIzvod", "Update IZVOD_HEAD set IZV_ZAKLJUCEN = :stanje where IZV_ID = :izv_id");
    // Marks the items of the whole statement in one go, so it has to run in the same transaction
    // as the header's new state, or the two could disagree.
    QueryZakljuciStavke = naredba(this, "QueryZakljuciStavke",
                                  "Update IZVOD_STAVKE set STAV_ZAKLJUCEN = 1 where IZVOD_HEAD_IZV_ID = :izv_id");
    // The mark is passed in, as ATRIBUT1 takes either "DA" or "NE".
    QueryOznaciStavku =
        naredba(this, "QueryOznaciStavku", "Update IZVOD_STAVKE set ATRIBUT1 = :oznaka where STAV_ID = :stav_id");
    QueryObrisiStavku = naredba(this, "QueryObrisiStavku", "Delete from IZVOD_STAVKE where STAV_ID = :stav_id");

    // The header is built before the items, whose panels are placed by the height the header takes
    // up.
    gradiZaglavlje();
    gradiStavke();
    isticanje_ = new TIsticanjeFokusa(this, isticeSe);
    // Wired after both parts are built, as it dereferences their boxes and buttons. It also means
    // that changes made while building do not yet call the handlers.
    povezi();
}

// Deletes nothing by hand: the controls are created with the form as their owner, which frees them
// along with itself.
TIzvodForm::~TIzvodForm() = default;

// A tag of 0, the default, means the box has no pick button to be matched with. A null labela
// leaves the label out, for hidden boxes and for those whose label the caller places itself.
TDBEdit *TIzvodForm::polje(TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime,
                           const char *kolona, int left, int top, int width, int tag)
{
    TDBEdit *e = NovoPolje(this, parent, ime, izvor, kolona, left, top, width);
    e->Tag = tag;
    // The label is 136 wide in the right column, which leaves 4 pixels before the box.
    // SetFocusControl links it to the box it names.
    if (labela)
        NovaLabela(this, parent, labela, left == L ? 8 : left - 140, top + 3, left == L ? 140 : 136)
            ->SetFocusControl(e);
    return e;
}

// The button starts 1 pixel after the box and the name 26 pixels after it: for the unit, 150 + 60
// puts them at 211 and 236. Box and button get the same tag, which pairs them for F9. Two of the
// created controls come back through the reference parameters, and only the box is returned.
TDBEdit *TIzvodForm::sifra(TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime,
                           const char *kolona, int left, int top, int width, int tag, const char *hint,
                           const char *imeDugmeta, TSpeedButton *&dugme, const char *imeNaziva, int sirinaNaziva,
                           TEdit *&nazivPolje)
{
    TDBEdit *e = polje(parent, izvor, labela, ime, kolona, left, top, width, tag);
    dugme = DugmeIzbora(this, parent, hint, left + width + 1, top, tag);
    dugme->SetName(imeDugmeta);
    nazivPolje = naziv(parent, imeNaziva, left + width + 26, top, sirinaNaziva);
    return e;
}

// The box has no data source: its text is set by the change handlers of the code beside it, so a
// code changed without such an event would leave the old name on show.
TEdit *TIzvodForm::naziv(TWinControl *parent, const char *ime, int left, int top, int width)
{
    auto *e = new TEdit(this);
    e->SetName(ime);
    e->SetParent(parent);
    e->SetBounds(left, top, width, 21);
    return SamoPrikaz(e);
}

// Unlike polje, this helper makes a label in every case, so labela must not be null. The calendar
// button follows the 84-pixel box at left + 85 and is left unnamed; the caller names it.
TDBDateEdit *TIzvodForm::datum(TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime,
                               const char *kolona, int left, int top, int tag, TSpeedButton *&kalendarDugme)
{
    auto *d = new TDBDateEdit(this);
    d->SetName(ime);
    d->SetParent(parent);
    d->SetBounds(left, top, 84, 21);
    d->SetDataSource(izvor);
    d->SetDataField(kolona);
    d->Tag = tag;
    NovaLabela(this, parent, labela, left == L ? 8 : left - 140, top + 3, left == L ? 140 : 136)->SetFocusControl(d);
    kalendarDugme = DugmeIzbora(this, parent, "Kalendar", left + 85, top, tag);
    return d;
}

// The key and the shown column are the same, so the list displays exactly what it stores; a caller
// that wants other text changes the list field afterwards. The left edge is fixed at L, so it
// serves the left column only.
TDBLookupComboBox *TIzvodForm::lista(TWinControl *parent, TDataSource *izvor, const char *labela, const char *ime,
                                     const char *kolona, TDataSource *racuni, const char *kljuc, int top)
{
    auto *l = new TDBLookupComboBox(this);
    l->SetName(ime);
    l->SetParent(parent);
    l->SetBounds(L, top, 150, 21);
    l->SetDataSource(izvor);
    l->SetDataField(kolona);
    l->SetListSource(racuni);
    l->SetKeyField(kljuc);
    l->SetListField(kljuc);
    NovaLabela(this, parent, labela, 8, top + 3, 140)->SetFocusControl(l);
    return l;
}

void TIzvodForm::gradiZaglavlje()
{
    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSZaglavlje);
    KomandePanel = komande.Panel;
    DBNavigator3 = komande.Navigator;
    DBNavigator3->SetName("DBNavigator3");
    ImageZaglavlje = komande.Stanje;
    ImageZaglavlje->SetName("ImageZaglavlje");

    TPanel *panel = NoviPanel(this, this, alTop, 166, 44);
    GBZaglavlje = NovaGrupa(this, panel, "Zaglavlje izvoda ", 4, 2, 784, 160);
    GBZaglavlje->SetName("GBZaglavlje");
    TGroupBox *g = GBZaglavlje;

    DBSifOrgJed =
        sifra(g, DSZaglavlje, "Organizaciona jedinica", "DBSifOrgJed", "orgjedinice_orgjed_id", L, 18, 60, tOrgJed,
              "Izbor organizacione jedinice", "SpdBtnOrgJed", SpdBtnOrgJed, "EditOrgJed", 340, EditOrgJed);

    DBEBrIzvoda =
        polje(g, DSZaglavlje, "Br.izvoda / naziv datoteke *", "DBEBrIzvoda", "izv_broj", L, 44, 120, tBrojIzvoda);
    // Carries the tag of the number box beside it, so that F9 there leads to the pick of a
    // statement.
    SpeedButton9 = DugmeIzbora(this, g, opis_.HintIzboraIzvoda, L + 121, 44, tBrojIzvoda);
    SpeedButton9->SetName("SpeedButton9");
    DBEDatumIzvoda = datum(g, DSZaglavlje, "Datum izvoda / datoteke *", "DBEDatumIzvoda", "izv_izvoddatum", D, 44,
                           tDatumIzvoda, SpdBtnDatumIzvoda);
    SpdBtnDatumIzvoda->SetName("SpdBtnDatumIzvoda");

    DBLUplatniRacun = lista(g, DSZaglavlje, "Uplatni račun", "DBLUplatniRacun", "izv_transracunzzo", DSUplatniRacun,
                            "zavtr_racun", 70);
    // This button opens the account editor and picks no value for a box, so its tag is 0 and it
    // stays out of the F9 pairing.
    SpdBtnRacunOrgJed = DugmeIzbora(this, g, "Unos novog transakcionog računa organizacione jedinice", L + 151, 70, 0);
    SpdBtnRacunOrgJed->SetName("SpdBtnRacunOrgJed");
    SpdBtnRacunOrgJed->SetCaption("+");
    EditBanka = naziv(g, "EditBanka", L + 176, 70, 250);

    // Typed-in statements show the debit on the left and the credit on the right, with both
    // balances for display only. In the other kind the two balance boxes are not created, so
    // shared code has to test them for nullptr.
    if (opis_.Rucni) {
        DBENaTeret = polje(g, DSZaglavlje, "Na teret *", "DBENaTeret", "izv_iznosdug", L, 96, 120);
        DBEUKorist = polje(g, DSZaglavlje, "U korist", "DBEUKorist", "izv_iznospot", D, 96, 120);
        TGroupBox *stanje = NovaGrupa(this, g, "Stanje racuna", 590, 10, 188, 82);
        DBEPrethodnoStanje =
            SamoPrikaz(NovoPolje(this, stanje, "DBEPrethodnoStanje", DSZaglavlje, "izv_pocbilkon", 98, 20, 82));
        NovaLabela(this, stanje, "Prethodno stanje", 6, 23, 90)->SetFocusControl(DBEPrethodnoStanje);
        DBENovoStanje = SamoPrikaz(NovoPolje(this, stanje, "DBENovoStanje", DSZaglavlje, "izv_zavbilkon", 98, 48, 82));
        NovaLabela(this, stanje, "Novo stanje", 6, 51, 90)->SetFocusControl(DBENovoStanje);
    } else {
        DBEUKorist = polje(g, DSZaglavlje, "U korist *", "DBEUKorist", "izv_iznospot", L, 96, 120);
        // Made even where it is not shown, so that code common to both kinds can use the pointer
        // without a test.
        DBENaTeret = polje(g, DSZaglavlje, nullptr, "DBENaTeret", "izv_iznosdug", L + 130, 96, 100);
        DBENaTeret->SetVisible(false);
    }
    // Ticked for "1" and unticked for "0". The corrected state 2 equals neither value, so the tick
    // alone does not tell all three states apart.
    DBCBLikvidiran = NovaKvacica(this, g, DSZaglavlje, "DBCBLikvidiran", "Izvod likvidiran", "IZV_ZAKLJUCEN", "1", "0",
                                 opis_.Rucni ? D + 150 : D, 98, 120, TKvacica::ZaPrikaz);

    NovaLabela(this, g, "Broj stavki:", 8, 125, 140);
    // The three count boxes stand too close together for the usual label, so they pass a null one
    // and get a 42-pixel label each: the first label covers 150 to 192 and its box begins at 194.
    DBEStavUkupno = polje(g, DSZaglavlje, nullptr, "DBEStavUkupno", "izv_brojstavki", L + 44, 122, 50);
    NovaLabela(this, g, "Ukupno", L, 125, 42)->SetFocusControl(DBEStavUkupno);
    DBEStavUplate = polje(g, DSZaglavlje, nullptr, "DBEStavUplate", "izv_brojpot", L + 150, 122, 50);
    NovaLabela(this, g, "Uplate", L + 106, 125, 42)->SetFocusControl(DBEStavUplate);
    DBEStavIsplate = polje(g, DSZaglavlje, nullptr, "DBEStavIsplate", "izv_brojdug", L + 256, 122, 50);
    NovaLabela(this, g, "Isplate", L + 212, 125, 42)->SetFocusControl(DBEStavIsplate);
    Button1 = NovoDugmeNa(this, g, "Button1", "Import iz RasFilea", nullptr, D, 120, 140);
    // Hidden rather than left out for typed-in statements, because FormCreate enables or disables
    // it in both kinds. povezi gives it no handler.
    Button1->SetVisible(!opis_.Rucni);
    Button2 = NovoDugmeNa(this, g, "Button2", "Likvidacija", nullptr, D + 150, 120, 110);

    // Though invisible, this box drives the window: its change event is what makes the items
    // follow the header's row, so it must stay bound to izv_id.
    DBEdit1 = polje(g, DSZaglavlje, nullptr, "DBEdit1", "izv_id", D + 150, 18, 60);
    DBEdit1->SetVisible(false);
}

void TIzvodForm::gradiStavke()
{
    const bool rucni = opis_.Rucni;
    // A typed-in item has its kind on a row of its own at the top, its revenue kind beside it.
    const int r = rucni ? 26 : 0;
    const TKomandniPanel komande = NoviKomandniPanel(this, this, DSStavke);
    StavkeKomandePanel = komande.Panel;
    // The header's panel starts at 44 and is 166 high, so it ends at 210. Controls aligned to the
    // top stack by their Top, and this value keeps the item navigator below the header and above
    // the item panel at 254.
    StavkeKomandePanel->SetTop(210);
    DBNStavke2 = komande.Navigator;
    DBNStavke2->SetName("DBNStavke2");
    DBNStavke2->Tag = 1;  // Shift with the F keys
    ImageStavke = komande.Stanje;
    ImageStavke->SetName("ImageStavke");

    // With the extra row the panel grows from 212 to 238 and the group from 206 to 232; both add
    // the same r as the rows inside, so the last row still fits.
    TPanel *panel = NoviPanel(this, this, alTop, 212 + r, 254);
    GBStavke = NovaGrupa(this, panel, "Stavke izvoda", 4, 2, 784, 206 + r);
    GBStavke->SetName("GBStavke");
    TGroupBox *g = GBStavke;

    if (rucni) {
        DSVrstaProm = NoviIzvor(this, "DSVrstaProm", DMZrRacun->QueryVrstaProm, false);
        DBLVrstaProm =
            lista(g, DSStavke, "Vrsta promjene", "DBLVrstaProm", "vrstedok_dokv_id", DSVrstaProm, "dokv_id", 18);
        // The item stores dokv_id, while the operator reads the jezik column; lista had set both
        // to the key.
        DBLVrstaProm->SetListField("jezik");
        DBLVrstaProm->SetWidth(170);
    }
    // The revenue kind sits in the top row when typed in and beside the amount otherwise. Tab
    // order follows the order of creation, so it matters not only where this is placed but also
    // when it is called.
    const auto vrstaPrihoda = [&](int top) {
        DBEVrstaPrihoda = sifra(g, DSStavke, "Vrsta prihoda", "DBEVrstaPrihoda", "vrsteprihoda_prv_id", D, top, 60,
                                tVrstaPrihoda, "Izbor vrste prihoda", "SpdBtnVrstaPrihoda", SpdBtnVrstaPrihoda,
                                "EditVrstaPrihoda", 214, EditVrstaPrihoda);
    };
    if (rucni)
        vrstaPrihoda(18);

    // Both kinds bind the same column; only the label and the hint differ.
    DBSifObv = sifra(g, DSStavke, rucni ? "Komitent" : "JMB obveznika", "DBSifObv", "komitenti_kom_id", L, 18 + r, 110,
                     tObveznik, rucni ? "Izbor komitenta" : "Izbor obveznika", "SpdBtnObveznik", SpdBtnObveznik,
                     "EditObveznik", 340, EditObveznik);

    // The list is empty until a client's code has been read, as DSTrobv has no data set before
    // that.
    DBLRacunObv = lista(g, DSStavke, rucni ? "Račun komitenta" : "Račun obveznika", "DBLRacunObv", "stav_transracunkom",
                        DSTrobv, "obvtr_racun", 44 + r);
    SpdBtnRacunObv = DugmeIzbora(
        this, g, rucni ? "Dodavanje transakcionog računa komitenta" : "Unos novog transakcionog računa obveznika",
        L + 151, 44 + r, 0);
    SpdBtnRacunObv->SetName("SpdBtnRacunObv");
    SpdBtnRacunObv->SetCaption("+");
    DBEOpis = polje(g, DSStavke, "Svrha doznake", "DBEOpis", "stav_opis", D, 44 + r, 300);

    // Only a typed-in item has a debit box; elsewhere DBEDuguje stays nullptr. The other branch
    // can write 70 without r, because r is 0 there.
    if (rucni) {
        DBEDuguje = polje(g, DSStavke, "Duguje", "DBEDuguje", "stav_iznosdug", L, 70 + r, 120);
        DBEPotrazuje = polje(g, DSStavke, "Potražuje", "DBEPotrazuje", "stav_iznospot", D, 70 + r, 120);
    } else {
        DBEPotrazuje = polje(g, DSStavke, "Potražuje", "DBEPotrazuje", "stav_iznospot", L, 70, 120);
        vrstaPrihoda(70);
    }

    DBDateEdit1 =
        datum(g, DSStavke, "Period plaćanja od", "DBDateEdit1", "stav_periodod", L, 96 + r, tPeriodOd, SpdBtnPeriodOd);
    SpdBtnPeriodOd->SetName("SpdBtnPeriodOd");
    DBDateEdit2 =
        datum(g, DSStavke, "Period plaćanja do", "DBDateEdit2", "stav_perioddo", D, 96 + r, tPeriodDo, SpdBtnPeriodDo);
    SpdBtnPeriodDo->SetName("SpdBtnPeriodDo");

    DBESifOpcina = sifra(g, DSStavke, "Općina", "DBESifOpcina", "opcine_opc_id", L, 122 + r, 40, tOpcina,
                         "Izbor općine", "SpdBtnOpcina", SpdBtnOpcina, "EditOpcina", 110, EditOpcina);
    DBEBudzOrgan =
        sifra(g, DSStavke, "Budžetska organizacija", "DBEBudzOrgan", "budzorg_budz_id", D, 122 + r, 70, tBudzOrg,
              "Izbor budžetske organizacije", "SpdBtnBudzOrgan", SpdBtnBudzOrgan, "EditBudzOrgan", 204, EditBudzOrgan);

    // The same pointer is bound to a different column in each kind: STAV_POZIVNABROJR when typed
    // in, stav_pozivnabroj otherwise. Code that needs the value must pick the field by kind, not
    // by the name of the box.
    if (rucni) {
        DBEPozNaBroj =
            polje(g, DSStavke, "Poziv na broj (komitenta)", "DBEPozNaBroj", "STAV_POZIVNABROJR", L, 148 + r, 120);
    } else {
        DBEPozNaBroj =
            polje(g, DSStavke, "Poziv na broj (javni prihodi)", "DBEPozNaBroj", "stav_pozivnabroj", L, 148, 120);
        // The values are in this order on purpose: "N" in STAV_IZRAS ticks the box and "D" clears
        // it.
        DBCBRucno = NovaKvacica(this, g, DSStavke, "DBCBRucno", "Unesen ručno", "STAV_IZRAS", "N", "D", D - 140, 150,
                                120, TKvacica::ZaPrikaz);
        DBCBStorniran = NovaKvacica(this, g, DSStavke, "DBCBStorniran", "Storniran", "ATRIBUT1", "DA", "NE", D - 10,
                                    150, 120, TKvacica::ZaPrikaz);
    }
    // Starts empty; DSStavkeDataChange writes the number of items into it.
    LabelBrojStavki = NovaLabela(this, g, "", D + 120, 151 + r, 180);
    LabelBrojStavki->SetName("LabelBrojStavki");

    // No enabled state is set here: DSZaglavljeDataChange decides it, and leaves these three alone
    // during a correction.
    KorBtn = NovoDugmeNa(this, g, "KorBtn", "Korekcija zapisa", nullptr, L, 176 + r, 130);
    OkBtn = NovoDugmeNa(this, g, "OkBtn", "Potvrdi upis", nullptr, L + 140, 176 + r, 110);
    CanBtn = NovoDugmeNa(this, g, "CanBtn", "Otkaži upis", nullptr, L + 260, 176 + r, 110);

    UkupnoPanel = NoviPanel(this, this, alBottom, 32);
    DBEUkupnoUplate = SamoPrikaz(NovoPolje(this, UkupnoPanel, "DBEUkupnoUplate", DSUkupno, "POTRAZNO", L, 5, 140));
    NovaLabela(this, UkupnoPanel, "Ukupno uplate", 8, 8, 140)->SetFocusControl(DBEUkupnoUplate);
    // The sum of debits is shown only where items can have a debit box; otherwise the pointer
    // stays nullptr.
    if (rucni) {
        DBEUkupnoIsplate = SamoPrikaz(NovoPolje(this, UkupnoPanel, "DBEUkupnoIsplate", DSUkupno, "DUGOVNO", D, 5, 140));
        NovaLabela(this, UkupnoPanel, "Ukupno isplate", D - 140, 8, 136)->SetFocusControl(DBEUkupnoIsplate);
    }

    // The columns follow the boxes of each kind: the item's kind and the debit appear only for
    // typed-in statements, the cancellation mark only for the others.
    DBGrid1 = rucni ? NovaTabela(this, this, DSStavke,
                                 {{"vrstedok_dokv_id", "Vrsta", 40},
                                  {"komitenti_kom_id", "Komitent", 100},
                                  {"stav_transracunkom", "Račun komitenta", 120},
                                  {"stav_opis", "Svrha doznake", 150},
                                  {"stav_iznosdug", "Duguje", 90},
                                  {"stav_iznospot", "Potražuje", 90},
                                  {"vrsteprihoda_prv_id", "Vrsta prihoda", 70},
                                  {"stav_periodod", "Period od", 75},
                                  {"stav_perioddo", "Period do", 75},
                                  {"opcine_opc_id", "Općina", 50},
                                  {"budzorg_budz_id", "Budž. org.", 70},
                                  {"STAV_POZIVNABROJR", "Poziv na broj", 90}})
                    : NovaTabela(this, this, DSStavke,
                                 {{"komitenti_kom_id", "JMB obveznika", 100},
                                  {"stav_transracunkom", "Račun obveznika", 120},
                                  {"stav_opis", "Svrha doznake", 150},
                                  {"stav_iznospot", "Potražuje", 90},
                                  {"vrsteprihoda_prv_id", "Vrsta prihoda", 70},
                                  {"stav_periodod", "Period od", 75},
                                  {"stav_perioddo", "Period do", 75},
                                  {"opcine_opc_id", "Općina", 50},
                                  {"budzorg_budz_id", "Budž. org.", 70},
                                  {"stav_pozivnabroj", "Poziv na broj", 90},
                                  {"ATRIBUT1", "Storniran", 60}});
    DBGrid1->SetName("DBGrid1");
    // Takes whatever height the panels aligned to the top and bottom leave over.
    DBGrid1->SetAlign(alClient);
    // Keeps Tab moving among the entry boxes instead of stopping in the grid.
    DBGrid1->SetTabStop(false);
}

void TIzvodForm::povezi()
{
    // The lambda calls FormCreate when the event fires, not while the constructor runs, so a
    // subclass's override is the one that is reached. The same holds for the other virtual
    // handlers wired below.
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    // Lets the form see a key before the focused box does; without it the form's two key handlers
    // would not get the keys typed into the boxes.
    KeyPreview = true;
    OnKeyDown = [this](TObject *s, WORD &k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject *s, char16_t &k) { FormKeyPress(s, k); };

    DSZaglavlje->OnDataChange = [this](TObject *s, TField *f) { DSZaglavljeDataChange(s, f); };
    DSZaglavlje->OnStateChange = [this](TObject *s) { DSZaglavljeStateChange(s); };
    DSStavke->OnDataChange = [this](TObject *s, TField *f) { DSStavkeDataChange(s, f); };
    DSStavke->OnStateChange = [this](TObject *s) { DSStavkeStateChange(s); };
    DSUplatniRacun->OnDataChange = [this](TObject *s, TField *f) { DSUplatniRacunDataChange(s, f); };

    // BeforeAction runs before the navigator acts, which is the moment for checks that can still
    // stop it; OnClick comes after the action.
    DBNavigator3->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigator3BeforeAction(s, b); };
    DBNavigator3->OnClick = [this](TObject *s, TNavigateBtn b) { DBNavigator3Click(s, b); };
    DBNStavke2->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNStavke2BeforeAction(s, b); };
    DBNStavke2->OnClick = [this](TObject *s, TNavigateBtn b) { DBNStavke2Click(s, b); };

    // The first link of the chain from the header's row to the items, the sums and the buttons.
    DBEdit1->OnChange = [this](TObject *s) { DBEdit1Change(s); };
    DBSifOrgJed->OnChange = [this](TObject *s) { DBSifOrgJedChange(s); };
    DBSifObv->OnChange = [this](TObject *s) { DBSifObvChange(s); };
    DBEVrstaPrihoda->OnChange = [this](TObject *s) { DBEVrstaPrihodaChange(s); };
    DBEBudzOrgan->OnChange = [this](TObject *s) { DBEBudzOrganChange(s); };
    DBESifOpcina->OnChange = [this](TObject *s) { DBESifOpcinaChange(s); };
    DBDateEdit2->OnExit = [this](TObject *s) { DBDateEdit2Exit(s); };
    // The message for a duplicate in fast entry doubles as the switch for fast entry itself: with
    // a null one, leaving these boxes saves nothing and starts no new item.
    if (opis_.DupliKljucBrzogUnosa) {
        DBEStavUplate->OnExit = [this](TObject *s) { DBEStavUplateExit(s); };
        DBEPozNaBroj->OnExit = [this](TObject *s) { DBEPozNaBrojExit(s); };
    }

    SpeedButton9->OnClick = [this](TObject *s) { SpeedButton9Click(s); };
    // Each lambda holds its own copy of the button's pointer, by which izaberiSifru tells the
    // picks apart. A new pick button has to be added both to this list and to a branch there.
    for (TSpeedButton *b : {SpdBtnOrgJed, SpdBtnObveznik, SpdBtnVrstaPrihoda, SpdBtnOpcina, SpdBtnBudzOrgan,
                            SpdBtnRacunOrgJed, SpdBtnRacunObv})
        b->OnClick = [this, b](TObject *) { izaberiSifru(b); };
    // The calendar buttons pass the date box they serve, so one method handles all three.
    SpdBtnDatumIzvoda->OnClick = [this](TObject *) { kalendar(DBEDatumIzvoda); };
    SpdBtnPeriodOd->OnClick = [this](TObject *) { kalendar(DBDateEdit1); };
    SpdBtnPeriodDo->OnClick = [this](TObject *) { kalendar(DBDateEdit2); };

    Button2->OnClick = [this](TObject *s) { Button2Click(s); };
    KorBtn->OnClick = [this](TObject *s) { KorBtnClick(s); };
    OkBtn->OnClick = [this](TObject *s) { OkBtnClick(s); };
    CanBtn->OnClick = [this](TObject *s) { CanBtnClick(s); };
}
