/*
 * Lets the user pick a payer, a kind of document and a scope, and prints the matching form. A
 * change of the payer's text or of the kind ends in OsvjeziPodatkeObveznika, which reopens the
 * payer, then the dates, then the persons, and each list depends on the one before it. The picks
 * are kept in a state shared by all forms of one country, and printing reads the payer, date and
 * person from that state and not from the screen. Every path that changes a pick must therefore
 * end in omoguciStampu, which decides whether the print button may be used.
 */
#include "reports/Izbor_za_print.h"

#include "codelists/BrowseObveznici.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "platform/core/cursors.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "reportengine/repDBDS.h"
#include "reports/StampaObrasca.h"
#include "reports/obrasci/Obrasci.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/Localise.h"
#include "shell/NoviUpit.h"

#include <string>

namespace {

// Display text only: it stands in EDNosioc while the scope is the whole payer and never reaches a
// query.
const char *const SviOsiguranici = "SVI OSIGURANICI";

// The country's bases on the date and persons lists: "Z" or "V" with its letter; Croatia's also
// "ZC", but not on its deregistration persons list.
std::string osnoveListe(const TOpisIzboraZaPrint &opis, bool osobeOdjave)
{
    // With the letter D this gives ('ZD', 'VD'), and for Croatia a third entry before the bracket
    // closes. The text goes into the SQL as literals, so the letter must not contain a quote.
    std::string s = std::string("('Z") + opis.Slovo + "', 'V" + opis.Slovo + "'";
    if (opis.Clanica == TClanica::Hrvatska && !osobeOdjave)
        s += ", 'ZC'";
    return s + ")";
}

// Each entry becomes a line of its own in the SQL, so the pieces need no blanks at their ends.
TOCIQuery *upit(TComponent *owner, const char *ime, const std::vector<std::string> &sql)
{
    TOCIQuery *q = NoviUpit(owner, ime);
    for (const std::string &line : sql)
        q->SQL().Add(String(line));
    return q;
}

// The newest date comes first, and OsvjeziPodatkeObveznika relies on that when it takes the first
// row as the default. The payer is the only parameter and is set by its position, 0.
TOCIQuery *datumi(TComponent *owner, const TOpisIzboraZaPrint &opis, const char *ime, const char *kolona, bool odjava)
{
    std::vector<std::string> sql = {std::string("select distinct t.") + kolona, "from trajanje_osiguranja t",
                                    "where t.OBVEZNICI_OBV_ID = :Obveznik",
                                    "and t.osnovezdro_osn_id in " + osnoveListe(opis, false)};
    // Insurances still running have no deregistration date. Oracle puts nulls first in a
    // descending order, so without this condition an empty date would become the default.
    if (odjava)
        sql.push_back(std::string("and t.") + kolona + " is not null");
    sql.push_back(std::string("order by t.") + kolona + " desc");
    return upit(owner, ime, sql);
}

// The date condition stands before the payer condition on purpose: otvoriOsobe fills the
// parameters by position, 0 for the date and 1 for the payer. Only rows where the person is their
// own holder are listed, so family members insured through someone else do not appear.
TOCIQuery *osobe(TComponent *owner, const TOpisIzboraZaPrint &opis, bool odjava)
{
    const std::string brojOdjave =
        odjava && opis.OdjavaBezBroja ? "nvl(t.TRA_OSIG_BROJODJAVE, 'NN')" : "t.TRA_OSIG_BROJODJAVE";
    return upit(owner, odjava ? "OCIQueryOsobaOdjava" : "OCIQueryOsoba",
                {"select t.osiguranici_osig_lice, o.osig_ime, o.osig_prezime, t.TRA_OSIG_BROJPRIJAVE, " + brojOdjave +
                     ",t.tra_osig_pocosigdatum,t.tra_osig_krajosigdatum",
                 "from osiguranici o, trajanje_osiguranja t", "where t.osiguranici_osig_lice = o.osig_id",
                 "and t.osiguranici_osig_lice = t.osiguranici_nosiocosig",
                 "and t.osnovezdro_osn_id in " + osnoveListe(opis, odjava),
                 odjava ? "and t.tra_osig_odjavadatum = :DatumOdjave" : "and t.tra_osig_prijavadatum = :DatumPrijave",
                 "and t.obveznici_obv_id = :Obveznik"});
}

// A read-only box with its label, for values that only the code sets. The label sits 3 pixels
// lower than the box to line up with its text: top 22 puts the label at 25.
TEdit *polje(TComponent *owner, TWinControl *parent, const char *ime, const char *labela, int top)
{
    NovaLabela(owner, parent, labela, 10, top + 3, 130);
    auto *e = new TEdit(owner);
    e->SetName(ime);
    e->SetParent(parent);
    e->SetBounds(140, top, 250, 21);
    e->SetReadOnly(true);
    return e;
}

// A click on a row of the grid, once the grid has moved to it; the titles are no row.
TMouseEvent naCeliju(std::function<void(TObject *)> klik)
{
    // The handler is moved into the returned function because it must outlive this call. The cast
    // requires that the result be assigned to a TDBGrid only.
    return [klik = std::move(klik)](TObject *Sender, TMouseButton Button, TShiftState, int, int Y) {
        if (Button == mbLeft && Y >= static_cast<TDBGrid *>(Sender)->CellRect(0, 0).Top)
            klik(Sender);
    };
}

}  // namespace

// The map is static, so the picks outlive the form, and a second form of the same country works on
// the same entry. The first call for a country creates its entry, and references stay valid when
// others are added.
TStanjeIzbora &TStampa_izbor::Stanje(TClanica clanica)
{
    static std::map<TClanica, TStanjeIzbora> stanja;
    return stanja[clanica];
}

// Builds everything in code, in an order that matters: queries first, then the data sources on
// them, then the controls bound to those sources, and the handlers last.
TStampa_izbor::TStampa_izbor(TComponent *AOwner, const TOpisIzboraZaPrint &Opis) : TForm(AOwner), opis_(Opis)
{
    SetName(opis_.Ime);
    SetCaption(opis_.Caption);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    if (opis_.Fiksan) {
        SetBorderStyle(bsSingle);
        SetPosition(poScreenCenter);
    }
    SetWidth(963);
    SetHeight(560);

    QueryObveznik = upit(this, "QueryObveznik",
                         {"Select obv_naziv,obv_rb,obv_ulicaibr from obveznici where (obv_id  = :ParamObv)"});
    OCIQueryDatum = datumi(this, opis_, "OCIQueryDatum", "TRA_OSIG_PRIJAVADATUM", false);
    OCIQueryDatumiOdjave = datumi(this, opis_, "OCIQueryDatumiOdjave", "TRA_OSIG_ODJAVADATUM", true);
    OCIQueryOsoba = osobe(this, opis_, false);
    OCIQueryOsobaOdjava = osobe(this, opis_, true);
    DataSourceObveznik = NoviIzvor(this, "DataSourceObveznik", QueryObveznik, false);
    // This source and the persons' one start without a dataset; poveziListe gives them the
    // registration or the deregistration queries once a kind is picked.
    DataSourceDatum = NoviIzvor(this, "DataSourceDatum", nullptr, false);
    DataSourceOsoba = NoviIzvor(this, "DataSourceOsoba", nullptr, false);
    DSNadjiPrvogObveznika = NoviIzvor(this, "DSNadjiPrvogObveznika", DMZaPrijavuOsiguranja->NadjiPrvogObveznika, false);
    DataSource1 = NoviIzvor(this, "DataSource1", nullptr, false);
    // The numbers start at 1, and upitZaPrint must return one of them.
    for (int broj = 1; broj <= BrojUpitaZaPrint(opis_.Clanica); ++broj)
        UpitiZaPrint[broj] = NoviUpitZaPrint(this, opis_.Clanica, broj);
    // One pipeline serves all reports of the form: it reads through DataSource1, so Button1Click
    // only has to put another query behind that source.
    repDSPipeline1 = new TRepDSPipeline(this);
    repDSPipeline1->SetName("repDSPipeline1");
    repDSPipeline1->SetDataSource(DataSource1);

    Panel1 = NoviPanel(this, this, alTop, 44);
    Panel1->SetName("Panel1");
    // Serves as the heading: it gets no click handler and is left out of the tab order.
    Button3 = new TButton(this);
    Button3->SetName("Button3");
    Button3->SetParent(Panel1);
    Button3->SetBounds(300, 6, 355, 32);
    Button3->SetCaption(opis_.Naslov);
    Button3->Font()->SetSize(12);
    Button3->Font()->SetStyle({fsBold});
    Button3->SetTabStop(false);

    TPanel *dno = NoviPanel(this, this, alBottom, 36);
    Button1 = NovoDugme(this, dno, "Štampa", 740);
    Button1->SetName("Button1");
    Button2 = NovoDugme(this, dno, "Izlaz", 845);
    Button2->SetName("Button2");

    TPanel *izbor = NoviPanel(this, this, alTop, 210, 44);
    TGroupBox *obveznik = NovaGrupa(this, izbor, "Podaci o obvezniku", 6, 4, 300, 200);
    TGroupBox *trazenje = NovaGrupa(this, obveznik, "Pretraživanje obveznika", 8, 18, 284, 90);
    NovaLabela(this, trazenje, "Jed.IDbr.", 10, 25, 70);
    Edit1 = new TEdit(this);
    Edit1->SetName("Edit1");
    Edit1->SetParent(trazenje);
    Edit1->SetBounds(80, 22, 160, 21);
    spbtnObveznik = DugmeIzbora(this, trazenje, "Izbor iz šifarnika osnova osiguranja", 244, 22, 0, "spbtnObveznik");
    NovaLabela(this, trazenje, "Reg. broj", 10, 57, 70);
    DBEdit2 = NovoPolje(this, trazenje, "DBEdit2", DataSourceObveznik, "OBV_RB", 80, 54, 160);
    DBEdit2->SetEnabled(false);

    TGroupBox *zaStampu = NovaGrupa(this, izbor, "Podaci izabrani za štampu", 312, 4, 400, 200);
    zaStampu->Font()->SetColor(clRed);
    EdIzabraniObrazac = polje(this, zaStampu, "EdIzabraniObrazac", "Obrazac", 22);
    NovaLabela(this, zaStampu, "Obveznik-naziv", 10, 57, 130);
    DBEdit3 = NovoPolje(this, zaStampu, "DBEdit3", DataSourceObveznik, "OBV_NAZIV", 140, 54, 250);
    DBEdit3->SetReadOnly(true);
    EDNosioc = polje(this, zaStampu, "EDNosioc", "Osiguranik za štampu", 86);
    EDNosioc->SetText(SviOsiguranici);
    EDPrijava_datum = polje(this, zaStampu, "EDPrijava_datum", "Datum prijave za štampu", 118);
    EDOdjava_datum = polje(this, zaStampu, "EDOdjava_datum", "Datum odjave za štampu", 150);
    // The controls inherit the red font of their group. Setting them back leaves only the caption
    // and the labels red.
    for (TWinControl *c :
         std::initializer_list<TWinControl *>{EdIzabraniObrazac, DBEdit3, EDNosioc, EDPrijava_datum, EDOdjava_datum})
        c->Font()->SetColor(clWindowText);

    // The items must stay in the order of opis_.Vrste, because Vrsta uses the item index to find
    // the entry.
    RadioGroup2 = NovaGrupaRadio(this, izbor, "RadioGroup2", "Vrsta dokumenta", 718, 4, 232, 110);
    for (const TVrstaZaPrint &v : opis_.Vrste)
        RadioGroup2->Items()->Add(v.Stavka);
    // The positions carry meaning: the code tests for 1 as the single person and treats 0 as the
    // whole payer.
    RadioGroup1 = NovaGrupaRadio(this, izbor, "RadioGroup1", "Opseg štampanja", 718, 118, 232, 86,
                                 {"Sve prijave za obveznika", "Pojedinačna prijava-odjava"});

    // From here on this local panel hides the function of the same name, so the date queries have
    // to be made above it.
    TPanel *datumi = NoviPanel(this, this, alLeft, 0);
    datumi->SetWidth(220);
    TPanel *naslovDatuma = NoviPanel(this, datumi, alTop, 22);
    naslovDatuma->SetCaption("Datum prijave-odjave");
    // Both columns are defined once for both date queries, though each query returns only one of
    // the two fields; the column without a field stays blank.
    DBGrid1 = NovaTabela(this, datumi, DataSourceDatum,
                         {{"tra_osig_prijavadatum", "PRIJAVA", 90}, {"tra_osig_odjavadatum", "ODJAVA", 90}});
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetAlign(alClient);
    DBGrid1->Columns()->Items(0)->SetAlignment(taCenter);
    TPanel *osobeLista = NoviPanel(this, this, alClient, 0);
    TPanel *naslovOsoba = NoviPanel(this, osobeLista, alTop, 22);
    naslovOsoba->SetCaption("Podaci o osiguranim licima");
    DBGrid2 = NovaTabela(this, osobeLista, DataSourceOsoba,
                         {{"osiguranici_osig_lice", "JMBG", 100},
                          {"osig_prezime", "Prezime", 130},
                          {"osig_ime", "Ime", 110},
                          {"tra_osig_pocosigdatum", "Početak osig.", 80},
                          {"tra_osig_krajosigdatum", "Kraj osigur.", 80},
                          {"TRA_OSIG_BROJPRIJAVE", "Broj prijave", 90},
                          {"tra_osig_brojodjave", "Broj odjave", 90}});
    DBGrid2->SetName("DBGrid2");
    DBGrid2->SetAlign(alClient);

    isticanje_ = new TIsticanjeFokusa(this);

    // Attached only now because the handlers reach across the form: Edit1Change alone touches the
    // queries, both radio groups, the date boxes and the print button.
    Edit1->OnChange = [this](TObject *s) { Edit1Change(s); };
    Edit1->OnKeyPress = [this](TObject *s, char16_t &k) { Edit1KeyPress(s, k); };
    spbtnObveznik->OnClick = [this](TObject *s) { spbtnObveznikClick(s); };
    DBGrid1->OnMouseUp = naCeliju([this](TObject *s) { DBGrid1CellClick(s); });
    DBGrid2->OnMouseUp = naCeliju([this](TObject *s) { DBGrid2CellClick(s); });
    RadioGroup1->OnClick = [this](TObject *s) { RadioGroup1Click(s); };
    RadioGroup2->OnClick = [this](TObject *s) { RadioGroup2Click(s); };
    Button1->OnClick = [this](TObject *s) { Button1Click(s); };
    Button2->OnClick = [this](TObject *s) { Button2Click(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    // Deactivation removes the focus highlighting; forms with this flag install it again on
    // activation, the others only in FormShow.
    if (opis_.AktivacijaBoji)
        OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

// Runs even if FormClose has already removed the highlighting. The object is owned by the form, so
// it still exists here and is freed later with the other components.
TStampa_izbor::~TStampa_izbor() { isticanje_->Ukloni(); }

// Null when no kind is selected, so callers have to check it. The pointer refers to an entry of
// opis_ and must not be kept longer than the form.
const TVrstaZaPrint *TStampa_izbor::Vrsta() const
{
    const int i = RadioGroup2->ItemIndex();
    return i >= 0 && i < int(opis_.Vrste.size()) ? &opis_.Vrste[size_t(i)] : nullptr;
}

// False also when no kind is selected, so the registration lists are the fallback.
bool TStampa_izbor::odjava() const { return Vrsta() && Vrsta()->Datum == TDatumVrste::Odjava; }

// A kind has to be selected at the start, since the lists get their datasets only in
// RadioGroup2Click. The action caFree makes the form free itself on closing, which prikaziIzbor
// depends on.
void TStampa_izbor::FormCreate(TObject *)
{
    RadioGroup2->SetItemIndex(0);
    RadioGroup1->SetItemIndex(0);
    AkcijaZatvaranja = caFree;
}

void TStampa_izbor::FormShow(TObject *)
{
    SetMinTrackSize(963, 543);
    isticanje_->Instaliraj();
}

void TStampa_izbor::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TStampa_izbor::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TStampa_izbor::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    Screen->SetCursor(crDefault);
    Action = AkcijaZatvaranja;
}

// Completes the ID while it is typed. If "12" finds 12345, the box shows 12345 with "345"
// selected, so the next key replaces the completed part. Without a match the text stays as typed,
// and the refresh below then finds no payer.
void TStampa_izbor::Edit1Change(TObject *)
{
    TOCIQuery *prvi = DMZaPrijavuOsiguranja->NadjiPrvogObveznika;
    const String tekst = Edit1->Text();
    if (!tekst.IsEmpty()) {
        const int duzina = tekst.Length();
        UkucaniTekst = tekst;
        prvi->Close();
        prvi->ParamByName("parPOCETAK")->SetAsString(tekst);
        prvi->Open();
        if (!prvi->IsEmpty()) {
            // the new text runs this handler once more with the whole ID
            Edit1->SetText(prvi->Fields(0)->AsString());
            Edit1->SetSelStart(duzina);
            Edit1->SetSelLength(Edit1->Text().Length() - duzina);
            // The nested run has stored the whole ID as typed text, so the typed part is cut out
            // again: length 2 of 12345 gives "12".
            UkucaniTekst = Copy(Edit1->Text(), 1, duzina);
        }
    } else {
        UkucaniTekst = "";
    }
    // Also runs for an empty text, which clears the stored payer and dates.
    OsvjeziPodatkeObveznika();
}

// Backspace alone would delete just the selected completion, and the search would put it straight
// back. So the typed part is shortened instead: "12" becomes "1", and Edit1Change completes that
// anew.
void TStampa_izbor::Edit1KeyPress(TObject *, char16_t &Key)
{
    if (Key != 8 || UkucaniTekst.IsEmpty())
        return;
    const int duzina = Edit1->Text().Length();
    Edit1->SetText(Copy(UkucaniTekst, 1, UkucaniTekst.Length() - 1));
    // Nothing was completed, so the caret belongs at the end. The length was taken before the
    // change and may exceed the new text; the edit control limits it.
    if (Edit1->SelLength() == 0)
        Edit1->SetSelStart(duzina);
    // The key is used up, otherwise the box would delete once more.
    Key = 0;
}

// Only the ID is used; setting it runs Edit1Change, which loads the rest. A cancelled choice or an
// empty ID leaves the current payer alone.
void TStampa_izbor::spbtnObveznikClick(TObject *)
{
    String id, rb, naziv, skraceni, vrsta;
    if (isticanje_->UzIzbor([&] { return ObvezniciIzbor(id, rb, naziv, skraceni, vrsta); }) && !id.IsEmpty())
        Edit1->SetText(id);
}

// The sources are disabled during the swap so that the grids do not follow a half-made change. The
// queries are not opened here; OsvjeziPodatkeObveznika has to follow.
void TStampa_izbor::poveziListe()
{
    const bool o = odjava();
    DataSourceDatum->SetEnabled(false);
    DataSourceDatum->SetDataSet(o ? OCIQueryDatumiOdjave : OCIQueryDatum);
    DataSourceDatum->SetEnabled(true);
    DataSourceOsoba->SetEnabled(false);
    DataSourceOsoba->SetDataSet(o ? OCIQueryOsobaOdjava : OCIQueryOsoba);
    DataSourceOsoba->SetEnabled(true);
}

// Fills one box and empties the other, so the two never show dates of different kinds together. It
// changes the display only, not the stored date.
void TStampa_izbor::prikaziDatum(TDateTime datum, bool uOdjavi)
{
    (uOdjavi ? EDOdjava_datum : EDPrijava_datum)->SetText(DateToStr(datum));
    (uOdjavi ? EDPrijava_datum : EDOdjava_datum)->SetText("");
}

// Loads the persons for the current row of the date list, which must already be open and on the
// wanted row.
void TStampa_izbor::otvoriOsobe()
{
    const bool o = odjava();
    TOCIQuery *lista = o ? OCIQueryOsobaOdjava : OCIQueryOsoba;
    TOCIQuery *dani = o ? OCIQueryDatumiOdjave : OCIQueryDatum;
    lista->Close();
    // With no dates the parameter becomes TDateTime(0), which is 30 December 1899. The query still
    // runs, so the previous payer's persons do not stay in the grid.
    lista->Params().GetItem(0)->SetAsDateTime(
        dani->IsEmpty() ? TDateTime(0)
                        : dani->FieldByName(o ? "TRA_osig_odjavadatum" : "TRA_osig_prijavadatum")->AsDateTime());
    lista->Params().GetItem(1)->SetAsString(Edit1->Text());
    lista->Open();
}

void TStampa_izbor::OsvjeziPodatkeObveznika()
{
    TStanjeIzbora &s = stanje();
    QueryObveznik->Close();
    QueryObveznik->Params().GetItem(0)->SetAsString(Edit1->Text());
    QueryObveznik->Open();
    // A payer without a name counts as not found, and the empty IzabraniObveznik then keeps
    // printing off whatever dates the lists hold.
    const bool nadjen = !QueryObveznik->IsEmpty() && !QueryObveznik->FieldByName("OBV_NAZIV")->AsString().IsEmpty();
    if (nadjen) {
        s.IzabraniObveznik = Edit1->Text();
    } else {
        // no payer on screen: nothing of an earlier one may be printed
        s.IzabraniObveznik = "";
        s.DatumPrijave = s.DatumOdjave = 0;
    }

    const TVrstaZaPrint *v = Vrsta();
    if (v && v->Datum != TDatumVrste::Nista) {
        const bool o = v->Datum == TDatumVrste::Odjava;
        TOCIQuery *dani = o ? OCIQueryDatumiOdjave : OCIQueryDatum;
        // Only the date of the selected kind is refreshed. The other may still belong to an
        // earlier payer until its kind is selected, which runs this method again.
        TDateTime &datum = o ? s.DatumOdjave : s.DatumPrijave;
        dani->Close();
        dani->Params().GetItem(0)->SetAsString(Edit1->Text());
        dani->Open();
        if (dani->IsEmpty()) {
            // Zero means no date, and omoguciStampu refuses it.
            datum = 0;
            EDPrijava_datum->SetText("");
            EDOdjava_datum->SetText("");
        } else {
            datum = dani->Fields(0)->AsDateTime();
            // For kinds with PrijavaUOdjavi the registration date is shown in the deregistration
            // box, while it is still stored as DatumPrijave.
            prikaziDatum(datum, o || v->PrijavaUOdjavi);
        }
        otvoriOsobe();
    }
    // Comes last because it reads the current row of the persons list that has just been reopened.
    PreuzmiNosioca("Obrazac");
}

// Stores the person on the current row, or an empty string if the list is missing, closed or
// empty. Only "grid" has an effect of its own: a click on a person also switches the scope to the
// single person. Other values behave alike.
void TStampa_izbor::PreuzmiNosioca(const String &Izvor)
{
    if (Izvor == "grid")
        RadioGroup1->SetItemIndex(1);
    TDataSet *lista = DataSourceOsoba->DataSet();
    stanje().IzabraniNosilac = lista && lista->Active() && !lista->IsEmpty()
                                   ? lista->FieldByName("osiguranici_osig_lice")->AsString()
                                   : String();
    if (RadioGroup1->ItemIndex() == 1)
        EDNosioc->SetText(stanje().IzabraniNosilac);
    omoguciStampu();
}

// Needs a kind with a date, a payer and that kind's own date; the single scope also needs a
// person. With an empty persons list the whole payer can thus still be printed, but a single
// person cannot.
void TStampa_izbor::omoguciStampu()
{
    const TVrstaZaPrint *v = Vrsta();
    const TStanjeIzbora &s = stanje();
    const bool datum = v && (v->Datum == TDatumVrste::Odjava ? s.DatumOdjave : s.DatumPrijave) != 0;
    Button1->SetEnabled(v && v->Datum != TDatumVrste::Nista && !s.IzabraniObveznik.IsEmpty() && datum &&
                        (RadioGroup1->ItemIndex() != 1 || !s.IzabraniNosilac.IsEmpty()));
}

void TStampa_izbor::DBGrid1CellClick(TObject *)
{
    const TVrstaZaPrint *v = Vrsta();
    if (!v || v->Datum == TDatumVrste::Nista)
        return;
    const bool o = v->Datum == TDatumVrste::Odjava;
    TOCIQuery *dani = o ? OCIQueryDatumiOdjave : OCIQueryDatum;
    // The grid has already moved to the clicked row, so this loads the persons of that date.
    // PreuzmiNosioca below then takes the first of them.
    otvoriOsobe();
    if (QueryObveznik->IsEmpty() || QueryObveznik->FieldByName("OBV_NAZIV")->AsString().IsEmpty())
        return;
    if (dani->IsEmpty())
        return;
    const TDateTime datum = dani->Fields(0)->AsDateTime();
    (o ? stanje().DatumOdjave : stanje().DatumPrijave) = datum;
    prikaziDatum(datum, o);
    PreuzmiNosioca("obrazac");
}

void TStampa_izbor::DBGrid2CellClick(TObject *) { PreuzmiNosioca("grid"); }

// Going back to the whole payer leaves the stored person in place; Button1Click does not pass it
// on in that scope.
void TStampa_izbor::RadioGroup1Click(TObject *)
{
    if (RadioGroup1->ItemIndex() == 0) {
        EDNosioc->SetText(SviOsiguranici);
        omoguciStampu();
    } else {
        PreuzmiNosioca("obrazac");
    }
}

void TStampa_izbor::RadioGroup2Click(TObject *)
{
    const TVrstaZaPrint *v = Vrsta();
    if (!v)
        return;
    EdIzabraniObrazac->SetText(v->Obrazac);
    // The sources must be switched before the refresh, because PreuzmiNosioca reads the persons
    // through DataSourceOsoba. A kind without a date leaves the lists as they are, and the refresh
    // turns printing off.
    if (v->Datum != TDatumVrste::Nista)
        poveziListe();
    OsvjeziPodatkeObveznika();
}

// A kind with its own numbers uses Pojedinacni or Svi. Otherwise registrations take 1 for one
// person and 2 for all, and deregistrations 3 and 4: all persons on a deregistration give 2 + 2 =
// 4. A kind must be selected, as the pointer is not checked here.
int TStampa_izbor::upitZaPrint() const
{
    const TVrstaZaPrint &v = *Vrsta();
    const bool jedan = RadioGroup1->ItemIndex() == 1;
    if (v.Pojedinacni)
        return jedan ? v.Pojedinacni : v.Svi;
    return (jedan ? 1 : 2) + (v.Datum == TDatumVrste::Odjava ? 2 : 0);
}

// A report is built at its first printing and then reused under its name. The result is null if
// the kind names no report or the country's forms do not include it.
TRepReport *TStampa_izbor::Izvjestaj(const TVrstaZaPrint &vrsta)
{
    if (!vrsta.Izvjestaj)
        return nullptr;
    if (auto found = izvjestaji_.find(vrsta.Izvjestaj); found != izvjestaji_.end())
        return found->second;
    for (const TOpisObrasca &o : ObrasciClanice(opis_.Clanica))
        if (String(o.Izvjestaj) == vrsta.Izvjestaj)
            return izvjestaji_[vrsta.Izvjestaj] = NoviIzvjestajObrasca(this, o, repDSPipeline1, vrsta.Izvjestaj);
    return nullptr;
}

void TStampa_izbor::Button1Click(TObject *)
{
    const TVrstaZaPrint *v = Vrsta();
    if (!v || v->Datum == TDatumVrste::Nista)
        return;
    const TStanjeIzbora &s = stanje();
    TOCIQuery *q = UpitiZaPrint.at(upitZaPrint());
    // Kept disabled until the query is open again, so that the report pipeline does not follow the
    // change of dataset or the closing.
    DataSource1->SetEnabled(false);
    DataSource1->SetDataSet(q);
    q->Close();
    q->ParamByName("paramOBVEZNIK")->SetAsString(s.IzabraniObveznik);
    if (v->Datum == TDatumVrste::Odjava)
        q->ParamByName("paramODJAVA")->SetAsDateTime(s.DatumOdjave);
    else
        q->ParamByName("paramPRIJAVA")->SetAsDateTime(s.DatumPrijave);
    // Only the queries for one person take this parameter, and ParamByName raises an error for a
    // name the query does not have.
    if (RadioGroup1->ItemIndex() == 1)
        q->ParamByName("paramNOSIOC")->SetAsString(s.IzabraniNosilac);
    q->Open();
    DataSource1->SetEnabled(true);
    if (TRepReport *r = Izvjestaj(*v))
        StampajObrazac(r);
}

void TStampa_izbor::Button2Click(TObject *) { Close(); }

namespace {

// The form class is the only difference between the countries' dialogs. CreateLocalisedForm fills
// the pointer, which must not be used once ShowModal has returned.
template <typename Dialog>
void prikaziIzbor()
{
    Dialog *dialog = nullptr;
    Localisation->CreateLocalisedForm(dialog);
    dialog->ShowModal();  // it frees itself when it closes
}

}  // namespace

void PrikaziIzborZaPrint() { prikaziIzbor<TStampa_izborFORM>(); }
void PrikaziIzborZaPrintN() { prikaziIzbor<TStampa_izbor_njemFORM>(); }
void PrikaziIzborZaPrintIt() { prikaziIzbor<TStampa_izborItFORM>(); }
void PrikaziIzborZaPrintBE() { prikaziIzbor<TStampa_izborBeFORM>(); }
void PrikaziIzborZaPrintSl() { prikaziIzbor<TStampa_izborSlFORM>(); }
void PrikaziIzborZaPrintAU() { prikaziIzbor<TStampa_IzborAuForm>(); }
void PrikaziIzborZaPrintCG() { prikaziIzbor<TStampa_izborCGFORM>(); }
void PrikaziIzborZaPrintSB() { prikaziIzbor<TStampa_izborSrFORM>(); }
void PrikaziIzborZaPrintHOL() { prikaziIzbor<TStampa_izborHolaFORM>(); }
void PrikaziIzborZaPrintTUR() { prikaziIzbor<TStampa_izborTURform>(); }
