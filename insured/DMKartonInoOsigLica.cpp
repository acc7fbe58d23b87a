/*
 * Builds the queries behind the card of family members of persons employed abroad and hands them
 * to the card as one set. The person is read through an updatable query with its own manager,
 * while the registrations, look-ups and member list are read-only. The latest registration yields
 * the payer, holder and registration date, which are the values the member query takes to find the
 * others on it. Failed posts of the person, his cards and his certificates go through one handler
 * to the log.
 */
#include "insured/DMKartonInoOsigLica.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "insured/OsobaKartona.h"
#include "insured/ZapisiOsobe.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

TDMInoKarton *DMInoKarton = nullptr;

TDMInoKarton::TDMInoKarton(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMInoKarton");
    // Kept in a variable because four data sets take a copy of it. The copies hold `this`, so they
    // must not be called once the module is gone.
    const auto greska = [this](TDataSet *d, EDatabaseError &e, TDataAction &a) {
        OsiguranaLicaQueryPostError(d, e, a);
    };

    // Oracle takes rowid beside all columns only when the star is qualified, hence O.* and not a
    // bare star. No kind of registration is asked for here, so a person without any is found too.
    const TOsobaKartona osoba = NovaOsobaKartona(
        this, "TMInoOsigLica", "OsiguranaLicaQuery",
        {"select O.*,", "O.rowid", "from osiguranici O", "where O.osig_id = :osiguranik "}, "UpdateOsiguranaLica");
    TMInoOsigLica = osoba.TM;
    OsiguranaLicaQuery = osoba.Osoba;
    UpdateOsiguranaLica = osoba.Azuriranje;
    // a person another desk changed since he was read is refused, not overwritten
    OsiguranaLicaQuery->SetUpdateMode(upWhereAll);
    OsiguranaLicaQuery->AfterPost = [](TDataSet *d) { ZapisiSlogULog(d); };
    OsiguranaLicaQuery->OnPostError = greska;

    // The outer joins (+) keep a registration whose payer or country is not found; its DRZ_KOD_A3
    // is then null. An open end is read as tomorrow, so such a row is in force from its start on,
    // and one starting next week is not yet listed.
    InoTrajOsigQuery =
        NoviUpit(this, "InoTrajOsigQuery",
                 {"select T.*, T.rowid, D.DRZ_KOD_A3", "from trajanje_osiguranja T, obveznici O, drzave D",
                  "where T.OSIGURANICI_OSIG_LICE = :parJMBG", "and T.obveznici_obv_id = O.obv_id (+)",
                  "and O.drzave_drz_id = D.drz_id (+)", "and T.atribut1 = 'CLAN PORODICE ZAPOSLENOG U INO'",
                  "and (SYSDATE BETWEEN", "T.TRA_OSIG_POCOSIGDATUM AND NVL(T.TRA_OSIG_KRAJOSIGDATUM, SYSDATE+1))"},
                 {"parJMBG"});
    InoTrajOsigQuery->SetReadOnly(true);

    // Neither kind nor date is tested, so registrations of other kinds and ended ones are listed
    // as well, the latest start first.
    SveInoPrijaveQuery =
        NoviUpit(this, "SveInoPrijaveQuery",
                 {"select TROS.*", "from trajanje_osiguranja TROS", "where TROS.OSIGURANICI_OSIG_LICE = :parJMBG",
                  "order by TROS.TRA_OSIG_POCOSIGDATUM desc"},
                 {"parJMBG"});
    SveInoPrijaveQuery->SetReadOnly(true);

    // Which of several numbers comes first is ours to choose: the lowest.
    NadjiPrviQuery = NoviUpit(this, "NadjiPrviQuery",
                              {"select O.osig_id", "from osiguranici O", "where O.osig_id LIKE :parPOCETAK||'%'",
                               "and EXISTS", "(select T.osiguranici_osig_lice", "from trajanje_osiguranja T",
                               "where T.osiguranici_osig_lice = O.osig_id",
                               "and T.atribut1 = 'CLAN PORODICE ZAPOSLENOG U INO'", ")", "order by O.osig_id"},
                              {"parPOCETAK"});
    NadjiPrviQuery->SetReadOnly(true);

    // The latest date is sought over all kinds of registration. With rows received on 1 March and
    // 5 June the June row comes back; if two rows share 5 June, both do. The parameter stands
    // twice in the text but is one name, so it is set once.
    DatumZadnjePrijaveQuery =
        NoviUpit(this, "DatumZadnjePrijaveQuery",
                 {"select t.obveznici_obv_id,", "t.osiguranici_nosiocosig,", "t.tra_osig_prijavadatum",
                  "from trajanje_osiguranja t", "where t.osiguranici_osig_lice = :parOSIGID",
                  "and t.tra_osig_prijavadatum = (", "select max(t1.tra_osig_prijavadatum)",
                  "from trajanje_osiguranja t1", "where t1.osiguranici_osig_lice = :parOSIGID)"},
                 {"parOSIGID"});
    DatumZadnjePrijaveQuery->SetReadOnly(true);

    // Dates of insurance are not tested, so members whose insurance has ended are listed too. All
    // four parameters must have a value: a comparison with null is not true in SQL, and one null
    // would empty the list. The registration date has to match to the second.
    ClanoviPorodiceQuery =
        NoviUpit(this, "ClanoviPorodiceQuery",
                 {"select osiguranici.*, trajanje_osiguranja.*", "from osiguranici, trajanje_osiguranja",
                  "where osiguranici.osig_id = trajanje_osiguranja.osiguranici_osig_lice",
                  "and trajanje_osiguranja.atribut1 = 'CLAN PORODICE ZAPOSLENOG U INO'",
                  "and trajanje_osiguranja.obveznici_obv_id = :parOBVEZNIK",
                  "and  trajanje_osiguranja.osiguranici_nosiocosig = :parNOSIOC ",
                  "and  trajanje_osiguranja.tra_osig_prijavadatum = :parPRIJAVA",
                  "and trajanje_osiguranja.osiguranici_osig_lice <> :parOSIGID", "and osiguranici.osig_status <> '6'"},
                 {"parOSIGID", "parNOSIOC", "parOBVEZNIK", {"parPRIJAVA", ftDateTime}});
    ClanoviPorodiceQuery->SetReadOnly(true);

    // the end of insurance a certificate sets leaves the row's time as it was
    Zapisi = NoviZapisiOsobe(this, TMInoOsigLica, false);
    // Runs after NoviZapisiOsobe, since it needs the queries that call created.
    for (TDataSet *d : {static_cast<TDataSet *>(Zapisi.Legitimacije.LegitimacijaQuery),
                        static_cast<TDataSet *>(Zapisi.Legitimacije.SveOvjereQuery),
                        static_cast<TDataSet *>(Zapisi.Potvrde.OsigPotvrdeQuery)})
        d->OnPostError = greska;

    Dokumenti = NoviUpitiDokumenata(this, {.UplateInoUstanova = true, .IzvanKantona = false});
}

void TDMInoKarton::OsiguranaLicaQueryPostError(TDataSet *DataSet, EDatabaseError &E, TDataAction &)
{
    ZapisiGreskuULog("DMKartonInoOsigLica", "OsiguranaLicaQueryPostError", E.Message, "DataSet = " + DataSet->Name());
}

TUpitiKartona TDMInoKarton::Upiti() const
{
    // The set is filled by position, and six of its seven entries are queries, so two of them
    // swapped would still compile. The other cards' Upiti keep the same order of roles.
    return {TMInoOsigLica,      OsiguranaLicaQuery,      InoTrajOsigQuery,    NadjiPrviQuery,
            SveInoPrijaveQuery, DatumZadnjePrijaveQuery, ClanoviPorodiceQuery};
}
