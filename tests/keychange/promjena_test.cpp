// The key-change module against the database: each kind of change and the deletion move or
// delete the key with what refers to it in one transaction, leave every foreign key on, write
// their journal row and log line only for what was done, and leave nothing changed when a step
// fails. Every row read here is read on another session, so it was committed.
#include "kljucdb.h"

#include "dataaccess/OciDBTransaction.h"
#include "insured/DMPromjeneOsig.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "shell/DMPromjeneID.h"

#include <gtest/gtest.h>

namespace {

using dbtest::Rows;
using namespace kljucdb;

const TTabelaKljuca &obveznici() { return TabeleKljuceva()[0]; }
const TTabelaKljuca &osiguranici() { return TabeleKljuceva()[1]; }

class PromjenaKljucaTest : public ::testing::Test {
protected:
    void SetUp() override { pocetak(); }
};

// Where the payer's number stands after a change, table by table.
Rows gdjeJeObveznik()
{
    return redovi("select (select string_agg(obv_id, ' ' order by obv_id) from obveznici),"
                  " (select string_agg(obveznici_obv_id, ' ') from trajanja_obveznika),"
                  " (select string_agg(obveznici_obv_id, ' ') from trajanje_osiguranja),"
                  " (select string_agg(obveznici_obv_id, ' ') from bolovanja),"
                  " (select string_agg(obveznici_obv_id, ' ' order by obveznici_obv_id) from uplate_po_osiguranicima),"
                  " (select opp_komitent from opstepotvrde where opp_potbroj = 'OP-1')");
}

std::string brojRedovaDnevnika()
{
    return vrijednost("select (select count(*) from obveznici_promjene) + (select count(*) from osiguranici_promjene)");
}

TEST_F(PromjenaKljucaTest, PayerToANewNumberMovesItsRowItsReferencesAndItsColumnsWithoutCertificatesOnce)
{
    EXPECT_TRUE(DMPromjID->PromijeniKljuc(obveznici(), "OBV_ID", spNovaSifra, String(Obveznik), String(NoviObveznik)));
    EXPECT_EQ(gdjeJeObveznik(), (Rows{{Obveznik2 + " " + NoviObveznik, NoviObveznik, NoviObveznik, NoviObveznik,
                                       NoviObveznik, Obveznik}}));
    EXPECT_EQ(redovi("select obv_vrstapromjene, obv_stari_id, obv_novi_id, obv_opispromjene,"
                     " coalesce(obv_stari_rb, '-'), korisnik from obveznici_promjene"),
              (Rows{{"20", NoviObveznik, NoviObveznik, "PROMJENA MATIČNOG BROJA : " + Obveznik + " -> " + NoviObveznik,
                     "-", "DEVELOPER"}}));
    EXPECT_EQ(log("PROMJENE_SIFRI.log"), (std::vector<std::string>{"TABELA = OBVEZNICI; OBV_ID-stari = " + Obveznik +
                                                                   "; OBV_ID-novi = " + NoviObveznik}));
}

// Both numbers in the table: only what refers to the old one moves, the certificate with it,
// and neither row goes; a number only in references: those move to the existing one. A
// person's column is not the payer's, even where it holds the same text.
TEST_F(PromjenaKljucaTest, PayerToAnExistingNumberOrFromANumberOnlyReferencesHoldMovesOnlyTheReferences)
{
    redovi("insert into uplate_po_osiguranicima (obveznici_obv_id, osiguranici_osig_id) values ('" + Obveznik2 +
           "', '" + Obveznik + "')");
    DMPromjID->PromijeniKljuc(obveznici(), "OBV_ID", spObjeSifre, String(Obveznik), String(Obveznik2));
    EXPECT_EQ(gdjeJeObveznik(), (Rows{{Obveznik + " " + Obveznik2, Obveznik2, Obveznik2, Obveznik2,
                                       Obveznik2 + " " + Obveznik2, Obveznik2}}));

    redovi("update uplate_po_osiguranicima set obveznici_obv_id = '4200000000777';"
           "update opstepotvrde set opp_komitent = '4200000000777' where opp_potbroj = 'OP-1'");
    DMPromjID->PromijeniKljuc(obveznici(), "OBV_ID", spSamoNovaSifra, "4200000000777", String(Obveznik));
    EXPECT_EQ(gdjeJeObveznik(), (Rows{{Obveznik + " " + Obveznik2, Obveznik2, Obveznik2, Obveznik2,
                                       Obveznik + " " + Obveznik, Obveznik}}));

    EXPECT_EQ(vrijednost("select string_agg(osiguranici_osig_id, ' ' order by osiguranici_osig_id)"
                         " from uplate_po_osiguranicima"),
              Osoba + " " + Obveznik);
    EXPECT_EQ(brojRedovaDnevnika(), "0");
    EXPECT_TRUE(log("PROMJENE_SIFRI.log").empty());
}

// The sick leave's note refers to the sick leave by the person's number too: moving them one
// after the other works only with the checks deferred to the end.
TEST_F(PromjenaKljucaTest, PersonChangeLeavesEveryForeignKeyOfThePersonsOnAlsoOneThatWasOffBefore)
{
    const std::string ukljuceni = "select count(*) from sys.all_constraints where constraint_type = 'R'"
                                  " and r_constraint_name = 'OSIG_PK' and status = 'ENABLED'";
    const std::string sviKljucevi = vrijednost(ukljuceni);
    redovi("call sys.ora_disable_constraint('developer.legitimacije', 'leg_osig_fk')");
    ASSERT_NE(vrijednost(ukljuceni), sviKljucevi);

    EXPECT_TRUE(DMPromjID->PromijeniKljuc(osiguranici(), "OSIG_ID", spNovaSifra, String(Osoba), String(NovaOsoba)));
    EXPECT_EQ(redovi("select (select string_agg(osig_id, ' ' order by osig_id) from osiguranici),"
                     " (select osiguranici_nosiocosig || ' ' || osiguranici_osig_lice from trajanje_osiguranja),"
                     " (select osiguranici_osig_id from legitimacije),"
                     " (select osiguranici_osig_id from bolovanja),"
                     " (select osiguranici_osig_id from bolovanja_stavke),"
                     " (select osiguranici_osig_id from uplate_po_osiguranicima),"
                     " (select string_agg(opp_komitent, ' ' order by opp_potbroj) from opstepotvrde)"),
              (Rows{{NovaOsoba + " " + Osoba2, NovaOsoba + " " + NovaOsoba, NovaOsoba, NovaOsoba, NovaOsoba, NovaOsoba,
                     Obveznik + " " + NovaOsoba}}));

    // every foreign key referring to the persons is on and holds for every row
    EXPECT_EQ(vrijednost(ukljuceni), sviKljucevi);
    EXPECT_EQ(vrijednost("select count(*) from sys.ora_disabled_constraints"), "0");
    EXPECT_EQ(vrijednost("select count(*) from pg_constraint where confrelid = 'osiguranici'::regclass"
                         " and not convalidated"),
              "0");
    for (const char *kljuc : {"ref_bolst_fk", "bolst_bolov_fk", "obi_osig_fk", "pot_osig_fk"})
        EXPECT_EQ(vrijednost("select count(*) from pg_constraint where conname = '" + std::string(kljuc) + "'"), "1")
            << kljuc;

    EXPECT_EQ(redovi("select osig_vrstapromjene, osig_stari_id, osig_novi_id, osig_opispromjene, osig_ime,"
                     " osig_prezime from osiguranici_promjene"),
              (Rows{{"20", NovaOsoba, NovaOsoba, "PROMJENA MATIČNOG BROJA : " + Osoba + " -> " + NovaOsoba, "Emir",
                     "Hadžić"}}));
    EXPECT_EQ(log("PROMJENE_SIFRI.log"), (std::vector<std::string>{"TABELA = OSIGURANICI; OSIG_ID-stari = " + Osoba +
                                                                   "; OSIG_ID-novi = " + NovaOsoba}));
}

// One level of references goes with the record: a sick leave's note refers to the sick leave,
// not to the payer, so while it is there the payer cannot go.
TEST_F(PromjenaKljucaTest, DeletionRemovesTheRecordWithWhatRefersToItOrNothingWhileADeeperRowRefers)
{
    const std::string obveznik =
        "select (select string_agg(obv_id, ' ' order by obv_id) from obveznici),"
        " (select count(*) from trajanja_obveznika) + (select count(*) from trajanje_osiguranja)"
        " + (select count(*) from bolovanja),"
        " (select string_agg(opp_potbroj, ' ' order by opp_potbroj) from opstepotvrde),"
        " (select count(*) from uplate_po_osiguranicima)";
    const Rows prije = redovi(obveznik);
    try {
        DMPromjID->ObrisiPodatke(obveznici(), "OBV_ID", String(Obveznik));
        ADD_FAILURE() << "deleted";
    } catch (const Exception &e) {
        EXPECT_NE(Pos("ORA-02292", e.Message), 0) << e.Message.toUtf8();
    }
    EXPECT_EQ(redovi(obveznik), prije);
    EXPECT_TRUE(log("BRISANJE_SLOGOVA.log").empty());

    redovi("delete from bolovanja_stavke");
    DMPromjID->ObrisiPodatke(obveznici(), "OBV_ID", String(Obveznik));
    // the payment per person is not the payer's to delete
    EXPECT_EQ(redovi(obveznik), (Rows{{Obveznik2, "0", "OP-2", "1"}}));
    EXPECT_EQ(log("BRISANJE_SLOGOVA.log"), (std::vector<std::string>{"TABELA = OBVEZNICI; OBV_ID = " + Obveznik}));
}

// A step that fails where no foreign key would notice (the payments per person hold the number
// without a key, and every step before it leaves the keys whole): the tool's own rollback leaves
// nothing of the change, no row moved, no journal row, no log line, every foreign key on, also
// once the session commits what it still holds, as its next operation would.
TEST_F(PromjenaKljucaTest, AStepRefusedWhereNoForeignKeyLooksLeavesNothingChanged)
{
    const std::string gdjeJeOsoba = "select (select string_agg(osig_id, ' ' order by osig_id) from osiguranici),"
                                    " (select osiguranici_osig_lice from trajanje_osiguranja),"
                                    " (select osiguranici_osig_id from legitimacije),"
                                    " (select osiguranici_osig_id from uplate_po_osiguranicima),"
                                    " (select count(*) from sys.ora_disabled_constraints)";
    const Rows prije = redovi(gdjeJeOsoba);
    redovi(
        "create function kvar_u_testu() returns trigger language plpgsql as $$ begin raise exception 'kvar u testu'; "
        "end $$; create trigger kvar_u_testu before update on uplate_po_osiguranicima for each row "
        "execute function kvar_u_testu()");
    try {
        DMPromjID->PromijeniKljuc(osiguranici(), "OSIG_ID", spNovaSifra, String(Osoba), String(NovaOsoba));
        ADD_FAILURE() << "changed";
    } catch (const Exception &e) {
        EXPECT_NE(Pos("kvar u testu", e.Message), 0) << e.Message.toUtf8();
    }
    redovi("drop function kvar_u_testu() cascade");
    DMPromjID->TMPromjID->CommitAll();
    EXPECT_EQ(redovi(gdjeJeOsoba), prije);
    EXPECT_EQ(brojRedovaDnevnika(), "0");
    EXPECT_TRUE(log("PROMJENE_SIFRI.log").empty());
}

// A person with journal rows: the key change moves the key and adds its row, the deletion of data
// deletes the person, and the rows written before stay as they were (no journal refers to the
// person by a foreign key, so neither the change nor the deletion reaches them).
TEST_F(PromjenaKljucaTest, KeyChangeAndDeletionWorkOnPersonsWithJournalRowsAndLeaveThem)
{
    const TDateTime sada = Now();
    for (const std::string &osoba : {Osoba, Osoba2})
        DMPromjeneOsigLica->ZapamtiPromjenu(String(osoba), "KREIRANJE I UNOS NOVOG SLOGA", 1, sada);
    const std::string dnevnik = "select string_agg(concat_ws(' ', osig_novi_id, osig_vrstapromjene, korisnik), '; '"
                                " order by osig_promjena_id) from osiguranici_promjene";
    const std::string prije = vrijednost(dnevnik);

    EXPECT_TRUE(DMPromjID->PromijeniKljuc(osiguranici(), "OSIG_ID", spNovaSifra, String(Osoba), String(NovaOsoba)));
    EXPECT_EQ(vrijednost("select count(*) from osiguranici where osig_id = '" + NovaOsoba + "'"), "1");
    EXPECT_EQ(vrijednost(dnevnik), prije + "; " + NovaOsoba + " 20 DEVELOPER");

    DMPromjID->ObrisiPodatke(osiguranici(), "OSIG_ID", String(Osoba2));
    EXPECT_EQ(vrijednost("select count(*) from osiguranici where osig_id = '" + Osoba2 + "'"), "0");
    EXPECT_EQ(vrijednost(dnevnik), prije + "; " + NovaOsoba + " 20 DEVELOPER");
}

// The person's journal row takes its key from S_OSIGURANICI_PROMJENE and the payer's from its
// sequence, whatever max + 1 would give; written while the tool's manager has a transaction
// open, a row is committed at once and stays when that transaction is rolled back.
TEST_F(PromjenaKljucaTest, JournalRowsTakeTheirKeysFromTheSequencesAndAreCommittedOnTheirOwn)
{
    redovi("select setval('s_obveznici_promjene', 500)");
    const TDateTime sada = Now();
    DMPromjID->TMPromjID->StartTransaction();
    DMPromjeneOsigLica->ZapamtiPromjenu(String(Osoba), "PROMJENA MATIČNOG BROJA : 1 -> 2", 20, sada);
    DMPromjeneOsigLica->ZapamtiPromjenuObveznika(String(Obveznik), String(Obveznik), "PROMJENA MATIČNOG BROJA : 1 -> 2",
                                                 20, String(), sada);
    EXPECT_EQ(vrijednost("select osig_promjena_id = (select last_value from s_osiguranici_promjene)"
                         " from osiguranici_promjene"),
              "t");
    EXPECT_EQ(vrijednost("select obv_promid from obveznici_promjene"), "501");
    DMPromjID->TMPromjID->Rollback();
    EXPECT_EQ(brojRedovaDnevnika(), "2");
}

}  // namespace
