/*
 * Builds the queries behind the card of persons insured here, those with registrations of kind "BH
 * OSIGURANO LICE". The person's query can be edited: its events stamp the row when it is added or
 * opened for change and log it once posted. The registrations, number look-up and member list are
 * read-only, and the latest registration supplies the payer, holder and date by which the members
 * are found. Upiti passes the set to the card in the order it expects.
 */
#include "insured/DMOsigLica.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "insured/OsobaKartona.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

TDMOsiguranaLica *DMOsiguranaLica = nullptr;

namespace {

// Alignment belongs to the field object, so this is called from the AfterOpen handlers, when the
// query's fields exist.
void lijevo(TDataSet *DataSet, const char *polje) { DataSet->FieldByName(polje)->SetAlignment(taLeftJustify); }

}  // namespace

TDMOsiguranaLica::TDMOsiguranaLica(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMOsiguranaLica");
    // The person must have at least one registration of this kind, in force or ended; a number
    // registered just under another kind gives an empty result. Using exists and not a join keeps
    // him to one row however many registrations he has, and leaves that row open to update.
    const TOsobaKartona osoba =
        NovaOsobaKartona(this, "TMOsigLica", "OsigLicaQuery",
                         {"select O.*,", "O.rowid", "from osiguranici O", "where O.osig_id = :osiguranik", "and exists",
                          "(", "select T.osiguranici_osig_lice", "from trajanje_osiguranja T",
                          "where T.atribut1 = 'BH OSIGURANO LICE'", "and T.osiguranici_osig_lice = O.osig_id", ")"},
                         "UpdateOsigLica");
    TMOsigLica = osoba.TM;
    OsigLicaQuery = osoba.Osoba;
    UpdateOsigLica = osoba.Azuriranje;
    OsigLicaQuery->AfterOpen = [this](TDataSet *d) { OsigLicaQueryAfterOpen(d); };
    OsigLicaQuery->OnNewRecord = [this](TDataSet *d) { OsigLicaQueryNewRecord(d); };
    // Shares the handler of new rows, so a changed person is stamped too. AfterEdit fires once the
    // row is in edit state, when its fields can be written.
    OsigLicaQuery->AfterEdit = [this](TDataSet *d) { OsigLicaQueryNewRecord(d); };
    OsigLicaQuery->AfterPost = [this](TDataSet *d) { OsigLicaQueryAfterPost(d); };

    // A registration with no end is compared with tomorrow, so it is in force from its start on.
    // Several rows may come back if registrations overlap.
    TrajOsigQuery =
        NoviUpit(this, "TrajOsigQuery",
                 {"select T.*, T.rowid", "from trajanje_osiguranja T", "where T.OSIGURANICI_OSIG_LICE = :parJMBG",
                  "and T.ATRIBUT1 = 'BH OSIGURANO LICE'", "and (SYSDATE between",
                  "T.TRA_OSIG_POCOSIGDATUM and NVL(T.TRA_OSIG_KRAJOSIGDATUM, SYSDATE+1))"},
                 {"parJMBG"});
    TrajOsigQuery->SetReadOnly(true);
    TrajOsigQuery->AfterOpen = [this](TDataSet *d) { TrajOsigQueryAfterOpen(d); };

    // Which of several numbers comes first is ours to choose: the lowest.
    NadjiPrviQuery = NoviUpit(this, "NadjiPrviQuery",
                              {"select O.osig_id", "from osiguranici O", "where O.osig_id LIKE :parPOCETAK||'%'",
                               "and EXISTS", "(select T.osiguranici_osig_lice", "from trajanje_osiguranja T",
                               "where T.osiguranici_osig_lice = O.osig_id", "and T.atribut1 =  'BH OSIGURANO LICE'",
                               ")", "order by O.osig_id"},
                              {"parPOCETAK"});
    NadjiPrviQuery->SetReadOnly(true);

    // All kinds of registration are listed, not just this card's. The join to the payers is an
    // inner one, made to show the payer's name, so a registration whose payer is not found does
    // not appear.
    SvePrijaveOsigLicaQuery = NoviUpit(this, "SvePrijaveOsigLicaQuery",
                                       {"select T.*, O.obv_naziv", "from trajanje_osiguranja T, obveznici O",
                                        "where T.OSIGURANICI_OSIG_LICE = :parJMBG and", "T.obveznici_obv_id = O.obv_id",
                                        "order by T.TRA_OSIG_POCOSIGDATUM desc"},
                                       {"parJMBG"});
    SvePrijaveOsigLicaQuery->SetReadOnly(true);

    // The maximum is taken over registrations of any kind, so the row returned may be of another
    // kind than the card's. Rows sharing the latest date all come back.
    DatumZadnjePrijaveQuery =
        NoviUpit(this, "DatumZadnjePrijaveQuery",
                 {"select t.obveznici_obv_id,", "t.osiguranici_nosiocosig,", "t.tra_osig_prijavadatum",
                  "from trajanje_osiguranja t", "where t.osiguranici_osig_lice = :parOSIGID",
                  "and t.tra_osig_prijavadatum = (", "select max(t1.tra_osig_prijavadatum)",
                  "from trajanje_osiguranja t1", "where t1.osiguranici_osig_lice = :parOSIGID)"},
                 {"parOSIGID"});
    DatumZadnjePrijaveQuery->SetReadOnly(true);

    // The person shown is left out of his own list, and so are persons of status 6. Sorting by
    // kinship ascending puts rows without one last, as Oracle orders nulls after values.
    PrikazClanovaQuery = NoviUpit(
        this, "PrikazClanovaQuery",
        {"select O.*, T.*", "from osiguranici O, trajanje_osiguranja T", "where O.osig_id = T.osiguranici_osig_lice",
         "and T.osiguranici_osig_lice <> :parOSIGID", "and T.osiguranici_nosiocosig = :parNOSIOC",
         "and T.obveznici_obv_id = :parOBVEZNIK", "and T.tra_osig_prijavadatum = :parPRIJAVA",
         "and T.atribut1 = 'BH OSIGURANO LICE'", "and O.osig_status <> '6'", "order by T.srodstva_sro_id asc"},
        {"parOSIGID", "parNOSIOC", "parOBVEZNIK", {"parPRIJAVA", ftDateTime}});
    PrikazClanovaQuery->SetReadOnly(true);

    gradiZapise();
    // No options are passed, so the document lists are built with their defaults, unlike those of
    // the two cards for foreign insurance.
    Dokumenti = NoviUpitiDokumenata(this);
}

void TDMOsiguranaLica::OsigLicaQueryAfterOpen(TDataSet *DataSet)
{
    lijevo(DataSet, "ZIP_ZIP_ID");
    lijevo(DataSet, "ORGJEDINICE_ORGJED_ID");
}

void TDMOsiguranaLica::OsigLicaQueryNewRecord(TDataSet *DataSet)
{
    // The time is taken when the row enters insert or edit state, not when it is posted: a change
    // begun at 10:00 and posted at 10:05 carries 10:00.
    DataSet->FieldByName("SYSDATUM")->SetAsDateTime(Now());
}

void TDMOsiguranaLica::OsigLicaQueryAfterPost(TDataSet *DataSet) { ZapisiSlogULog(DataSet); }

// Runs at each opening of the query, so the alignment is set again for the fields of that opening.
void TDMOsiguranaLica::TrajOsigQueryAfterOpen(TDataSet *DataSet)
{
    lijevo(DataSet, "STATUSOSIG_STA_ID");
    lijevo(DataSet, "SRODSTVA_SRO_ID");
    lijevo(DataSet, "TRA_OSIG_BROJRADSATI");
}

TUpitiKartona TDMOsiguranaLica::Upiti() const
{
    // Filled by position: manager, person, registrations in force, first number, all
    // registrations, latest registration, members. The queries have one type, so a wrong order
    // would pass the compiler and show the wrong list.
    return {TMOsigLica,        OsigLicaQuery,           TrajOsigQuery,
            NadjiPrviQuery,    SvePrijaveOsigLicaQuery, DatumZadnjePrijaveQuery,
            PrikazClanovaQuery};
}
