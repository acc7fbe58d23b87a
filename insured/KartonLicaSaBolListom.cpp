/*
 * Builds and drives the card of a person on a foreign sick list. A constant description gives the
 * tabs and their lists, and the constructor hands it to the inherited form before adding the
 * fields of the second tab. When the data of the sick list in force moves, the person's member row
 * is read again from its keys, and only then does the inherited handler run. InoTrajOsigQuery is
 * the shared state here: otvoriRedClana opens it or leaves it closed, and OsiguranPrijavom judges
 * cover by whether it holds a row. Registracija takes its answer from the sick list itself.
 */
#include "insured/KartonLicaSaBolListom.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMKartonLicaSaBolListom.h"
#include "insured/DMPrijavaLicaSaBolListom.h"
#include "insured/KartonDokumenti.h"
#include "insured/IzgledKartona.h"
#include "insured/KartonListe.h"
#include "insured/ListeDokumenata.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

// The form registers itself here when constructed and withdraws in its destructor, so the pointer
// is null while no such form exists.
TKartonLicaSaBolListomForm *KartonLicaSaBolListomForm = nullptr;

namespace {

// Passed to the tabs as a function, so the data module's pointer is read only when a tab asks for
// its queries. OpisKartona is built during static initialisation, when the pointer cannot be
// relied on yet.
TUpitiDokumenata dokumenti() { return DMKartonSaBolListom->Dokumenti; }

// The payments' amounts are text: the rows keep the grid's colours.
TListaDokumenata uplate()
{
    // Works on its own copy of the list description, so clearing the amount column changes this
    // card alone and not other users of ListaUplataInoUstanova.
    TListaDokumenata lista = ListaUplataInoUstanova();
    lista.Iznos = nullptr;
    return lista;
}

// Must stay unchanged for the life of the program, since the constructor passes this one object to
// the base class. Upiti is a lambda for the same reason that dokumenti is a function: the data
// module is looked up on the call. The last two arguments of SvePrijave name the start and end
// columns of the sick list, not those of the member's row, which the same grid also shows.
const TOpisKartona OpisKartona = {
    .Ime = "KartonLicaSaBolListomForm",
    .Naslov = "Karton za lica sa bolesničkim listom",
    .Jedinica = "KartonLicaSBolListom",
    .MinSirina = 768,
    .MinVisina = 516,
    .ModIzbora = "7",
    .Upiti = [] { return DMKartonSaBolListom->Upiti(); },
    .NaslovBroja = nullptr,
    .KolonaBroja = nullptr,
    .Kontakt = false,
    .Napomena2 = false,
    .PorukaPotvrde = nullptr,
    .Stranice =
        {
            {"&1 - Podaci", '1'},
            {"&2 - Bolesnički list (važeći)", '2'},
            {"&3 - Raniji bol.listovi", '3',
             SvePrijave({{"Bol.blagajna", "KRANK_KASA_ID"},
                         {"Nositelj", "OSIGURANICI_NOSIOCOSIG"},
                         {"Osnov", "TRA_OSNOV"},
                         {"Bol.list", "LIS_ID"},
                         {"Nosit. br. potvrde", "LIS_POTBROJ"},
                         {"Nosit. dat. izd. potvrde", "LIS_POTDATUM"},
                         {"Nosit. dat. prijave", "ATRIBUT2"},
                         {"Nosit. početak", "LIS_POCOSIGDATUM"},
                         {"Nosit. prestanak", "LIS_KRAJOSIGDATUM"},
                         {"Nosit. odjava", "ATRIBUT3"},
                         {"Član br. prijave", "TRA_OSIG_BROJPRIJAVE"},
                         {"Član dat. prijave", "TRA_OSIG_PRIJAVADATUM"},
                         {"Član početak", "TRA_OSIG_POCOSIGDATUM"},
                         {"Član kraj", "TRA_OSIG_KRAJOSIGDATUM"},
                         {"Srodstvo", "SRODSTVA_SRO_ID"},
                         {"Nosit. Operater", "KORISNIK"},
                         {"Član Operater", "KORISNIK_PRIJAVA"}},
                        "LIS_POCOSIGDATUM", "LIS_KRAJOSIGDATUM")},
            {"&4 - Članovi porodice", '4',
             ClanoviPorodice({{"JMBG", "OSIG_ID"},
                              {"Prezime", "OSIG_PREZIME"},
                              {"Ime", "OSIG_IME"},
                              {"Nositelj", "OSIGURANICI_NOSIOCOSIG"},
                              {"Početak", "TRA_OSIG_POCOSIGDATUM"},
                              {"Kraj", "TRA_OSIG_KRAJOSIGDATUM"},
                              {"Osnov", "OSNOVEZDRO_OSN_ID"},
                              {"Srodstvo", "SRODSTVA_SRO_ID"}})},
            {"&5 - Uplate", '5', Dokumenti(dokumenti, uplate())},
            {"&6 - Bolovanja", '6', Dokumenti(dokumenti, ListaBolovanja())},
            {"&7 - Liječenje unutar kantona", '7', Dokumenti(dokumenti, ListaUnutarKantona())},
            {"&8 - Lijekovi", '8', Dokumenti(dokumenti, ListaLijekova())},
            {"&9 - Ortopedska pomagala", '9',
             Pomagala(dokumenti, BezKolona(ListaPomPotvrda(), {"POM_TRAJANJE", "ATRIBUT1", "POM_PARTICIPACIJA"}),
                      ListaPomagala())},
            {"&A - Promjene podataka", 'A', Dokumenti(dokumenti, ListaPromjena())},
        },
    .OsnovIzPolja = true,
    .Kreirana = "Forma TKartonLicaSaBolListomForm je kreirana.",
    .Zatvorena = "Forma TKartonLicaSaBolListomForm je zatvorena.",
    .UzTipku = {ssCtrl},
};

}  // namespace

// The base constructor runs first with the description, so the tabs exist by the time
// gradiBolListu asks for StranicaPrijava.
TKartonLicaSaBolListomForm::TKartonLicaSaBolListomForm(TComponent *AOwner) : TKartonSaPrijavom(AOwner, OpisKartona)
{
    KartonLicaSaBolListomForm = this;
    gradiBolListu();
}

TKartonLicaSaBolListomForm::~TKartonLicaSaBolListomForm()
{
    // Clears the pointer only if it still names this form. If a second form was constructed
    // meanwhile, the pointer is that form's and must survive this one's destruction.
    if (KartonLicaSaBolListomForm == this)
        KartonLicaSaBolListomForm = nullptr;
}

// The member's row on the left under its number and dates, the sick list on the right.
void TKartonLicaSaBolListomForm::gradiBolListu()
{
    TTabSheet *p = StranicaPrijava();
    // Every field made through this helper is bound to DSAktTrajOsig, the member's fields on the
    // left as well as those of the sick list on the right. Only the column name tells them apart:
    // TRA_ columns for the member, LIS_ columns for the sick list.
    const auto polje = [this, p](const char *natpis, int lijevo, const char *ime, const char *kolona, int left, int i,
                                 int sirina) {
        return PoljeSaNatpisom(this, p, natpis, lijevo, ime, DSAktTrajOsig, kolona, left, red(i), sirina);
    };
    gradiDatumePrijave();
    dbeSrodstvo = polje("Srodstvo", N1, "dbeSrodstvo", "SRODSTVA_SRO_ID", L1, 4, 30);
    editNazivSrodstva = NazivKartona(this, p, "editNazivSrodstva", L1 + 32, red(4), 200);
    dbeOsnov = polje("Osnov", N1, "dbeOsnov", "TRA_OSNOV", L1, 5, 50);
    editNazivOsnova = NazivKartona(this, p, "editNazivOsnova", L1 + 52, red(5), 240);
    dbeKorisnikPrijava = polje("Član Operater", N1, "dbeKorisnikPrijava", "KORISNIK_PRIJAVA", L1, 6, 120);
    dbeBrsati = nullptr;  // a sick list counts no hours

    // The inherited field for the payer's number holds the institution's code on this card, so
    // dbeMatbrobveznikaChange looks up an institution's name.
    dbeMatbrobveznika = polje("Bol.blagajna", N2, "dbeMatbrobveznika", "KRANK_KASA_ID", L2, 0, 100);
    editNazivObveznika = NazivKartona(this, p, "editNazivObveznika", L2 + 102, red(0), 180);
    dbeNosioc = polje("Nositelj", N2, "dbeNosioc", "OSIGURANICI_NOSIOCOSIG", L2, 1, 100);
    editImeNosioca = NazivKartona(this, p, "editImeNosioca", L2 + 102, red(1), 180);
    dbeBrojBolListe = polje("Bol.list", N2, "dbeBrojBolListe", "LIS_ID", L2, 2, 120);
    dbeBrojPotvrde = polje("Nosit. br. potvrde", N2, "dbeBrojPotvrde", "LIS_POTBROJ", L2, 3, 120);
    dbeDatumPotvrde = polje("Nosit. dat. izd. potvrde", N2, "dbeDatumPotvrde", "LIS_POTDATUM", L2, 4, 90);
    dbePocBolListe = polje("Nosit. početak", N2, "dbePocBolListe", "LIS_POCOSIGDATUM", L2, 5, 90);
    dbeKrajBolListe = polje("Nosit. prestanak", N2, "dbeKrajBolListe", "LIS_KRAJOSIGDATUM", L2, 6, 90);
    dbeKorisnik = polje("Nosit. Operater", N2, "dbeKorisnik", "KORISNIK", L2, 7, 120);
    // Called last, when the inherited field pointers assigned above already have their values.
    poveziPrijavu();
}

void TKartonLicaSaBolListomForm::dbeMatbrobveznikaChange(TObject *)
{
    // The name follows the text of the field, not the dataset, so it is looked up again on each
    // change of the code shown.
    prikaziNaziv("dbeMatbrobveznikaChange", dbeMatbrobveznika, DMNaziviSifri->ImeObveznikaQuery,
                 {dbeMatbrobveznika->Text(), 1}, {{"OBV_NAZIV", editNazivObveznika}});
}

// ---- the sick list in force and the person's row under it -------------------------------------

void TKartonLicaSaBolListomForm::DSAktTrajOsigDataChange(TObject *Sender, TField *Field)
{
    // The member row is read first, so that if the inherited handler asks OsiguranPrijavom, the
    // answer belongs to the sick list now shown and not to the previous one. If the reading
    // throws, the inherited handler does not run.
    otvoriRedClana();
    TKartonSaPrijavom::DSAktTrajOsigDataChange(Sender, Field);
}

void TKartonLicaSaBolListomForm::otvoriRedClana()
{
    TOCIQuery *red = DMKartonSaBolListom->InoTrajOsigQuery;
    TDataSet *bolLista = VazecePrijave();
    try {
        // Closed before the test for a sick list. With none in force the method returns with the
        // query closed, and OsiguranPrijavom then says false instead of answering from the last
        // row read.
        red->Close();
        if (!ImaVazecuPrijavu())
            return;
        // Three keys select the row: the person, the institution and the holder's foreign number.
        // For the holder himself the query opens without a row.
        red->ParamByName("parJMBG")->SetAsString(JMBGOsobe());
        red->ParamByName("krankkasa")->SetAsString(bolLista->FieldByName("KRANK_KASA_ID")->AsString());
        red->ParamByName("parNOSIOC")->SetAsString(bolLista->FieldByName("OSIGURANICI_OSIG_INOID")->AsString());
        red->Open();
    } catch (const Exception &e) {
        // The log carries this fixed step name and the query's name; look for these, not for
        // otvoriRedClana. The exception goes on to the caller afterwards.
        ZapisiGresku("DSOsigLicaDataChange", e.Message, red->Name());
        throw;
    }
}

bool TKartonLicaSaBolListomForm::OsiguranPrijavom() const
{
    TOCIQuery *red = DMKartonSaBolListom->InoTrajOsigQuery;
    // Active is tested first because a closed query has no rows to ask about. Closed means no sick
    // list in force, open but empty means the holder; both give false, and only a member row gives
    // true.
    return red->Active() && !red->IsEmpty();
}

bool TKartonLicaSaBolListomForm::Registracija(String &Obveznik, String &Nosioc, TDateTime &DatumPrijave)
{
    // Without a sick list in force the inherited search decides, and nothing below touches the
    // dataset.
    if (!ImaVazecuPrijavu())
        return TKartonSaPrijavom::Registracija(Obveznik, Nosioc, DatumPrijave);
    TDataSet *bolLista = VazecePrijave();
    // Both codes are filled in before the date is read, so a false result can still leave them
    // set; the caller must go by the result and not by the strings. The holder is given by his
    // foreign number, OSIGURANICI_OSIG_INOID, the same key otvoriRedClana uses, and not by the
    // OSIGURANICI_NOSIOCOSIG shown in the field.
    Obveznik = bolLista->FieldByName("KRANK_KASA_ID")->AsString();
    Nosioc = bolLista->FieldByName("OSIGURANICI_OSIG_INOID")->AsString();
    // a date received that is no date names no registration
    return DatumIzBolListe(bolLista->FieldByName("ATRIBUT2")->AsString(), DatumPrijave);
}
