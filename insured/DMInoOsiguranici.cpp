/*
 * Adapts the general registration module to family members of persons employed abroad. A constant
 * description gives the base constructor the kind of row and the component names; this constructor
 * then replaces two of the queries the base built and points events at its own handlers. The
 * record and post handlers run the base version first and then add their own step.
 */
#include "insured/DMInoOsiguranici.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciUpdateSQL.h"
#include "insured/KrankKasa.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/dialogs.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

TDMUnosInoOsiguranika *DMUnosInoOsiguranika = nullptr;

namespace {

const char *const Jedinica = "DMInoOSiguranici";

}  // namespace

// VrstaObveznika and UvjetNosioca are pieces of SQL with their operators included, not plain
// values. UvjetNosioca also needs the persons table to go by the alias O.
const TOpisModulaPrijave OpisPrijaveClanovaInoRadnika = {
    .Ime = "DMUnosInoOsiguranika",
    .Jedinica = Jedinica,
    .Vrsta = "CLAN PORODICE ZAPOSLENOG U INO",
    .ImePrijave = "PrijavaQuery",
    .ImeAzuriranjaPrijave = "UpdatePrijava",
    .ImePrvogObveznika = "NadjiPrvogObveznika",
    .VrstaObveznika = "= 'IOS'",
    .UvjetNosioca = "and O.osig_status <>'6'",
    .SamoVrsta = true,
    .RedClana = false,
    .PrijaveOsobe = false,
    .Kolone = KoloneTrajanja,
};

// The second names are references to the base's own members, not copies. ImeiPrezimeQuery
// therefore shows the query created further down, although it is bound before that query exists.
TDMUnosInoOsiguranika::TDMUnosInoOsiguranika(TComponent *AOwner)
    : TDMZaPrijavuOsiguranja(AOwner, OpisPrijaveClanovaInoRadnika), TMInoOsigLica(TMZaPrijavuOsiguranja),
      ImeiPrezimeQuery(ImeiprezimeQuery), JMBGNosiocaClana(NosiocJMBG), PocetakZaClana(PocetakClana),
      KrajZaClana(KrajClana)
{
    DMUnosInoOsiguranika = this;
    TMZaPrijavuOsiguranja->SetName("TMInoOsigLica");
    UpdateAktivnePrijave->SetName("UpdateOsigBolList");
    // A person deleted or merged (status 3 or 6) is no one a member's number names, unless the
    // caller asks for every person (`modrada` 1).
    delete ImeiprezimeQuery;
    // With `modrada` 1 the second condition holds for any row, so the status does not matter. With
    // it null, 1 = null is not true and the status decides; a row whose status is null is then
    // left out too.
    ImeiprezimeQuery =
        NoviUpit(this, "ImeiPrezimeQuery",
                 {"select O.OSIG_PREZIME||' '||O.OSIG_IME as OSIG_PREZIMEIIME, O.*", "from osiguranici O",
                  "where O.OSIG_ID = :parOSIGID", "and ((O.OSIG_STATUS not in ('3', '6'))", "or (1 = :modrada))"},
                 {"parOSIGID", {"modrada", ftInteger}});
    // Every row of the registration still in force ends at once, on whole days, keeping the
    // time the holder's row was written last.
    delete OdjaviClanoveQuery;
    // A row with no end counts as ending tomorrow and so is still in force, while one that ended
    // yesterday keeps its old end. TRUNC drops the time: an end given as 14 May 15:40 is stored as
    // 14 May 00:00. The registration date is compared exactly, so parPRIJAVA must carry the same
    // time part as the row.
    OdjaviClanoveQuery = NoviUpit(
        this, "OdjaviClanoveQuery",
        {"update trajanje_osiguranja", "set", "tra_osig_krajosigdatum = TRUNC(:kraj),",
         "tra_osig_odjavadatum = TRUNC(:datumpromjene),", "tra_osig_brojodjave = :broj,",
         "korisnik_odjava = :korisnik,", "sysdatum = :datum", "where osiguranici_nosiocosig = :nosioc",
         "and obveznici_obv_id = :obveznik", "and tra_osig_prijavadatum = :parPRIJAVA",
         "and NVL(tra_osig_krajosigdatum, SYSDATE + 1) > SYSDATE", "and atribut1 = 'CLAN PORODICE ZAPOSLENOG U INO'"},
        {{"kraj", ftDateTime},
         {"datumpromjene", ftDateTime},
         "broj",
         "korisnik",
         {"datum", ftDateTime},
         "nosioc",
         "obveznik",
         {"parPRIJAVA", ftDateTime}});
    // The replacement query is a new object, so it has to be given the manager here for its update
    // to belong to the same transaction as the module's other writes.
    OdjaviClanoveQuery->SetTransactionManager(TMZaPrijavuOsiguranja);
    // Assigned again so that the queries call this class's versions.
    // ObveznikOsiguranjaQueryNewRecord needs no such line, as it overrides a virtual method of the
    // base.
    NosiocOsiguranjaQuery->OnNewRecord = [this](TDataSet *d) { NosiocOsiguranjaQueryNewRecord(d); };
    UnosClanovaQuery->BeforePost = [this](TDataSet *d) { UnosClanovaQueryBeforePost(d); };
    for (TOCIQuery *q : {AktivnePrijaveQuery, PrijavaQuery, NosiocOsiguranjaQuery, ObveznikOsiguranjaQuery})
        q->OnPostError = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
            NosiocOsiguranjaQueryPostError(d, e, a);
        };
}

void TDMUnosInoOsiguranika::NosiocOsiguranjaQueryNewRecord(TDataSet *DataSet)
{
    TDMZaPrijavuOsiguranja::NosiocOsiguranjaQueryNewRecord(DataSet);
    NoviInoNosilac(DataSet);
}

void TDMUnosInoOsiguranika::ObveznikOsiguranjaQueryNewRecord(TDataSet *DataSet)
{
    TDMZaPrijavuOsiguranja::ObveznikOsiguranjaQueryNewRecord(DataSet);
    NovaKrankKasa(DataSet);
}

// A member whose person was deleted or merged (status 3 or 6) would be taken for a new person
// whose number is taken already, and fail the whole accept: he is refused at once.
void TDMUnosInoOsiguranika::UnosClanovaQueryBeforePost(TDataSet *DataSet)
{
    TDMZaPrijavuOsiguranja::UnosClanovaQueryBeforePost(DataSet);
    if (Ucitavanje)
        return;
    const String jmbg = DataSet->FieldByName("CLA_JMBG")->AsString();
    String status;
    // The 1 lets the look-up find deleted and merged persons too, which its own filter would hide.
    // The parameter is cleared right after, or the 1 would stay in the shared query and widen a
    // later look-up that sets just the number.
    ProcitajNazive(ImeiprezimeQuery, {jmbg, 1}, {{"OSIG_STATUS", &status}});
    ImeiprezimeQuery->ParamByName("modrada")->Clear();
    if (status == String("3") || status == String("6")) {
        MessageDlg(Format("Osoba %s je već unesena !!", {jmbg}), mtError, {mbOK});
        // Abort leaves by an exception, so the row is not posted.
        Abort();
    }
}

void TDMUnosInoOsiguranika::NosiocOsiguranjaQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &)
{
    // Four queries share this handler, so the data set's name is what tells them apart in the log.
    // The action is left as it came.
    ZapisiGreskuULog(Jedinica, "NosiocOsiguranjaQueryPostError", E.Message, "DataSet = " + DataSet->Name());
}
