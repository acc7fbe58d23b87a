// The records the card keeps of the person: his health insurance cards with their validations,
// his certificates with the end of insurance they set, and his chosen family doctor.
#include "insured/DMOsigLica.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

namespace {

void zapisiSlog(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

}  // namespace

void TDMOsiguranaLica::gradiZapise()
{
    LegitimacijaQuery = NoviUpit(this, "LegitimacijaQuery",
                                 {"select LEG.*, LEG.rowid", "from legitimacije LEG",
                                  "where LEG.osiguranici_osig_id = :parLEGID", "order by LEG_IZDAV_DATUM desc"},
                                 {"parLEGID"});
    UpdateLegitimacija = NoviUpdateSQL(this, "UpdateLegitimacija", "LEGITIMACIJE");
    LegitimacijaQuery->SetUpdateObject(UpdateLegitimacija);
    LegitimacijaQuery->SetTransactionManager(TMOsigLica);
    LegitimacijaQuery->OnNewRecord = [this](TDataSet *d) { LegitimacijaQueryNewRecord(d); };
    LegitimacijaQuery->AfterPost = zapisiSlog;

    OvjereLegitimacijaQuery = NoviUpit(this, "OvjereLegitimacijaQuery",
                                       {"select OVJ_ID, OVJ_OVJERADATUM", "from OVJERELEGITIMACIJA",
                                        "where LEGITIMACIJE_LEG_ID = :parLEGID", "order by OVJ_OVJERADATUM desc"},
                                       {"parLEGID"});
    OvjereLegitimacijaQuery->SetReadOnly(true);

    SveOvjereQuery = NoviUpit(this, "SveOvjereQuery",
                              {"select OVJERELEGITIMACIJA.*, OVJERELEGITIMACIJA.rowid", "from OVJERELEGITIMACIJA"});
    SveOvjereQuery->SetTransactionManager(TMOsigLica);
    SveOvjereQuery->OnNewRecord = [this](TDataSet *d) { SveOvjereQueryNewRecord(d); };
    SveOvjereQuery->AfterEdit = [this](TDataSet *d) { SveOvjereQueryNewRecord(d); };
    SeqOvjere = NovaSekvenca(this, "SeqOvjere", "S_OVJERELEGITIMACIJA");

    OdZadnjeOvjereQuery =
        NoviUpit(this, "OdZadnjeOvjereQuery", {"select :parDate - SYSDATE", "from DUAL"}, {{"parDate", ftDateTime}});
    OdZadnjeOvjereQuery->SetReadOnly(true);

    OsigPotvrdeQuery = NoviUpit(this, "OsigPotvrdeQuery",
                                {"select studpotvrde.*, studpotvrde.rowid", "from studpotvrde",
                                 "where studpotvrde.osiguranici_osig_id = :parSTUID",
                                 "order by studpotvrde.stu_pocdatum desc"},
                                {"parSTUID"});
    UpdatePotvrde = NoviUpdateSQL(this, "UpdatePotvrde", "studpotvrde");
    OsigPotvrdeQuery->SetUpdateObject(UpdatePotvrde);
    OsigPotvrdeQuery->SetTransactionManager(TMOsigLica);
    OsigPotvrdeQuery->AfterPost = zapisiSlog;
    SeqPotvrde = NovaSekvenca(this, "SeqPotvrde", "S_STUDPOTVRDE");

    VrstePotvrdaQuery = NoviUpit(this, "VrstePotvrdaQuery",
                                 {"select POTV_ID, decode(:parJEZIK, 2, POTV_NAZIV_B, POTV_NAZIV_H) as POTV_NAZIV",
                                  "from vrstepot", "where potv_id LIKE 'B%'", "and potv_status ='1'"},
                                 {{"parJEZIK", ftInteger}});
    VrstePotvrdaQuery->SetReadOnly(true);

    // A row a deregistration ended stays ended: a certificate neither moves nor reopens it.
    UpdatePrijavuQuery = NoviUpit(this, "UpdatePrijavuQuery",
                                  {"update trajanje_osiguranja t",
                                   "set t.tra_osig_krajosigdatum = :parKRAJOSIG, t.sysdatum=sysdate",
                                   "where t.osiguranici_osig_lice = :parOSIGID", "and t.obveznici_obv_id = :parOBVEZNIK",
                                   "and t.osiguranici_nosiocosig = :parNOSIOC", "and t.tra_osig_prijavadatum = :parPRIJAVA",
                                   "and upper(t.atribut2) = 'DA'", "and t.tra_osig_odjavadatum is null"},
                                  {{"parKRAJOSIG", ftDateTime}, "parOSIGID", "parOBVEZNIK", "parNOSIOC",
                                   {"parPRIJAVA", ftDateTime}});
    UpdatePrijavuQuery->SetTransactionManager(TMOsigLica);

    ObiteljskaQuery = NoviUpit(this, "ObiteljskaQuery",
                               {"select OBI.*, OBI.rowid", "from OBITELJSKA OBI", "where OBI.osiguranici_osig_id = :parOBIID",
                                "order by OBI_IZDAV_DATUM desc"},
                               {"parOBIID"});
    UpdateObiteljske = NoviUpdateSQL(this, "UpdateObiteljske", "obiteljska");
    ObiteljskaQuery->SetUpdateObject(UpdateObiteljske);
    ObiteljskaQuery->SetTransactionManager(TMOsigLica);

    PostojiObiteljskaQuery = NoviUpit(this, "PostojiObiteljskaQuery",
                                      {"select o.*,o.rowid", "from", "obiteljska o", "where",
                                       "(o.OSIGURANICI_OSIG_ID = :parJMBG) and",
                                       "(sysdate between o.OBI_IZDAV_DATUM and nvl(o.OBI_PRESTANAKDATUM,sysdate+1))"},
                                      {"parJMBG"});
    PostojiObiteljskaQuery->SetReadOnly(true);

    Lijecnici_PacijentiQuery = NoviUpit(
        this, "Lijecnici_PacijentiQuery",
        {"select nvl(o.osig_prezime,'NN') as PREZIME,nvl(o.osig_ime,'-NN') AS IME,",
         "b.OSIGURANICI_OSIG_ID AS jmbg, b.OBI_IZDAV_DATUM AS POCETAK,",
         "b.OBI_PRESTANAKDATUM AS KRAJ, b.OBI_STATUS AS STATUS,", "b.korisnik AS OPERATER, b.LIJECNICI_LIJEC_ID  AS LIJECNIK",
         "from", "osiguranici o, obiteljska b", "where", "o.osig_id = b.OSIGURANICI_OSIG_ID and",
         "b.LIJECNICI_LIJEC_ID = :parLijecnik and",
         "sysdate between b.OBI_IZDAV_DATUM and nvl(b.OBI_PRESTANAKDATUM,sysdate+1)", "order by",
         "o.osig_prezime,o.osig_ime"},
        {"parLijecnik"});
    Lijecnici_PacijentiQuery->SetReadOnly(true);

    Broj_obiteljskaQuery = NoviUpit(this, "Broj_obiteljskaQuery",
                                    {"select count(1)  as broj", "from", "obiteljska b", "where",
                                     "(b.LIJECNICI_LIJEC_ID = :parLijecnik) and",
                                     "(sysdate between b.OBI_IZDAV_DATUM and nvl(b.OBI_PRESTANAKDATUM,sysdate+1))"},
                                    {"parLijecnik"});
    Broj_obiteljskaQuery->SetReadOnly(true);
}

void TDMOsiguranaLica::LegitimacijaQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("SYSDATUM")->SetAsDateTime(Now());
    DataSet->FieldByName("LEG_STATUS")->SetAsString("1");
    DataSet->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
}

void TDMOsiguranaLica::SveOvjereQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("SYSDATUM")->SetAsDateTime(Now());
}

TUpitiLegitimacija TDMOsiguranaLica::UpitiLegitimacija() const
{
    return {TMOsigLica, LegitimacijaQuery, OvjereLegitimacijaQuery, SveOvjereQuery, SeqOvjere, OdZadnjeOvjereQuery};
}

TUpitiPotvrda TDMOsiguranaLica::UpitiPotvrda() const
{
    return {TMOsigLica, OsigPotvrdeQuery, SeqPotvrde, VrstePotvrdaQuery, UpdatePrijavuQuery};
}
