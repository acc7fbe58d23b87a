#pragma once
// What one kind of registration window is, beyond the family's one window (PrijavaOsigLica.h):
// its data module and service, its kind, unit and captions, the rules that are data, and the
// texts it tells the clerk. A kind whose rules are behaviour overrides the window's hooks too.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"
#include "platform/ui/keyboard.h"

class TDMPromjeneOsigLica;
class TDMZaPrijavuOsiguranja;

// What the window tells the clerk of a step that failed, mostly of an accept; %s is the number
// named.
struct TPorukePrijave {
    const char *Sati;                // the weekly hours beyond what is left, in a new registration
    const char *NoviObveznik;        // a new payer
    const char *NoviNosilac;         // a new holder
    const char *NoviClan;            // a new member's person, in a new registration
    const char *NoviClanPromjene;    // the same, in a change
    const char *IzmjenaNosioca;      // the holder's person changed
    const char *Odjava;              // the deregistration's statement
    const char *OdjavaNijeIzvrsena;  // after a deregistration rolled back; "" tells nothing more
    const char *NosiocKaoClan;       // the holder picked as his own member; "" passes over it silently
    const char *IzmjenaObveznika = "Ažuriranje podataka obveznika osiguranja %s nije izvršeno !!";
    const char *IzmjenaPrijave = "Ažuriranje prijave za osiguranika %s nije izvršeno !!";
    const char *IzmjenaClana = "Ažuriranje podataka za člana porodice %s nije izvršeno !!";  // a member's row changed
    const char *NovaPrijava = "Greška - unos prijave na osiguranje nije moguć !!";           // a new one cannot start
};

// The date a journal row an accept writes is given: the accept's own time, read from the server
// once; the registration's date received; or the server's time read again as the row is written.
enum class TDatumDnevnika { Prihvat, DatumPrijave, VrijemeServera };

struct TOpisPrijave {
    const char *Ime;       // the window's component name
    const char *Naslov;    // its caption
    const char *Jedinica;  // the unit its log lines name
    const char *Kreirana;  // its trace lines of creating and closing
    const char *Zatvorena;
    int MinVisina;  // its minimum height; the minimum width is the family's
    TDMZaPrijavuOsiguranja *(*Modul)();
    TDMPromjeneOsigLica *(*Servis)();
    const char *VrstaObveznika;  // the kind the payer pick lists; "" every payer but the foreign ones

    const char *NatpisObveznika;  // captions of the payer's number and name, of the basis and of
    const char *NatpisNaziva;     // the start of insurance
    const char *NatpisOsnova;
    const char *NatpisPocetka;
    bool SjedisteObveznika;  // the payer shows its registration number and seat
    bool OsnovUGlavi;        // the basis sits in the header, not on the holder's tab

    // The holder's basis a registration may have; the pick refuses others, the check names the
    // basis field `PoljeOsnova`.
    bool (*OsnovDozvoljen)(const String &osnov);
    const char *PoljeOsnova;
    bool ProvjeraKraja;         // an end of work before its start is refused
    bool BrojPrijaveUPromjeni;  // a change may correct the registration's number
    bool KalendarSamoZaNovu;    // the calendars of the start and the birth only for a new
                                // registration
    // A change goes on without a member whose person could not be created; the member is told
    // of once the change is confirmed.
    bool PromjenaBezNeuspjelogClana;
    TDateTime RodjenClanaPromjene;  // a new member's birth date a change gives when his number
                                    // tells none
    TPorukePrijave Poruke;
    // The status of a member's registration row, and of a member's person the window creates.
    const char *StatusClana = "2";
    // The captions of the date received, of the date a change shows there, and of the end of
    // insurance.
    const char *NatpisDatumaPrijave = "Datum prijema prijave *";
    const char *NatpisDatumaPromjene = "Datum promjene *";
    const char *NatpisKraja = "Datum prestanka radnog odnosa";
    // The organisational unit may be changed while a registration is entered.
    bool JedinicaUUnosu = true;
    // A payer without an activity period gets one beginning at the accept, not with the start
    // of insurance (which may lie ahead).
    bool PeriodObveznikaOdPrihvata = false;
    // The holder's row keeps his weekly hours, at most 40 over his registrations in force.
    bool RadniSati = true;
    // The captions of the holder's number, of the payer's street and city and of the members'
    // certificate column.
    const char *NatpisNosioca = "&JMBG *";
    const char *NatpisUliceSjedista = "Ulica i broj";
    const char *NatpisGradaSjedista = "Grad";
    const char *NatpisPotvrde = "Treba pot. *";
    // The caption of the box of who registered, while the registration is browsed, and of who
    // changed it, while it is changed.
    const char *NatpisUnio = "Operator";
    const char *NatpisPromijenio = "Operator";
    // The deregistration's operator: the caption of its box, and the column the box shows; with
    // none the box shows the operator deregistering.
    const char *NatpisOdjavio = "Operator";
    const char *KolonaOdjavio = nullptr;
    // The key held with "1" or "2" to show the holder's or the members' tab.
    TShiftStateFlag TipkaStranice = ssAlt;
    // The dates of the journal rows of a new payer and of a new holder, and of the field journals
    // of a change; every other journal row of an accept has its date from the registration
    // service or the accept's time.
    TDatumDnevnika DnevnikNovogObveznika = TDatumDnevnika::Prihvat;
    TDatumDnevnika DnevnikNovogNosioca = TDatumDnevnika::Prihvat;
    TDatumDnevnika DnevnikIzmjena = TDatumDnevnika::Prihvat;
    // The calendar of the date received only for a new registration.
    bool KalendarPrijemaSamoZaNovu = false;
};
