/*
 * Builds the queries behind the card of persons insured as 'INO OSIGURANO LICE'. The constructor
 * creates them all: the editable person record with its transaction manager, the read-only
 * registration queries, and the groups of personal records and documents. Nothing is opened here;
 * whoever uses a query sets its parameters and opens it. Upiti then hands the person and
 * registration queries over as one bundle, so that code working with a card need not know this
 * module.
 */
#include "insured/DMZaKartonInoOsiguranika.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "insured/OsobaKartona.h"
#include "insured/ZapisiOsobe.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

TDMKartonInoOsiguranika *DMKartonInoOsiguranika = nullptr;

TDMKartonInoOsiguranika::TDMKartonInoOsiguranika(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMKartonInoOsiguranika");
    const TOsobaKartona osoba = NovaOsobaKartona(
        this, "TMOsigLica", "OsigLicaQuery",
        {"select O.*,", "O.rowid", "from osiguranici O", "where O.osig_id = :osiguranik"}, "UpdateOsigLica");
    TMOsigLica = osoba.TM;
    OsigLicaQuery = osoba.Osoba;
    UpdateOsigLica = osoba.Azuriranje;
    // The same handler serves new and edited records, so SYSDATUM is stamped afresh whenever an
    // edit begins, not just at the insert.
    OsigLicaQuery->OnNewRecord = [this](TDataSet *d) { OsigLicaQueryNewRecord(d); };
    OsigLicaQuery->AfterEdit = [this](TDataSet *d) { OsigLicaQueryNewRecord(d); };
    OsigLicaQuery->AfterPost = [](TDataSet *d) { ZapisiSlogULog(d); };

    // Registrations in force now: a start still to come is left out, and an empty end is read as
    // SYSDATE + 1, which keeps the row. The outer joins keep a registration whose payer or payer's
    // country is not found, with DRZ_KOD_A3 then empty.
    TrajOsigQuery =
        NoviUpit(this, "TrajOsigQuery",
                 {"select T.*, T.rowid, D.DRZ_KOD_A3", "from trajanje_osiguranja T, obveznici O, drzave D",
                  "where T.OSIGURANICI_OSIG_LICE = :parJMBG", "and T.obveznici_obv_id = O.obv_id (+)",
                  "and O.drzave_drz_id = D.drz_id (+)", "and T.atribut1 = 'INO OSIGURANO LICE'", "and (SYSDATE BETWEEN",
                  "T.TRA_OSIG_POCOSIGDATUM AND NVL(T.TRA_OSIG_KRAJOSIGDATUM, SYSDATE+1))"},
                 {"parJMBG"});
    TrajOsigQuery->SetReadOnly(true);

    // Which of several numbers comes first is ours to choose: the lowest.
    NadjiPrviQuery = NoviUpit(this, "NadjiPrviQuery",
                              {"select O.osig_id", "from osiguranici O", "where O.osig_id LIKE :parPOCETAK||'%'",
                               "and EXISTS", "(select T.osiguranici_osig_lice", "from trajanje_osiguranja T",
                               "where T.osiguranici_osig_lice = O.osig_id", "and T.atribut1 = 'INO OSIGURANO LICE'",
                               ")", "order by O.osig_id"},
                              {"parPOCETAK"});
    NadjiPrviQuery->SetReadOnly(true);

    // The person's whole history under this attribute, ended rows included, latest start first.
    // Oracle puts empty dates first in a descending order, so a row without a start heads the
    // list.
    SvePrijaveOsigLicaQuery =
        NoviUpit(this, "SvePrijaveOsigLicaQuery",
                 {"select TROS.*", "from trajanje_osiguranja TROS", "where TROS.OSIGURANICI_OSIG_LICE = :parJMBG",
                  "and TROS.atribut1 = 'INO OSIGURANO LICE'", "order by TROS.TRA_OSIG_POCOSIGDATUM desc"},
                 {"parJMBG"});
    SvePrijaveOsigLicaQuery->SetReadOnly(true);

    // Finds the registration filed last and returns its payer, holder and filing date, the three
    // keys PrikazClanovaQuery asks for. Several rows come back if they share that latest date,
    // none if the person has no registration. The parameter occurs twice in the text but is
    // declared and set once.
    DatumZadnjePrijaveQuery =
        NoviUpit(this, "DatumZadnjePrijaveQuery",
                 {"select t.obveznici_obv_id,", "t.osiguranici_nosiocosig,", "t.tra_osig_prijavadatum",
                  "from trajanje_osiguranja t", "where t.osiguranici_osig_lice = :parOSIGID",
                  "and t.tra_osig_prijavadatum = (", "select max(t1.tra_osig_prijavadatum)",
                  "from trajanje_osiguranja t1", "where t1.osiguranici_osig_lice = :parOSIGID)"},
                 {"parOSIGID"});
    DatumZadnjePrijaveQuery->SetReadOnly(true);

    // The other people on one registration, picked by payer, holder and filing date, without the
    // person whose card is shown. Besides statuses 3 and 6, an empty status also drops a person,
    // because NOT IN is not true for null. The filing date is compared for equality, time
    // included, hence the date-time parameter.
    PrikazClanovaQuery =
        NoviUpit(this, "PrikazClanovaQuery",
                 {"select osiguranici.*, trajanje_osiguranja.*", "from osiguranici, trajanje_osiguranja",
                  "where osiguranici.osig_id = trajanje_osiguranja.osiguranici_osig_lice",
                  "and trajanje_osiguranja.atribut1 = 'INO OSIGURANO LICE'",
                  "and trajanje_osiguranja.obveznici_obv_id = :parOBVEZNIK",
                  "and  trajanje_osiguranja.osiguranici_nosiocosig = :parNOSIOC",
                  "and trajanje_osiguranja.tra_osig_prijavadatum = :parPRIJAVA",
                  "and trajanje_osiguranja.osiguranici_osig_lice <> :parOSIGID",
                  "and osiguranici.osig_status not in ('3', '6')"},
                 {"parOSIGID", "parNOSIOC", "parOBVEZNIK", {"parPRIJAVA", ftDateTime}});
    PrikazClanovaQuery->SetReadOnly(true);

    // the end of insurance a certificate sets leaves the row's time as it was
    Zapisi = NoviZapisiOsobe(this, TMOsigLica, false);
    // Has to follow the assignment of Zapisi, which fills in the query this handler is attached
    // to.
    Zapisi.Legitimacije.SveOvjereQuery->AfterPost = [](TDataSet *d) { ZapisiSlogULog(d); };

    Dokumenti = NoviUpitiDokumenata(this, {.UplateInoUstanova = true, .SvaOdobrenjaPomagala = true});
    TOCIQuery *inoUputnice = Dokumenti.QueryInoUputnice;
    // The handler already on the query is captured before it is replaced, and the new one calls it
    // first; otherwise its work would be lost. It must therefore have been set by then. The
    // alignment waits for the opening because it needs the fields to exist.
    inoUputnice->AfterOpen = [procitane = inoUputnice->AfterOpen](TDataSet *d) {
        procitane(d);
        for (const char *iznos : {"IZNOSDEV", "KURS"})
            d->FieldByName(iznos)->SetAlignment(taRightJustify);
    };
}

void TDMKartonInoOsiguranika::OsigLicaQueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName("SYSDATUM")->SetAsDateTime(Now());
}

TUpitiKartona TDMKartonInoOsiguranika::Upiti() const
{
    // The values are matched by position, so their order must follow that of TUpitiKartona.
    return {TMOsigLica,        OsigLicaQuery,           TrajOsigQuery,
            NadjiPrviQuery,    SvePrijaveOsigLicaQuery, DatumZadnjePrijaveQuery,
            PrikazClanovaQuery};
}
