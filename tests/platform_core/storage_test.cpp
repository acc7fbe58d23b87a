/*
 * Checks the two stores for settings: the registry class, which keeps its keys in files of a
 * config folder, and the ini file class. Each test first sets up temporary roots, under which the
 * registry files and the paths on drive c: end up. Values are written through one object and read
 * through another, so they have to pass through the store. A good part deals with names and values
 * that could break the line format: these must read back unchanged or be refused without reaching
 * the file.
 */
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/inifile.h"
#include "platform/core/lists.h"
#include "platform/core/qtstring_p.h"
#include "platform/core/registry.h"
#include "platform/core/regstore.h"
#include "platform/testkit/temproots.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

TEST(Registry, TypedValuesAndCaseInsensitiveKeys)
{
    testkit::TempRoots roots;
    {
        // The writer lives in a block of its own and is gone before the reader below opens the
        // key.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\VESK Sistem\\ZEPIK\\OrgJedinica", true));
        reg.WriteString("BazniDir", "c:\\zepik\\");
        reg.WriteInteger("Nivo", 2);
        reg.WriteString("Pismo", "1");  // an integer written as a string
    }
    TRegistry reg;
    // With false as second argument OpenKey does not create a missing key but returns false.
    EXPECT_FALSE(reg.OpenKey("\\software\\vesk sistem\\zepik\\Nema", false));
    ASSERT_TRUE(reg.OpenKey("\\software\\vesk sistem\\zepik\\Orgjedinica", false));
    EXPECT_EQ(reg.ReadString("baznidir"), String("c:\\zepik\\"));
    EXPECT_EQ(reg.ReadInteger("NIVO"), 2);
    // A missing string reads as empty, while a missing integer raises an exception, as checked
    // below.
    EXPECT_EQ(reg.ReadString("Missing"), String());
    try {
        reg.ReadInteger("Pismo");
        FAIL();
    } catch (const ERegistryException &e) {
        EXPECT_EQ(e.Message, String("Invalid data type for 'Pismo'"));
    }
    EXPECT_THROW(reg.ReadInteger("Jezik"), ERegistryException);  // missing
    EXPECT_THROW(reg.ReadString("Nivo"), ERegistryException);    // an integer is no string
    EXPECT_TRUE(reg.DeleteValue("PISMO"));
    EXPECT_FALSE(reg.ValueExists("Pismo"));

    // A fresh store reads back what the file holds.
    regstore::SetConfigFolder(roots.ConfigFolder());
    TRegistry again;
    ASSERT_TRUE(again.OpenKey("\\Software\\VESK Sistem\\ZEPIK", false));
    EXPECT_TRUE(again.OpenKey("OrgJedinica", false));  // relative to the open key
    EXPECT_EQ(again.ReadInteger("Nivo"), 2);
}

TEST(Registry, RootsAndSubkeys)
{
    testkit::TempRoots roots;
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Oracle", true));
    reg.WriteString("NLS_LANG", "CROATIAN_CROATIA.EE8MSWIN1250");
    // Each root has its own tree, so the key just made under HKEY_LOCAL_MACHINE does not show up
    // here.
    reg.SetRootKey(HKEY_CURRENT_USER);
    EXPECT_FALSE(reg.KeyExists("\\Software\\Oracle"));
    for (const char *profile : {"ZEPIK - ANA", "baza - MARKO", "Arhiva - ANA"})
        ASSERT_TRUE(reg.CreateKey(String("\\Software\\Razi-Diz\\OCIKit\\OCIProfiles\\") + profile));
    ASSERT_TRUE(reg.OpenKey("\\Software\\Razi-Diz\\OCIKit\\OCIProfiles", false));
    TStringList names;
    reg.GetKeyNames(&names);
    // Names come back in alphabetical order without regard to case; by plain character codes
    // "baza" would come after "ZEPIK". CommaText adds the quotes because of the spaces.
    EXPECT_EQ(names.CommaText(), String("\"Arhiva - ANA\",\"baza - MARKO\",\"ZEPIK - ANA\""));
    EXPECT_TRUE(reg.DeleteKey("baza - marko"));
    // GetKeyNames replaces what the list held: adding to the three old names would give 5 instead
    // of 2.
    reg.GetKeyNames(&names);
    EXPECT_EQ(names.Count(), 2);
    // Each root is kept in a file named after it.
    EXPECT_TRUE(QFile::exists(toQString(roots.ConfigFolder() + "/HKEY_LOCAL_MACHINE.reg")));
}

TEST(Registry, AKeyNameCannotSplitItsLine)
{
    testkit::TempRoots roots;
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("\\Software\\ZEPIK", true));
        // Value names and texts may hold line breaks, quotes and backslashes and must survive
        // them. Key names with control characters are refused, as the next three calls show.
        reg.WriteString("Naziv\r\n[Podmetnut]", "prvi\nred\\\"");
        EXPECT_FALSE(reg.OpenKey("\\Software\\ZEPIK\nX]\n[Software\\Tudji", true));
        EXPECT_FALSE(reg.CreateKey("\\Software\\Tab\tKey"));
        EXPECT_FALSE(reg.KeyExists("\\Software\\ZEPIK\nX]"));
    }
    regstore::SetConfigFolder(roots.ConfigFolder());  // read the file afresh
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\ZEPIK", false));
    EXPECT_EQ(reg.ReadString("Naziv\r\n[Podmetnut]"), String("prvi\nred\\\""));
    EXPECT_FALSE(reg.KeyExists("\\Software\\Tudji"));
    // Had the line break in the value name been written as it stands, the rest of that name would
    // have started a line that looks like a key.
    EXPECT_FALSE(reg.KeyExists("\\Podmetnut"));
}

TEST(IniFile, WhatIsWrittenReadsBackTheSameOrIsRefused)
{
    testkit::TempRoots roots;
    ASSERT_TRUE(ForceDirectories("c:\\izvjestaji"));
    TIniFile ini("c:\\izvjestaji\\postavke.ini");
    // These values touch the edges of the format: outer spaces, quotes, a single quote mark,
    // separators, a bracketed text, nothing at all and a tab. A new TIniFile reads each one back,
    // so it does not come from the object that wrote it.
    for (const char *value : {"  uvučeno  ", "\"pod navodnicima\"", "\"", "a=b; c", "[x]", "", "\t"}) {
        ini.WriteString("Opcije", "Kljuc", value);
        EXPECT_EQ(TIniFile(ini.FileName()).ReadString("Opcije", "Kljuc", "-"), String(value)) << value;
    }
    // Each row has one part that a line cannot carry: a line break, a closing bracket in a
    // section, an equals sign in a key, an empty name or an outer space. A key starting with ";"
    // would read as a comment, and one starting with "[" as a section.
    struct Refused {
        const char *section, *key, *value;
    } refused[] = {
        {"Opcije", "Kljuc", "prvi\r\n[Podmetnut]\r\nKljuc=drugi"},
        {"Opcije", "Kljuc", "samo\nLF"},
        {"Opc]ije", "Kljuc", "x"},
        {"Opcije\n[Druga", "Kljuc", "x"},
        {"", "Kljuc", "x"},
        {" Opcije", "Kljuc", "x"},
        {"Opcije", "Klj=uc", "x"},
        {"Opcije", "Kljuc\nNovi", "x"},
        {"Opcije", ";Kljuc", "x"},
        {"Opcije", "[Kljuc", "x"},
        {"Opcije", "", "x"},
        {"Opcije", "Kljuc ", "x"},
    };
    // A known value goes in first, so that a refused write that still changed the file would show
    // in the comparison at the end.
    ini.WriteString("Opcije", "Kljuc", "stari");
    for (const Refused &r : refused)
        EXPECT_THROW(ini.WriteString(r.section, r.key, r.value), EIniFileException) << r.section << r.key << r.value;
    TIniFile reread(ini.FileName());
    TStringList sections, values;
    reread.ReadSections(&sections);
    reread.ReadSectionValues("Opcije", &values);
    EXPECT_EQ(sections.CommaText(), String("Opcije"));
    EXPECT_EQ(values.CommaText(), String("Kljuc=stari")) << "nothing refused reached the file";
}

TEST(IniFile, LinesAreKeptWhole)
{
    testkit::TempRoots roots;
    ASSERT_TRUE(ForceDirectories("c:\\izvjestaji"));
    // The file is written through Qt, not through the class under test, so the reader meets a
    // comment line, loose spaces and the code page byte E8 exactly as given here.
    QFile file(toQString(roots.DataFolder() + "/izvjestaji/upit.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; report queries\r\n[Upit]\r\nL1=~select a, b from t where x = 'c:\\y'\r\n"
               "  Naziv = \"Pregled \xe8lanova\" \r\n[Opcije]\r\nBroj=12\r\n");
    file.close();

    TIniFile ini("C:\\Izvjestaji\\UPIT.ini");
    // Section and key ignore case. The first equals sign splits the line, so the second one stays
    // in the query along with its comma and quotes.
    EXPECT_EQ(ini.ReadString("upit", "l1", "-"), String("~select a, b from t where x = 'c:\\y'"));
    // Spaces around key and value are dropped, as are the outer quotes, and the byte E8 becomes č.
    EXPECT_EQ(ini.ReadString("Upit", "NAZIV", "-"), String("Pregled članova"));
    EXPECT_EQ(ini.ReadString("Upit", "Nema", "-"), String("-"));
    EXPECT_EQ(ini.ReadInteger("Opcije", "Broj", 0), 12);
    TStringList values;
    ini.ReadSectionValues("UPIT", &values);
    EXPECT_EQ(values.Count(), 2);
    EXPECT_EQ(values.Values("L1"), String("~select a, b from t where x = 'c:\\y'"));

    // The other spelling of the section finds [Upit], so L2 is added after its last key and no
    // second section appears.
    ini.WriteString("upit", "L2", "order by 1, 2");
    ini.WriteInteger("Novo", "X", 5);
    TIniFile reread("c:\\izvjestaji\\upit.ini");
    TStringList keys;
    reread.ReadSection("Upit", &keys);
    EXPECT_EQ(keys.CommaText(), String("L1,Naziv,L2"));
    EXPECT_EQ(reread.ReadInteger("novo", "x", 0), 5);
    reread.EraseSection("Upit");
    EXPECT_FALSE(ini.SectionExists("Upit"));  // the other object sees the file as it is now

    TIniFile nowhere("c:\\nema\\x.ini");
    // Reading from a file that does not exist gives the default; only writing raises an exception,
    // here because the folder is missing.
    EXPECT_EQ(nowhere.ReadString("A", "B", "def"), String("def"));
    try {
        nowhere.WriteString("A", "B", "x");
        FAIL();
    } catch (const EIniFileException &e) {
        EXPECT_EQ(e.Message, String("Unable to write to c:\\nema\\x.ini"));
    }
}

}  // namespace
