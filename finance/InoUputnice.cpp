#include "finance/InoUputnice.h"

#include "dataaccess/OciSequence.h"
#include "finance/DMFaktura.h"
#include "finance/DMFinansije.h"
#include "finance/PoljaStavki.h"
#include "finance/PoslovniDokumenti.h"
#include "healthcare/DMMedEvidencije.h"
#include "platform/core/numeric.h"
#include "platform/db/fields.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/StringFje.h"

namespace {

String nazivLijeka(const String &atc, const String &id, int mod)
{
    String n;
    VratiNazivLijeka(atc, id, mod, n);
    return n;
}

TPoljeStavke velikaSlova(TPoljeStavke p)
{
    p.VelikaSlova = true;
    return p;
}

// The amounts take digits and one decimal separator: no minus sign.
TPoljeStavke iznos(const char *labela, const char *ime, const char *kolona, int duzina, const char *rijec)
{
    TPoljeStavke p = PoljeIznosa(labela, ime, kolona, duzina, rijec);
    p.Tipke = TTipke::IznosBezMinusa;
    return p;
}

std::vector<TPoljeStavke> polja()
{
    TPoljeStavke jedinica = PoljeSifre("Organizaciona jedinica VOZ", "DBEdit15", "ORGANIZACIONA_JEDINICA", 96, 60,
                                       "SpeedButton3", nullptr, "Edit1", nullptr, nullptr,
                                       NazivIz<VratiNazivOrgJedinice>, nullptr);
    jedinica.SamoCitanje = true;
    jedinica.IzZaglavlja = true;
    TPoljeStavke ustanova = PoljeSifre("Zdravstvena ustanova", "DBEZdrU", "komitenti_kom_id", 2, 80, "SpeedButton4",
                                       nullptr, "Edit2", "Naziv komitenta (ino zdravstvene ustanove)",
                                       "ZDRAVSTVENA USTANOVA", NazivIz<VratiNazivKomitenta>, nullptr);
    ustanova.SamoCitanje = true;
    ustanova.DugmeOnemoguceno = true;
    TPoljeStavke lijek = velikaSlova(PoljeSifre("Lijek", "DBELijAtc", "lijekovi_atcid", 8, 70, "SpdBtnLijek",
                                                "Izbor iz šifarnika lijekova", "Edit5", "Zaštičeni naziv lijeka",
                                                "ŠIFRA LIJEKA", nazivLijeka, IzborLijeka));
    lijek.DrugoIme = "DBELijId";
    lijek.DrugaKolona = "lijekovi_lij_id";
    return {
        jedinica,
        ustanova,
        PoljeDatuma("Datum ", "DBEDatum", "upu_pocdatum", 3, "SpeedButton11"),
        {.Vrsta = TVrstaPolja::Tekst, .Labela = "Broj potvrde *", .Ime = "DBEBrPotvrde", .Kolona = "upu_potbroj",
         .Tag = 15, .Sirina = 120, .ImeDugmeta = "SpeedButton2", .HintDugmeta = "Izbor iz već unesenih potvrda",
         .Izbor = IzborPotvrde},
        PoljeBezTabulatora(PoljeDatuma("Datum izdavanja", "DBEDatIzda", "upu_izdavdatum", 5, "SpeedButton1")),
        PoljeBezTabulatora(PoljeSifre("JMBG", "DBESifOsig", "osiguranici_osig_id", 6, 110, "SpeedButton6",
                                 "Izbor iz šifarnika osiguranih lica", "Edit3", "Ime i prezime osiguranog lica",
                                 "JMBG", NazivIz<VratiImeOsiguranika>, IzborOsiguranika)),
        PoljeBezTabulatora(velikaSlova(PoljeSifre("Dijagnoza", "DBEDIT9", "bolesti_bol_id", 7, 60, "SpeedButton7",
                                             "Izbor iz šifarnika bolesti", "Edit4", "Naziv bolesti",
                                             "ŠIFRA DIJAGNOZE", NazivIz<VratiNazivBolesti>, IzborDijagnoze))),
        {.Vrsta = TVrstaPolja::Prekidac, .Labela = "Usluga/lijek", .Ime = "CBUslLij", .Kolona = "upu_vrsta",
         .Sirina = 110},
        lijek,
        velikaSlova(PoljeSifre("Usluga", "DBEUslugaId", "zdrusluge_usl_id", 9, 70, "SpdBtnUsluga",
                               "Izbor iz šifarnika zdravstvenih usluga", "Edit6", "Naziv zdravstvene usluge",
                               "ŠIFRA USLUGE", NazivIz<VratiNazivUsluge>, IzborUsluge)),
        iznos("Količina", "DBEKolicina", "upu_kol", 3, nullptr),
        iznos(" Jed.cijena (devizno)", "DBEJedCijena", "upu_cijena", 10, "JEDINIČNA CIJENA"),
        iznos("Jedinična cijena koju plaća VOZ po JM (dev)", "DBEUcesce", "upu_participacija", 10, "UČEŠĆE"),
        iznos("Cijena koju plaća VOZ (dev)", "DBEIznos", "upu_iznosdev", 10, "CIJENA KOJU PLAĆA VOZ"),
        iznos("Cijena (KM)", "DBECijena", "upu_placazavod", 10, "CIJENA"),
    };
}

// What each amount typed below 0 is warned of.
const char *upozorenje(const TPoljeStavke &polje)
{
    if (Je(polje, "upu_kol"))
        return "Količina ne smije biti manja od 0!";
    if (Je(polje, "upu_cijena"))
        return "Jedinična cijena ne smije biti manja od 0!";
    if (Je(polje, "upu_participacija"))
        return "Učešće zavoda ne smije biti manje od 0!";
    return nullptr;
}

}  // namespace

const TOpisStavki &InoUputnice()
{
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
                .Sql = {"select * ", "from potvrde ",
                        "where pot_broj = :brojpotvrde and ",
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

void TInoUputniceForm::SetKurs(double kurs) { kurs_ = RoundToReal48(kurs); }

void TInoUputniceForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    const char *poruka = upozorenje(polje);
    if (!poruka || !uUnosu())
        return;
    if (TekstUBroj(Polje(polje.Ime)->Text()) < 0)
        MessageDlg(poruka, mtWarning, {mbOK});
    UpisiPolja();
    Izracunaj();
}

void TInoUputniceForm::Izracunaj()
{
    const double iznosDev = Kolona("upu_kol")->AsFloat() * Kolona("upu_participacija")->AsFloat();
    Kolona("upu_iznosdev")->SetAsFloat(iznosDev);
    Kolona("upu_placazavod")->SetAsFloat(iznosDev * kurs_);
}

void TInoUputniceForm::PrijeSnimanja()
{
    const Currency iznosDev = NaPare(static_cast<long double>(Kolona("upu_kol")->AsFloat()) *
                                     Kolona("upu_participacija")->AsFloat());
    Kolona("upu_iznosdev")->SetAsCurrency(iznosDev);
    Kolona("upu_placazavod")->SetAsCurrency(IznosUKM(iznosDev.toDouble(), kurs_));
}

void TInoUputniceForm::Prenesi()
{
    Kolona("valute_val_id")->SetAsInteger(Valuta);
    Kolona("upu_kurs")->SetAsFloat(kurs_);
    PostaviVrstu(1);
}
