/*
 * Adapts the shared registration module to sick lists. The base constructor builds its queries
 * from OpisPrijaveSaBolListom; the constructor here then swaps four of them and sets their manager
 * and handlers again. After that the data set events drive the code: new rows get their defaults,
 * members are checked before a post, and post errors go to the log. The date received ties a sick
 * list to its member rows and is kept as text, so the two date functions must stay exact
 * opposites.
 */
#include "insured/DMPrijavaLicaSaBolListom.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciUpdateSQL.h"
#include "insured/KrankKasa.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/dialogs.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

#include <functional>

TDMPrijavaLicaSBolesnickimListom *DMPrijavaLicaSBolesnickimListom = nullptr;

namespace {

// Matched by position to the fields of TKolonePrijave. The last two slots both name KORISNIK, so
// they share one column here.
const TKolonePrijave KoloneBolListe = {
    "OSIGURANICI_OSIG_INOID", "KRANK_KASA_ID", "LIS_ID",   "LIS_POCOSIGDATUM",
    "LIS_KRAJOSIGDATUM",      "SYSDATUM",      "KORISNIK", "KORISNIK",
};

const char *const Jedinica = "DMPrijavaLicaSBolListom";

// A query of the base module replaced by the sick list's own under the same member; the old one
// gives up its name first.
void zamijeni(TOCIQuery *&upit, const std::function<TOCIQuery *()> &novi)
{
    // Taken before the delete, because the query is the only way to reach it. Handlers and the
    // transaction manager are not carried over; the constructor sets them again.
    TOCIUpdateObject *azuriranje = upit->UpdateObject();
    delete upit;
    // upit is a reference to the base's member, so code that goes through the member gets the new
    // query.
    upit = novi();
    if (azuriranje) {
        upit->SetUpdateObject(azuriranje);
        static_cast<TOCIUpdateSQL *>(azuriranje)->SetTableName("BOLESNICKILIST");
    }
}

}  // namespace

// Vrsta is also written out as a literal in three of the queries below; change them together, or
// new rows drop out of their own lists.
const TOpisModulaPrijave OpisPrijaveSaBolListom = {
    .Ime = "DMPrijavaLicaSBolesnickimListom",
    .Jedinica = Jedinica,
    .Vrsta = "LICE S BOLESNICKIM LISTOM",
    .ImePrijave = "PrijavaQuery",
    .ImeAzuriranjaPrijave = "UpdatePrijava",
    .ImePrvogObveznika = "NadjiPrvogObveznika",
    .VrstaObveznika = "= 'IOS'",
    .UvjetNosioca = "and O.osig_status not in ('3', '6')",
    .SamoVrsta = true,
    .RedClana = false,
    .PrijaveOsobe = false,
    .Kolone = KoloneBolListe,
};

String DatumBolListe(TDateTime datum) { return FormatDateTime("dd.mm.yyyy", datum); }

bool DatumIzBolListe(const String &tekst, TDateTime &datum)
{
    const String t = Trim(tekst);
    int d = 0, m = 0, g = 0;
    // The length is tested first, so the positions read after it exist. Positions count from 1:
    // "05.03.2024" has its dots at 3 and 6 and gives 5, 3 and 2024.
    if (t.Length() != 10 || t[3] != u'.' || t[6] != u'.' || !TryStrToInt(Copy(t, 1, 2), d) ||
        !TryStrToInt(Copy(t, 4, 2), m) || !TryStrToInt(Copy(t, 7, 4), g))
        return false;
    // Refuses numbers that form no calendar date, such as 31.02.2024.
    return TryEncodeDate(g, m, d, datum);
}

// The public names are bound to the base's members and not to the queries in them, so they stay
// valid after zamijeni puts new queries there.
TDMPrijavaLicaSBolesnickimListom::TDMPrijavaLicaSBolesnickimListom(TComponent *AOwner)
    : TDMZaPrijavuOsiguranja(AOwner, OpisPrijaveSaBolListom), OsigBolListQuery(AktivnePrijaveQuery),
      ImeiPrezimeQuery(ImeiprezimeQuery), TMInoOsigLica(TMZaPrijavuOsiguranja)
{
    DMPrijavaLicaSBolesnickimListom = this;
    TMZaPrijavuOsiguranja->SetName("TMInoOsigLica");
    zamijeni(AktivnePrijaveQuery, [this] {
        // Lists just the sick lists whose SYSDATUM is today or later, whatever their insurance
        // dates.
        return NoviUpit(this, "OsigBolListQuery",
                        {"select BL.*, BL.ROWID", "from bolesnickilist BL",
                         "where (BL.ATRIBUT1 = 'LICE S BOLESNICKIM LISTOM')", "and (SYSDATUM >= TRUNC(SYSDATE))"});
    });
    zamijeni(PrijavaQuery, [this] {
        return NoviUpit(this, "PrijavaQuery",
                        {"select T.*, T.rowid", "from bolesnickilist T",
                         "where T.atribut1 = 'LICE S BOLESNICKIM LISTOM'", "and (T.OSIGURANICI_OSIG_INOID = :nosioc)",
                         "and (T.KRANK_KASA_ID = :obveznik)", "and (TO_DATE(T.ATRIBUT2) = :prijavadatum)"},
                        {"nosioc", "obveznik", {"prijavadatum", ftDateTime}});
    });
    zamijeni(ImeiprezimeQuery, [this] {
        return NoviUpit(this, "ImeiPrezimeQuery",
                        {"select O.OSIG_PREZIME||' '||O.OSIG_IME as OSIG_PREZIMEIIME, O.*", "from osiguranici O",
                         "where O.OSIG_ID = :parOSIGID"},
                        {"parOSIGID"});
    });
    zamijeni(OdjaviClanoveQuery, [this] {
        // The last condition leaves members whose end has passed untouched; a missing end counts
        // as tomorrow and so as still in force.
        return NoviUpit(this, "OdjaviClanoveQuery",
                        {"update trajanje_osiguranja", "set tra_osig_krajosigdatum = :kraj,",
                         "tra_osig_odjavadatum = :datum,", "korisnik_odjava = :korisnik,", "sysdatum = :datumpromjene",
                         "where tra_osig_prijavadatum = :parPRIJAVA", "and osiguranici_nosiocosig = :nosioc",
                         "and obveznici_obv_id = :obveznik", "and atribut1 = 'LICE S BOLESNICKIM LISTOM'",
                         "and NVL(tra_osig_krajosigdatum, SYSDATE + 1) > SYSDATE"},
                        {{"kraj", ftDateTime},
                         {"datum", ftDateTime},
                         "korisnik",
                         {"datumpromjene", ftDateTime},
                         {"parPRIJAVA", ftDateTime},
                         "nosioc",
                         "obveznik"});
    });
    for (TOCIQuery *q : {AktivnePrijaveQuery, PrijavaQuery, ImeiprezimeQuery, OdjaviClanoveQuery})
        q->SetTransactionManager(TMZaPrijavuOsiguranja);
    for (TOCIQuery *q : {AktivnePrijaveQuery, PrijavaQuery})
        q->AfterPost = [this](TDataSet *d) { AktivnePrijaveQueryAfterPost(d); };
    // Assigned after the swap, since a handler set on the old query would have gone with it.
    AktivnePrijaveQuery->OnNewRecord = [this](TDataSet *d) { OsigBolListQueryNewRecord(d); };
    NosiocOsiguranjaQuery->OnNewRecord = [this](TDataSet *d) { NosiocOsiguranjaQueryNewRecord(d); };
    UnosClanovaQuery->BeforePost = [this](TDataSet *d) { UnosClanovaQueryBeforePost(d); };
    for (TOCIQuery *q : {AktivnePrijaveQuery, NosiocOsiguranjaQuery, ObveznikOsiguranjaQuery})
        q->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
            NosiocOsiguranjaQueryPostError(d, e, a);
        };
}

// A sick list whose text is no date finds no members.
TDateTime TDMPrijavaLicaSBolesnickimListom::DatumPrijave(TDataSet *red) const
{
    TDateTime datum;
    return DatumIzBolListe(red->FieldByName("ATRIBUT2")->AsString(), datum) ? datum : TDateTime();
}

// A new sick list starts today and is received today, by this operator.
void TDMPrijavaLicaSBolesnickimListom::OsigBolListQueryNewRecord(TDataSet *DataSet)
{
    // Read once, so that the start, the change date and the text in ATRIBUT2 cannot fall on
    // different days around midnight.
    const TDateTime danas = DatumServera();
    DataSet->FieldByName("ATRIBUT1")->SetAsString(OpisPrijaveSaBolListom.Vrsta);
    DataSet->FieldByName("LIS_POCOSIGDATUM")->SetAsDateTime(danas);
    DataSet->FieldByName("SYSDATUM")->SetAsDateTime(danas);
    DataSet->FieldByName("ATRIBUT2")->SetAsString(DatumBolListe(danas));
    DataSet->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
}

// A holder is a person insured abroad: of no country yet, of status 4.
void TDMPrijavaLicaSBolesnickimListom::NosiocOsiguranjaQueryNewRecord(TDataSet *DataSet)
{
    // The base's defaults go in first, so that the values set after them win.
    TDMZaPrijavuOsiguranja::NosiocOsiguranjaQueryNewRecord(DataSet);
    NoviInoNosilac(DataSet);
}

void TDMPrijavaLicaSBolesnickimListom::ObveznikOsiguranjaQueryNewRecord(TDataSet *DataSet)
{
    TDMZaPrijavuOsiguranja::ObveznikOsiguranjaQueryNewRecord(DataSet);
    NovaKrankKasa(DataSet);
}

// A member whose person was deleted or merged (status 3 or 6) cannot be registered again here:
// he is refused at once instead of failing the whole accept.
void TDMPrijavaLicaSBolesnickimListom::UnosClanovaQueryBeforePost(TDataSet *DataSet)
{
    // no member of a sick list needs a certificate
    DataSet->FieldByName("POTVRDA")->SetAsString("NE");
    TDMZaPrijavuOsiguranja::UnosClanovaQueryBeforePost(DataSet);
    // While Ucitavanje is set the person is not looked up, so a row posts without the status check
    // and its message.
    if (Ucitavanje)
        return;
    const String jmbg = DataSet->FieldByName("CLA_JMBG")->AsString();
    String status;
    // status starts empty, and an empty status passes the test below.
    ProcitajNazive(ImeiprezimeQuery, {jmbg}, {{"OSIG_STATUS", &status}});
    if (status == String("3") || status == String("6")) {
        MessageDlg(Format("Osoba %s je već unesena !!", {jmbg}), mtError, {mbOK});
        // Raises the silent exception, which stops the post without a second message.
        Abort();
    }
}

void TDMPrijavaLicaSBolesnickimListom::NosiocOsiguranjaQueryPostError(TDataSet *DataSet, EDatabaseError &E,
                                                                      TDataAction &)
{
    // The action is left as it came in, so the error goes on its usual way after being logged.
    ZapisiGreskuULog(Jedinica, "NosiocOsiguranjaQueryPostError", E.Message, "DataSet = " + DataSet->Name());
}
