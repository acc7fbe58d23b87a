/*
 * Builds and runs the invoice window whose items are typed straight into its grid. Two static
 * descriptions, one for each document kind, start from a common template and add their
 * differences; the form hands the header and item parts of one to its base and keeps a reference
 * to the whole. Leaving a column brings the typed value into the record and recomputes the amount,
 * and CheckFields2 holds the item against the limits in Granice. The flag fokusiranje_ joins these
 * paths: it is up while the code itself moves the grid, and DBGrid1ColExit then does nothing.
 */
#include "finance/IzlFaktura.h"

#include "dataaccess/OciQuery.h"
#include "finance/DMFaktura.h"
#include "finance/PoslovniDokumenti.h"
#include "finance/UlazneFakture.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ProvjerePolja.h"

namespace {

// The client and its accounts in the list of the kind.
TStrankaDokumenta komitent(TOCIQuery *(*racuni)())
{
    // The client's description is copied from the invoices for aids, so replacing the account list
    // below leaves the shared one as it was.
    TStrankaDokumenta stranka = FakturePomagala().Stranka;
    stranka.Racuni = racuni;
    return stranka;
}

TOpisZaglavlja zaglavlje(const char *ime, const char *naslov, const char *vrsta, TOCIQuery *(*stavke)(),
                         TOCIQuery *(*racuni)())
{
    // The designated initializers must follow the order in which TOpisZaglavlja declares its
    // members. Ukupno stays empty here because the source of the total differs by kind: each
    // caller sets it, or UkupnoModula, on the result.
    return {
        .Ime = ime,
        .Naslov = naslov,
        .Vrsta = vrsta,
        .IzvorZaglavlja = "DSZaglavlje",
        .Stavke = stavke,
        .IzvorStavki = "DSStavke",
        .ImeTabele = "DBGrid1",
        .Kolone = {{"IZL_OPIS", "Opis", 200},
                   {"IZL_JEDMJERE", "Jedinica mjere", 80},
                   {"IZL_KOL", "Količina", 70},
                   {"IZL_CIJENAJED", "Jedinična cijena", 100},
                   {"IZL_CIJENAUKUPNO", " Iznos", 100}},
        .ProzorStavki = "",
        .Ukupno = {},
        .PoljeUkupno = "cijena",
        .ImePoljaUkupno = "DBEstavUkupno",
        .ImePoljaKljuca = "DBEdit1",
        .Stranka = komitent(racuni),
        .NaslovStranke = "Šifra komitenta",
        .ImePoljaStranke = "DBESifKom",
        .HintIzboraStranke = "Izbor iz šifarnika komitenata",
        .ImeDugmetaRacuna = "SpdBtnBanka",
        .HintNovogRacuna = "Unos novog transakcionog računa komitenta",
        .ImeDugmetaOrgJed = "SpeedButton6",
        .HintIzboraOrgJed = "Izbor iz šifarnika organizacionih jedinica",
        .RacuniNaIzlazu = false,
        .KalendarKnjizenja = false,
        .KalendarUUnosu = true,
        .RacunPoTekstu = true,
        .PorukaDuplikat = "Dupli ključ za fakturu !! ",
        .PorukaIznos = "Vrijednost iznosa fakture je veća od dozvoljene!",
        .PorukaNeispravno = "Pogrešno unesena vrijednost u polju %s!",
        .RijecStranke = "SIFRA KOMITENTA",
        .RijecRacuna = "TRANSAKCIONI RAČUN",
        .NaslovLikvidiran = "Likvidirano",
        .ImeOrgJedinice = "DBESifOrgJed",
        .ImeBrojaDokumenta = "DBEBrDok",
        .ImeKalendaraDospijeca = "SpdBtnDatDospijeca",
        .ImeMaticnogBroja = "EditMaticniBroj",
        .ImeRacuna = "DBLookupComboBox1",
        .ImeBanke = "Edit3",
        .HintBanke = "Naziv banke u kojoj komitent posjeduje račun",
    };
}

constexpr TOpisStavkiNaProzoru StavkeFakture{
    .ImeNavigatora = "FSDBNavigator2",
    .TabelaPrava = "IZLFAKTURE_STAVKE",
    .PorukaDuplikat = "Dupli ključ za stavke fakture !! ",
    .SnimiPrijeDrugogDugmeta = true,
    .PrikaziGreskuOtvaranja = true,
    .MinSirina = 544,
    .MinVisina = 412,
};

// The item's limits, in the order they are checked, with the words that name them.
const struct {
    const char *Polje;
    // The highest value still accepted: a quantity of exactly 1000000 passes and 1000000.01 is
    // refused.
    double Granica;
    const char *Rijec;
} Granice[] = {
    {"IZL_KOL", 1000000, "KOLIČINA"},
    {"IZL_CIJENAJED", NajveciIznosDokumenta, "JEDINIČNA CIJENA"},
    {"IZL_CIJENAUKUPNO", NajveciIznosDokumenta, "IZNOS"},
};

}  // namespace

const TOpisFakture &OpisIzlaznihFaktura()
{
    // Built once, at the first call, and kept until the program ends, so the reference that a form
    // stores outlives the form. The lambdas read DMFakture only when they are called, not when the
    // description is built.
    static const TOpisFakture opis = [] {
        TOpisFakture o{zaglavlje(
                           "IzlFakturaForm", "Izlazna faktura", "CA", [] { return DMFakture->QueryStavke; },
                           [] { return DMFakture->QueryTransRacun; }),
                       StavkeFakture, "Izbor iz već unesenih faktura", true, false};
        o.Zaglavlje.UkupnoModula = [] { return DMFakture->QueryStavukup; };
        return o;
    }();
    return opis;
}

// Its total is the window's own, on the session without the shared transaction manager.
const TOpisFakture &OpisOstalihFaktura()
{
    static const TOpisFakture opis = [] {
        TOpisFakture o{zaglavlje(
                           "FakturaForm", "Ulazna faktura", "BG", [] { return DMFakture->QueryStavke1; },
                           [] { return DMFakture->QueryTransRacun1; }),
                       StavkeFakture, "Izbor već unesene fakture", false, true};
        // The query sums the items of the document given as PARDOK. Its alias cijena has to stay
        // the same as PoljeUkupno in the template. For a document without items the sum is null,
        // not 0.
        o.Zaglavlje.Ukupno = {
            "QueryStavukup",
            {"select sum(IZL_CIJENAUKUPNO)  cijena", "from izlfakture_stavke ", "where dokumenti_dok_id = :pardok"},
            {{"PARDOK", ftFloat}},
            false,
            true};
        o.Zaglavlje.Ukupno.Iznosi = {"cijena"};
        return o;
    }();
    return opis;
}

TIzlFakturaForm::TIzlFakturaForm(TComponent *AOwner) : TIzlFakturaForm(AOwner, OpisIzlaznihFaktura()) {}

// The description is kept by reference, so it must live longer than the form; both functions above
// return static ones.
TIzlFakturaForm::TIzlFakturaForm(TComponent *AOwner, const TOpisFakture &opis)
    : TZaglavljeSaStavkamaForm(AOwner, opis.Zaglavlje, opis.Stavke), opis_(opis)
{
    sakrij(DBEdit13);  // an invoice of these kinds has no description
    SpeedButton1->SetHint(opis.HintIzbora);
    // Items have no window of their own, so the grid must be writable and have dgEditing among its
    // options.
    DBGrid1->SetReadOnly(false);
    DBGrid1->SetOptions({dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
                         dgConfirmDelete, dgCancelOnExit});
    if (opis.SivaTabela)
        DBGrid1->SetColor(SivaPozadina);
    DBGrid1->OnColExit = [this](TObject *s) { DBGrid1ColExit(s); };
    NavigatorStavki->OnClick = [this](TObject *s, TNavigateBtn b) { FSDBNavigator2Click(s, b); };
}

// A new line starts at its description: the grid goes there before the line is inserted, as
// moving the cell editor off a line not yet typed would give the line up.
void TIzlFakturaForm::dugmeStavki(TNavigateBtn Button)
{
    // With no columns there is nothing to select, and for buttons other than Insert the grid stays
    // where it is.
    if (Button != nbInsert || DBGrid1->FieldCount() == 0)
        return;
    // Selecting the first column leaves the current one, and DBGrid1ColExit would take that for
    // the operator's move and recompute the line.
    fokusiranje_ = true;
    try {
        DBGrid1->SetSelectedIndex(0);
    } catch (...) {
        // The flag must come down on failure too; left up, it would stop the amount from being
        // computed for as long as the window lives.
        fokusiranje_ = false;
        throw;
    }
    fokusiranje_ = false;
}

// The grid takes the keyboard for the line inserted or edited.
void TIzlFakturaForm::FSDBNavigator2Click(TObject *, TNavigateBtn Button)
{
    if ((Button == nbInsert || Button == nbEdit) && uUnosu(Stavke()) && DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

// The first value over its limit ends the check, so a quantity of 2000000 with an amount also too
// large is reported as KOLIČINA only.
bool TIzlFakturaForm::CheckFields2()
{
    TDataSet *stavke = Stavke();
    for (const auto &g : Granice) {
        TField *polje = stavke->FieldByName(g.Polje);
        if (polje->AsFloat() <= g.Granica)
            continue;
        // Moving to the faulty column leaves another one; without the flag DBGrid1ColExit could
        // call this check again from within itself.
        fokusiranje_ = true;
        try {
            DBGrid1->SetSelectedField(polje);
        } catch (const EAbort &) {
            // the column left refused: the message below still tells what is wrong
        }
        fokusiranje_ = false;
        return Odbij(DBGrid1, Format("Vrijednost u polju %s je veća od dozvoljene!", {g.Rijec}));
    }
    return true;
}

void TIzlFakturaForm::DBGrid1ColExit(TObject *)
{
    // Outside edit or insert there is no typed value to take over, and writing the amount to the
    // record would fail.
    if (fokusiranje_ || !uUnosu(Stavke()))
        return;
    TDataSet *stavke = Stavke();
    // What was typed has to be in the record before the product is taken, or the amount would come
    // from the old value.
    if (opis_.ProvjeraNaIzlazuIznosa)
        upisiStavku();
    else
        stavke->UpdateRecord();
    TField *napusteno = DBGrid1->SelectedField();
    const String kolona = napusteno ? UpperCase(napusteno->FieldName()) : String();
    if (kolona == "IZL_KOL" || kolona == "IZL_CIJENAJED") {
        // The product is taken in long double, so that it is not rounded to double before it is
        // brought to cents: 3 at 1.2345 gives 3.7035 and is stored as 3.70. The amount is
        // overwritten even if the operator had typed another.
        const long double iznos = static_cast<long double>(stavke->FieldByName("IZL_KOL")->AsFloat()) *
                                  stavke->FieldByName("IZL_CIJENAJED")->AsFloat();
        stavke->FieldByName("IZL_CIJENAUKUPNO")->SetAsCurrency(NaPare(iznos));
    } else if (kolona == "IZL_CIJENAUKUPNO" && opis_.ProvjeraNaIzlazuIznosa) {
        upisiStavku();
        // Abort raises the silent exception, which gives up the move to the next column without a
        // second message.
        if (!CheckFields2())
            Abort();
    }
}
