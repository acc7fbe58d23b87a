#pragma once
// The controls of a stored report made on a banded report: the bands from their blocks, and the
// data fields, labels, special fields, sum fields, text fields and parameters from the blocks the
// report file's reader gives. Both the designer and the runner build with them: in designer mode
// each control also gets its designer tab's caption as hint and an entry (ticked when visible) in
// the designer's list of its kind; in runner mode only the controls are made.
//
// A control's band is found by the band's name (its Hint); a block whose band is none makes a
// control without band, which never prints (and, owned by none, goes with the report). A name the platform refuses for a control ends the
// reading with ENeispravanIzvjestaj naming the control and the file.

#include "banded/PRControls.h"
#include "banded/PRReport.h"
#include "reports/CitanjeIzvjestaja.h"

#include <functional>
#include <vector>

class TCheckListBox;
class TFont;

// A sum field: its name, the column summed, the aggregate ("SUM", "AVERAGE", "COUNT", "MIN",
// "MAX", or the whole expression after a file was read) and a number format.
struct TSumPolje {
    String Naziv;
    String Opis;  // not used by the designer
    String Polje;
    String Funkcija;
    String Format;
};

// What a section routine needs besides its blocks.
struct TCitanjeKontrola {
    TPRReport *Report = nullptr;
    // The owner of the data fields (the form); the other controls go with their band.
    TComponent *Vlasnik = nullptr;
    String Datoteka;  // named in messages
    // Designer mode: the list of the section's kind; none in runner mode.
    TCheckListBox *Lista = nullptr;
};

// The band whose name equals the text exactly; the last of several; none for an empty text.
TPRBand *NadjiBandPoNazivu(TPRReport *report, const String &naziv);
void UcitajOsobineKontrole(TPRCustomControl *kontrola, const TOsobineKontrole &osobine);
// A band's name, look and breaks, and its child band when the block has one.
void UcitajBand(TPRBand *band, const TBand &blok);
// The height, colour, font and frame of a band (a section's header or footer), and its child band.
void UcitajIzgledBanda(TPRBand *band, const TIzgledBanda &izgled, const std::optional<TOsobineBanda> &child);

bool UcitajPolja(const TCitanjeKontrola &c, const std::vector<TKontrola> &blokovi);
bool UcitajLabele(const TCitanjeKontrola &c, const std::vector<TKontrola> &blokovi);
bool UcitajTekstPolja(const TCitanjeKontrola &c, const std::vector<TKontrola> &blokovi);
// Each sum field's record is added to sumPolja.
bool UcitajSumarnaPolja(const TCitanjeKontrola &c, const std::vector<TKontrola> &blokovi,
                        std::vector<TSumPolje> &sumPolja);

// The special fields' options: 0 date and time, 1 page number, 2 user name, 3 heading,
// 4 period of changes; and the caller's print handlers and heading lines.
struct TPosebnaPolja {
    bool Opcije[6] = {true, true, true, true, true, true};
    TPRExprPrintEvent RedniBrojSekcije;  // outside the detail band
    TPRExprPrintEvent RedniBroj;         // in the detail band
    TPRExprPrintEvent BrojStranice;
    std::vector<String> LinijeZaglavlja;
    String Korisnik;  // the operator's user name
};
bool UcitajPosebnaPolja(const TCitanjeKontrola &c, const std::vector<TKontrola> &blokovi, const TPosebnaPolja &p);
// The heading memo in place of the special field, in its band, which keeps its height.
TPRMemo *NapraviZaglavljeIzvjestaja(TPRExpr *polje, const std::vector<String> &linije);
// The height of a line of text in the font.
int VisinaLinije(TFont *font);
// Every "COUNT" field of the report at least a line of its font high: a count follows the
// report's font, which may be taller than the field was laid out.
void BrojaciPoFontu(TPRReport *report);

// Designer mode empties parametri first and each parameter's value is its default; in runner
// mode entry k of parametri gives parameter k's value.
bool UcitajParametreIzvjestaja(const TCitanjeKontrola &c, const std::vector<TParametarIzvjestaja> &blokovi,
                               std::vector<TParametar> &parametri);
