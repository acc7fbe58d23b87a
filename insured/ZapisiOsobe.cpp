/*
 * Builds into a data module the queries that read and change a person's health insurance cards,
 * their validations and his certificates, and the statement that moves the end of his insurance.
 * Everything that writes is tied to the one transaction manager passed in, so these changes are
 * committed or rolled back together. Event handlers fill in new records and log posted cards and
 * certificates, while lists for display only are read-only. The result groups the queries as the
 * card's tabs take them.
 */
#include "insured/ZapisiOsobe.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

namespace {

// Attached to AfterPost, so a record is logged only once its post has succeeded. Validations have
// no such handler.
void zapisiSlog(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

// A new card: issued by the operator, in force, stamped with the workstation's time.
void novaLegitimacija(TDataSet *DataSet)
{
    DataSet->FieldByName("SYSDATUM")->SetAsDateTime(Now());
    DataSet->FieldByName("LEG_STATUS")->SetAsString("1");
    DataSet->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
}

// A validation inserted or changed carries the workstation's time.
void novaOvjera(TDataSet *DataSet) { DataSet->FieldByName("SYSDATUM")->SetAsDateTime(Now()); }

}  // namespace

// The manager is borrowed, not created here, and must exist as long as the queries do. With
// krajSaVremenom the change of the end of insurance also stamps the row's sysdatum with the
// server's time.
TZapisiOsobe NoviZapisiOsobe(TComponent *modul, TOCITransactionManager *tm, bool krajSaVremenom)
{
    TZapisiOsobe z{};
    TUpitiLegitimacija &l = z.Legitimacije;
    l.TMOsigLica = tm;
    // The alias before the asterisk is required: Oracle accepts no bare * beside another column.
    // The rowid identifies the row when a change is written back.
    l.LegitimacijaQuery = NoviUpit(modul, "LegitimacijaQuery",
                                   {"select LEG.*, LEG.rowid", "from legitimacije LEG",
                                    "where LEG.osiguranici_osig_id = :parLEGID", "order by LEG_IZDAV_DATUM desc"},
                                   {"parLEGID"});
    z.UpdateLegitimacija = NoviUpdateSQL(modul, "UpdateLegitimacija", "LEGITIMACIJE");
    l.LegitimacijaQuery->SetUpdateObject(z.UpdateLegitimacija);
    l.LegitimacijaQuery->SetTransactionManager(tm);
    l.LegitimacijaQuery->OnNewRecord = novaLegitimacija;
    l.LegitimacijaQuery->AfterPost = zapisiSlog;

    // Shows what was read at opening; a validation added through SveOvjereQuery appears only after
    // this list is opened again.
    l.OvjereLegitimacijaQuery = NoviUpit(modul, "OvjereLegitimacijaQuery",
                                         {"select OVJ_ID, OVJ_OVJERADATUM", "from OVJERELEGITIMACIJA",
                                          "where LEGITIMACIJE_LEG_ID = :parLEGID", "order by OVJ_OVJERADATUM desc"},
                                         {"parLEGID"});
    l.OvjereLegitimacijaQuery->SetReadOnly(true);

    l.SveOvjereQuery = NoviUpit(modul, "SveOvjereQuery",
                                {"select OVJERELEGITIMACIJA.*, OVJERELEGITIMACIJA.rowid", "from OVJERELEGITIMACIJA"});
    l.SveOvjereQuery->SetTransactionManager(tm);
    l.SveOvjereQuery->OnNewRecord = novaOvjera;
    // Runs when editing starts, so a changed validation carries that moment, not the moment of
    // posting.
    l.SveOvjereQuery->AfterEdit = novaOvjera;
    l.SeqOvjere = NovaSekvenca(modul, "SeqOvjere", "S_OVJERELEGITIMACIJA");

    // The result has a fraction and a sign: a date ten days ago gives about -10, and today's
    // midnight asked at noon gives -0.5.
    l.OdZadnjeOvjereQuery =
        NoviUpit(modul, "OdZadnjeOvjereQuery", {"select :parDate - SYSDATE", "from DUAL"}, {{"parDate", ftDateTime}});
    l.OdZadnjeOvjereQuery->SetReadOnly(true);

    TUpitiPotvrda &p = z.Potvrde;
    p.TMOsigLica = tm;
    p.OsigPotvrdeQuery =
        NoviUpit(modul, "OsigPotvrdeQuery",
                 {"select studpotvrde.*, studpotvrde.rowid", "from studpotvrde",
                  "where studpotvrde.osiguranici_osig_id = :parSTUID", "order by studpotvrde.stu_pocdatum desc"},
                 {"parSTUID"});
    z.UpdatePotvrde = NoviUpdateSQL(modul, "UpdatePotvrde", "studpotvrde");
    p.OsigPotvrdeQuery->SetUpdateObject(z.UpdatePotvrde);
    p.OsigPotvrdeQuery->SetTransactionManager(tm);
    p.OsigPotvrdeQuery->AfterPost = zapisiSlog;
    p.SeqPotvrde = NovaSekvenca(modul, "SeqPotvrde", "S_STUDPOTVRDE");

    p.VrstePotvrdaQuery = NoviUpit(modul, "VrstePotvrdaQuery",
                                   {"select POTV_ID, decode(:parJEZIK, 2, POTV_NAZIV_B, POTV_NAZIV_H) as POTV_NAZIV",
                                    "from vrstepot", "where potv_id LIKE 'B%'", "and potv_status ='1'"},
                                   {{"parJEZIK", ftInteger}});
    p.VrstePotvrdaQuery->SetReadOnly(true);

    // A row a deregistration ended stays ended: a certificate neither moves nor reopens it.
    p.UpdatePrijavuQuery =
        NoviUpit(modul, "UpdatePrijavuQuery",
                 {"update trajanje_osiguranja t",
                  krajSaVremenom ? "set t.tra_osig_krajosigdatum = :parKRAJOSIG, t.sysdatum=sysdate"
                                 : "set t.tra_osig_krajosigdatum = :parKRAJOSIG",
                  "where t.osiguranici_osig_lice = :parOSIGID", "and t.obveznici_obv_id = :parOBVEZNIK",
                  "and t.osiguranici_nosiocosig = :parNOSIOC", "and t.tra_osig_prijavadatum = :parPRIJAVA",
                  "and upper(t.atribut2) = 'DA'", "and t.tra_osig_odjavadatum is null"},
                 {{"parKRAJOSIG", ftDateTime}, "parOSIGID", "parOBVEZNIK", "parNOSIOC", {"parPRIJAVA", ftDateTime}});
    // A row that fails a condition is not an error: the statement just updates nothing, so only
    // the count of changed rows tells. The registration date must match to the second.
    p.UpdatePrijavuQuery->SetTransactionManager(tm);
    return z;
}
