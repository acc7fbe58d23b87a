/*
 * Runs the header window for refunds of treatment costs, document kind DD, on top of
 * TZaglavljeDokumentaForm and the description from Refundacije. Its items lie in three tables,
 * each on its own page with its own grid and entry button. A change of the header key or of the
 * page reloads only the query of the visible page, while a data change in any of the three sources
 * counts the total again over all three tables. provjera decides whether the entered header is
 * accepted, and Button1Click liquidates a document that has items.
 */
#include "finance/MedRefu.h"

#include "codelists/BrowseOsiguranici.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/PoslovniDokumenti.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/ProvjerePolja.h"

namespace {

const char *const PorukaNeispravno = "Greska - vrijednost u polju %s nije validna!";

// The sum of one item table's amounts for the document, owned by the window.
TOpisUpita ukupno(const char *ime, std::vector<String> sql)
{
    // The document key is the only parameter, and ProcitajUkupno binds it by position, so it has
    // to stay the first. The sum must be named iznos, the column the function iznos reads.
    TOpisUpita o{ime, std::move(sql), {{"DOKUMENT", ftFloat}}};
    o.SamoCitanje = true;
    return o;
}

TStrankaDokumenta osiguranik()
{
    // Only the pick and the name lookup do any work for an insured person. The pick passes on the
    // JMBG and drops the other three values; the lookup fills the name and leaves its last
    // argument alone. The remaining entries answer with a null query, an empty text and false.
    return {[](String &jmbg) {
                String mod, ime, prezime;
                return OsiguraniciIzbor(jmbg, mod, ime, prezime);
            },
            [](const String &jmbg, int mod, String &ime, String &) { VratiImeOsiguranika(jmbg, mod, ime); },
            false,
            []() -> TOCIQuery * { return nullptr; },
            "",
            [](const String &) { return false; }};
}

// The amount of a total query: a sum over no rows counts 0.
Currency iznos(TOCIQuery *upit) { return upit->FieldByName("iznos")->AsCurrency(); }

}  // namespace

const TOpisZaglavlja &Refundacije()
{
    // Built on the first call and then shared by reference among all refund windows. The
    // designated initialisers must follow the order in which TOpisZaglavlja declares its fields.
    // Ukupno covers the prescriptions alone; the constructor of TMedRefuForm adds the sums of the
    // other two tables.
    static const TOpisZaglavlja opis{
        .Ime = "MedRefuForm",
        .Naslov = "Refundacije troškova liječenja",
        .Vrsta = "DD",
        .IzvorZaglavlja = "DSZaglavlje",
        .Stavke = [] { return DMFinance->QueryRefUsluge; },
        .IzvorStavki = "DSUsluge",
        .ImeTabele = "DBGrid1",
        .Kolone = {{"upu_pocdatum", "Datum", 70},
                   {"LIJTIM_LTIM_ID", "Liječnik", 70},
                   {"upu_potbroj", "Broj uputnice", 90},
                   {"osiguranici_osig_id", "JMBG", 100},
                   {"bolesti_bol_id", "Dijagnoza", 60},
                   {"zdrusluge_usl_id", "Usluga", 60},
                   {"lijekovi_lij_id", "Sifra lijeka dop.", 70},
                   {"upu_kol", "Količina", 60},
                   {"upu_cijena", "Jedinična cijena", 90},
                   {"upu_participacija", "Učešće", 90},
                   {"upu_placazavod", "Cijena koju plaća Zavod", 120}},
        .ProzorStavki = "TUpuRefForm",
        .Ukupno = ukupno("QueryUkupRecepti",
                         {"select sum(REC_CIJENA) iznos", "from recepti", "where dokumenti_dok_id = :dokument"}),
        .PoljeUkupno = "iznos",
        .ImePoljaUkupno = "DBEdit6",
        .ImePoljaKljuca = "DBEdit1",
        .Stranka = osiguranik(),
        .NaslovStranke = "JMBG",
        .ImePoljaStranke = "DBEJMBG",
        .HintIzboraStranke = "Izbor iz registra osiguranih lica",
        .ImeDugmetaRacuna = "SpeedButton6",
        .HintNovogRacuna = "",
        .ImeDugmetaOrgJed = "SpeedButton5",
        .HintIzboraOrgJed = "Izbor iz šifarnika organizacionih jedinica",
        .RacuniNaIzlazu = false,
        .KalendarKnjizenja = false,
        .KalendarUUnosu = true,
        .RacunPoTekstu = false,
        .PorukaDuplikat = "Dupli ključ kod unosa refundacije !! ",
        .PorukaIznos = "Vrijednost iznosa fakture je veća od dozvoljene!",
        .PorukaNeispravno = PorukaNeispravno,
        .RijecStranke = "JMBG OSIGURANIKA",
        .RijecRacuna = "",
        .NaslovLikvidiran = "Likvidiran",
        .ImeNazivaStranke = "EImeOsig",
    };
    return opis;
}

TMedRefuForm::TMedRefuForm(TComponent *AOwner) : TZaglavljeDokumentaForm(AOwner, Refundacije())
{
    // Comes first because it recognises the rows by the positions the base class gave them, before
    // this constructor moves anything.
    sakrijRacun();
    // the JMBG's thirteen digits
    DBESifZdru->SetWidth(110);
    // The pick button and the name box give way by 30. The box also loses 30 in width, so its
    // right edge stays: from 260 with width 200 it goes to 290 with width 170, and ends at 460
    // both times.
    SpeedButton4->SetLeft(SpeedButton4->Left() + 30);
    Edit2->SetBounds(Edit2->Left() + 30, Edit2->Top(), Edit2->Width() - 30, Edit2->Height());
    Edit2->SetHint("Ime i prezime osiguranog lica");
    Button1->SetHint("Likvidacija dokumenta");
    BBStorno->SetHint("Storno dokumenta");
    // Button5 is hidden but not out of use: DSFaktZaglavljeStateChange copies its enabled state to
    // the three entry buttons.
    Button5->SetVisible(false);

    // The base class's total query already sums the prescriptions, as the description says, so it
    // only gets a second name here and two more queries are made.
    QueryUkupRecepti = QueryStavUkup;
    QueryUkupUput = NapraviUpit(this, *DMFinance,
                                ukupno("QueryUkupUput", {"select sum(upu_placazavod) iznos", "from uputnice ",
                                                         "where dokumenti_dok_id = :dokument"}));
    QueryukupPom = NapraviUpit(this, *DMFinance,
                               ukupno("QueryukupPom", {"select sum(IPOM_PLACAZAVOD) iznos", "from izdatapomagala",
                                                       "where dokumenti_dok_id = :dokument"}));
    DSRecepti = NoviIzvor(this, "DSRecepti", DMFinance->QueryRefRecepti, false);
    DSPomagala = NoviIzvor(this, "DSPomagala", DMFinance->QueryRefPom, false);

    // "Stavke ukupno" shows the plain number of the three tables' total.
    DBEdit6->SetVisible(false);
    EdStavkeUkupno = SamoPrikaz(new TEdit(this));
    EdStavkeUkupno->SetName("Edit2");
    EdStavkeUkupno->SetParent(UkupnoPanel);
    EdStavkeUkupno->SetBounds(DBEdit6->Left(), DBEdit6->Top(), 120, 21);

    // Has to exist before the first call of stranica, which hangs each new page on it.
    PageControl1 = new TPageControl(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetAlign(alClient);
    // The grid of the base class moves from the window onto the first page. The last argument is
    // filled by the call: stranica creates the button and returns it through that reference.
    TabSheet1 = stranica("TabSheet1", "Zdravstvene usluge", DBGrid1, "Button3", Button3);
    // The window is only a temporary parent; stranica moves the grid onto its page.
    DBGrid2 = NovaTabela(this, this, DSRecepti,
                         {{"rec_broj", "Broj recepta", 90},
                          {"rec_izdavdatum", "Datum recepta", 70},
                          {"rec_izdavlijekdatum", "Datum izdavanja lijeka", 70},
                          {"lijecnici_lijec_id", "Liječnik", 70},
                          {"osiguranici_osig_id", "JMBG", 100},
                          {"bolesti_bol_id", "Dijagnoza", 60},
                          {"lijekovi_atcid", "Lijek", 60},
                          {"lijekovi_lij_id", "Dopunska Sifra", 60},
                          {"rec_kol", "Količina", 60},
                          {"rec_cijenalij", "Jedinična cijena", 90},
                          {"rec_marza", "Marža (%)", 60},
                          {"rec_porez", "Porez (%)", 60},
                          {"rec_participacija", "Participacija", 90},
                          {"rec_placazavod", "Učešće zavoda (%)", 90},
                          {"rec_cijena", "Cijena koju plaća zavod", 120}});
    DBGrid2->SetName("DBGrid2");
    Lijekovi = stranica("Lijekovi", "Lijekovi", DBGrid2, "Button2", Button2);
    DBGrid3 = NovaTabela(this, this, DSPomagala,
                         {{"ipom_potbroj", "Broj potvrde", 90},
                          {"ipom_izdavpotvrdedat", "Datum", 70},
                          {"lijecnici_lijec_id", "Liječnik", 70},
                          {"osiguranici_osig_id", "JMBG", 100},
                          {"bolesti_bol_id", "Dijagnoza", 60},
                          {"ortpomagala_pom_id", "Pomagalo ", 60},
                          {"ipom_kol", "Količina", 60},
                          {"ipom_cijena", "Jedinična cijena", 90},
                          {"ipom_placazavod", "Cijena koju plaća Zavod", 120}});
    DBGrid3->SetName("DBGrid3");
    TabSheet3 = stranica("TabSheet3", "Kupljena pomagala", DBGrid3, "Button4", Button4);
    // The page is chosen before OnChange is attached, so building the window cannot start
    // PageControl1Change and its query.
    PageControl1->SetActivePage(TabSheet1);

    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    // One handler for all three sources, because the total spans the three tables whichever of
    // them has changed.
    for (TDataSource *izvor : {DSUputnice, DSRecepti, DSPomagala})
        izvor->OnDataChange = [this](TObject *s, TField *f) { DSUslugeDataChange(s, f); };
    Button3->OnClick = [this](TObject *) { unosStavki("TUpuRefForm"); };
    Button2->OnClick = [this](TObject *) { unosStavki("TReceptiRefForm"); };
    Button4->OnClick = [this](TObject *) { unosStavki("TIzdataPomForm"); };
    OnCreate = [this](TObject *s) {
        FormCreate(s);
        SetMinTrackSize(590, 473);
    };
    // The item data sets close with the window and tell nobody.
    OnDestroy = [this](TObject *s) {
        // Detached before FormDestroy. A data set that closes would otherwise call ProcitajUkupno,
        // which runs three queries and writes to a box of a window that is going away.
        for (TDataSource *izvor : {DSUputnice, DSRecepti, DSPomagala})
            izvor->OnDataChange = nullptr;
        FormDestroy(s);
    };
    // The prescription and aid windows close with the header as the service window does.
    OnClose = [this](TObject *s, TCloseAction &a) {
        FormClose(s, a);
        for (const char *klasa : {"TReceptiRefForm", "TIzdataPomForm"})
            for (int i = Screen->FormCount() - 1; i >= 0; --i)
                if (Screen->Forms(i)->ClassName() == String(klasa))
                    Screen->Forms(i)->Close();
    };
}

// A page of its own with its grid and its "Unos stavki".
TTabSheet *TMedRefuForm::stranica(const char *ime, const char *naslov, TDBGrid *tabela, const char *dugme,
                                  TBitBtn *&unos)
{
    auto *s = new TTabSheet(this);
    s->SetName(ime);
    s->SetParent(PageControl1);
    s->SetCaption(naslov);
    // The strip of 32 at the top holds the entry button, and the grid, aligned to the client area,
    // fills what is left of the page.
    TPanel *komande = NoviPanel(this, s, alTop, 32);
    unos = NovoDugmeNa(this, komande, dugme, "Unos stavki", "Unos stavki zahtjeva za refundaciju", 6, 4, 100);
    tabela->SetParent(s);
    tabela->SetAlign(alClient);
    tabela->SetTabStop(false);
    return s;
}

// The person has no account, no registration number and no due date: their rows go, and the
// description takes the place of the registration number.
void TMedRefuForm::sakrijRacun()
{
    for (int i = StrankaPanel->ControlCount() - 1; i >= 0; --i) {
        TControl *c = StrankaPanel->Controls(i);
        // Rows are told apart by their top alone, 26 apart. A control at 84 or lower on the panel
        // disappears, one from 58 to 83 moves up a row (58 to 32, a label at 61 to 35), and one
        // above 58 stays.
        if (c->Top() >= 84)
            c->SetVisible(false);
        else if (c->Top() >= 58)
            c->SetTop(c->Top() - 26);
    }
    StrankaPanel->SetHeight(60);
    for (int i = ZaglavljePanel->ControlCount() - 1; i >= 0; --i) {
        TControl *c = ZaglavljePanel->Controls(i);
        // Besides SpeedButton1 this hides the right part of one row: a control at left 330 and top
        // 35 goes, while one at left 320 or at top 58 stays.
        if (c == SpeedButton1 || (c->Left() >= 330 && c->Top() >= 32 && c->Top() < 58))
            c->SetVisible(false);
    }
    SpeedButton1->Tag = 0;  // a refund has no pick of an entered document: F9 in its number finds none
}

// Pairs the visible page with its query; every page other than the medicines and the aids counts
// as the services page. A new page needs a branch here, or it would reload the services.
TOCIQuery *TMedRefuForm::stavkeStranice() const
{
    if (PageControl1->ActivePage() == Lijekovi)
        return DMFinance->QueryRefRecepti;
    if (PageControl1->ActivePage() == TabSheet3)
        return DMFinance->QueryRefPom;
    return DMFinance->QueryRefUsluge;
}

// Loads the items of the current header for the visible page only. The queries of the other pages
// keep what they had until their page is opened, when PageControl1Change comes through here again.
void TMedRefuForm::DBEdit1Change(TObject *)
{
    if (!Zaglavlje()->Active())
        return;
    TDataSet *z = Zaglavlje();
    TOCIQuery *stavke = stavkeStranice();
    stavke->Close();
    // The parameter is set between Close and Open so that the query runs with the new key. An
    // empty header list binds 0, as there is no dok_id to read.
    stavke->Params()[0]->SetAsFloat(z->IsEmpty() ? 0 : z->FieldByName("dok_id")->AsFloat());
    stavke->Open();
}

// The sender is not used; what counts is the page that has just become active.
void TMedRefuForm::PageControl1Change(TObject *) { DBEdit1Change(DBEdit1); }

// Reopening a query in DBEdit1Change also reports a data change, so the total follows the header
// without a call of its own.
void TMedRefuForm::DSUslugeDataChange(TObject *, TField *) { ProcitajUkupno(); }

// Adds up the sums from the database and not the rows in the grids, so pages that have not been
// opened yet count too. Services of 120.50, no aids and prescriptions of 30.00 give 0 for the aids
// and 150.50 in all.
void TMedRefuForm::ProcitajUkupno()
{
    TDataSet *z = Zaglavlje();
    if (!z->Active())
        return;
    Currency ukupno;
    for (TOCIQuery *upit : {QueryUkupUput, QueryukupPom, QueryUkupRecepti}) {
        // Each sum is closed and opened again on every call; an open query would go on showing the
        // amount of the earlier key or of the earlier rows.
        upit->Close();
        veziKljuc(upit->Params()[0]);
        upit->Open();
        ukupno += iznos(upit);
    }
    EdStavkeUkupno->SetText(FloatToStr(ukupno.toDouble()));
}

// The base handler runs first, and the state Button5 has after it is passed on to the three entry
// buttons.
void TMedRefuForm::DSFaktZaglavljeStateChange(TObject *Sender)
{
    TZaglavljeDokumentaForm::DSFaktZaglavljeStateChange(Sender);
    for (TBitBtn *unos : {Button3, Button2, Button4})
        unos->SetEnabled(Button5->Enabled());
}

void TMedRefuForm::DBESifZdruChange(TObject *)
{
    String ime, maticniBroj;
    // The registration number is asked for only because the lookup's signature has it. An empty
    // name in Edit2 is what provjera later takes as a JMBG that names nobody.
    Opis().Stranka.Naziv(DBESifZdru->Text(), ModRada(Zaglavlje()), ime, maticniBroj);
    Edit2->SetText(ime);
}

// The unit, number and date first; then the unit and the person named, and the amount.
bool TMedRefuForm::provjera()
{
    // Each check returns at the first failure, so the user gets one message at a time, with the
    // control concerned given to Odbij.
    if (!provjeriObavezna())
        return false;
    if (Edit1->Text().IsEmpty())
        return Odbij(DBEOrgJedSif, Format(PorukaNeispravno, {"ŠIFRA ORGANIZACIONE JEDINICE"}));
    // An empty JMBG passes this check; only an entered one without a name is refused, with
    // RijecStranke put in place of %s as "JMBG OSIGURANIKA".
    if (!prazno(DBESifZdru->Text()) && Edit2->Text().IsEmpty())
        return Odbij(DBESifZdru, Format(PorukaNeispravno, {Opis().RijecStranke}));
    // An amount equal to NajveciIznosDokumenta is still accepted; only a larger one is refused.
    if (Zaglavlje()->FieldByName("dok_iznos")->AsFloat() > NajveciIznosDokumenta)
        return Odbij(DBEdit15, Opis().PorukaIznos);
    return true;
}

void TMedRefuForm::Button1Click(TObject *)
{
    // The cast is not checked at run time, so the header's data set has to be a TOCIQuery.
    auto *z = static_cast<TOCIQuery *>(Zaglavlje());
    // The order matters: dok_id is read only once the header is known to be open and to have a
    // row. A document without items is left as it is, with no message from here.
    if (!z->Active() || z->IsEmpty() || StavkeDokumenta(Vrsta(), z->FieldByName("dok_id")->AsFloat()).Broj == 0)
        return;
    // When Likvidiraj returns false the header is read again, so that the window shows the row as
    // the database has it.
    if (!Likvidiraj(Vrsta(), z))
        z->Refresh();
}
