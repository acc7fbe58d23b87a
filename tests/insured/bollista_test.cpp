// The window of persons with a sick list: a new sick list received yesterday with two new
// members, their rows under the date received the sick list keeps as text, found again through
// the sick list.
#include "prozorprijave.h"

#include "insured/DMPrijavaLicaSaBolListom.h"
#include "insured/PrijavaLicaSBolListom.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "shell/DBDateEdit.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <gtest/gtest.h>

namespace {

using namespace prozor;
using prijavedb::KrankKasa;
using prijavedb::redovi;
using Redovi = dbtest::Rows;

const std::string Nosilac = ispravan("150598017001");

class BolLista : public ProzorPrijave {
protected:
    static void SetUpTestSuite()
    {
        ProzorPrijave::SetUpTestSuite();
        if (!DMPrijavaLicaSBolesnickimListom)
            new TDMPrijavaLicaSBolesnickimListom(nullptr);
    }
    TPrijavaOsigLicaForm *otvori() override
    {
        return PrikaziFormu<TPrijavaLicaSBolListomForm>("", false);
    }
};

TEST_F(BolLista, NewSickListReceivedYesterdayRegistersItsMembersUnderThatDate)
{
    const std::string dijete = ispravan("010101517501"), supruga = ispravan("101098517502");
    const TDateTime jucer = DatumServera() - 1;
    const std::string datum = DatumBolListe(jucer).toUtf8();
    f->NovaPrijava(f);
    upisi(f->dbeBrojPrijave, "BL-1/26");
    upisi(f->dbeMBObveznika, KrankKasa);
    upisi(f->dbeJMBG, Nosilac);
    predji(f->dbePrezime);
    ASSERT_EQ(nosilac()->State(), dsInsert);
    upisi(f->dbePrezime, "Hadžić");
    upisi(f->dbeIme, "Emir");
    upisi(f->dbeOsnov, "LN");
    upisi(f->dbeDatumPrijave, datum);
    dodajClana(dijete, "Ana", 3);
    dodajClana(supruga, "Lejla", 1);
    testkit::screenshot(f, "prijava_lica_sa_bol_listom");

    prihvati();
    EXPECT_TRUE(poruke.requests().empty()) << tekstovi(poruke).front();
    EXPECT_EQ(f->ModRada(), TPrijavaOsigLicaForm::mrMiruje);
    EXPECT_EQ(redovi("select lis_id, krank_kasa_id, osiguranici_osig_inoid, atribut1, atribut2, lis_status"
                     " from bolesnickilist"),
              (Redovi{{"BL-1/26", KrankKasa, Nosilac, "LICE S BOLESNICKIM LISTOM", datum, "1"}}));
    EXPECT_EQ(redovi("select osiguranici_osig_lice, to_char(tra_osig_prijavadatum, 'DD.MM.YYYY'), tra_osig_brojprijave,"
                     " statusosig_sta_id::text, atribut2, osnovezdro_osn_id from trajanje_osiguranja"
                     " order by srodstva_sro_id"),
              (Redovi{{supruga, datum, "BL-1/26", "4", "NE", "LN"}, {dijete, datum, "BL-1/26", "4", "NE", "LN"}}))
        << "no members' basis LNO exists: the members take the sick list's";
    EXPECT_EQ(redovi("select osig_id, osig_status from osiguranici order by osig_id"),
              (Redovi{{dijete, "4"}, {supruga, "4"}, {Nosilac, "4"}}));

    f->PronadjiPrijavu(String(KrankKasa.c_str()), String(Nosilac.c_str()), jucer);
    EXPECT_EQ(DMPrijavaLicaSBolesnickimListom->PrikazClanovaQuery->RecordCount(), 2);
}

}  // namespace
