/*
 * Builds the two item descriptions, each a cached copy of another with changes, and runs the
 * windows made from them. The foreign invoices' description is altered for the detached workers,
 * and that result is altered again for the children, so a change in an earlier one reaches the
 * later. The shared constructor hands its description to the base and then adds the period query,
 * the status buttons and the search button. The registration search writes the person and number
 * into the item and then checks the period. The window's rate is set by a new item or by typing,
 * and the amounts are worked out from it.
 */
#include "finance/InoUputniceDetas.h"

#include "dataaccess/OciQuery.h"
#include "finance/PoljaStavki.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/EntryPoints.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/StringFje.h"

#include <cmath>

namespace {

// A plain text field outside the tab order, used for columns that hold free text. The rates stored
// this way get no amount handling of their own.
TPoljeStavke atribut(const char *labela, const char *ime, const char *kolona)
{
    return {.Vrsta = TVrstaPolja::Tekst,
            .Labela = labela,
            .Ime = ime,
            .Kolona = kolona,
            .Sirina = 110,
            .BezTabulatora = true};
}

}  // namespace

const TOpisStavki &InoUputniceDetasiranih()
{
    // Built once, at the first call, from a copy; the description that InoUputnice returns stays
    // as it was.
    static const TOpisStavki opis = [] {
        TOpisStavki o = InoUputnice();
        o.Ime = "InoUputnice_DetasForm";
        o.Naslov = "Pojedinačni računi fakture za detaširane radnike";
        o.VrstaZaglavlja = "BH";
        Ukloni(o, "DBEBrPotvrde");
        Ukloni(o, "DBEJedCijena");
        o.Potvrda = {};
        PoljeOpisa(o, "DBEZdrU").Labela = "Ino-komitent";
        // The references from PoljeOpisa point into the field list, so each is used up before the
        // inserts and push_backs below, which may move the fields in memory.
        TPoljeStavke &usluga = PoljeOpisa(o, "DBEDatum");
        usluga.Labela = "Datum usluge";
        usluga.KalendarOdNule = true;
        // the worker comes with his registration, from the window's own search
        TPoljeStavke &radnik = PoljeOpisa(o, "DBESifOsig");
        radnik.SamoCitanje = true;
        radnik.BezTabulatora = false;
        // With no choice in the description, the button gets its action from the constructor,
        // which writes the worker and the registration number together.
        radnik.Izbor = nullptr;
        TPoljeStavke &placanje = PoljeOpisa(o, "DBEDatIzda");
        placanje.Labela = "Datum plaćanja";
        placanje.BezTabulatora = false;
        PoljeOpisa(o, "DBEUcesce").Labela = "Jed.cijena(dev)";
        PoljeOpisa(o, "DBEIznos").Labela = "Ukupno (dev)";
        TPoljeStavke kurs =
            PoljeIznosa({.Labela = "Kurs", .Ime = "DBEKurs", .Kolona = "upu_kurs", .BezTabulatora = true});
        // Every key is let through, a minus too, so a negative rate is met by the warning in
        // IznosPromijenjen and not at the keyboard.
        kurs.Tipke = TTipke::Sve;
        UmetniIza(o, "DBEIznos", {kurs});
        TPoljeStavke prijava = atribut("Broj prijave", "DBEdit1", "ATRIBUT4");
        // Read-only, because SpeedButton6Click fills ATRIBUT4 from the same choice as the worker;
        // typing here could part the number from its person.
        prijava.SamoCitanje = true;
        UmetniIza(o, "DBESifOsig", {prijava});
        // These three rates are only stored. The amounts follow the window's rate, which the
        // upu_kurs field sets.
        o.Polja.push_back(atribut("Kurs unosa", "DBEKursUnosa", "atribut1"));
        o.Polja.push_back(atribut("Kurs valute", "DBEKursValute", "atribut2"));
        o.Polja.push_back(atribut("Kurs plaćanja", "DBEKursPlacanja", "atribut3"));
        // A width of 1 keeps a column in the grid but practically out of sight.
        o.Kolone = {{"upu_pocdatum", "Datum", 70},
                    {"LIJTIM_LTIM_ID", "Liječnik", 1},
                    {"upu_potbroj", "Broj uputnice", 1},
                    {"bolesti_bol_id", "Dijagnoza", 1},
                    {"lijekovi_atcid", "ATC sifra lijeka", 1},
                    {"lijekovi_lij_id", "Sifra lijeka dop.", 1},
                    {"osiguranici_osig_id", "JMBG", 100},
                    {"zdrusluge_usl_id", "Usluga", 60},
                    {"upu_kol", "Količina", 60},
                    {"upu_cijena", "jedinična cijena", 90},
                    {"upu_IZNOSDEV", "Devizni iznos", 90},
                    {"upu_placazavod", "Cijena koju plaća Zavod", 120},
                    {"upu_kurs", "KURS-KONAČAN", 90},
                    {"atribut1", "Kurs unosa", 70},
                    {"atribut2", "Kurs valute", 70},
                    {"atribut3", "Kurs plaćanja", 70},
                    {"upu_status", "0-priz,1-osp,2-plac", 110}};
        o.BrzoSnimanje = nullptr;
        o.ImeUkupno = "DBEdit11";
        // Prenesi gives a new item the status 0, so it starts with this obligatory column already
        // filled.
        o.ObaveznaKolona = "upu_status";
        o.ObaveznaRijec = "STATUS PLAĆANJA";
        return o;
    }();
    return opis;
}

// The children's items: the detached workers' with the approval of any kind at the top and
// the fast entry.
const TOpisStavki &InoUputniceDjece()
{
    static const TOpisStavki opis = [] {
        // Whatever is not changed below holds for the children too, such as the missing unit
        // price, the obligatory status and the rate field.
        TOpisStavki o = InoUputniceDetasiranih();
        o.Ime = "InoUputnice_DjecaForm";
        o.Naslov = "Pojedinačni troškovi za liječenje djece u inozemstvu";
        o.VrstaZaglavlja = "BI";
        TPoljeStavke &dijete = PoljeOpisa(o, "DBESifOsig");
        dijete.Labela = "JMBG djeteta";
        dijete.BezTabulatora = true;
        dijete.DugmeOnemoguceno = true;
        // The copied description has lost the approval field, so a new one is made under another
        // name over the column upu_potbroj. Potvrda below must name it exactly so.
        const TPoljeStavke broj{.Vrsta = TVrstaPolja::Tekst,
                                .Labela = "Broj potvrde",
                                .Ime = "DBEBrojPotvrde",
                                .Kolona = "upu_potbroj",
                                .Tag = 15,
                                .Sirina = 120,
                                .ImeDugmeta = "SpdBtnBrPot",
                                .HintDugmeta = "Izbor iz već unesenih potvrda",
                                .Izbor = IzborPotvrde};
        TPoljeStavke izdavanje = PoljeDatuma({.Labela = "Datum izdavanja",
                                              .Ime = "DBDateEdit1",
                                              .Kolona = "upu_izdavdatum",
                                              .Tag = 4,
                                              .ImeDugmeta = "SpeedButton2",
                                              .BezTabulatora = true});
        UmetniIza(o, "DBEZdrU", {broj, izdavanje});
        // The approval is looked up by its number alone, hence no kind. In Kopija the item's
        // column stands first and the query's second: upu_izdavdatum takes pot_izdavdatum. The
        // doctor, institution and country are selected but not copied.
        o.Potvrda = {
            .Polje = "DBEBrojPotvrde",
            .Sql = {"select  pot_broj,", "        pot_izdavdatum,", "        lijtim_ltim_id,",
                    "        osiguranici_osig_id,", "        bolesti_bol_id,", "        zdrustanove_zdru_id,",
                    "        drzave_drz_id", "from potvrde p", "where pot_broj = :brojpotvrde"},
            .Vrsta = nullptr,
            .Kopija = {{"upu_izdavdatum", "pot_izdavdatum"},
                       {"osiguranici_osig_id", "osiguranici_osig_id"},
                       {"bolesti_bol_id", "bolesti_bol_id"}},
            .Postavi = {},
            .Poruka = "Uputnica sa brojem %s ne postoji!",
            .ImeUnosa = "SpeedButton10",
            .HintUnosa = "Unos nove potvrde",
        };
        // The fast entry hangs on the total in the currency; the rate fields that follow it are
        // outside the tab order, so the clerk does not pass them on the way.
        o.BrzoSnimanje = "DBEIznos";
        return o;
    }();
    return opis;
}

TInoUputnice_DetasForm::TInoUputnice_DetasForm(TComponent *AOwner)
    : TInoUputnice_DetasForm(AOwner, InoUputniceDetasiranih(),
                             {.BezKraja = nullptr, .IzvanPerioda = "Datum liječenja nije u periodu osiguranja !! "})
{
    // Set here and not in the shared constructor, so the children's window does not get it.
    // Entering the field while merely browsing opens nothing, as SpeedButton6Click first checks
    // that the item is being edited.
    TCustomEdit *osoba = Polje("DBESifOsig");
    osoba->OnEnter = [this](TObject *s) { SpeedButton6Click(s); };
}

// The status beside the payment date; the switch offers only the service.
TInoUputnice_DetasForm::TInoUputnice_DetasForm(TComponent *AOwner, const TOpisStavki &opis, TPorukePerioda poruke)
    : TInoUputniceForm(AOwner, opis), poruke_(poruke)
{
    // provjeriPeriod passes its values by position, so the parameter list must stay in the order
    // registration number, then person.
    OCIQueryPocetakKrajOsiguranja =
        NoviUpit(this, "OCIQueryPocetakKrajOsiguranja",
                 {"select t.tra_osig_pocosigdatum, t.tra_osig_krajosigdatum from trajanje_osiguranja t",
                  "where t.tra_osig_brojprijave =  :prijava and t.OSIGURANICI_OSIG_LICE = :OSOBA"},
                 {"PRIJAVA", "OSOBA"});
    OCIQueryPocetakKrajOsiguranja->SetTransactionManager(DataModule1->TMZozizoviv);
    DSPocKrajOsig = NoviIzvor(this, "DSPocKrajOsig", OCIQueryPocetakKrajOsiguranja, false);
    // It has no data set until PronadjiPrijavu attaches the registration query.
    DSUnosPrijave = NoviIzvor(this, "DSUnosPrijave", nullptr, false);
    Dugme("SpeedButton6")->OnClick = [this](TObject *s) { SpeedButton6Click(s); };

    TCustomEdit *placanje = Polje("DBEDatIzda");
    DBRadioGroup1 = new TDBRadioGroup(this);
    DBRadioGroup1->SetName("DBRadioGroup1");
    DBRadioGroup1->SetParent(TSPojedinacno);
    DBRadioGroup1->SetBounds(300, placanje->Top() - 12, 260, 36);
    DBRadioGroup1->SetCaption("Status plaćanja");
    DBRadioGroup1->SetColumns(3);
    for (const char *status : {"Priznato", "Osporeno", "Plaćeno"})
        DBRadioGroup1->Items()->Add(status);
    // Captions and values pair by position: the second caption, "Osporeno", writes 1 into
    // upu_status, and the 0 from Prenesi shows as "Priznato".
    for (const char *vrijednost : {"0", "1", "2"})
        DBRadioGroup1->Values()->Add(vrijednost);
    DBRadioGroup1->SetDataSource(DSUputnice);
    DBRadioGroup1->SetDataField("upu_status");
    CBUslLij->Items()->Delete(1);
    CBUslLij->SetTabStop(false);
    // The label ends four pixels before the edit: with the edit at 500 it runs from 380 to 496.
    TLabel *ukupno = LabelaZa(this, DBEdit11);
    ukupno->SetCaption("Stavke ukupno (dev)");
    ukupno->SetBounds(DBEdit11->Left() - 120, ukupno->Top(), 116, ukupno->Height());
}

// Only the rate is handled here; a change of any other field goes to the base, which calculates
// with the rate last set.
void TInoUputnice_DetasForm::IznosPromijenjen(const TPoljeStavke &polje)
{
    if (!Je(polje, "upu_kurs")) {
        TInoUputniceForm::IznosPromijenjen(polje);
        return;
    }
    const String tekst = Polje(polje.Ime)->Text();
    // An emptied edit leaves the last rate in force, and a text that changes outside editing must
    // not alter the window's rate.
    if (!uUnosu(Stavke()) || tekst.IsEmpty())
        return;
    if (TekstUBroj(tekst) < 0)
        MessageDlg("Kurs ne smije biti manji od 0!", mtWarning, {mbOK});
    // The order matters: the rate and the typed values must be in place before Izracunaj reads
    // them. With quantity 2 at a fund's price of 50, the amount in the currency is 100, and a rate
    // changed from 1.5 to 1.6 moves the KM amount from 150 to 160.
    SetKurs(TekstUBroj(tekst));
    UpisiUnesene();
    Izracunaj();
}

// The item shows the rate to six decimals, not the window's six-byte real of it.
void TInoUputnice_DetasForm::Prenesi()
{
    // Removes the tail that the six-byte real leaves: 1.955830000001 times a million rounds to
    // 1955830, which gives 1.95583. The item gets this value directly, while SetKurs stores it
    // again in the window's own precision.
    const double kurs = std::round(Kurs() * 1e6) / 1e6;
    SetKurs(kurs);
    // The base's Prenesi would make the item a medicine, so it is not called and the currency has
    // to be set here as well.
    Kolona("valute_val_id")->SetAsInteger(Valuta);
    Kolona("upu_kurs")->SetAsFloat(kurs);
    Kolona("upu_status")->SetAsString("0");
    PostaviVrstu(0);
}

// The search calls this back through the function that SpeedButton6Click hands it. The query is
// shared, so it is closed before it takes new parameters and is opened again last.
void TInoUputnice_DetasForm::PronadjiPrijavu(const String &Obveznik, const String &Nosioc, TDateTime DatumPrijave)
{
    TOCIQuery *prijava = EntryPoints::PrijavaDetasiranog();
    prijava->Close();
    DSUnosPrijave->SetDataSet(prijava);
    prijava->ParamByName("obveznik")->SetAsString(Obveznik);
    prijava->ParamByName("nosioc")->SetAsString(Nosioc);
    prijava->ParamByName("prijavadatum")->SetAsDateTime(DatumPrijave);
    prijava->Open();
}

void TInoUputnice_DetasForm::SpeedButton6Click(TObject *)
{
    if (!uUnosu(Stavke()))
        return;
    String obveznik, osoba, broj;
    TDateTime datum;
    const auto prikazi = [this](const String &o, const String &n, TDateTime d) { PronadjiPrijavu(o, n, d); };
    // When nothing is chosen the item keeps its worker and number, since both are written only
    // after the search succeeds.
    if (!uzIzbor([&] {
            return EntryPoints::IzaberiPrijavuOsiguranika(obveznik, osoba, broj, datum, "BH OSIGURANO LICE", prikazi);
        }))
        return;
    Kolona("osiguranici_osig_id")->SetAsString(osoba);
    Kolona("ATRIBUT4")->SetAsString(broj);
    if (broj.IsEmpty()) {
        MessageDlg("Nemojte unositi fakturu za osobu koja nema broj prijave !!  ", mtError, {mbOK});
        DBNavigator1->BtnClick(nbCancel);
    }
    provjeriPeriod(broj, osoba);
}

// A registration without a start began at the zero date; one without an end is open, unless the
// kind tells of it.
void TInoUputnice_DetasForm::provjeriPeriod(const String &broj, const String &osoba)
{
    const bool ima = OtvoriZa(OCIQueryPocetakKrajOsiguranja, {broj, osoba});
    TField *pocetak = OCIQueryPocetakKrajOsiguranja->FieldByName("tra_osig_pocosigdatum");
    TField *kraj = OCIQueryPocetakKrajOsiguranja->FieldByName("tra_osig_krajosigdatum");
    // For a kind with this message, a missing period counts as a missing end. Returning here keeps
    // the second message from following the first.
    if (poruke_.BezKraja && (!ima || kraj->IsNull())) {
        MessageDlg(poruke_.BezKraja, mtError, {mbOK});
        return;
    }
    // Whole days are compared, so the time of day does not count and both ends belong to the
    // period: with an end of 45030, a service at 45030.6 is inside and one at 45031 is outside.
    const auto dan = [](TDateTime d) { return static_cast<long>(std::floor(d.Value)); };
    const long usluga = dan(static_cast<TDBDateEdit *>(Polje("DBEDatum"))->GetDate());
    // The test for a found row comes first, so the dates of an empty result are not read.
    if (!ima || usluga < dan(pocetak->AsDateTime()) || (!kraj->IsNull() && usluga > dan(kraj->AsDateTime())))
        MessageDlg(poruke_.IzvanPerioda, mtError, {mbOK});
}

// Goes straight to the shared constructor, so entering the person's field opens no search. With
// BezKraja given, an open period is reported instead of accepted.
TInoUputnice_DjecaForm::TInoUputnice_DjecaForm(TComponent *AOwner)
    : TInoUputnice_DetasForm(
          AOwner, InoUputniceDjece(),
          {.BezKraja = "Ne postoji kraj perioda za koji važi prijava/rješenje o upućivanju !! ",
           .IzvanPerioda = "Datum liječenja nije u periodu prijave/važenja rješenja o upućivanju  !! "})
{
}
