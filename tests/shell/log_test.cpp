/*
 * Exercises the program's log: the time stamp, the levels, the writers of details and records, and
 * what happens when the file cannot be written. Most tests write a few lines under a fixed clock
 * and compare the whole file with the expected text, so a stray blank or an extra line fails. The
 * log's file and level are global to the shell, and SetUp therefore sets both again before a test
 * runs.
 */
#include "shell/ZajednickeFje.h"

#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/db/fields.h"
#include "platform/db/memdataset.h"
#include "platform/testkit/fixedclock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

class LogTest : public ::testing::Test {
protected:
    // The process id keeps two runs of the program at the same time out of each other's folder.
    // Tests of one run share the path, which TearDown empties between them.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zepik_log_" + std::to_string(::getpid()));
    String file = String((dir / "zepik.log").string());
    testkit::FixedClock clock{EncodeDate(2005, 1, 1)};

    void SetUp() override
    {
        // The folder has to exist first: PostaviDatotekuLoga raises EInOutError for a file in a
        // missing folder. It also creates the file, which UpisiULog does not do.
        std::filesystem::create_directories(dir);
        PostaviDatotekuLoga(file);
        PostaviNivoLoga(3);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Reads in binary, so that line ends are compared as written. A missing file reads as an empty
    // string, just like an empty one.
    std::string contents(const String &name) const
    {
        std::ifstream in(name.toUtf8(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string log() const { return contents(file); }
};

TEST_F(LogTest, LinesCarryAnUnpaddedTimeStamp)
{
    UpisiULog("start");
    clock.Set(EncodeDate(2004, 3, 5) + EncodeTime(9, 5, 7, 0).Value);
    UpisiULog("drugi");
    EXPECT_EQ(log(), "*** 1.1.2005. 0:0:0 start\n*** 5.3.2004. 9:5:7 drugi\n");
}

// A channel is switched on by pointing it at UpisiULog, and channel n is on while the level is at
// most n: level 2 leaves channel 1 off and 2 and 3 on. Arguments outside 1 to 4, here 0 and 7, end
// as level 4, which switches all three off.
TEST_F(LogTest, LevelsSwitchTheChannels)
{
    struct Case {
        int argument, level;
        bool one, two, three;
    } cases[] = {
        {1, 1, true, true, true},    {2, 2, false, true, true},   {3, 3, false, false, true},
        {4, 4, false, false, false}, {0, 4, false, false, false}, {7, 4, false, false, false},
    };
    for (const Case &c : cases) {
        PostaviNivoLoga(c.argument);
        EXPECT_EQ(NivoLoga, c.level);
        EXPECT_EQ(UpisULogNivo1 == UpisiULog, c.one) << c.argument;
        EXPECT_EQ(UpisULogNivo2 == UpisiULog, c.two) << c.argument;
        EXPECT_EQ(UpisULogNivo3 == UpisiULog, c.three) << c.argument;
    }
}

TEST_F(LogTest, DetailWritersNeedExactlyLevelThree)
{
    // Levels 1 and 2 switch on more channels than 3 does, yet these four writers stay silent
    // there.
    for (int level : {1, 2}) {
        PostaviNivoLoga(level);
        ZapisiGreskuULog("U", "P", "E", "D");
        ZapisiPodatkeULog("U", "P", "D");
        EXPECT_FALSE(ZapisiSlogULog(nullptr));
        ZapisiGreskuSlogaULog(nullptr, "M");
    }
    EXPECT_EQ(log(), "");

    PostaviNivoLoga(3);
    ZapisiGreskuULog("DMOsigLica", "TDataModule1.DataModule1Create", "Greška\r\nORA-00001", "");
    ZapisiPodatkeULog("Main", "FormShow", "x=1");
    // At level 3 a null data set still returns false, but now leaves a line saying that it is
    // empty.
    EXPECT_FALSE(ZapisiSlogULog(nullptr));
    ZapisiGreskuSlogaULog(nullptr, "ORA-00001");
    const std::string head = "*** 1.1.2005. 0:0:0 ";
    // The message's "\r\n" arrives in the file as "\n", and empty details leave the blank after
    // "PODACI:" in place.
    EXPECT_EQ(log(), head +
                         "******ERROR*******  Unit: DMOsigLica, Procedura: "
                         "TDataModule1.DataModule1Create, (Greska: Greška\nORA-00001), PODACI: \n" +
                         head + "Unit: Main, Procedura: FormShow, Podaci: x=1\n" + head + " Data set je prazan !!!\n" +
                         head + "******ERROR******* (ORA-00001)  ***PODACI:   Data set je prazan !!!\n");
}

TEST_F(LogTest, RecordLinesDumpTheCurrentRecord)
{
    TMemDataSet banke;
    banke.SetName("QueryBanke");
    banke.FieldDefs().Add("ID", ftInteger);
    banke.FieldDefs().Add("NAZIV", ftString, 30);
    banke.FieldDefs().Add("SYSDATUM", ftDateTime);
    banke.Open();
    banke.Insert();
    banke.FieldByName("ID")->SetAsInteger(7);
    banke.FieldByName("NAZIV")->SetAsString("Union");
    banke.FieldByName("SYSDATUM")->SetAsDateTime(EncodeDate(2004, 3, 5) + EncodeTime(10, 15, 0, 0).Value);
    // Logged before Post, while the data set is still inserting: the state picks the line's
    // opening, INSERT INTO, EDIT IN or, when browsing, three blanks.
    EXPECT_TRUE(ZapisiSlogULog(&banke));
    banke.Post();
    banke.Edit();
    // An empty string is written as "NAZIV=" and not as NULL; Cancel then brings "Union" back for
    // the last line.
    banke.FieldByName("NAZIV")->SetAsString("");
    ZapisiGreskuSlogaULog(&banke, "ORA-00001");
    banke.Cancel();
    EXPECT_TRUE(ZapisiSlogULog(&banke));

    const std::string head = "*** 1.1.2005. 0:0:0 ";
    EXPECT_EQ(log(), head + "INSERT INTO QueryBanke vrijednosti: ID=7, NAZIV=Union, SYSDATUM=05.03.2004\n" + head +
                         "******ERROR******* (ORA-00001)  ***PODACI:  EDIT IN QueryBanke "
                         "vrijednosti: ID=7, NAZIV=, SYSDATUM=05.03.2004\n" +
                         head + "   ID=7, NAZIV=Union, SYSDATUM=05.03.2004\n");
}

TEST_F(LogTest, RecordValuesByFieldKind)
{
    TMemDataSet ds;
    ds.FieldDefs().Add("F", ftFloat);
    ds.FieldDefs().Add("W", ftWord);
    ds.FieldDefs().Add("B", ftBoolean);
    ds.FieldDefs().Add("D", ftDate);
    ds.Open();
    // The appended record is current and already posted, so its line opens with the blanks of
    // browsing. 2.5 is written with a decimal comma.
    ds.AppendRecord({Variant(2.5), Variant(3), Variant(true), Variant(EncodeDate(2020, 1, 2))});
    ZapisiSlogULog(&ds);
    TMemDataSet one;
    one.FieldDefs().Add("ID", ftSmallint);
    one.Open();
    one.AppendRecord({Variant(-4)});
    ZapisiSlogULog(&one);
    const std::string head = "*** 1.1.2005. 0:0:0 ";
    EXPECT_EQ(log(), head + "   F=2,5, W=3, B=NULL, D=NULL\n" + head + "   ID=-4\n");
}

TEST_F(LogTest, AFailingRecordLineIsSwallowed)
{
    TMemDataSet ds;
    ds.FieldDefs().Add("ID", ftInteger);
    ds.Open();
    // With the file gone the two writers differ: ZapisiSlogULog returns false and lets no
    // exception out, while ZapisiPodatkeULog passes EInOutError on to its caller.
    std::filesystem::remove(file.toUtf8());
    EXPECT_FALSE(ZapisiSlogULog(&ds));
    EXPECT_THROW(ZapisiPodatkeULog("U", "P", "D"), EInOutError);
}

TEST_F(LogTest, FileErrorsReachTheCaller)
{
    EXPECT_THROW(PostaviDatotekuLoga(String((dir / "nema" / "x.log").string())), EInOutError);
    // Sets the good path again, so that the next check does not depend on what the failed call
    // left behind.
    PostaviDatotekuLoga(file);
    std::filesystem::remove(file.toUtf8());
    EXPECT_THROW(UpisiULog("x"), EInOutError);
    EXPECT_FALSE(std::filesystem::exists(file.toUtf8()));

    const String other = String((dir / "promjene.log").string());
    // Unlike UpisiULog, this writer creates a missing file; the second call appends to it.
    UpisiUDatotekuLoga(other, "a");
    UpisiUDatotekuLoga(other, "b");
    EXPECT_EQ(contents(other), "*** 1.1.2005. 0:0:0 a\n*** 1.1.2005. 0:0:0 b\n");
}

TEST_F(LogTest, TheLogLivesInTheMappedLogFolder)
{
    const String oldBase = SetDataFolder(String(dir.string()));
    const String mapped = MapPath(DatotekaLogaPrograma());
    // The earlier data folder is put back as soon as the path is mapped, since the setting
    // outlives this test.
    SetDataFolder(oldBase);
    EXPECT_EQ(mapped.toUtf8(), (dir / "log" / "test_shell.log").string());
}

}  // namespace
