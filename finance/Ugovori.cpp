/*
 * Runs the contract window on top of a shared form for a header with items. A static description
 * supplies the base form with columns, queries, captions and messages; the constructor then hides
 * what a contract does not use and builds the pages on which an item is entered. Change handlers
 * look up the name for a typed code and put it in a display box, and the checks later take an
 * empty display box as an invalid code, so lookups and checks depend on each other. Header and
 * items are tied by dok_id, which is copied into each new item before it is stored.
 */
#include "finance/Ugovori.h"

#include "codelists/Usluge.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/PregledUgovora.h"
#include "finance/UlazneFakture.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ProvjerePolja.h"

namespace {

// Has exactly one %s, so each Format call must pass one field name; with "ŠIFRA ZDRAVSTVENE
// USLUGE" the operator sees that name inside the sentence.
const char *const PorukaNeispravno = "Vrijednost u polju %s nije validna!";

// The institution, picked among those of the operator's unit; it has no accounts here.
TStrankaDokumenta ustanova()
{
    // Works on a local copy, so clearing the two account members leaves the description used by
    // the invoices untouched.
    TStrankaDokumenta stranka = FaktureZdrUstanove().Stranka;
    stranka.Racuni = nullptr;
    stranka.NoviRacun = nullptr;
    return stranka;
}

constexpr TOpisStavkiNaProzoru StavkeUgovora{
    .ImeNavigatora = "FSDBNavigator1",
    .TabelaPrava = nullptr,
    .PorukaDuplikat = "Dupli ključ kod unosa stavki ugovora !! ",
    .SnimiPrijeDrugogDugmeta = false,
    .PrikaziGreskuOtvaranja = false,
    .MinSirina = 590,
    .MinVisina = 473,
};

}  // namespace

const TOpisZaglavlja &OpisUgovora()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the forms that hold it. The lambdas read DMFakture only when they are called, not
    // while the description is being built.
    static const TOpisZaglavlja opis{
        .Ime = "UgovoriForm",
        .Naslov = "Evidencija ugovora sa zdravstvenim ustanovama",
        .Vrsta = "GA",
        .IzvorZaglavlja = "DSZaglavlje",
        .Stavke = [] { return DMFakture->QuerySpecUgovora; },
        .IzvorStavki = "DSUgovorStavke",
        .ImeTabele = "DBGrid1",
        .Kolone = {{"zdrusluge_zdrusl_id", "Zdravstvena usluga", 110},
                   {"ugo_brojusluga", "Broj ugovorenih usluga", 140},
                   {"ugo_brojosiglica", "Broj osiguranih lica", 130},
                   {"ugo_cijena", "Cijena ", 110}},
        .ProzorStavki = "",
        .Ukupno = {},
        .UkupnoModula = [] { return DMFakture->QuerySpecUgoUkupno; },
        .PoljeUkupno = "iznos",
        .ImePoljaUkupno = "DBEUkupno",
        .ImePoljaKljuca = "DBEdit1",
        .Stranka = ustanova(),
        .NaslovStranke = "Zdravstvena ustanova",
        .ImePoljaStranke = "DBESifZdru",
        .HintIzboraStranke = "Izbor iz šifarnika zdravstvenih ustanova",
        .ImeDugmetaRacuna = "SpdBtnRacun",
        .HintNovogRacuna = "",
        .ImeDugmetaOrgJed = "SpeedButton5",
        .HintIzboraOrgJed = "Izbor iz šifarnika organizacionih jedinica",
        .RacuniNaIzlazu = false,
        .KalendarKnjizenja = false,
        .KalendarUUnosu = true,
        .RacunPoTekstu = false,
        .PorukaDuplikat = "Dupli ključ kod unosa ugovora !! ",
        .PorukaIznos = "Vrijednost iznosa ugovora je veća od dozvoljene!",
        .PorukaNeispravno = PorukaNeispravno,
        .RijecStranke = "ZDRAVSTVENA USTANOVA",
        .RijecRacuna = "",
        .NaslovLikvidiran = "Likvidiran",
        .ImeBrojaDokumenta = "DBEBrDok",
        .ImeNazivaStranke = "ENazZdru",
        .ImeMaticnogBroja = "EJMBZdru",
        .ImePoljaIznosa = "DBEIznos",
    };
    return opis;
}

// The header controls adjusted in the body must already exist when it starts, which is why the
// description goes to the base constructor first.
TUgovoriForm::TUgovoriForm(TComponent *AOwner) : TZaglavljeSaStavkamaForm(AOwner, OpisUgovora(), StavkeUgovora)
{
    // A contract has no due date and no account.
    for (TControl *c :
         std::initializer_list<TControl *>{DBEDatDospijeca, SpeedButton11, DBLookTransRasun, SpeedButton6, Edit4})
        sakrij(c);
    // The label is found by its caption: if that text changes where the label is made, nothing
    // matches and it stays visible without an error.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto *l = dynamic_cast<TLabel *>(Components(i)); l && l->Caption() == String("Banka"))
            l->SetVisible(false);
    StrankaPanel->SetHeight(86);
    SetHeight(640);          // the item's four boxes under the header
    SpeedButton11->Tag = 0;  // F9 in the item's service reaches its own pick
    SpeedButton1->SetHint("Izbor već unesenog ugovora");
    Button1->SetHint("Likvidacija unesenog ugovora");
    BBStorno->SetHint("Storno unesenog ugovora");
    gradiStavke();

    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    NavigatorStavki->OnClick = [this](TObject *s, TNavigateBtn b) { FSDBNavigator1Click(s, b); };
}

// Puts a label and its bound box on one row: the label spans 8 to 238 and the box starts at 240.
// The label sits 3 lower to line up with the text, so top 10 gives a label at 13. TSPojedinacno
// must be set before the call, as both are placed on it.
TDBEdit *TUgovoriForm::poljeStavke(const char *labela, const char *ime, const char *kolona, int top, int width)
{
    TDBEdit *e = NovoPolje(this, TSPojedinacno, ime, DSUputnice, kolona, 240, top, width);
    NovaLabela(this, TSPojedinacno, labela, 8, top + 3, 230)->SetFocusControl(e);
    return e;
}

void TUgovoriForm::gradiStavke()
{
    const TStraniceStavki stranice = NoveStraniceStavki(this, this, "TSPojedinacno", "TSTabelarno");
    PageControl1 = stranice.Kontrola;
    TSPojedinacno = stranice.Pojedinacno;
    TSTabelarno = stranice.Tabelarno;
    // Moves the existing grid onto the tabular page instead of creating a second one.
    DBGrid1->SetParent(TSTabelarno);

    DBEZdrusluga = poljeStavke("Zdravstvena usluga *", "DBEZdrusluga", "zdrusluge_zdrusl_id", 10, 70);
    DBEZdrusluga->Tag = 2;
    // The code box ends at 240 + 70 = 310, so the button starts at 311; the name box after it runs
    // from 337 to 567.
    IzborUsluge =
        DugmeIzbora(this, TSPojedinacno, "Izbor iz šifarnika zdravstvenih usluga", 311, 10, 2, "SpeedButton6");
    ENazivZdrusluge = SamoPrikaz(new TEdit(this));
    ENazivZdrusluge->SetName("ENazivZdrusluge");
    ENazivZdrusluge->SetParent(TSPojedinacno);
    ENazivZdrusluge->SetBounds(337, 10, 230, 21);
    ENazivZdrusluge->SetHint("Naziv zdravstvene ustanove");
    ENazivZdrusluge->SetShowHint(true);
    DBEBrUsluga = poljeStavke("Broj ugovornih usluga", "DBEBrUsluga", "ugo_brojusluga", 36, 100);
    DBEBRPacijenata =
        poljeStavke("Broj pacijenata koji će biti obuhvaćeni ", "DBEBRPacijenata", "ugo_brojosiglica", 62, 100);
    DBECijena = poljeStavke("Cijena *", "DBECijena", "ugo_cijena", 88, 100);

    // Attached only after ENazivZdrusluge exists, because the handler writes into it.
    DBEZdrusluga->OnChange = [this](TObject *s) { DBEZdruslugaChange(s); };
    IzborUsluge->OnClick = [this](TObject *s) { IzborUslugeClick(s); };
}

// --- the header ---------------------------------------------------------------------------------

// The institution is named by the mode of the moment: a deactivated one has its name while the
// contract is only shown, and none once the contract is edited, so that saving refuses it.
void TUgovoriForm::DBESifZdruChange(TObject *)
{
    // UpdateRecord below can change the bound boxes and so lead back into this handler; the flag
    // stops the nested call.
    if (imenovanje_)
        return;
    imenovanje_ = true;
    try {
        if (uUnosu(Zaglavlje()))
            Zaglavlje()->UpdateRecord();
        String naziv, maticniBroj;
        VratiPodatkeZdrUstanove(DBESifZdru->Text(), ModRada(Zaglavlje()), naziv, maticniBroj);
        // An empty name here is what makes provjera refuse a filled institution code.
        Edit2->SetText(naziv);
        Edit3->SetText(maticniBroj);
    } catch (...) {
        // The flag must be cleared on failure too, otherwise every later change of the code would
        // be ignored.
        imenovanje_ = false;
        throw;
    }
    imenovanje_ = false;
}

bool TUgovoriForm::provjera()
{
    try {
        Zaglavlje()->UpdateRecord();
    } catch (const Exception &) {
        // the checks below tell what is wrong
    }
    const auto neispravno = [](const char *rijec) { return Format(PorukaNeispravno, {rijec}); };
    if (prazno(DBEOrgJedSif->Text()))
        return Odbij(DBEOrgJedSif, moraImatiVrijednost("ŠIFRA ORGANIZACIONE JEDINICE"));
    if (prazno(DBEdit3->Text()))
        return Odbij(DBEdit3, moraImatiVrijednost("BROJ DOKUMENTA"));
    if (DBEDatDok->GetDate().Value == 0)
        return Odbij(DBEDatDok, moraImatiVrijednost("DATUM DOKUMENTA"));
    if (Edit1->Text().IsEmpty())
        return Odbij(DBEOrgJedSif, neispravno("ŠIFRA ORGANIZACIONE JEDINICE"));
    // The institution is optional: an empty code passes, and only a filled code without a name is
    // refused.
    if (!prazno(DBESifZdru->Text()) && Edit2->Text().IsEmpty())
        return Odbij(DBESifZdru, neispravno("ZDRAVSTVENA USTANOVA"));
    // An amount equal to the limit is still accepted.
    if (Zaglavlje()->FieldByName("dok_iznos")->AsFloat() > NajveciIznosDokumenta)
        return Odbij(DBEdit15, OpisUgovora().PorukaIznos);
    return true;
}

void TUgovoriForm::SpeedButton1Click(TObject *)
{
    TDataSet *z = Zaglavlje();
    // Locate moves the current record, so the pick is ignored while a header is being edited or
    // inserted.
    if (z->State() != dsBrowse)
        return;
    double kljuc = 0;
    if (uzIzbor([&] { return UgovorIzbor("GA", kljuc); }))
        z->Locate("dok_id", kljuc, {loCaseInsensitive, loPartialKey});
}

// Only the header is marked; the window shows the stored state in either case.
void TUgovoriForm::BBStornoClick(TObject *)
{
    // The cast is unchecked, so the header's data set must really be a TOCIQuery.
    TOCIQuery *z = static_cast<TOCIQuery *>(Zaglavlje());
    if (!Storniraj(Vrsta(), z))
        z->Refresh();
}

// --- the items ----------------------------------------------------------------------------------

void TUgovoriForm::DBEZdruslugaChange(TObject *)
{
    String naziv;
    // The mode comes from the items' data set, not the header's, since the two can be in different
    // states.
    VratiNazivUsluge(DBEZdrusluga->Text(), ModRada(Stavke()), naziv);
    ENazivZdrusluge->SetText(naziv);
}

void TUgovoriForm::IzborUslugeClick(TObject *)
{
    // A field can be written only while the item is being edited or inserted.
    if (!uUnosu(Stavke()))
        return;
    String sifra, nazivB, nazivH, bod;
    Variant bodovi, vrijednost;
    TDateTime datum;
    // Only the code is kept from the pick; the name follows from the change handler of the box
    // bound to this column.
    if (uzIzbor([&] { return UslugeIzbor(sifra, nazivB, nazivH, bod, bodovi, vrijednost, datum); }))
        Stavke()->FieldByName("zdrusluge_zdrusl_id")->SetAsString(sifra);
}

bool TUgovoriForm::CheckFields2()
{
    // Must come before the checks: the empty tests read the boxes, but the price limit reads the
    // field, which has to hold the typed price by then.
    upisiStavku();
    if (prazno(DBEZdrusluga->Text()))
        return Odbij(DBEZdrusluga, moraImatiVrijednost("ŠIFRA ZDRAVSTVENE USLUGE"));
    if (prazno(DBECijena->Text()))
        return Odbij(DBECijena, moraImatiVrijednost("CIJENA"));
    if (ENazivZdrusluge->Text().IsEmpty())
        return Odbij(DBEZdrusluga, Format(PorukaNeispravno, {"ŠIFRA ZDRAVSTVENE USLUGE"}));
    if (Stavke()->FieldByName("ugo_cijena")->AsFloat() > NajveciIznosDokumenta)
        return Odbij(DBECijena, Format("Vrijednost u polju %s je veća od dozvoljene", {"CIJENA"}));
    return true;
}

// Every new item is stored with its key and its contract, whichever way it is posted.
void TUgovoriForm::pripremiNovuStavku()
{
    TDataSet *s = Stavke();
    // Filled only when null, so a repeated call neither replaces the key nor draws another number
    // from the sequence.
    if (s->FieldByName("ugo_stavke_id")->IsNull())
        s->FieldByName("ugo_stavke_id")->SetAsFloat(DMFakture->SeqUgovori->GetNextValue());
    if (s->FieldByName("dokumenti_dok_id")->IsNull())
        s->FieldByName("dokumenti_dok_id")->SetAsFloat(Zaglavlje()->FieldByName("dok_id")->AsFloat());
}

void TUgovoriForm::novaStavkaSnimljena() { DMFakture->SeqUgovori->Refresh(); }

// Edit on a contract without items starts its first one.
void TUgovoriForm::dugmeStavki(TNavigateBtn Button)
{
    // Abort raises the silent exception, so the requested edit does not continue once the insert
    // has been started in its place.
    if (Button == nbEdit && Stavke()->IsEmpty()) {
        NavigatorStavki->BtnClick(nbInsert);
        Abort();
    }
}

// A new item belongs to the contract; the stored items exceeding the contract's amount are told.
void TUgovoriForm::FSDBNavigator1Click(TObject *, TNavigateBtn Button)
{
    // The state is tested as well as the button, because a click on insert need not have left the
    // data set in insert mode.
    if (Button != nbInsert || Stavke()->State() != dsInsert)
        return;
    PageControl1->SetActivePage(TSPojedinacno);
    if (DBEZdrusluga->CanFocus())
        DBEZdrusluga->SetFocus();
    // Set as soon as the row is opened; pripremiNovuStavku later finds the column filled and
    // leaves it alone.
    Stavke()->FieldByName("dokumenti_dok_id")->SetAsFloat(Zaglavlje()->FieldByName("dok_id")->AsFloat());
    // The total has to be read again before the comparison, which uses QueryStavUkup.
    ProcitajUkupno();
    // Only a notice: the new item stays open. Items of 1200 against a contract of 1000 bring the
    // message, while equal amounts do not. Currency values keep four fixed decimals, so binary
    // rounding cannot tip the comparison.
    if (QueryStavUkup->FieldByName("iznos")->AsCurrency() > Zaglavlje()->FieldByName("dok_iznos")->AsCurrency())
        MessageDlg("Iznos stavki ugovora je veći od iznosa ugovora!", mtInformation, {mbOK});
}
