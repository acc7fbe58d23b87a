/*
 * Keeps the program's text log, its session-wide values, the stored language and a few helpers for
 * forms and the host. Log text goes through one of three channel pointers, which PostaviNivoLoga
 * aims at UpisiULog or PrazanUpis, and UpisiULog appends to the file named in DatotekaLoga. At
 * start PostaviDatotekuLoga and PostaviNivoLoga therefore have to run before a channel is called.
 * The record writers swallow their own failures, while the other writers let an I/O error reach
 * the caller.
 */
#include "shell/ZajednickeFje.h"

#include "platform/core/datetime.h"
#include "platform/core/registry.h"
#include "platform/ui/app.h"
#include "platform/ui/desklanguage.h"
#include "platform/ui/keyboard.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/system.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <cerrno>
#include <cstdio>
#include <memory>

String DatotekaLoga;
int NivoLoga = 4;
// The channels stay null until PostaviNivoLoga runs. The detail writers are harmless before that,
// because the starting level 4 fails their test for level 3.
TUpisULog UpisULogNivo1 = nullptr;
TUpisULog UpisULogNivo2 = nullptr;
TUpisULog UpisULogNivo3 = nullptr;

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE *)>;

[[noreturn]] void raiseIo(int error) { throw EInOutError(Format(PlatformText::InOutError, {error}), error); }

// The returned handle owns the file, so it is closed on every way out, also when a later write
// throws. errno is read straight after the failed fopen, before another call can change it.
File open(const String &fileName, const char *mode)
{
    File f(std::fopen(MapPath(fileName).toUtf8().c_str(), mode), &std::fclose);
    if (!f)
        raiseIo(errno);
    return f;
}

String lineHead()
{
    int y, mo, d, h, mi, s, ms;
    // The clock is read once, so the date and the time cannot come from two sides of midnight.
    const TDateTime now = Now();
    DecodeDate(now, y, mo, d);
    DecodeTime(now, h, mi, s, ms);
    // Numbers are not padded: 5 March 2024 at 09:07:03 gives "*** 5.3.2024. 9:7:3 ".
    return "*** " + IntToStr(d) + "." + IntToStr(mo) + "." + IntToStr(y) + ". " + IntToStr(h) + ":" + IntToStr(mi) +
           ":" + IntToStr(s) + " ";
}

// UTF-8 lines ending in LF, as every tool on this platform reads them; a line break inside
// the text (an Oracle error's message has one) is written the same way.
void appendLine(FILE *f, const String &text)
{
    // Only the first line of a multi-line text gets the date and time in front.
    const std::string bytes = (lineHead() + StringReplace(text, "\r\n", "\n", rfReplaceAll) + "\n").toUtf8();
    // Buffered output may fail only when flushed, and the handle's closing discards the result of
    // fclose, so the flush is checked here. EIO stands in when the failure left errno at zero.
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0)
        raiseIo(errno ? errno : EIO);
}

String fieldValue(TField *field)
{
    switch (field->DataType()) {
    case ftString: return field->AsString();
    case ftSmallint:
    case ftInteger:
    case ftWord: return IntToStr(field->AsInteger());
    case ftFloat: return FloatToStr(field->AsFloat());
    case ftDateTime: return DateToStr(field->AsDateTime());
    default: return "NULL";
    }
}

// The state must still be insert or edit for the line to name the operation, so call this before
// the post completes. An insert into Q with two fields reads "INSERT INTO Q vrijednosti: ID=5,
// IME=Ana".
String recordText(TDataSet *dataSet)
{
    String text;
    switch (dataSet->State()) {
    case dsInsert: text = "INSERT INTO " + dataSet->Name() + " vrijednosti: "; break;
    case dsEdit: text = "EDIT IN " + dataSet->Name() + " vrijednosti: "; break;
    default: text = "   "; break;
    }
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        TField *field = dataSet->Fields(i);
        if (i > 0)
            text += ", ";
        text += field->FieldName() + "=" + fieldValue(field);
    }
    return text;
}

// The record writers never let a failure of the log reach the posting data set.
bool writeRecord(TDataSet *dataSet, const String &prefix)
{
    // Channel 3 also writes at levels 1 and 2, so this test is what confines record lines to level
    // 3.
    if (NivoLoga != 3)
        return false;
    try {
        // A null data set still leaves a line in the log, but the result is false because no
        // record was written.
        if (!dataSet) {
            UpisULogNivo3(prefix + " Data set je prazan !!!");
            return false;
        }
        UpisULogNivo3(prefix + recordText(dataSet));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

String DatotekaLogaPrograma() { return "c:\\log\\" + ChangeFileExt(ExtractFileName(ParamStr(0)), ".log"); }

void PostaviDatotekuLoga(const String &path)
{
    // The path is stored before the file is tried, so it stays set even if creating the file
    // throws.
    DatotekaLoga = path;
    // Mode "wb" would empty an existing log, hence the test. The handle is dropped at once, which
    // closes the new, empty file.
    if (!FileExists(path))
        open(path, "wb");
}

void PostaviNivoLoga(int level)
{
    // Values such as 0 or 9 become 4, which fails all three comparisons below. A silent channel
    // gets PrazanUpis rather than null, so callers need no null test after this.
    NivoLoga = level >= 1 && level <= 3 ? level : 4;
    UpisULogNivo1 = NivoLoga <= 1 ? UpisiULog : PrazanUpis;
    UpisULogNivo2 = NivoLoga <= 2 ? UpisiULog : PrazanUpis;
    UpisULogNivo3 = NivoLoga <= 3 ? UpisiULog : PrazanUpis;
}

void UpisiULog(const String &text)
{
    // Mode "r+b" does not create a file: if the log has been removed since PostaviDatotekuLoga,
    // this raises EInOutError.
    File f = open(DatotekaLoga, "r+b");
    std::fseek(f.get(), 0, SEEK_END);
    appendLine(f.get(), text);
}

void PrazanUpis(const String &) {}

// The temporary handle lives until the end of the full expression, so the file is closed only
// after the line is written.
void UpisiUDatotekuLoga(const String &fileName, const String &text) { appendLine(open(fileName, "ab").get(), text); }

void ZapisiGreskuULog(const String &unit, const String &procedure, const String &error, const String &data)
{
    if (NivoLoga == 3)
        UpisULogNivo3(String("******ERROR******* ") + " Unit: " + unit + ", " + "Procedura: " + procedure + ", " +
                      "(Greska: " + error + "), " + "PODACI: " + data);
}

void ZapisiPodatkeULog(const String &unit, const String &procedure, const String &data)
{
    if (NivoLoga == 3)
        UpisULogNivo3("Unit: " + unit + ", " + "Procedura: " + procedure + ", " + "Podaci: " + data);
}

bool ZapisiSlogULog(TDataSet *dataSet) { return writeRecord(dataSet, ""); }

void ZapisiGreskuSlogaULog(TDataSet *dataSet, const String &message)
{
    writeRecord(dataSet, "******ERROR******* (" + message + ")  ***PODACI:  ");
}

String KorisnickoIme;
String ImeIPrezimeKorisnika;
int JezikKorisnika = 0;
String OpcijeMenija;
String ServerBaze;
String BazniDirektorij;
String NazivOrgJedinice, SifraOrgJedinice;
String NazivKantonalneJedinice, SifraKantonalneJedinice;
String NazivFederalneJedinice, SifraFederalneJedinice;
String NivoOrgJedinice;
String DirektorijIzvjestaja;
String ModPrijave;
String JMBGPrijave;

int UcitajJezik()
{
    try {
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        // The false argument asks for the key not to be created, so a user without stored settings
        // gets -1.
        if (!registry.OpenKey(RegistryPutanja + "\\Korisnik", false))
            return -1;
        const int language = registry.ReadInteger("Jezik");
        return language >= 0 && language <= 2 ? language : -1;
    } catch (const Exception &) {
        return -1;
    }
}

// Unlike UcitajJezik, this catches nothing: a registry exception goes on to the caller, and -1
// covers only a value out of range or a key that did not open.
int ZapisiJezik(int language)
{
    if (language < 0 || language > 2)
        return -1;
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(RegistryPutanja + "\\Korisnik", false))
        return -1;
    registry.WriteInteger("jezik", language);
    return language;
}

void PostaviJezikDijaloga(int jezik) { SetDeskLanguage(jezik == 3 ? dlCyrillic : dlLatin); }

// The caption must match exactly. With several matches the first in the screen's list wins, and
// null means none is open.
TCustomForm *NadjiFormuPoNaslovu(const String &caption)
{
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Caption() == caption)
            return Screen->Forms(i);
    return nullptr;
}

// Always throws, which is why Komponenta needs no return after calling it.
void NemaKomponente(const TComponent *owner, const String &ime)
{
    throw Exception(owner->Name() + " nema komponentu " + ime + " očekivane vrste.");
}

String ImeRacunara() { return GetHostName(); }
String LokalnaIPAdresa() { return GetLocalIPv4Address(); }
bool CtrlPritisnut() { return CtrlDown(); }
bool ShiftPritisnut() { return ShiftDown(); }
bool AltPritisnut() { return AltDown(); }
