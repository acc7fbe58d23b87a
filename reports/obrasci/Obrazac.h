#pragma once
// The agreement forms as data: each form is a description of its bands and what each band
// places where (data texts of the print query, labels, boxes, rules, the fixed wording read
// from rich-text files and the issuing institution's block), and one builder turns a
// description into a report of the engine over the print window's pipeline.
//
// Measures are whole millimetres, left/top inside the band; the page is A4 portrait with 10 mm
// margins.

#include "platform/core/ansistring.h"
#include "platform/core/alignment.h"

#include <string>
#include <vector>

class TComponent;
class TRepDataPipeline;
class TRepReport;

// How the query's rows make forms.
enum class TVrstaObrasca {
    Nosilac,       // a form per holder: his data first, his members' lines, then the rest
    SamoNosilac,   // a form per holder whose members print nothing
    StranaPoRedu,  // no group: every row prints a whole page
    JednaGrupa,    // one group without a break: the whole result is one form
};

// A data text of the query's column.
struct TPolje {
    const char *Kolona;
    int Lijevo, Gore;
    int Velicina = 10;  // points
    TAlignment Poravnanje = taLeftJustify;
    int Sirina = 0;  // 0: up to the next text on its line, or the band's right edge
};

struct TNatpis {
    const char *Tekst;
    int Lijevo, Gore;
    int Velicina = 10;
};

struct TOkvirObrasca {
    int Lijevo, Gore, Sirina, Visina;
    bool Zaobljen = false;  // rounded, in a blue line of 2
};

// A horizontal rule.
struct TCrta {
    int Lijevo, Gore, Duzina;
    bool Tanka = false;  // a thin blue line instead of a black one
};

// The fixed wording: a rich-text file of the forms' folder, in its rectangle. A wording that
// stretches makes its band as high as what it prints and goes on on the next page when it is
// longer than the page, so a longer published text is not cut off.
struct TTekstObrasca {
    const char *Datoteka;
    int Lijevo, Gore, Sirina, Visina;
    bool Rastezljiv = false;
};

// Where the issuing institution's name and address print; the Belgian forms add the line of
// telephone, fax and e-mail.
struct TBlokUstanove {
    int Lijevo = -1, Gore = 0;
    bool Kontakti = false;
};

// A band. The member lines are as high as what they print; every other band keeps its height
// (unless its wording stretches), so that a page of fixed wording that does not fit below the
// members moves whole to the next page.
struct TTraka {
    int Visina = 0;
    // Everything the band places stands in a clear frame that takes the band's height.
    bool Regija = false;
    std::vector<TTekstObrasca> Tekstovi = {};
    std::vector<TOkvirObrasca> Okviri = {};
    std::vector<TCrta> Crte = {};
    std::vector<TNatpis> Natpisi = {};
    std::vector<TPolje> Polja = {};
    TBlokUstanove Ustanova = {};
};

struct TOpisObrasca {
    const char *Oznaka;     // "BH/HR 4"
    const char *Izvjestaj;  // the window's report: "repReport1" ...
    TVrstaObrasca Vrsta;
    bool Dvostrano = true;           // printed on both sides of the sheet
    bool NovaNumeracija = false;     // page numbers start again with each form
    bool ModalnoOtkazivanje = true;  // the cancel dialog holds the program while the form prints
    // The page header band (-1: none): its height and labels; it prints on every page but the
    // last.
    int ZaglavljeStrane = -1;
    std::vector<TNatpis> NaZaglavljuStrane = {};
    int ClanovaNaStrani = 5;  // the most member lines a page takes
    TTraka Glava = {};        // the group header: the form's first page
    TTraka Clanovi = {};      // the detail band: a member's line, or Italy's whole page
    TTraka Kraj = {};         // the group footer: the rest of the form
};

// The issuing institution as the settings give it.
struct TUstanova {
    String Naziv;
    String Adresa;
    String Telefon;
    String Fax;
    String EMail;
};

// The report of the form over the pipeline, owned by `owner`, its wording read from `folder`
// (with a trailing "/"). A text file that is missing or unreadable raises Exception naming it.
TRepReport *NapraviObrazac(TComponent *owner, const TOpisObrasca &opis, TRepDataPipeline *pipeline,
                           const TUstanova &ustanova, const String &folder);
