// The registration service's components, its transaction, the counts, persons and registration
// rows, the pending members and the payers' periods. Journals: DMPromjeneOsigDnevnici.cpp;
// statuses and ending members: DMPromjeneOsigStatusi.cpp.
#include "insured/DMPromjeneOsig.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/core/text.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

TDMPromjeneOsigLica *DMPromjeneOsigLica = nullptr;

// The component name, the unit name for the log, then the in-force condition for counting and the
// one for lists. They differ on purpose or not at all by accident of null dates: a row that starts
// next month and has no end is not counted, yet the lists take it. The first condition uses the
// alias T, the second none, so they cannot be exchanged between queries.
const TOpisServisaPrijava OpisServisaPrijava = {
    "DMPromjeneOsigLica",
    "DMPromjeneOsig",
    "and (SYSDATE between NVL(T.TRA_OSIG_POCOSIGDATUM, SYSDATE - 1) and NVL(T.TRA_OSIG_KRAJOSIGDATUM, SYSDATE + 1))",
    "and ((SYSDATE between TRA_OSIG_POCOSIGDATUM and TRA_OSIG_KRAJOSIGDATUM) or (TRA_OSIG_KRAJOSIGDATUM is null))",
};

namespace {

// A sick list in force by the list reading.
constexpr const char *BolesnickiListAktivan =
    "and ((SYSDATE between LIS_POCOSIGDATUM and LIS_KRAJOSIGDATUM) or (LIS_KRAJOSIGDATUM is null))";

// The operator's pending members: those stay in their registration.
constexpr const char *NisuUListiClanova[] = {"(select CP.cla_jmbg", "from clanovi_privremeni CP",
                                             "where UPPER(CP.korisnik) = UPPER(:korisnik))"};

// Creates an update object for the table and attaches it to the query, which posts its rows
// through it. The owner frees it; the returned pointer is just for the member.
TOCIUpdateSQL *noviUpdate(TComponent *owner, const char *name, const char *table, TOCIQuery *query)
{
    auto *update = new TOCIUpdateSQL(owner);
    update->SetName(name);
    update->SetTableName(table);
    query->SetUpdateObject(update);
    return update;
}

}  // namespace

// The description supplies the names and both in-force conditions, so the same service can be
// built with other readings of "in force". The data sets are created first and joined to the
// manager at the end.
TDMPromjeneOsigLica::TDMPromjeneOsigLica(TComponent *AOwner, const TOpisServisaPrijava &Opis)
    : TDataModule(AOwner), FOpis(Opis)
{
    SetName(FOpis.Ime);
    TMPromjeneOsigLica = new TOCITransactionManager(this);
    TMPromjeneOsigLica->SetName("TMPromjeneOsigLica");
    TMPromjeneOsigLica->SetDatabaseName(BazaZozizoviv);
    // Its transactions begin only where an operation begins (TKorak), never because one of its
    // data sets took the connection over.
    TMPromjeneOsigLica->ConnectAction = tcNone;
    // The manager the operations run under: the service's own at first, a caller's after
    // PridruziTransakciji.
    FTransakcija = TMPromjeneOsigLica;

    // Marks a parameter as a date; those given by name alone keep the default type.
    auto datumski = [](const char *ime) { return TParametarUpita{ime, ftDateTime}; };

    // Has no condition because it serves to insert: dodajRed opens it for one row and closes it
    // again.
    SvePrijaveQuery = NoviUpit(this, "SvePrijaveQuery", {"select T.*, T.rowid", "from trajanje_osiguranja T"});
    InsertSvePrijave = noviUpdate(this, "InsertSvePrijave", "TRAJANJE_OSIGURANJA", SvePrijaveQuery);
    OsigLicaQuery = NoviUpit(this, "OsigLicaQuery",
                             {"select O.*, O.rowid", "from osiguranici O", "where O.osig_status not in ('3', '6')"});
    UpdateOsigLicaQuery = noviUpdate(this, "UpdateOsigLicaQuery", "OSIGURANICI", OsigLicaQuery);
    OsigLicaQuery->OnNewRecord = [this](TDataSet *d) { OsigLicaQueryNewRecord(d); };
    OsigLicaPromjene = NoviUpit(this, "OsigLicaPromjene", {"select OP.*, OP.rowid", "from osiguranici_promjene OP"});
    InsertOsigLicaPromjene = noviUpdate(this, "InsertOsigLicaPromjene", "OSIGURANICI_PROMJENE", OsigLicaPromjene);
    // Oracle does not give sequence numbers back on a rollback, so the journal numbers may have
    // gaps.
    SOsigLicaPromjene = new TOCISequence(this);
    SOsigLicaPromjene->SetName("SOsigLicaPromjene");
    SOsigLicaPromjene->DatabaseName = BazaZozizoviv;
    SOsigLicaPromjene->SequenceName = "S_OSIGURANICI_PROMJENE";
    ObvezniciPromjene = NoviUpit(this, "ObvezniciPromjene", {"select OP.*, OP.rowid", "from obveznici_promjene OP"});
    InsertObvezniciPromjene = noviUpdate(this, "InsertObvezniciPromjene", "OBVEZNICI_PROMJENE", ObvezniciPromjene);
    // The four data sets that insert persons, registrations and journal rows share one handler, so
    // each posted row is also written to the log.
    for (TOCIQuery *q : {SvePrijaveQuery, OsigLicaQuery, OsigLicaPromjene, ObvezniciPromjene})
        q->AfterPost = [this](TDataSet *d) { SvePrijaveQueryAfterPost(d); };

    ImeiprezimeQuery = NoviUpit(
        this, "ImeiprezimeQuery",
        {"select O.OSIG_IME, O.OSIG_PREZIME", "from osiguranici O", "where O.OSIG_ID = :parOSIGID"}, {"parOSIGID"});
    PromjenePodatakaQuery =
        NoviUpit(this, "PromjenePodatakaQuery",
                 {"select *", "from osiguranici_promjene", "where osig_novi_id = :parOSIGID", "order by SYSDATUM desc"},
                 {"parOSIGID"});
    StatusZaOsigLice =
        NoviUpit(this, "StatusZaOsigLice",
                 {"update osiguranici", "set osig_status = :status", "where osig_id = :nosioc"}, {"status", "nosioc"});

    // The lists name each person once, so that one status change writes one journal row.
    ClanoviPorodice =
        NoviUpit(this, "ClanoviPorodice",
                 {"select distinct osiguranici_osig_lice as osig_id", "from trajanje_osiguranja",
                  "where osiguranici_nosiocosig = :nosioc", "and osiguranici_osig_lice <> osiguranici_nosiocosig",
                  "and obveznici_obv_id = :obveznik", FOpis.AktivnaUListi},
                 {"nosioc", "obveznik"});
    // A holder's old row without the person's number is his own row as well.
    NosiociClanovi = NoviUpit(
        this, "NosiociClanovi",
        {"select distinct NVL(osiguranici_osig_lice, osiguranici_nosiocosig) as osig_id", "from trajanje_osiguranja",
         "where osiguranici_nosiocosig = :nosioc", "and obveznici_obv_id = :obveznik", FOpis.AktivnaUListi, "union",
         "select distinct osiguranici_osig_inoid", "from bolesnickilist", "where osiguranici_osig_inoid = :nosioc",
         "and krank_kasa_id = :obveznik", BolesnickiListAktivan},
        {"nosioc", "obveznik"});
    // Finds the members in force under this holder and payer whom the operator's pending list no
    // longer names. The holder himself is left out, and rows without a person's number drop out
    // because a comparison with null does not hold.
    OdjavljeniClanovi =
        NoviUpit(this, "OdjavljeniClanovi",
                 {"select distinct osiguranici_osig_lice as osig_id", "from trajanje_osiguranja",
                  "where osiguranici_nosiocosig = :nosioc", "and obveznici_obv_id = :obveznik",
                  "and osiguranici_osig_lice <> :nosioc", "and osiguranici_osig_lice not in", NisuUListiClanova[0],
                  NisuUListiClanova[1], NisuUListiClanova[2], FOpis.AktivnaUListi},
                 {"nosioc", "obveznik", "korisnik"});
    // A zero date reaches Oracle as 30.12.1899, and DECODE turns it into NULL, which leaves the
    // registration open; another date is stored as given. Each parameter is declared once even
    // where the text uses it several times. Pending members keep their rows.
    OdjaviClanoveZaPromjenu = NoviUpit(
        this, "OdjaviClanoveZaPromjenu",
        {"update trajanje_osiguranja", "set tra_osig_krajosigdatum =DECODE( :kraj, TO_DATE('30.12.1899'),NULL,:kraj),",
         "korisnik_odjava = :korisnik,", "tra_osig_odjavadatum = :datumpromjene,", "sysdatum = :datumpromjene",
         "where osiguranici_nosiocosig = :nosioc", "and obveznici_obv_id = :obveznik",
         "and tra_osig_prijavadatum = :parPRIJAVA", "and osiguranici_osig_lice <> :nosioc",
         "and osiguranici_osig_lice NOT in", NisuUListiClanova[0], NisuUListiClanova[1], NisuUListiClanova[2]},
        {datumski("kraj"), "korisnik", datumski("datumpromjene"), "nosioc", "obveznik", datumski("parPRIJAVA")});
    // zip is declared as an integer because AzurirajSlogZaOsobu may send it empty, and then no
    // value is there to show its type.
    UpdateOsigLica = NoviUpit(
        this, "UpdateOsigLica",
        {"update osiguranici", "set osig_ime = :ime,", "osig_prezime = :prezime,", "drzave_drz_id = :drzava,",
         "zip_zip_id = :zip,", "osig_ulicaibr = :ulicaibr,", "korisnik = :korisnik,", "sysdatum = :datum",
         "where osig_id       = :parOSIGID"},
        {"ime", "prezime", "drzava", {"zip", ftInteger}, "ulicaibr", "korisnik", datumski("datum"), "parOSIGID"});

    // Finds the payer's period in force, the latest received first, with a missing end read as
    // tomorrow. ProvjeriTrajanjeObveznika uses it both to look for a period and to insert one.
    TrajanjeObveznika =
        NoviUpit(this, "TrajanjeObveznika",
                 {"select T.*, T.rowid", "from trajanja_obveznika T", "where T.OBVEZNICI_OBV_ID = :parOBVID",
                  "and (SYSDATE between T.TRA_OBV_POCDATUM and NVL(T.TRA_OBV_KRAJDATUM, SYSDATE + 1))",
                  "order by T.TRA_OBV_PRIJAVADATUM desc"},
                 {"parOBVID"});
    UpdateTrajanjeObveznika = noviUpdate(this, "UpdateTrajanjeObveznika", "TRAJANJA_OBVEZNIKA", TrajanjeObveznika);
    // Compares the name without regard to case, as the pending-member subquery above does, so both
    // see the same rows.
    ObrisiClanoviPrivremeni =
        NoviUpit(this, "ObrisiClanoviPrivremeni",
                 {"delete from clanovi_privremeni", "where UPPER(korisnik) = UPPER(:username)"}, {"username"});

    // Counts the registrations where the person is his own holder. A row without a person's number
    // counts too: for holder 100, NVL(null, 100) = 100 holds.
    BrojPrijavaZaNosioca = NoviUpit(
        this, "BrojPrijavaZaNosioca",
        {"select count(1) as broj", "from trajanje_osiguranja T", "where T.OSIGURANICI_NOSIOCOSIG = :parNOSIOC",
         "and NVL(T.OSIGURANICI_OSIG_LICE, T.OSIGURANICI_NOSIOCOSIG) = T.OSIGURANICI_NOSIOCOSIG",
         FOpis.AktivnaUBrojanju},
        {"parNOSIOC"});
    // Counts the registrations under another holder. The parameter is called parNOSIOC although it
    // carries the member's number, because broj sets that name for each count.
    BrojPrijavaZaClana =
        NoviUpit(this, "BrojPrijavaZaClana",
                 {"select count(1) as broj", "from trajanje_osiguranja T", "where T.OSIGURANICI_OSIG_LICE = :parNOSIOC",
                  "and T.OSIGURANICI_OSIG_LICE <> T.OSIGURANICI_NOSIOCOSIG", FOpis.AktivnaUBrojanju},
                 {"parNOSIOC"});
    // Adds the registrations in force and the sick lists in force: 2 and 1 give 3. Selecting from
    // dual yields exactly one row, even when both counts are 0.
    UkupanBrojPrijavaZaOsobu = NoviUpit(
        this, "UkupanBrojPrijavaZaOsobu",
        {"select (select count(1) from trajanje_osiguranja T", "where T.OSIGURANICI_OSIG_LICE = :parNOSIOC",
         FOpis.AktivnaUBrojanju, ") + (select count(1) from bolesnickilist L",
         "where L.OSIGURANICI_OSIG_INOID = :parNOSIOC",
         "and (SYSDATE between NVL(L.LIS_POCOSIGDATUM, SYSDATE - 1) and NVL(L.LIS_KRAJOSIGDATUM, SYSDATE + 1))) as broj",
         "from dual"},
        {"parNOSIOC"});
    ObrisiOvjereZaLegitimaciju =
        NoviUpit(this, "ObrisiOvjereZaLegitimaciju",
                 {"delete from ovjerelegitimacija", "where LEGITIMACIJE_LEG_ID = :parLEGID"}, {"parLEGID"});

    // The data sets that move together when the service joins another transaction. A new one that
    // writes has to be added here, or its changes would not commit or roll back with the rest. The
    // counts, ImeiprezimeQuery and PromjenePodatakaQuery are not among them.
    FUTransakciji = {SvePrijaveQuery,           OsigLicaQuery,   OsigLicaPromjene,  ObvezniciPromjene,
                     StatusZaOsigLice,          ClanoviPorodice, NosiociClanovi,    OdjavljeniClanovi,
                     OdjaviClanoveZaPromjenu,   UpdateOsigLica,  TrajanjeObveznika, ObrisiClanoviPrivremeni,
                     ObrisiOvjereZaLegitimaciju};
    for (TOCIDataSet *d : FUTransakciji)
        d->SetTransactionManager(TMPromjeneOsigLica);
}

void TDMPromjeneOsigLica::SvePrijaveQueryAfterPost(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

// Defaults for a new person. They are set during Insert, before the caller's values, so
// NovoOsiguranoLice can replace the status "2" with its own.
void TDMPromjeneOsigLica::OsigLicaQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(SifraOrgJedinice);
    DataSet->FieldByName("OSIG_IMAPROMJENE")->SetAsString("0");
    DataSet->FieldByName("OSIG_STATUS")->SetAsString("2");
}

// ---- the transaction ------------------------------------------------------------------------

void TDMPromjeneOsigLica::PridruziTransakciji(TOCITransactionManager *tm)
{
    // Null brings the service back to its own manager. Call this between operations: an open
    // TKorak keeps the manager it began with and would commit that one while the statements
    // already run under the other.
    TOCITransactionManager *nova = tm ? tm : TMPromjeneOsigLica;
    // Without this, a repeated call would close the data sets and reset their statements for
    // nothing.
    if (nova == FTransakcija)
        return;
    FTransakcija = nova;
    for (TOCIDataSet *d : FUTransakciji) {
        d->SetTransactionManager(nova);  // closes the data set
        // the statements an update object prepared keep the manager they were made with
        if (auto *update = dynamic_cast<TOCIUpdateSQL *>(d->UpdateObject()))
            update->ResetSQL();
    }
}

// One operation's transaction, begun here. It lasts until Zavrsi commits it or the destructor
// rolls it back.
TDMPromjeneOsigLica::TKorak::TKorak(TOCITransactionManager *tm) : tm_(tm) { tm_->StartTransaction(); }

// Leaving the block without Zavrsi undoes the work. The rollback's own exception is swallowed,
// because one thrown while another is on its way would end the program.
TDMPromjeneOsigLica::TKorak::~TKorak()
{
    if (zavrsen_)
        return;
    try {
        tm_->Rollback();
    } catch (const Exception &) {
        // a lost connection has rolled the transaction back itself
    }
}

void TDMPromjeneOsigLica::TKorak::Zavrsi()
{
    // The flag is set only after the commit succeeds, so a commit that throws still leads to the
    // rollback in the destructor.
    tm_->Commit();
    zavrsen_ = true;
}

// Inserts a single row whose fields popuni sets. An error at any point closes the query and goes
// on unchanged, so the caller can still recognise the Oracle error.
void TDMPromjeneOsigLica::dodajRed(TOCIQuery *query, const std::function<void()> &popuni)
{
    // Opened for the one row and closed again: a cursor kept open over a whole table would be
    // read to its end by the server at every commit.
    try {
        query->Open();
        query->Insert();
        // Runs after Insert has fired OnNewRecord, so these values override the defaults.
        popuni();
        query->Post();
        query->Close();
    } catch (...) {
        query->Close();
        throw;
    }
}

// ---- counts -----------------------------------------------------------------------------------

int TDMPromjeneOsigLica::broj(TOCIQuery *query, const String &JMBG)
{
    // The shared reader of the three counts; the query needs a parameter parNOSIOC and a column
    // BROJ. A failed read returns 0, just as when nothing is found.
    try {
        query->Close();
        query->ParamByName("parNOSIOC")->SetAsString(JMBG);
        query->Open();
        // Read before Close, since a closed query has no row to read from.
        const int n = query->FieldByName("BROJ")->AsInteger();
        query->Close();
        return n;
    } catch (const Exception &) {
        query->Close();
        return 0;
    }
}

int TDMPromjeneOsigLica::BrojAktivnihPrijavaNosioca(const String &JMBG) { return broj(BrojPrijavaZaNosioca, JMBG); }

// Counts him under other holders only; his registrations as his own holder are in
// BrojAktivnihPrijavaNosioca.
int TDMPromjeneOsigLica::BrojAktivnihPrijavaClana(const String &JMBG) { return broj(BrojPrijavaZaClana, JMBG); }

int TDMPromjeneOsigLica::UkupanBrojAktivnihPrijava(const String &JMBG) { return broj(UkupanBrojPrijavaZaOsobu, JMBG); }

// ---- persons and registration rows --------------------------------------------------------------

bool TDMPromjeneOsigLica::NovoOsiguranoLice(const String &JMBG, const String &Ime, const String &Prezime,
                                            const String &Spol, TDateTime DatumRodjenja, const String &Drzava, int ZIP,
                                            const String &UlicaIBroj, const String &Korisnik, const String &Status,
                                            TDateTime Sysdatum)
{
    try {
        // Declared inside the try, so on an error the rollback is done before the handler logs and
        // reports. The person and his journal row are thus stored together or not at all.
        TKorak korak(FTransakcija);
        dodajRed(OsigLicaQuery, [&] {
            TOCIQuery *q = OsigLicaQuery;
            q->FieldByName("OSIG_ID")->SetAsString(JMBG);
            q->FieldByName("OSIG_IME")->SetAsString(Ime);
            q->FieldByName("OSIG_PREZIME")->SetAsString(Prezime);
            q->FieldByName("OSIG_SPOL")->SetAsString(Spol);
            q->FieldByName("OSIG_DATRODJENJA")->SetAsDateTime(DatumRodjenja);
            q->FieldByName("DRZAVE_DRZ_ID")->SetAsString(Drzava);
            // Zero or less means no postal number is known, and the column stays empty.
            if (ZIP > 0)
                q->FieldByName("ZIP_ZIP_ID")->SetAsInteger(ZIP);
            q->FieldByName("OSIG_ULICAIBR")->SetAsString(UlicaIBroj);
            q->FieldByName("KORISNIK")->SetAsString(Korisnik);
            q->FieldByName("OSIG_STATUS")->SetAsString(Status);
            q->FieldByName("SYSDATUM")->SetAsDateTime(Sysdatum);
        });
        ZapamtiPromjenu(JMBG, "KREIRANJE I UNOS NOVOG SLOGA", 1, Sysdatum);
        korak.Zavrsi();
        return true;
    } catch (const Exception &e) {
        ZapisiGreskuULog(FOpis.Jedinica, "NovoOsiguranoLice", e.Message, "OsigLicaQuery");
        // ORA-00001 is Oracle's unique constraint error, here a person already entered, and gets a
        // message of its own. The only value returned is true; failures reach the caller as
        // exceptions.
        if (OracleGreska(e, "ORA-00001"))
            PrijaviGreskuPrijave(Format("Osoba %s je već unesena !!", {JMBG}));
        PonoviGreskuPrijave("Dodavanje nove osobe nije izvršeno !!", String());
    }
}

bool TDMPromjeneOsigLica::DodajNovuPrijavu(const String &Obveznik, const String &OsigLice, TDateTime DatumPrijave,
                                           TDateTime PocetakOsiguranja, TDateTime KrajOsiguranja,
                                           const String &OrgJedinica, const String &BrojPrijave, const String &Nosioc,
                                           int Srodstvo, const String &StatusOsiguranja, int BrojRadnihSati,
                                           const String &Osnov, TDateTime Sysdatum, const String &KorisnikPrijava,
                                           const String &KorisnikPromjena, const String &Atribut1,
                                           const String &Atribut2)
{
    // A default TDateTime stands for "no date given" in the two tests below.
    const TDateTime nula;
    try {
        TKorak korak(FTransakcija);
        dodajRed(SvePrijaveQuery, [&] {
            TOCIQuery *q = SvePrijaveQuery;
            q->FieldByName("OBVEZNICI_OBV_ID")->SetAsString(Obveznik);
            q->FieldByName("OSIGURANICI_OSIG_LICE")->SetAsString(OsigLice);
            q->FieldByName("TRA_OSIG_PRIJAVADATUM")->SetAsDateTime(DatumPrijave);
            if (PocetakOsiguranja != nula)
                q->FieldByName("TRA_OSIG_POCOSIGDATUM")->SetAsDateTime(PocetakOsiguranja);
            // An open registration must keep a null end. Stored as it is, the zero date would be
            // 30.12.1899 and the row would count as long ended.
            if (KrajOsiguranja != nula)
                q->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->SetAsDateTime(KrajOsiguranja);
            q->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(OrgJedinica);
            q->FieldByName("TRA_OSIG_BROJPRIJAVE")->SetAsString(BrojPrijave);
            q->FieldByName("OSIGURANICI_NOSIOCOSIG")->SetAsString(Nosioc);
            q->FieldByName("SRODSTVA_SRO_ID")->SetAsInteger(Srodstvo);
            q->FieldByName("STATUSOSIG_STA_ID")->SetAsString(StatusOsiguranja);
            if (BrojRadnihSati > 0)
                q->FieldByName("TRA_OSIG_BROJRADSATI")->SetAsInteger(BrojRadnihSati);
            q->FieldByName("OSNOVEZDRO_OSN_ID")->SetAsString(Osnov);
            q->FieldByName("SYSDATUM")->SetAsDateTime(Sysdatum);
            // An operator column is written only when a name is given; the other one stays empty.
            if (!KorisnikPrijava.IsEmpty())
                q->FieldByName("KORISNIK_PRIJAVA")->SetAsString(KorisnikPrijava);
            if (!KorisnikPromjena.IsEmpty())
                q->FieldByName("KORISNIK_PROMJENA")->SetAsString(KorisnikPromjena);
            q->FieldByName("ATRIBUT1")->SetAsString(Atribut1);
            q->FieldByName("ATRIBUT2")->SetAsString(Atribut2);
        });
        // Journaled under the person and not the holder. Holder 100 and payer 7 give "PRIJAVA
        // (nosioc: 100; obveznik: 7)". It belongs to the same step, so a failed journal row takes
        // the registration back too.
        ZapamtiPromjenu(OsigLice, "PRIJAVA (nosioc: " + Nosioc + "; " + "obveznik: " + Obveznik + ")", 10, Sysdatum);
        korak.Zavrsi();
        return true;
    } catch (const Exception &e) {
        ZapisiGreskuULog(FOpis.Jedinica, "DodajNovuPrijavu", e.Message, "SvePrijaveQuery");
        // The unique constraint refuses a second registration, and the operator is told so instead
        // of getting the general message.
        if (OracleGreska(e, "ORA-00001"))
            PrijaviGreskuPrijave(
                Format("Osoba %s ima duplu prijavu (prijavljen istog dana i kod istog obveznika) !!", {OsigLice}));
        PonoviGreskuPrijave(Format("Dodavanje prijave za člana porodice %s nije izvršeno !!", {OsigLice}), String());
    }
}

void TDMPromjeneOsigLica::AzurirajSlogZaOsobu(const String &JMBG, const String &Ime, const String &Prezime,
                                              const String &Drzava, int ZIP, const String &UlicaIBroj,
                                              const String &Korisnik, TDateTime Datum)
{
    try {
        TKorak korak(FTransakcija);
        TOCIQuery *q = UpdateOsigLica;
        q->ParamByName("ime")->SetAsString(Ime);
        q->ParamByName("prezime")->SetAsString(Prezime);
        q->ParamByName("drzava")->SetAsString(Drzava);
        // The query is reused between calls, so an unknown number has to be cleared; otherwise the
        // previous person's would be written to this one.
        if (ZIP > 0)
            q->ParamByName("zip")->SetAsInteger(ZIP);
        else
            q->ParamByName("zip")->Clear();
        q->ParamByName("ulicaibr")->SetAsString(UlicaIBroj);
        q->ParamByName("korisnik")->SetAsString(Korisnik);
        q->ParamByName("datum")->SetAsDateTime(Datum);
        q->ParamByName("parOSIGID")->SetAsString(JMBG);
        q->ExecSQL();
        // Written before Zavrsi, so the change and its journal row share one commit.
        ZapamtiPromjenu(JMBG, "PROMJENA PODATAKA ZA ČLANA PORODICE", 2, Datum);
        korak.Zavrsi();
    } catch (const Exception &e) {
        ZapisiGreskuULog(FOpis.Jedinica, "AzurirajSlogZaOsobu", e.Message, "UpdateOsigLica");
        PonoviGreskuPrijave(Format("Ažuriranje sloga za osobu %s nije izvršeno !!", {JMBG}));
    }
}

// ---- pending members, payer periods, card validations -------------------------------------------

void TDMPromjeneOsigLica::ObrisiClanovePorodice()
{
    try {
        TKorak korak(FTransakcija);
        // Limited to the logged-in operator, so the members other operators have pending stay.
        ObrisiClanoviPrivremeni->ParamByName("username")->SetAsString(KorisnickoIme);
        ObrisiClanoviPrivremeni->ExecSQL();
        korak.Zavrsi();
    } catch (const Exception &e) {
        ZapisiGreskuULog(FOpis.Jedinica, "ObrisiClanovePorodice", e.Message, "ObrisiClanoviPrivremeni");
        // Passed on as it is, with no message here; the caller decides what to show.
        throw;
    }
}

void TDMPromjeneOsigLica::ProvjeriTrajanjeObveznika(const String &ObvID, const String &RB, const String &Korisnik,
                                                    TDateTime PocetniDatum, TDateTime DatumPrijave, TDateTime Sysdatum)
{
    // Makes sure the payer has a period in force and adds one only when none is found, so repeated
    // calls with a period in force add nothing.
    try {
        TKorak korak(FTransakcija);
        TrajanjeObveznika->Close();
        TrajanjeObveznika->ParamByName("parOBVID")->SetAsString(ObvID);
        TrajanjeObveznika->Open();
        const bool nemaTrajanja = TrajanjeObveznika->IsEmpty();
        // Closed before the insert, because dodajRed opens the query itself. The parameter keeps
        // its value for that second opening.
        TrajanjeObveznika->Close();
        if (nemaTrajanja) {
            dodajRed(TrajanjeObveznika, [&] {
                TOCIQuery *q = TrajanjeObveznika;
                q->FieldByName("TRA_OBV_ID")->SetRequired(false);  // drawn from its sequence by the schema
                q->FieldByName("OBVEZNICI_OBV_ID")->SetAsString(ObvID);
                q->FieldByName("TRA_OBV_RB")->SetAsString(RB);
                q->FieldByName("TRA_OBV_POCDATUM")->SetAsDateTime(PocetniDatum);
                q->FieldByName("TRA_OBV_PRIJAVADATUM")->SetAsDateTime(DatumPrijave);
                q->FieldByName("KORISNIK")->SetAsString(Korisnik);
                q->FieldByName("SYSDATUM")->SetAsDateTime(Sysdatum);
            });
            // Journaled only when a period was really added, and within the same step.
            ZapamtiPromjenuObveznika(ObvID, RB, String(), 10, String(), DatumPrijave);
        }
        // Reached in both cases: a step that only looked must end too, or its destructor would
        // roll back.
        korak.Zavrsi();
    } catch (const Exception &e) {
        // An error between Open and Close above would leave the query open; closing one already
        // closed does nothing.
        TrajanjeObveznika->Close();
        ZapisiGreskuULog(JedinicaTrajanjaObveznika, "ProvjeriTrajanjeObveznika", e.Message, "TrajanjeObveznika");
        PonoviGreskuPrijave(Format("Dodavanje prijave za obveznika %s nije izvršeno !!", {ObvID}));
    }
}

void TDMPromjeneOsigLica::ObrisiOvjereLegitimacije(const String &LegID)
{
    try {
        TKorak korak(FTransakcija);
        // Deletes all validations of the one card; the card's own row is not touched.
        ObrisiOvjereZaLegitimaciju->ParamByName("parLEGID")->SetAsString(LegID);
        ObrisiOvjereZaLegitimaciju->ExecSQL();
        korak.Zavrsi();
    } catch (const Exception &e) {
        ZapisiGreskuULog(FOpis.Jedinica, "ObrisiOvjereLegitimacije", e.Message, "ObrisiOvjereZaLegitimaciju");
        // Ends the caller's work with the silent exception: the operator sees no message from
        // here, and the cause is found only in the log.
        Abort();
    }
}
