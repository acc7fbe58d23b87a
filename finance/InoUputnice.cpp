/*
 * Describes and runs the window for the items of a foreign-currency invoice. Most of it is data:
 * one function lists the boxes with their columns and code lists, another adds the queries,
 * messages and limits, and the base window works from both. The methods here look after the
 * amounts: quantity times the unit price that VOZ pays gives the amount in the currency, and that
 * times the rate gives KM. They are computed after changes and again before a save, with a
 * separate step that rounds them to the cent. The rate has to be set before items are entered.
 */
#include "finance/InoUputnice.h"

#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/PoljaStavki.h"
#include "finance/PoslovniDokumenti.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/core/numeric.h"
#include "platform/db/fields.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/StringFje.h"

namespace {

// A medicine is found by two codes together, so it has a function of its own, while the fields
// with one code use NazivIz. It turns the output argument of VratiNazivLijeka into a return value.
String nazivLijeka(const String &atc, const String &id, int mod)
{
    String n;
    VratiNazivLijeka(atc, id, mod, n);
    return n;
}

// The names and columns given here are used as plain strings elsewhere: InoUputnice() refers to
// DBEDatum, DBEBrPotvrde, DBEIznos, DBEUslugaId and DBELijAtc, and upozorenje() to three of the
// columns. A renaming has to be made in all places, since the compiler will not notice a
// difference.
std::vector<TPoljeStavke> polja()
{
    TPoljeStavke jedinica = PoljeSifre({.Labela = "Organizaciona jedinica VOZ",
                                        .Ime = "DBEdit15",
                                        .Kolona = "ORGANIZACIONA_JEDINICA",
                                        .Tag = 96,
                                        .Sirina = 60,
                                        .ImeNaziva = "Edit1",
                                        .ImeDugmeta = "SpeedButton3",
                                        .Naziv = NazivIz<VratiNazivOrgJedinice>,
                                        .SamoCitanje = true,
                                        .IzZaglavlja = true});
    // The client belongs to the invoice and is handed over when the window is opened, so the box
    // is read-only and its button disabled.
    TPoljeStavke ustanova = PoljeSifre({.Labela = "Zdravstvena ustanova",
                                        .Ime = "DBEZdrU",
                                        .Kolona = "komitenti_kom_id",
                                        .Tag = 2,
                                        .Sirina = 80,
                                        .ImeNaziva = "Edit2",
                                        .HintNaziva = "Naziv komitenta (ino zdravstvene ustanove)",
                                        .ImeDugmeta = "SpeedButton4",
                                        .Rijec = "ZDRAVSTVENA USTANOVA",
                                        .Naziv = NazivIz<VratiNazivKomitenta>,
                                        .SamoCitanje = true,
                                        .DugmeOnemoguceno = true});
    // Two boxes and two columns make one code here; both values go to nazivLijeka to find the
    // name.
    TPoljeStavke lijek = PoljeSifre({.Labela = "Lijek",
                                     .Ime = "DBELijAtc",
                                     .Kolona = "lijekovi_atcid",
                                     .Tag = 8,
                                     .Sirina = 70,
                                     .DrugoIme = "DBELijId",
                                     .DrugaKolona = "lijekovi_lij_id",
                                     .ImeNaziva = "Edit5",
                                     .HintNaziva = "Zaštićeni naziv lijeka",
                                     .ImeDugmeta = "SpdBtnLijek",
                                     .HintDugmeta = "Izbor iz šifarnika lijekova",
                                     .Rijec = "ŠIFRA LIJEKA",
                                     .Naziv = nazivLijeka,
                                     .Izbor = IzborLijeka,
                                     .VelikaSlova = true});
    return {
        jedinica,
        ustanova,
        PoljeDatuma(
            {.Labela = "Datum ", .Ime = "DBEDatum", .Kolona = "upu_pocdatum", .Tag = 3, .ImeDugmeta = "SpeedButton11"}),
        {.Vrsta = TVrstaPolja::Tekst,
         .Labela = "Broj potvrde *",
         .Ime = "DBEBrPotvrde",
         .Kolona = "upu_potbroj",
         .Tag = 15,
         .Sirina = 120,
         .ImeDugmeta = "SpeedButton2",
         .HintDugmeta = "Izbor iz već unesenih potvrda",
         .Izbor = IzborPotvrde},
        PoljeDatuma({.Labela = "Datum izdavanja",
                     .Ime = "DBEDatIzda",
                     .Kolona = "upu_izdavdatum",
                     .Tag = 5,
                     .ImeDugmeta = "SpeedButton1",
                     .BezTabulatora = true}),
        PoljeSifre({.Labela = "JMBG",
                    .Ime = "DBESifOsig",
                    .Kolona = "osiguranici_osig_id",
                    .Tag = 6,
                    .Sirina = 110,
                    .ImeNaziva = "Edit3",
                    .HintNaziva = "Ime i prezime osiguranog lica",
                    .ImeDugmeta = "SpeedButton6",
                    .HintDugmeta = "Izbor iz šifarnika osiguranih lica",
                    .Rijec = "JMBG",
                    .Naziv = NazivIz<VratiImeOsiguranika>,
                    .Izbor = IzborOsiguranika,
                    .BezTabulatora = true}),
        PoljeSifre({.Labela = "Dijagnoza",
                    .Ime = "DBEDIT9",
                    .Kolona = "bolesti_bol_id",
                    .Tag = 7,
                    .Sirina = 60,
                    .ImeNaziva = "Edit4",
                    .HintNaziva = "Naziv bolesti",
                    .ImeDugmeta = "SpeedButton7",
                    .HintDugmeta = "Izbor iz šifarnika bolesti",
                    .Rijec = "ŠIFRA DIJAGNOZE",
                    .Naziv = NazivIz<VratiNazivBolesti>,
                    .Izbor = IzborDijagnoze,
                    .VelikaSlova = true,
                    .BezTabulatora = true}),
        {.Vrsta = TVrstaPolja::Prekidac,
         .Labela = "Usluga/lijek",
         .Ime = "CBUslLij",
         .Kolona = "upu_vrsta",
         .Sirina = 110},
        lijek,
        PoljeSifre({.Labela = "Usluga",
                    .Ime = "DBEUslugaId",
                    .Kolona = "zdrusluge_usl_id",
                    .Tag = 9,
                    .Sirina = 70,
                    .ImeNaziva = "Edit6",
                    .HintNaziva = "Naziv zdravstvene usluge",
                    .ImeDugmeta = "SpdBtnUsluga",
                    .HintDugmeta = "Izbor iz šifarnika zdravstvenih usluga",
                    .Rijec = "ŠIFRA USLUGE",
                    .Naziv = NazivIz<VratiNazivUsluge>,
                    .Izbor = IzborUsluge,
                    .VelikaSlova = true}),
        PoljeIznosa({.Labela = "Količina",
                     .Ime = "DBEKolicina",
                     .Kolona = "upu_kol",
                     .MaxDuzina = 3,
                     .Tipke = TTipke::IznosBezMinusa}),
        PoljeIznosa({.Labela = " Jed.cijena (devizno)",
                     .Ime = "DBEJedCijena",
                     .Kolona = "upu_cijena",
                     .Rijec = "JEDINIČNA CIJENA",
                     .MaxDuzina = 10,
                     .Tipke = TTipke::IznosBezMinusa}),
        PoljeIznosa({.Labela = "Jedinična cijena koju plaća VOZ po JM (dev)",
                     .Ime = "DBEUcesce",
                     .Kolona = "upu_participacija",
                     .Rijec = "UČEŠĆE",
                     .MaxDuzina = 10,
                     .Tipke = TTipke::IznosBezMinusa}),
        PoljeIznosa({.Labela = "Cijena koju plaća VOZ (dev)",
                     .Ime = "DBEIznos",
                     .Kolona = "upu_iznosdev",
                     .Rijec = "CIJENA KOJU PLAĆA VOZ",
                     .MaxDuzina = 10,
                     .Tipke = TTipke::IznosBezMinusa}),
        PoljeIznosa({.Labela = "Cijena (KM)",
                     .Ime = "DBECijena",
                     .Kolona = "upu_placazavod",
                     .Rijec = "CIJENA",
                     .MaxDuzina = 10,
                     .Tipke = TTipke::IznosBezMinusa}),
    };
}

// What each amount typed below 0 is warned of.
const char *upozorenje(const TPoljeStavke &polje)
{
    // Also decides what sets off the computing: for a column not listed, IznosPromijenjen gets
    // nullptr and does nothing. The two resulting amounts, upu_iznosdev and upu_placazavod, are
    // not listed, because Izracunaj would replace them right after they were typed.
    if (Je(polje, "upu_kol"))
        return "Količina ne smije biti manja od 0!";
    if (Je(polje, "upu_cijena"))
        return "Jedinična cijena ne smije biti manja od 0!";
    if (Je(polje, "upu_participacija"))
        return "Učešće zavoda ne smije biti manje od 0!";
    return nullptr;
}

}  // namespace

// A confirmation typed in DBEBrPotvrde is looked up among the kinds AA and AG. Its status must be
// '1', unless modrada is 1, when any status is accepted. One that is found gives the item its
// issue date, insured person and diagnosis, and the quantity is set to 1.
const TOpisStavki &InoUputnice()
{
    // Built once, at the first call, with the members in the order of their declaration. Stavke
    // and Sekvenca are functions, so DMFinance is read only when they are called. The parameters
    // :brojpotvrde and :modrada in the text of the confirmation's query have to keep their names
    // for whoever binds them.
    static const TOpisStavki opis{
        .Ime = "InoUputniceForm",
        .Naslov = "Uputnice",
        .MinSirina = 531,
        .MinVisina = 440,
        .Stavke = [] { return DMFinance->QueryInoUputnice; },
        .IzvorStavki = "DSUputnice",
        .PoljeKljuca = "upu_id",
        .Sekvenca = [] { return DMFinance->SeqInoUput; },
        .Tabela = "INOUPUTNICE",
        .VrstaZaglavlja = "BF",
        .PoljeStranke = "komitenti_kom_id",
        .NoviRed = {},
        .Polja = polja(),
        .Prekidac = {"upu_vrsta", "DBEUslugaId", "DBELijAtc"},
        .BrojPotvrde = nullptr,
        .Potvrda =
            {
                .Polje = "DBEBrPotvrde",
                .Sql = {"select * ", "from potvrde ", "where pot_broj = :brojpotvrde and ",
                        "           ((vrstepot_potv_id = 'AA') or (vrstepot_potv_id =  'AG'))",
                        "and ((pot_status = '1')", "    or (1 = :modrada))"},
                .Vrsta = nullptr,
                .Kopija = {{"upu_izdavdatum", "pot_izdavdatum"},
                           {"osiguranici_osig_id", "osiguranici_osig_id"},
                           {"bolesti_bol_id", "bolesti_bol_id"}},
                .Postavi = {{"upu_kol", 1}},
                .Poruka = "Uputnica sa brojem %s ne postoji!",
                .ImeUnosa = "SpeedButton10",
                .HintUnosa = "Unos nove potvrde",
            },
        .Kolone = KoloneUputnica(false),
        .FokusNakonUnosa = "DBEDatum",
        .BrzoSnimanje = "DBEIznos",
        .Granica = 1e8,
        .ZadnjaGreska = false,
        .PorukaDuplikat = "Dupli ključ kod unosa ino uputnice !! ",
        .PorukaNeispravno = "Greška - vrijednost u polju %s nije validna!",
        .PorukaGranica = "Vrijednost u polju %s je veća od dozvoljene",
        .PorukaUkupno = "Iznos stavki na fakturi je veći od iznosa fakture",
    };
    return opis;
}

TInoUputniceForm::TInoUputniceForm(TComponent *AOwner) : TInoUputniceForm(AOwner, InoUputnice()) {}

TInoUputniceForm::TInoUputniceForm(TComponent *AOwner, const TOpisStavki &opis) : TStavkeFaktureForm(AOwner, opis) {}

// Real48 holds about 11 significant digits, so digits of the rate beyond that are lost here.
// Izracunaj and Prenesi read only the rounded value, and items already computed do not change
// until they are computed again.
void TInoUputniceForm::SetKurs(double kurs) { kurs_ = RoundToReal48(kurs); }

void TInoUputniceForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    const char *poruka = upozorenje(polje);
    // Besides columns without a warning, this stops changes outside entry: the boxes also change
    // while the clerk moves through the items, and then nothing may be written.
    if (!poruka || !uUnosu(Stavke()))
        return;
    // Only a warning; the method goes on and the amounts are computed with the value entered.
    if (TekstUBroj(Polje(polje.Ime)->Text()) < 0)
        MessageDlg(poruka, mtWarning, {mbOK});
    // The typed text has to reach the fields first, because Izracunaj reads the fields and not the
    // boxes.
    UpisiUnesene();
    Izracunaj();
}

// Makes the bound boxes write their text into the record. A text that the field refuses raises an
// exception, which becomes a message and the result false.
bool TInoUputniceForm::UpisiUnesene()
{
    try {
        Stavke()->UpdateRecord();
        return true;
    } catch (const Exception &) {
        // The exception's own text is not shown; the message names the field that has the focus.
        String naziv;
        NazivFokusiranogPolja(this, naziv);
        MessageDlg(Format("Pogrešno unesena vrijednost u polju %s!", {naziv}), mtError, {mbOK});
        return false;
    }
}

void TInoUputniceForm::Izracunaj()
{
    // Nothing is rounded here: 3 pieces at 12.504 give 37.512, and at the rate 1.95583 about
    // 73.3671 KM. The unit price in upu_cijena takes no part. An empty quantity or price counts as
    // 0 and makes both amounts 0.
    const double iznosDev = Kolona("upu_kol")->AsFloat() * Kolona("upu_participacija")->AsFloat();
    Kolona("upu_iznosdev")->SetAsFloat(iznosDev);
    Kolona("upu_placazavod")->SetAsFloat(iznosDev * kurs_);
}

bool TInoUputniceForm::PrijeSnimanja()
{
    // A refused entry stops the save before the amounts are computed from fields that lack it.
    if (!UpisiUnesene())
        return false;
    // Computed again even if nothing has just been changed, so an amount typed straight into
    // either resulting box gives way to the product.
    Izracunaj();
    return true;
}

void TInoUputniceForm::ZaokruziIznose()
{
    TField *iznosDev = Kolona("upu_iznosdev");
    // Read once, before rounding, so the KM amount comes from the full value. With 37.512 at the
    // rate 1.95583 it is 73.37, whereas the rounded 37.51 would give 73.36.
    const double dev = iznosDev->AsFloat();
    // The rate is the one stored with the item, which Prenesi wrote there, and not kurs_.
    Kolona("upu_placazavod")->SetAsCurrency(IznosUKM(dev, Kolona("upu_kurs")->AsFloat()));
    iznosDev->SetAsCurrency(NaPare(dev));
}

void TInoUputniceForm::Prenesi()
{
    // The currency and the rate have no box among the fields above, so the item gets them here.
    // Valuta and the rate must therefore be set before this runs, as OtvoriStavke of the invoice
    // window does before showing the window.
    Kolona("valute_val_id")->SetAsInteger(Valuta);
    Kolona("upu_kurs")->SetAsFloat(kurs_);
    PostaviVrstu(1);
}
