/*
 * Checks the text format in which reports are saved and read back. BajtoviIzvjestaja turns a
 * report into the bytes of a file, Redovi and Spoji split those bytes into lines and join them
 * again, and ProcitajIzvjestaj parses them back into a TIzvjestaj. Tests of the reader start from
 * a well-formed file, change chosen lines by index and parse the rejoined text. KakoSeCita
 * supplies the expected result, because a report that has been read is not quite equal to the one
 * that was written. The last test goes through paths on disk with SnimiIzvjestaj and
 * UcitajIzvjestaj.
 */
#include "izvfixture.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "reports/CitanjeIzvjestaja.h"
#include "reports/SnimanjeIzvjestaja.h"

#include <gtest/gtest.h>

namespace {

// A default-constructed report still yields the fixed header, the section headers and a zero count
// under each list, so the reader can rely on finding them.
TEST(DatotekaIzvjestaja, AnEmptyReportHasEveryHeaderInCodePage1250WithCrLf)
{
    const std::string bajtovi = BajtoviIzvjestaja(TIzvjestaj{});
    // The size is unsigned, so subtracting 2 from a shorter result would wrap round; the test must
    // stop here.
    ASSERT_GE(bajtovi.size(), 2u);
    EXPECT_EQ(bajtovi.substr(bajtovi.size() - 2), "\r\n");
    const std::vector<std::string> redovi = Redovi(bajtovi);
    EXPECT_EQ(Spoji(redovi), bajtovi) << "a line ends without CR LF";
    // Rejoining alone would not show a stray CR or LF kept inside a line, so each line is searched
    // for both characters.
    for (const std::string &red : redovi)
        EXPECT_EQ(red.find_first_of("\r\n"), std::string::npos);

    // The accented letters are given as code page 1250 bytes: 9E is ž, 9A is š, E6 is ć and E8 is
    // č. The literals are split after an escape because a hex escape swallows any hex digits that
    // follow: the "a" of "aj" would otherwise become part of \x9E.
    const std::vector<std::string> pocetak = {
        "[VESK]",
        "C1= Ova datoteka sadr\x9E"
        "i izvje\x9A"
        "taj generisan pomo\xE6"
        "u",
        "C2= generatora izvje\x9A"
        "taja ZEPIK aplikacije.",
        "C3= Ne mijenjajte ru\xE8"
        "no sadr\x9E"
        "aj ove datoteke.",
        "C4= " + std::string(61, '-'),
        "",
        "[IZVJESTAJ]",
        "Naslov=",
        "Papir=A4;poPortrait;10,10,10,10;1",
        "Font=Arial;10;clWindowText;[]",
        "Okvir=psSolid;clBlack;0,0,0,0;1",
        "[OPIS]",
        "[Upit]",
        "[PARAMETRI]",
        "Broj=0",
        "[Band0]",
        "Naziv=Zaglavlje pojedine stranice izvje\x9A"
        "taja",
        "TipBanda=Page Header",
        "Visina=18",
    };
    EXPECT_EQ(Isjecak(redovi, 0, pocetak.size()), pocetak);

    for (const char *sekcija :
         {"[SEKCIJE_IZVJESTAJA]", "[POLJA]", "[LABELE_POLJA]", "[POSEBNA_POLJA]", "[SUMARNA_POLJA]", "[TEKST_POLJA]"}) {
        // The header must be found before its neighbour is read: an index of -1 plus 1 would wrap
        // to 0 and silently compare the first line of the file.
        const int i = Red(redovi, sekcija);
        ASSERT_GE(i, 0) << sekcija;
        EXPECT_EQ(redovi[size_t(i) + 1], "Broj=0") << sekcija;
    }
    // With no items there is nothing after the last count, not even an empty line.
    EXPECT_EQ(redovi.back(), "Broj=0");
}

// Compares runs of consecutive lines, so an added, dropped or moved key fails even when its value
// is right.
TEST(DatotekaIzvjestaja, BlocksFollowTheWritersOrder)
{
    const std::vector<std::string> redovi = Redovi(BajtoviIzvjestaja(PunIzvjestaj()));
    const int naslov = Red(redovi, "[Band1]");
    // Keys are matched letter for letter, including ChilVisina, which lacks the d of its
    // neighbours; respelling it here or in the writer would mean a different file format. The
    // closing [Band2] proves that no further line follows the child band.
    const std::vector<std::string> band1 = {"[Band1]",
                                            Cp("Naziv=Zaglavlje (naslov) izvještaja"),
                                            "TipBanda=Title",
                                            "Visina=120",
                                            "Boja=clWhite",
                                            "Font=Arial;8;clWindowText;[]",
                                            "Okvir=psSolid;clBlack;0,0,0,0;1",
                                            "IzazoviNovuStranicu=0",
                                            "IzazoviNovuKolonu=0",
                                            "ChildBand=1",
                                            Cp("ChildNaziv=Zaglavlje (naslov) izvještaja CHILD"),
                                            "ChilVisina=20",
                                            "ChildBoja=clSilver",
                                            "ChildFont=Courier New;9;clMaroon;[fsUnderline]",
                                            "ChildOkvir=psSolid;clBlack;0,0,0,0;1",
                                            "ChildIzazoviNovuStranicu=1",
                                            "ChildIzazoviNovuKolonu=0",
                                            "[Band2]"};
    EXPECT_EQ(Isjecak(redovi, naslov, band1.size()), band1);

    const int sekcija = Red(redovi, "[Sekcija0]");
    ASSERT_GE(sekcija, 0);
    // Only the keys are listed, as the order is what matters here. Sekcija0 has child bands under
    // both ChildBandZag and ChildBandSaz, so their lines appear; in Sekcija1 each of these keys is
    // followed directly by what comes after the child band, which shows that the child lines are
    // left out when there is no child.
    const std::vector<std::string> kljucevi = {"[Sekcija0]",
                                               "Naziv",
                                               "IzazoviNovuKolonu",
                                               "IzazoviNovuStranicu",
                                               "VisinaZag",
                                               "BojaZag",
                                               "FontZag",
                                               "OkvirZag",
                                               "ChildBandZag",
                                               "ChildZagNaziv",
                                               "ChilZagVisina",
                                               "ChildZagBoja",
                                               "ChildZagFont",
                                               "ChildZagOkvir",
                                               "ChildZagIzazoviNovuStranicu",
                                               "ChildZagIzazoviNovuKolonu",
                                               "VisinaSaz",
                                               "BojaSaz",
                                               "FontSaz",
                                               "OkvirSaz",
                                               "ChildBandSaz",
                                               "ChildSazNaziv",
                                               "ChilSazVisina",
                                               "ChildSazBoja",
                                               "ChildSazFont",
                                               "ChildSazOkvir",
                                               "ChildSazIzazoviNovuStranicu",
                                               "ChildSazIzazoviNovuKolonu",
                                               "[Sekcija1]",
                                               "Naziv",
                                               "IzazoviNovuKolonu",
                                               "IzazoviNovuStranicu",
                                               "VisinaZag",
                                               "BojaZag",
                                               "FontZag",
                                               "OkvirZag",
                                               "ChildBandZag",
                                               "VisinaSaz",
                                               "BojaSaz",
                                               "FontSaz",
                                               "OkvirSaz",
                                               "ChildBandSaz",
                                               "[POLJA]"};
    for (size_t k = 0; k < kljucevi.size(); ++k) {
        const std::string &red = redovi[size_t(sekcija) + k];
        // A header line has no equals sign, so find gives npos and substr keeps the whole line;
        // "VisinaZag=20" would be cut to "VisinaZag".
        EXPECT_EQ(red.substr(0, red.find('=')), kljucevi[k]) << k;
    }

    const int parametar = Red(redovi, "[Param0]");
    // Ending on [Band0] shows that this is the last parameter block and that the bands come
    // straight after the parameters.
    const std::vector<std::string> param = {"[Param0]",
                                            "Naziv=DATOD",
                                            Cp("Band=Zaglavlje (naslov) izvještaja"),
                                            "Tip parametra=4",
                                            "Max.duzina=10",
                                            "Sifrarnik=0",
                                            "Default=01.01.2001",
                                            "Pitanje=Od kojeg datuma?",
                                            "Ispis=Od:",
                                            "Labela=Od: DATOD",
                                            "AutoSize=0",
                                            "Transparent=0",
                                            "PoravnajPremaStranici=0",
                                            "Vidljivo=1",
                                            "Poravnanje=taLeftJustify",
                                            "Lijevo=30",
                                            "Vrh=40",
                                            "Sirina=0",
                                            "Visina=0",
                                            "Boja=clWhite",
                                            "Font=Arial;8;clBlack;[]",
                                            "Okvir=psSolid;clBlack;0,0,0,0;1",
                                            "[Band0]"};
    EXPECT_EQ(Isjecak(redovi, parametar, param.size()), param);

    // A tilde goes in front of text that begins with spaces, marking where the text starts.
    EXPECT_GE(Red(redovi, Cp("L2=~  po općinama i kantonima")), 0);
    // Text that itself begins with a tilde gets a second one: "~ ne briše se", at index 7 of the
    // query, becomes line L8, since the keys count from 1.
    EXPECT_GE(Red(redovi, Cp("L8=~~ ne briše se")), 0);
    EXPECT_GE(Red(redovi, "[SumPolje0]"), 0);
    // The expression stands two lines below its header, with its quotes and commas written as they
    // are.
    EXPECT_EQ(Red(redovi, "[SumPolje0]") + 2, Red(redovi, "Izraz=FORMATNUMERIC('#,0.00', SUM(Iznos))"));
}

// Reading drops some data, so the first round trip is compared with KakoSeCita and not with the
// original. After that loss the format must be stable: reading and writing again changes no byte.
TEST(DatotekaIzvjestaja, AWrittenReportReadsBackAndWritesTheSameBytes)
{
    const TIzvjestaj izvorni = PunIzvjestaj();
    const std::string prvi = BajtoviIzvjestaja(izvorni);
    const TIzvjestaj procitan = ProcitajIzvjestaj(prvi, "pun.izv");
    EXPECT_EQ(procitan, KakoSeCita(izvorni));
    // Only the added tilde is removed: "~~ ne briše se" in the file comes back with one.
    EXPECT_EQ(procitan.Upit[7], String("~ ne briše se"));
    // The six leading spaces of the query line must survive reading.
    EXPECT_EQ(procitan.Upit[1], String("      O.OPC_NAZIV AS \"Općina\","));
    EXPECT_TRUE(procitan.IspravnoZaglavlje);
    // As the designer and the runner read them: no description, and child bands without breaks.
    EXPECT_TRUE(procitan.Opis.empty());
    // The child must exist before the next line dereferences it.
    ASSERT_TRUE(procitan.Bandovi[vbNaslov].Child);
    // The file holds ChildIzazoviNovuStranicu=1 for this band, yet the value read is false.
    EXPECT_FALSE(procitan.Bandovi[vbNaslov].Child->IzazoviNovuStranicu);
    EXPECT_FALSE(procitan.Sekcije[0].ChildSazetka->IzazoviNovuKolonu);
    const std::string drugi = BajtoviIzvjestaja(procitan);
    // The second file is not compared with the first, which still holds the description and the
    // child band breaks that reading drops.
    EXPECT_EQ(drugi, BajtoviIzvjestaja(KakoSeCita(izvorni)));
    EXPECT_EQ(BajtoviIzvjestaja(ProcitajIzvjestaj(drugi, "pun.izv")), drugi);

    const TIzvjestaj prazan = ProcitajIzvjestaj(BajtoviIzvjestaja(TIzvjestaj{}), "prazan.izv");
    // An empty report has neither a description nor child bands, so it comes back equal to the
    // original.
    EXPECT_EQ(prazan, TIzvjestaj{});
}

// The file as another hand or program may leave it: other letter case in headers, keys the
// reader passes over, lines it finds by name in any order.
TEST(DatotekaIzvjestaja, ReadingFollowsTheRulesForFindingLines)
{
    // The edits below must make no difference to the parts compared at the end.
    std::vector<std::string> redovi = Redovi(BajtoviIzvjestaja(PunIzvjestaj()));
    redovi[size_t(Red(redovi, "[Upit]"))] = "[UPIT]";
    redovi[size_t(Red(redovi, "[POLJA]"))] = "[polja]";
    redovi[size_t(Red(redovi, "[Polje1]"))] = "[polje1]";
    // Text fields numbered 0 and 2 are text fields 0 and 1.
    redovi[size_t(Red(redovi, "[TekstPolje1]"))] = "[TekstPolje2]";
    // Control keys go by name: swapped, repeated, unknown or in another case.
    const size_t sum = size_t(Red(redovi, "[SumPolje0]"));
    // Offsets count from the [SumPolje0] line in the untouched layout, so the swap has to come
    // before the insertion, which shifts the lines after it.
    std::swap(redovi[sum + 4], redovi[sum + 15]);
    // The block's own Lijevo must win over both 999 and the lower-case 1, and the unknown key must
    // cause no error.
    redovi.insert(redovi.begin() + long(sum) + 6, {"Lijevo=999", "lijevo=1", "Nepoznat=1"});
    // A band block without TipBanda.
    redovi.erase(redovi.begin() + Red(redovi, "TipBanda=Detail"));
    const TIzvjestaj procitan = ProcitajIzvjestaj(Spoji(redovi), "ruke.izv");

    TIzvjestaj ocekivan = KakoSeCita(PunIzvjestaj());
    EXPECT_EQ(procitan.Upit, ocekivan.Upit);
    EXPECT_EQ(procitan.TekstPolja, ocekivan.TekstPolja);
    EXPECT_EQ(procitan.Polja, ocekivan.Polja);
    // The bands are equal although one lost its TipBanda line, so the reader does not need that
    // line to fill the band.
    EXPECT_EQ(procitan.Bandovi, ocekivan.Bandovi);
    EXPECT_EQ(procitan.SumarnaPolja, ocekivan.SumarnaPolja);
}

// One font carries over into the next while reading, which makes the order in which blocks are
// read part of the result.
TEST(DatotekaIzvjestaja, AShortFontTextKeepsThePartsOfTheFontReadBeforeIt)
{
    std::vector<std::string> redovi = Redovi(BajtoviIzvjestaja(PunIzvjestaj()));
    // Text fields are read first; the first label after them.
    const size_t labela = size_t(Red(redovi, "[Labela0]"));
    // The name and the size are given, while the colour after the last semicolon is empty and the
    // style is absent.
    const std::string font = "Font=Times;12;";
    // The font is the 14th line below the label's header; a change in the block's layout must be
    // followed here.
    redovi[labela + 14] = font;
    const TIzvjestaj procitan = ProcitajIzvjestaj(Spoji(redovi), "font.izv");
    const TFontIzvjestaja posljednji = PunIzvjestaj().TekstPolja.back().Font;
    // Name and size come from the short text, colour and style from the last text field, the font
    // read just before this label.
    EXPECT_EQ(procitan.Labele[0].Font, (TFontIzvjestaja{"Times", 12, posljednji.Boja, posljednji.Stil}));
}

// Whatever is wrong, the reader names the file and the line, and gives nothing back.
TEST(DatotekaIzvjestaja, AMalformedFileIsRefusedNamingTheLine)
{
    const std::vector<std::string> ispravni = Redovi(BajtoviIzvjestaja(PunIzvjestaj()));
    auto red = [&](const std::string &tekst) { return Red(ispravni, tekst); };
    // Each case spoils one line of a good file. Renaming a header that is looked up by name leaves
    // no line to report, hence 0. A wrong count is noticed later: Broj=3 with two fields makes the
    // reader expect [Polje2] where [LABELE_POLJA] stands, and that line is the one named.
    struct Slucaj {
        const char *opis;
        int red;           // the index of the line to change
        const char *novi;  // its new text; nullptr: the line and all after it are cut off
        // Messages count lines from 1 while the index above counts from 0: the font at [Polje1] +
        // 13 is reported as [Polje1] + 14.
        int ocekivaniRed;  // 0: no line named
        // A fragment is enough; it is searched for anywhere within the reason.
        const char *razlog;
    } slucajevi[] = {
        {"colour", red("BojaSaz=clAqua"), "BojaSaz=clAquaa", red("BojaSaz=clAqua") + 1,
         "'clAquaa' is not a valid integer value"},
        {"font size", red("[Polje1]") + 13, "Font=Arial;deset;clBlack;[]", red("[Polje1]") + 14,
         "'deset' is not a valid integer value"},
        {"frame width", red("[Band4]") + 6, "Okvir=psSolid;clBlack;0,0,0,0;x", red("[Band4]") + 7, "'x'"},
        {"margins", red("[IZVJESTAJ]") + 2, "Papir=A4;poPortrait;10,10,10;1", red("[IZVJESTAJ]") + 3,
         "nisu ispravne margine"},
        {"missing band", red("[Band3]"), "[Band33]", 0, "nedostaje odjeljak [Band3]"},
        {"missing report block", red("[IZVJESTAJ]"), "[IZVJESTAJ ]", 0, "nedostaje odjeljak [IZVJESTAJ]"},
        {"too many sections", red("[SEKCIJE_IZVJESTAJA]") + 1, "Broj=6", red("[SEKCIJE_IZVJESTAJA]") + 2,
         "broj sekcija mora biti od 0 do 5"},
        {"negative sections", red("[SEKCIJE_IZVJESTAJA]") + 1, "Broj=-1", red("[SEKCIJE_IZVJESTAJA]") + 2,
         "broj sekcija"},
        {"more fields than blocks", red("[POLJA]") + 1, "Broj=3", red("[LABELE_POLJA]") + 1,
         "očekivan je blok [Polje2], a ne \"[LABELE_POLJA]\""},
        {"a section that is no section", red("[Sekcija1]"), "[Sekcije1]", red("[Sekcija1]") + 1,
         "očekivan je blok [Sekcija1]"},
        {"a child band without its lines", red("[Band5]") + 9, "ChildBand=1", red("[SEKCIJE_IZVJESTAJA]") + 1,
         "bloku [Band5] nedostaje red"},
        {"a band cut short", red("[Band2]") + 4, "[Band2a]", red("[Band2]") + 5, "bloku [Band2] nedostaje red"},
        {"the file ends in a block", red("[TekstPolje1]") + 2, nullptr, red("[TekstPolje1]") + 3,
         "datoteka se završava usred bloka [TekstPolje1]"},
        {"the file ends before a block", red("[TekstPolje1]"), nullptr, red("[TekstPolje1]") + 1,
         "nedostaje blok [TekstPolje1]"},
    };
    for (const Slucaj &s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // A negative index would turn into a huge size_t in the change below.
        ASSERT_GE(s.red, 0);
        // Each case starts from a fresh copy, so the faults do not add up.
        std::vector<std::string> redovi = ispravni;
        if (s.novi)
            redovi[size_t(s.red)] = s.novi;
        else
            redovi.resize(size_t(s.red));
        try {
            // The text comes from memory; the path is there to be quoted in the message.
            ProcitajIzvjestaj(Spoji(redovi), "/izvjestaji/Uplate/los.izv");
            ADD_FAILURE() << "read";
        } catch (const ENeispravanIzvjestaj &e) {
            EXPECT_EQ(e.Red, s.ocekivaniRed);
            EXPECT_NE(Pos(s.razlog, e.Razlog), 0) << e.Razlog;
            // The message starts with the path and, only when a line is known, ", red " and its
            // number; for 0 that part is left out.
            const String pocetak = "Datoteka izvještaja \"/izvjestaji/Uplate/los.izv\"" +
                                   (s.ocekivaniRed ? ", red " + IntToStr(s.ocekivaniRed) : String()) + ": ";
            // Pos counts from 1, so 1 means the message begins with this text.
            EXPECT_EQ(Pos(pocetak, e.Message), 1) << e.Message;
        }
    }
}

// A damaged header does not stop the reading: the report is still returned and only
// IspravnoZaglavlje tells the difference.
TEST(DatotekaIzvjestaja, TheDesignersHeaderCheckReadsTheHeaderAsAnIniFile)
{
    std::vector<std::string> redovi = Redovi(BajtoviIzvjestaja(TIzvjestaj{}));
    const size_t c3 = size_t(Red(redovi, Cp("C3= Ne mijenjajte ručno sadržaj ove datoteke.")));
    // Letter case and spaces around the key and the value are ignored, as the second case shows,
    // but the key must match in full: C33 is not taken for C3.
    const std::pair<std::string, bool> slucajevi[] = {
        {Cp("C3= Ne mijenjajte ručno sadržaj ove datoteke."), true},
        {Cp(" c3 =Ne mijenjajte ručno sadržaj ove datoteke.  "), true},
        {"C3= error", false},
        {Cp("C33= Ne mijenjajte ručno sadržaj ove datoteke."), false},
    };
    for (const auto &[tekst, ispravno] : slucajevi) {
        redovi[c3] = tekst;
        EXPECT_EQ(ProcitajIzvjestaj(Spoji(redovi), "z.izv").IspravnoZaglavlje, ispravno) << tekst;
    }
    // The loop leaves the C33 line behind; putting the right one back lets the section header
    // alone decide the next two checks.
    redovi[c3] = Cp("C3= Ne mijenjajte ručno sadržaj ove datoteke.");
    // The space inside the brackets is accepted here, unlike in [IZVJESTAJ ], which the reader
    // refuses as a missing block.
    redovi[0] = "[vesk ]";
    EXPECT_TRUE(ProcitajIzvjestaj(Spoji(redovi), "z.izv").IspravnoZaglavlje);
    // With another section name on the first line, the correct C3 line no longer belongs to the
    // section being checked.
    redovi[0] = "[IZVJESTAJ0]";
    EXPECT_FALSE(ProcitajIzvjestaj(Spoji(redovi), "z.izv").IspravnoZaglavlje);
}

TEST(DatotekaIzvjestaja, FilesAreWrittenWholeOrNotAtAll)
{
    IzvDatoteke folder;
    const String datoteka = folder.Putanja("Pregled uplata.IZV");
    SnimiIzvjestaj(datoteka, PunIzvjestaj());
    // The saved file must hold exactly the bytes produced in memory, so what the other tests show
    // about those bytes applies to files too.
    EXPECT_EQ(Sadrzaj(datoteka), BajtoviIzvjestaja(PunIzvjestaj()));
    EXPECT_EQ(UcitajIzvjestaj(datoteka), KakoSeCita(PunIzvjestaj()));

    // A text the file cannot hold stops the save before the old file is touched.
    for (const char *naslov : {"Izvještaj Ж", "dva\r\nreda", "dva\nreda"}) {
        // The three titles fail for two reasons: Ж has no code in code page 1250, and a line break
        // would split the Naslov line in two.
        TIzvjestaj neupisiv = PunIzvjestaj();
        neupisiv.Naslov = naslov;
        EXPECT_THROW(SnimiIzvjestaj(datoteka, neupisiv), Exception) << naslov;
    }
    TIzvjestaj prelom = PunIzvjestaj();
    // A lone CR counts as a line break too; here it would put something that looks like a section
    // header in the middle of the query.
    prelom.Upit.push_back("WHERE 1 = 1\r[POLJA]");
    EXPECT_THROW(SnimiIzvjestaj(datoteka, prelom), Exception);
    TIzvjestaj sestSekcija = PunIzvjestaj();
    // The reader accepts 0 to 5 sections, so a sixth has to be refused on saving, or the file
    // could not be read back.
    sestSekcija.Sekcije.resize(6);
    EXPECT_THROW(SnimiIzvjestaj(datoteka, sestSekcija), Exception);
    // After five refused saves to the same path, the file still holds the first report byte for
    // byte.
    EXPECT_EQ(Sadrzaj(datoteka), BajtoviIzvjestaja(PunIzvjestaj()));

    // The report itself is valid here; the save fails because the folder does not exist, and the
    // error is of another type.
    EXPECT_THROW(SnimiIzvjestaj(folder.Putanja("nema/foldera.izv"), PunIzvjestaj()), EFCreateError);
    try {
        UcitajIzvjestaj(folder.Putanja("nema.izv"));
        ADD_FAILURE() << "read";
    } catch (const ENeispravanIzvjestaj &e) {
        // A file that cannot be opened is reported with the same exception as a malformed one, but
        // with no line to name.
        EXPECT_EQ(e.Red, 0);
        EXPECT_NE(Pos("nema.izv", e.Message), 0) << e.Message;
    }
}

}  // namespace
