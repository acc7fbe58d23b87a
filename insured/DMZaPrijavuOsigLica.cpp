/*
 * Builds a registration window's data module from a description of its kind, and supplies the row
 * defaults, checks and look-ups behind the window. The constructor puts the SQL together from
 * fixed lines and the description's conditions, ties the written queries to update objects and one
 * shared transaction manager, then attaches the handlers. A new row gets its defaults on insert; a
 * pending member is checked before its post, and a post the database refuses becomes a message to
 * the operator. The hours and number look-ups reopen a prepared query with new values, read its
 * first row and close it.
 */
#include "insured/DMZaPrijavuOsigLica.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/formatsettings.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/dialogs.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

#include <string>

TDMZaPrijavuOsiguranja *DMZaPrijavuOsiguranja = nullptr;

// Filled by position, so the order must stay that of TKolonePrijave. Descriptions hold this set by
// reference, and DatumPrijave reads its column name from it.
const TKolonePrijave KoloneTrajanja = {
    "OSIGURANICI_NOSIOCOSIG", "OBVEZNICI_OBV_ID",      "TRA_OSIG_BROJPRIJAVE", "TRA_OSIG_POCOSIGDATUM",
    "TRA_OSIG_KRAJOSIGDATUM", "TRA_OSIG_PRIJAVADATUM", "KORISNIK_PRIJAVA",     "KORISNIK_PROMJENA",
};

// The module keeps a reference to its description, not a copy, so a description must outlive the
// module. Members left out here keep their defaults: a change also sets the members' unit, and
// errors go to the error log as lines.
const TOpisModulaPrijave OpisDomacePrijave = {
    .Ime = "DMZaPrijavuOsiguranja",
    .Jedinica = "DMZaPrijavuOsigLica",
    .Vrsta = "BH OSIGURANO LICE",
    .ImePrijave = "PrijavaQuery",
    .ImeAzuriranjaPrijave = "UpdatePrijava",
    .ImePrvogObveznika = "NadjiPrvogObveznika",
    .VrstaObveznika = "<> 'IOS'",
    .UvjetNosioca = "",
    .SamoVrsta = false,
    .UvjetSati = {"and T.atribut1 = 'BH OSIGURANO LICE'", "and ((T.TRA_OSIG_KRAJOSIGDATUM IS NULL) or",
                  "(SYSDATE BETWEEN T.TRA_OSIG_POCOSIGDATUM AND T.TRA_OSIG_KRAJOSIGDATUM))"},
    .RedClana = true,
    .PrijaveOsobe = true,
    .Kolone = KoloneTrajanja,
};

namespace {

// The holder's own row: new rows carry his number as the person, old ones none.
#define VLASTITI_RED "and (NVL(T.OSIGURANICI_OSIG_LICE, T.OSIGURANICI_NOSIOCOSIG) = T.OSIGURANICI_NOSIOCOSIG)"

// Gives the parameter a date type, so that dates are bound as dates and not compared as text.
constexpr TParametarUpita Datum(const char *ime) { return {ime, ftDateTime}; }

// Makes a query writable: the update object carries its changes to the given table, and the
// manager puts those writes into the same transaction as the module's others while an accept is
// running.
TOCIUpdateSQL *azurira(TComponent *owner, const char *ime, const char *tabela, TOCIQuery *upit,
                       TOCITransactionManager *tm)
{
    TOCIUpdateSQL *update = NoviUpdateSQL(owner, ime, tabela);
    upit->SetUpdateObject(update);
    upit->SetTransactionManager(tm);
    return update;
}

void lijevo(TDataSet *DataSet, const char *polje) { DataSet->FieldByName(polje)->SetAlignment(taLeftJustify); }

// Lines that follow a statement's own, with no parameters of their own.
void dodaj(TOCIQuery *upit, std::initializer_list<const char *> redovi)
{
    // Empty lines are skipped because a description gives "" where its kind has no extra
    // condition.
    for (const char *red : redovi)
        if (*red)
            upit->SQL().Add(red);
}

}  // namespace

TDMZaPrijavuOsiguranja::TDMZaPrijavuOsiguranja(TComponent *AOwner) : TDMZaPrijavuOsiguranja(AOwner, OpisDomacePrijave)
{
}

// The description must be complete when it arrives here: its conditions are written into the SQL
// once, and a later change to them would not reach the queries.
TDMZaPrijavuOsiguranja::TDMZaPrijavuOsiguranja(TComponent *AOwner, const TOpisModulaPrijave &Opis)
    : TDataModule(AOwner), opis_(Opis)
{
    SetName(Opis.Ime);
    TMZaPrijavuOsiguranja = new TOCITransactionManager(this);
    TMZaPrijavuOsiguranja->SetName("TMZaPrijavuOsiguranja");
    TMZaPrijavuOsiguranja->SetDatabaseName(BazaZozizoviv);
    // A transaction only where an accept begins one; until then every write commits by itself.
    TMZaPrijavuOsiguranja->ConnectAction = tcNone;
    TOCITransactionManager *tm = TMZaPrijavuOsiguranja;
    // Quoted for direct use in SQL, giving 'BH OSIGURANO LICE' for the domestic kind. These
    // strings are locals because the query texts below borrow their characters through c_str().
    const std::string vrsta = std::string("'") + Opis.Vrsta + "'";
    const std::string uVrsti = "where T.atribut1 = " + vrsta;

    // Own rows of this kind stamped since midnight by the database clock. For holder 111 a row
    // whose person is empty or 111 is kept, while member 222's row is left out.
    AktivnePrijaveQuery = NoviUpit(this, "AktivnePrijaveQuery",
                                   {"select T.*, T.rowid", "from trajanje_osiguranja T", uVrsti.c_str(), VLASTITI_RED,
                                    "and (T.SYSDATUM >= TRUNC(SYSDATE))", "order by T.SYSDATUM"});
    UpdateAktivnePrijave = azurira(this, "UpdateAktivnePrijave", "TRAJANJE_OSIGURANJA", AktivnePrijaveQuery, tm);
    // Finds the holder's own row by holder, payer and date received. The date is compared for
    // equality, time included, so the value passed must be the one stored in the row.
    PrijavaQuery = NoviUpit(this, Opis.ImePrijave,
                            {"select T.*, T.rowid", "from trajanje_osiguranja T", uVrsti.c_str(),
                             "and (T.OSIGURANICI_NOSIOCOSIG = :nosioc)", "and (T.OBVEZNICI_OBV_ID = :obveznik)",
                             "and (T.TRA_OSIG_PRIJAVADATUM = :prijavadatum)", VLASTITI_RED},
                            {"nosioc", "obveznik", Datum("prijavadatum")});
    UpdatePrijava = azurira(this, Opis.ImeAzuriranjaPrijave, "TRAJANJE_OSIGURANJA", PrijavaQuery, tm);
    NosiocOsiguranjaQuery =
        NoviUpit(this, "NosiocOsiguranjaQuery",
                 {"select O.*, O.rowid", "from osiguranici O", "where O.osig_id = :parOSIG"}, {"parOSIG"});
    // Has to follow the where line, since the description's text begins with "and". The domestic
    // kind adds nothing; the foreign one leaves out holders of status 6.
    dodaj(NosiocOsiguranjaQuery, {Opis.UvjetNosioca});
    UpdateNosioc = azurira(this, "UpdateNosioc", "OSIGURANICI", NosiocOsiguranjaQuery, tm);
    ObveznikOsiguranjaQuery =
        NoviUpit(this, "ObveznikOsiguranjaQuery",
                 {"select O.*, O.rowid", "from obveznici O", "where O.obv_id = :parOBVID"}, {"parOBVID"});
    UpdateObveznikOsiguranja = azurira(this, "UpdateObveznikOsiguranja", "OBVEZNICI", ObveznikOsiguranjaQuery, tm);
    // The same condition in two spellings: the update that ends a registration has no table alias,
    // while the members' query joins two tables and names the column through T. Both are empty
    // when the kind does not limit members to its own rows.
    const std::string samoVrsta = Opis.SamoVrsta ? "and atribut1 = " + vrsta : std::string();
    const std::string clanoviVrste = Opis.SamoVrsta ? "and T.atribut1 = " + vrsta : std::string();
    // Members are the rows under the same holder, payer and date received whose person is not the
    // holder; a row with an empty person fails the <> test and drops out too. The row id is
    // selected only where a member's change also searches by it.
    PrikazClanovaQuery =
        NoviUpit(this, "PrikazClanovaQuery",
                 {"select T.osiguranici_osig_lice cla_jmbg, O.osig_ime cla_ime, O.osig_prezime cla_prezime,",
                  "       T.srodstva_sro_id, T.tra_osig_pocosigdatum cla_od, T.tra_osig_krajosigdatum cla_do,",
                  Opis.RedClana ? "       O.osig_status cla_status, T.atribut2 potvrda, T.rowid rowid_trajanja"
                                : "       O.osig_status cla_status, T.atribut2 potvrda",
                  "from trajanje_osiguranja T, osiguranici O", "where (T.osiguranici_osig_lice = O.osig_id)",
                  "and T.osiguranici_osig_lice <> :parNOSIOC", "and T.osiguranici_nosiocosig = :parNOSIOC",
                  "and T.obveznici_obv_id = :parOBVEZNIK", "and T.tra_osig_prijavadatum = :parPRIJAVA"},
                 {"parNOSIOC", "parOBVEZNIK", Datum("parPRIJAVA")});
    // The optional kind condition is known only at run time and order by must close the statement,
    // so the last lines are added in this order.
    dodaj(PrikazClanovaQuery, {clanoviVrste.c_str(), "and O.osig_status <> '6'", "order by T.srodstva_sro_id asc"});
    PrikazClanovaQuery->SetReadOnly(true);
    // The pending table is shared by all operators and each sees only rows under his own name,
    // compared without regard to case.
    UnosClanovaQuery = NoviUpit(this, "UnosClanovaQuery",
                                {"select CP.*, CP.rowid", "from clanovi_privremeni CP",
                                 "where UPPER(korisnik) = UPPER(:username)", "order by CP.srodstva_sro_id asc"},
                                {"username"});
    UpdateUnosClanova = azurira(this, "UpdateUnosClanova", "CLANOVI_PRIVREMENI", UnosClanovaQuery, tm);
    ImeiprezimeQuery = NoviUpit(
        this, "ImeiprezimeQuery",
        {"select O.OSIG_IME, O.OSIG_PREZIME", "from osiguranici O", "where O.OSIG_ID = :parOSIGID"}, {"parOSIGID"});
    // Uses the manager of the writes, so a name look-up made during an accept belongs to the same
    // transaction.
    ImeiprezimeQuery->SetTransactionManager(tm);
    // Adds up the hours of the holder's own rows only; rows where he is the holder but someone
    // else is the person are left out. Which of his own rows count is decided by the description's
    // lines added next.
    UkupnoRadnihSatiQuery =
        NoviUpit(this, "UkupnoRadnihSatiQuery",
                 {"select SUM(T.tra_osig_brojradsati) as ukupnoradnihsati", "from trajanje_osiguranja T",
                  "where T.OSIGURANICI_NOSIOCOSIG = :parNOSIOC", "and (T.OSIGURANICI_OSIG_LICE IS NULL",
                  "or (T.OSIGURANICI_OSIG_LICE = T.OSIGURANICI_NOSIOCOSIG))"},
                 {"parNOSIOC"});
    for (const char *red : Opis.UvjetSati)
        UkupnoRadnihSatiQuery->SQL().Add(red);
    // Which of several numbers comes first is ours to choose: the lowest.
    NadjiPrvogOsigQuery = NoviUpit(this, "NadjiPrvogOsigQuery",
                                   {"select O.OSIG_ID", "from osiguranici O", "where O.osig_id LIKE :parPOCETAK||'%'",
                                    "and O.osig_status not in ('3', '6')", "order by O.OSIG_ID"},
                                   {"parPOCETAK"});
    // The closing bracket ends the subselect opened in the query below. The domestic text becomes
    // O1.vrsteobv_vob_id <> 'IOS', which in SQL also leaves out payers with an empty kind.
    const std::string vrstaObveznika = std::string("where O1.vrsteobv_vob_id ") + Opis.VrstaObveznika + ")";
    // Only payers of status 1 are offered, and the ordering makes the first row the lowest
    // matching number.
    NadjiPrvogObveznika = NoviUpit(this, Opis.ImePrvogObveznika,
                                   {"select O.OBV_ID", "from obveznici O", "where O.obv_id LIKE :parPOCETAK||'%'",
                                    "and O.obv_status = '1'", "and O.obv_id in (select O1.obv_id", "from obveznici O1",
                                    vrstaObveznika.c_str(), "order by O.OBV_ID"},
                                   {"parPOCETAK"});
    // Changes one member's row, found by person, holder, payer and date received. Those four
    // columns are not among the ones set, so the row stays part of its registration. The set list
    // starts with the unit only where the kind hands the header's unit on to its members.
    UpdateTrajOsigLica = NoviUpit(
        this, "UpdateTrajOsigLica",
        {"update trajanje_osiguranja",
         Opis.JedinicaClanova ? "set ORGJEDINICE_ORGJED_ID = :orgjed, sysdatum = :datum," : "set sysdatum = :datum,",
         "tra_osig_pocosigdatum = :pocetak,", "tra_osig_krajosigdatum = :kraj,", "srodstva_sro_id = :srodstvo,",
         "atribut2 = :potvrda,", "osnovezdro_osn_id = :osnov,", "korisnik_promjena = :korisnik",
         "where osiguranici_osig_lice = :parOSIGID", "and osiguranici_nosiocosig = :parNOSIOC",
         "and obveznici_obv_id = :parOBVEZNIK", "and tra_osig_prijavadatum = :parPRIJAVA"},
        {Datum("datum"),
         Datum("pocetak"),
         Datum("kraj"),
         {"srodstvo", ftInteger},
         "potvrda",
         "osnov",
         "korisnik",
         "parOSIGID",
         "parNOSIOC",
         "parOBVEZNIK",
         Datum("parPRIJAVA")});
    // Added last because it continues the where clause. It narrows the update to a single row when
    // the same person stands more than once under one registration; the value comes from the
    // rowid_trajanja column of the members' query.
    if (Opis.RedClana)
        UpdateTrajOsigLica->SQL().Add(" and rowid  = :parROWID");
    UpdateTrajOsigLica->SetTransactionManager(tm);
    // There is no condition on the person, so the holder's own row is ended together with the
    // members'. NVL turns an empty end into tomorrow, which passes the test; a row that ended
    // yesterday fails it and keeps its earlier end and deregistration data.
    OdjaviClanoveQuery =
        NoviUpit(this, "OdjaviClanoveQuery",
                 {"update trajanje_osiguranja", "set tra_osig_krajosigdatum = :kraj,", "tra_osig_brojodjave = :broj,",
                  "tra_osig_odjavadatum = :datum,", "korisnik_odjava = :korisnik,", "sysdatum = :datumpromjene",
                  "where  tra_osig_prijavadatum = :parPRIJAVA", "and osiguranici_nosiocosig = :nosioc",
                  "and obveznici_obv_id = :obveznik", "and NVL(tra_osig_krajosigdatum, SYSDATE+1) > SYSDATE"},
                 {Datum("kraj"), "broj", Datum("datum"), "korisnik", Datum("datumpromjene"), Datum("parPRIJAVA"),
                  "nosioc", "obveznik"});
    dodaj(OdjaviClanoveQuery, {samoVrsta.c_str()});
    OdjaviClanoveQuery->SetTransactionManager(tm);
    // Kinds without such a list leave SveAktivnePrijave null, so check it before use.
    if (Opis.PrijaveOsobe) {
        // The first branch finds the person on his own rows, the second as a member under another
        // holder, so a row is never listed twice. A row with an end counts while the present lies
        // between its dates, and one without an end counts whatever its start. BuducePrijaveVaze
        // also admits rows that have an end but have not begun.
        SveAktivnePrijave = NoviUpit(
            this, "SveAktivnePrijave",
            {"select T.*, T.rowid", "from trajanje_osiguranja T", uVrsti.c_str(),
             "and (((T.OSIGURANICI_NOSIOCOSIG = :parNOSIOC) and ((T.OSIGURANICI_OSIG_LICE IS NULL)",
             "      or (T.OSIGURANICI_OSIG_LICE = T.OSIGURANICI_NOSIOCOSIG)))",
             "  or ((T.OSIGURANICI_OSIG_LICE = :parNOSIOC) and (T.OSIGURANICI_OSIG_LICE <> T.OSIGURANICI_NOSIOCOSIG)))",
             "and (SYSDATE between T.TRA_OSIG_POCOSIGDATUM and T.TRA_OSIG_KRAJOSIGDATUM",
             Opis.BuducePrijaveVaze ? "or T.TRA_OSIG_KRAJOSIGDATUM IS NULL or (SYSDATE<T.TRA_OSIG_POCOSIGDATUM))"
                                    : "or T.TRA_OSIG_KRAJOSIGDATUM IS NULL)",
             "order by T.TRA_OSIG_POCOSIGDATUM"},
            {"parNOSIOC"});
        SveAktivnePrijave->SetReadOnly(true);
    }

    // Both queries read the same table, so they share the display settings and the defaults of a
    // new row.
    for (TOCIQuery *q : {AktivnePrijaveQuery, PrijavaQuery}) {
        q->AfterOpen = [this](TDataSet *d) { AktivnePrijaveQueryAfterOpen(d); };
        q->OnNewRecord = [this](TDataSet *d) { AktivnePrijaveQueryNewRecord(d); };
    }
    for (TOCIQuery *q : {AktivnePrijaveQuery, PrijavaQuery, NosiocOsiguranjaQuery, ObveznikOsiguranjaQuery})
        q->AfterPost = [this](TDataSet *d) { AktivnePrijaveQueryAfterPost(d); };
    NosiocOsiguranjaQuery->OnNewRecord = [this](TDataSet *d) { NosiocOsiguranjaQueryNewRecord(d); };
    // The call goes through the virtual method when a row is inserted, long after construction, so
    // a derived module's own defaults apply although the handler is attached here.
    ObveznikOsiguranjaQuery->OnNewRecord = [this](TDataSet *d) { ObveznikOsiguranjaQueryNewRecord(d); };
    UnosClanovaQuery->AfterOpen = [this](TDataSet *d) { UnosClanovaQueryAfterOpen(d); };
    UnosClanovaQuery->OnNewRecord = [this](TDataSet *d) { UnosClanovaQueryNewRecord(d); };
    UnosClanovaQuery->BeforePost = [this](TDataSet *d) { UnosClanovaQueryBeforePost(d); };
    UnosClanovaQuery->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
        UnosClanovaQueryPostError(d, e, a);
    };
    PrikazClanovaQuery->AfterOpen = [this](TDataSet *d) { PrikazClanovaQueryAfterOpen(d); };
    DMZaPrijavuOsiguranjaCreate(this);
}

void TDMZaPrijavuOsiguranja::DMZaPrijavuOsiguranjaCreate(TObject *) { Ucitavanje = false; }

void TDMZaPrijavuOsiguranja::AktivnePrijaveQueryAfterOpen(TDataSet *DataSet)
{
    // Set after every open, because the fields are looked up in the opened data set.
    lijevo(DataSet, "STATUSOSIG_STA_ID");
    DataSet->FieldByName("STATUSOSIG_STA_ID")->SetEditMask("99");
    lijevo(DataSet, "SRODSTVA_SRO_ID");
    lijevo(DataSet, "TRA_OSIG_BROJRADSATI");
    // Hours accept digits and the locale's decimal separator, so 7,5 can be typed where that is a
    // comma; a minus sign cannot.
    TFieldChars znakovi(String("0123456789"));
    znakovi += FormatSettings().DecimalSeparator;
    DataSet->FieldByName("TRA_OSIG_BROJRADSATI")->SetValidChars(znakovi);
}

void TDMZaPrijavuOsiguranja::AktivnePrijaveQueryNewRecord(TDataSet *DataSet)
{
    // Read once, so the date received and the start of insurance begin as the same value.
    const TDateTime danas = DatumServera();
    DataSet->FieldByName("STATUSOSIG_STA_ID")->SetAsInteger(1);
    DataSet->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(SifraOrgJedinice);
    DataSet->FieldByName("TRA_OSIG_PRIJAVADATUM")->SetAsDateTime(danas);
    DataSet->FieldByName("TRA_OSIG_POCOSIGDATUM")->SetAsDateTime(danas);
    DataSet->FieldByName("KORISNIK_PRIJAVA")->SetAsString(KorisnickoIme);
    // Without the kind the row would be missed by the queries above that select on ATRIBUT1.
    DataSet->FieldByName("ATRIBUT1")->SetAsString(opis_.Vrsta);
}

// Runs only after a successful post, so refused rows are not logged here.
void TDMZaPrijavuOsiguranja::AktivnePrijaveQueryAfterPost(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

void TDMZaPrijavuOsiguranja::NosiocOsiguranjaQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("DRZAVE_DRZ_ID")->SetAsString("070");
    DataSet->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(SifraOrgJedinice);
    DataSet->FieldByName("OSIG_SPOL")->SetAsString("M");
    DataSet->FieldByName("OSIG_IMAPROMJENE")->SetAsString("0");
    // Status 1 lets the new person be found by the number completion, which leaves out 3 and 6.
    DataSet->FieldByName("OSIG_STATUS")->SetAsString("1");
}

// Domestic defaults, which a derived kind may call first and then overwrite. Status 1 is what the
// payer completion asks for, and kind NN passes the domestic condition <> 'IOS'.
void TDMZaPrijavuOsiguranja::ObveznikOsiguranjaQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("OBV_SKRN")->SetAsString("-");
    DataSet->FieldByName("DRZAVE_DRZ_ID")->SetAsString("070");
    DataSet->FieldByName("VRSTEOBV_VOB_ID")->SetAsString("NN");
    DataSet->FieldByName("OBV_ZIRORN")->SetAsString("-");
    DataSet->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(SifraOrgJedinice);
    DataSet->FieldByName("OBV_IMAPROMJENE")->SetAsString("0");
    DataSet->FieldByName("OBV_STATUS")->SetAsString("1");
}

void TDMZaPrijavuOsiguranja::UnosClanovaQueryAfterOpen(TDataSet *DataSet) { lijevo(DataSet, "SRODSTVA_SRO_ID"); }

void TDMZaPrijavuOsiguranja::PrikazClanovaQueryAfterOpen(TDataSet *DataSet) { lijevo(DataSet, "SRODSTVA_SRO_ID"); }

void TDMZaPrijavuOsiguranja::UnosClanovaQueryNewRecord(TDataSet *DataSet)
{
    // A default TDateTime is the zero date, used here to mean "not given"; the field then stays
    // empty instead of receiving a meaningless day.
    const TDateTime nula;
    DataSet->FieldByName("CLA_STATUS")->SetAsString("2");
    DataSet->FieldByName("POTVRDA")->SetAsString("NE");
    if (PocetakClana != nula)
        DataSet->FieldByName("CLA_OD")->SetAsDateTime(PocetakClana);
    if (KrajClana != nula)
        DataSet->FieldByName("CLA_DO")->SetAsDateTime(KrajClana);
}

// Checks a typed member in a fixed order and fills in what the operator does not type. Missing
// data stops the post before the database is asked about the number.
void TDMZaPrijavuOsiguranja::UnosClanovaQueryBeforePost(TDataSet *DataSet)
{
    // Copied rows skip the filling as well as the checks. They must bring their own status and
    // KORISNIK, by which the pending list is read.
    if (Ucitavanje)
        return;
    // A refused member is not posted.
    const auto prekini = [](const char *poruka) {
        Odbij(nullptr, poruka);
        // Abort raises a silent exception that cancels the post, so nothing after a failed check
        // runs and no second message appears.
        Abort();
    };
    const auto bezVrijednosti = [DataSet](const char *polje) {
        return prazno(DataSet->FieldByName(polje)->AsString());
    };
    if (bezVrijednosti("CLA_IME") || bezVrijednosti("CLA_PREZIME"))
        prekini("Ime i prezime osiguranog lica su obavezni podaci !!");
    const String jmbg = DataSet->FieldByName("CLA_JMBG")->AsString();
    if (jmbg == NosiocJMBG)
        prekini("Ne možete unijeti nosioca kao člana sopstvene porodice !!");
    if (bezVrijednosti("SRODSTVA_SRO_ID"))
        prekini("Srodstvo osiguranog lica je obavezan podatak !!");
    if (bezVrijednosti("POTVRDA")) {
        // New rows start with NE, so the question comes up only when the field has been emptied.
        // Closing the dialog without Yes counts as NE.
        const int odgovor =
            MessageDlg("Da li je za člana porodice " + jmbg + " potrebna potvrda ?", mtInformation, {mbYes, mbNo});
        DataSet->FieldByName("POTVRDA")->SetAsString(odgovor == mrYes ? "DA" : "NE");
    }
    bool poznat = false;
    try {
        // Only the existence of the person matters here; the names found are not compared with
        // those typed.
        poznat = OtvoriZa(ImeiprezimeQuery, {jmbg});
    } catch (const Exception &) {
        if (opis_.GreskeNaPrvomKanalu)
            UpisULogNivo1("Greška u upitu " + ImeiprezimeQuery->Name());
        // Passed on after logging, so that a failed look-up stops the post and is not taken for an
        // unknown person.
        throw;
    }
    ImeiprezimeQuery->Close();
    // An unknown number gives 0. A known one keeps 1 and otherwise becomes 2, so a row marked 0
    // for a mistyped number returns to 2 once the number is corrected to a known one.
    TField *status = DataSet->FieldByName("CLA_STATUS");
    if (!poznat)
        status->SetAsString("0");
    else if (status->AsString() != String("1"))
        status->SetAsString("2");
    DataSet->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
}

void TDMZaPrijavuOsiguranja::UnosClanovaQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action)
{
    const char *poruka = "Podaci koje ste unijeli nisu korektni !!";
    // ORA-02291 is a missing parent row, here a kinship code that does not exist; ORA-00001 is a
    // duplicate key, here the same member entered twice. Any other error keeps the general
    // message.
    if (Pos("ORA-02291", E.Message) > 0)
        poruka = "Šifra srodstva koju ste unijeli nije ispravna !!";
    else if (Pos("ORA-00001", E.Message) > 0)
        poruka = "Ponovno ste unijeli isti JMBG za člana porodice !!";
    if (opis_.GreskeNaPrvomKanalu)
        UpisULogNivo1("Greška u upitu " + DataSet->Name() + "; " + E.Message);
    else
        ZapisiGreskuULog(opis_.Jedinica, "UnosClanovaQueryPostError", E.Message, "UnosClanovaQuery");
    MessageDlg(poruka, mtError, {mbOK});
    // The operator has already been told, so the post is abandoned without the data set showing
    // the error again.
    Action = daAbort;
}

double TDMZaPrijavuOsiguranja::UkupnoRadnihSati(const String &JMBG)
{
    OtvoriZa(UkupnoRadnihSatiQuery, {JMBG});
    // SUM returns one row even when nothing matches, with an empty value that reads as 0, so the
    // result of the opening need not be tested.
    const double sati = UkupnoRadnihSatiQuery->FieldByName("UKUPNORADNIHSATI")->AsFloat();
    UkupnoRadnihSatiQuery->Close();
    return sati;
}

namespace {

// Both queries sort by number, so the first row is the lowest match: with 1205 and 1210 on file,
// 12 gives 1205. An empty beginning leaves LIKE '%', which matches any number.
String prvi(TOCIQuery *upit, const String &pocetak)
{
    const String broj = OtvoriZa(upit, {pocetak}) ? upit->Fields(0)->AsString() : String();
    upit->Close();
    return broj;
}

}  // namespace

String TDMZaPrijavuOsiguranja::PrviOsiguranik(const String &pocetak) { return prvi(NadjiPrvogOsigQuery, pocetak); }

String TDMZaPrijavuOsiguranja::PrviObveznik(const String &pocetak) { return prvi(NadjiPrvogObveznika, pocetak); }

TDateTime TDMZaPrijavuOsiguranja::DatumPrijave(TDataSet *red) const
{
    return red->FieldByName(opis_.Kolone.DatumPrijema)->AsDateTime();
}

// The list stays open for editing, unlike the look-ups above.
void TDMZaPrijavuOsiguranja::OtvoriClanove() { OtvoriZa(UnosClanovaQuery, {KorisnickoIme}); }
