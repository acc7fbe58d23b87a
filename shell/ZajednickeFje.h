#pragma once
// The program's text log: one file per workstation, a level chosen at start, three channels
// that either write a line or do nothing, and the detail writers the forms call. Every line
// is one open-append-close cycle, so the file is complete up to the last line.
//
// The folder that stands for "c:\log\" is the platform's mapped log folder
// (~/.local/share/zepik/log/, see README).

#include "platform/core/ansistring.h"
#include "platform/gfx/color.h"
#include "platform/ui/form.h"
#include "shell/Localise.h"

#include <typeinfo>

class TDataSet;

// A log channel: UpisiULog writes, PrazanUpis does nothing.
using TUpisULog = void (*)(const String &text);

extern String DatotekaLoga;
extern int NivoLoga;
extern TUpisULog UpisULogNivo1;  // writes at level 1
extern TUpisULog UpisULogNivo2;  // writes at levels 1 and 2
extern TUpisULog UpisULogNivo3;  // writes at levels 1, 2 and 3

// "c:\log\" + the executable's name with ".log", mapped to the platform's log folder.
String DatotekaLogaPrograma();

// Sets the log file; creates it empty when missing (not its folder: EInOutError then).
void PostaviDatotekuLoga(const String &path);
// 1, 2 or 3; any other value is level 4, at which nothing is written.
void PostaviNivoLoga(int level);

void UpisiULog(const String &text);
void PrazanUpis(const String &text);
// Appends one line to any file, creating it when missing.
void UpisiUDatotekuLoga(const String &fileName, const String &text);

// The detail writers write only at level 3.
void ZapisiGreskuULog(const String &unit, const String &procedure, const String &error, const String &data);
void ZapisiPodatkeULog(const String &unit, const String &procedure, const String &data);
// The current record of the data set; true when the line was written.
bool ZapisiSlogULog(TDataSet *dataSet);
void ZapisiGreskuSlogaULog(TDataSet *dataSet, const String &message);

// --- settings ----------------------------------------------------------------------------
// The program's registry key under HKEY_CURRENT_USER.
inline const String RegistryPutanja = "SOFTWARE\\VESK Sistem\\ZEPIK";
inline const String NaziviJezika[3] = {"BOSANSKI", "HRVATSKI", "SRPSKI"};

extern String KorisnickoIme;
extern String ImeIPrezimeKorisnika;
extern int JezikKorisnika;
extern String OpcijeMenija;
extern String ServerBaze;
extern String BazniDirektorij;
extern String NazivOrgJedinice, SifraOrgJedinice;
extern String NazivKantonalneJedinice, SifraKantonalneJedinice;
extern String NazivFederalneJedinice, SifraFederalneJedinice;
extern String NivoOrgJedinice;
extern String DirektorijIzvjestaja;
// What a window hands to the quick registration: the mode "NOVI" (a new person), "PROMIJENI"
// (change a person) or empty, and the person's JMBG, which holds the JMBG written afterwards.
extern String ModPrijave;
extern String JMBGPrijave;

// The stored language 0, 1 or 2; -1 for anything else.
int UcitajJezik();
// Writes 0, 1 or 2 under Korisnik; the value, or -1 when nothing was written.
int ZapisiJezik(int language);
// The platform's dialogs speak the operator's language (1 Bosnian, 2 Croatian, 3 Serbian):
// Serbian in Cyrillic letters, the others, and no language, in Latin ones.
void PostaviJezikDijaloga(int jezik);

// --- focus highlight colours ---------------------------------------------------------------
inline constexpr TColor BojaAktivnogPolja = RGB(244, 245, 194);
inline constexpr TColor BojaSlovaAktivnogPolja = RGB(0, 0, 128);
inline constexpr TColor BojaPoljaSamoZaCitanje = RGB(227, 234, 227);
inline constexpr TColor BojaSlovaPoljaSamoZaCitanje = RGB(0, 0, 0);

// --- forms ---------------------------------------------------------------------------------
// The first form of the screen's list that is a FormClass (or derived from it).
template <typename FormClass>
FormClass *NadjiFormu()
{
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto *form = dynamic_cast<FormClass *>(Screen->Forms(i)))
            return form;
    return nullptr;
}
TCustomForm *NadjiFormuPoNaslovu(const String &caption);

// The owner's component of that name, which is a T; one missing or of another class raises.
[[noreturn]] void NemaKomponente(const TComponent *owner, const String &ime);
template <typename T>
T *Komponenta(const TComponent *owner, const String &ime)
{
    if (auto *komponenta = dynamic_cast<T *>(owner->FindComponent(ime)))
        return komponenta;
    NemaKomponente(owner, ime);
}

// Which open form is the class's: any that is a FormClass (or derived from it), or only one of
// exactly that class, for a family whose members derive from one another.
enum class TKlasaForme { IliIzvedena, Tacno };

// The open form of the class with that caption (any caption when empty), created localised
// when there is none; restored from minimised when asked, then shown.
template <typename FormClass>
FormClass *PrikaziFormu(const String &caption, bool restore, TKlasaForme klasa = TKlasaForme::IliIzvedena)
{
    FormClass *found = nullptr;
    for (int i = 0; i < Screen->FormCount() && !found; ++i) {
        auto *form = dynamic_cast<FormClass *>(Screen->Forms(i));
        if (form && (klasa == TKlasaForme::IliIzvedena || typeid(*form) == typeid(FormClass)) &&
            (caption.IsEmpty() || form->Caption() == caption))
            found = form;
    }
    if (!found)
        Localisation->CreateLocalisedForm(found);
    if (restore && found->WindowState() == wsMinimized)
        found->SetWindowState(wsNormal);
    found->Show();
    return found;
}

// --- host and keys -------------------------------------------------------------------------
String ImeRacunara();
String LokalnaIPAdresa();
bool CtrlPritisnut();
bool ShiftPritisnut();
bool AltPritisnut();
