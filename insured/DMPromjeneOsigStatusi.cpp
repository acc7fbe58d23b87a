// Person statuses and the ending of members taken out of a registration.
#include "insured/DMPromjeneOsig.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "insured/TransakcijaPrijave.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

// "7" only while the registration being ended is the person's one registration or sick list in
// force: it still counts, so a second one makes 2.
bool TDMPromjeneOsigLica::dozvoljenStatus(const String &JMBG, const String &Status)
{
    // For "7" a count of 1 passes and a count of 2 is refused. Other statuses pass without the
    // count being run.
    return Status != String("7") || UkupanBrojAktivnihPrijava(JMBG) < 2;
}

// Writes the status and its journal row as one step. ZapamtiPromjenu raises when it fails, which
// leaves this scope before Zavrsi and so takes the status back as well; the caller sees false, not
// an exception.
bool TDMPromjeneOsigLica::upisiStatus(const String &JMBG, const String &Status)
{
    try {
        TKorak korak(FTransakcija);
        StatusZaOsigLice->ParamByName("status")->SetAsString(Status);
        // Despite the parameter's name, this is whichever person gets the status, a family member
        // included.
        StatusZaOsigLice->ParamByName("nosioc")->SetAsString(JMBG);
        StatusZaOsigLice->ExecSQL();
        // Opens a step of its own inside this one. Status "7" is journalled as OSIG STATUS = '7'
        // under type "02", with the server's time.
        ZapamtiPromjenu(JMBG, "OSIG STATUS = '" + Status + "'", 2, DatumIVrijemeServera());
        korak.Zavrsi();
        return true;
    } catch (const Exception &) {
        return false;
    }
}

bool TDMPromjeneOsigLica::PostaviStatusOsobe(const String &JMBG, const String &Status)
{
    // False means either that the status was refused, in which case nothing was written, or that
    // the write failed.
    return dozvoljenStatus(JMBG, Status) && upisiStatus(JMBG, Status);
}

// Common reader behind the three Pripremi routines. It writes nothing: it collects the persons who
// may get the status, for PostaviPripremljeneStatuse to set later. Korisnik is null for the lists
// that have no such parameter.
TPripremljeniStatusi TDMPromjeneOsigLica::pripremi(TOCIQuery *lista, const String &Nosioc, const String &Obveznik,
                                                   const String *Korisnik, const String &Status)
{
    TPripremljeniStatusi statusi{Status, {}, false};
    try {
        lista->Close();
        lista->ParamByName("nosioc")->SetAsString(Nosioc);
        lista->ParamByName("obveznik")->SetAsString(Obveznik);
        if (Korisnik)
            lista->ParamByName("korisnik")->SetAsString(*Korisnik);
        lista->Open();
        for (; !lista->Eof(); lista->Next()) {
            const String osoba = lista->FieldByName("OSIG_ID")->AsString();
            // The permission is decided here and not looked at again when the status is written,
            // so the moment of this call matters.
            if (dozvoljenStatus(osoba, Status))
                statusi.Osobe.push_back(osoba);
        }
        lista->Close();
        // Set only after the last row, which lets the caller tell a list that is really empty from
        // one that could not be read.
        statusi.Procitano = true;
    } catch (const Exception &) {
        lista->Close();
        // Persons gathered before the error are dropped, so a half-read list never leads to
        // statuses for some of its people.
        statusi.Osobe.clear();
    }
    return statusi;
}

TPripremljeniStatusi TDMPromjeneOsigLica::PripremiStatusClanovima(const String &Nosioc, const String &Obveznik,
                                                                  const String &Status)
{
    return pripremi(ClanoviPorodice, Nosioc, Obveznik, nullptr, Status);
}

TPripremljeniStatusi TDMPromjeneOsigLica::PripremiStatusSvimOsobamaPrijave(const String &Nosioc, const String &Obveznik,
                                                                           const String &Status)
{
    return pripremi(NosiociClanovi, Nosioc, Obveznik, nullptr, Status);
}

TPripremljeniStatusi TDMPromjeneOsigLica::PripremiStatusOdjavljenimClanovima(const String &Nosioc,
                                                                             const String &Obveznik,
                                                                             const String &Korisnik,
                                                                             const String &Status)
{
    // The one list that also depends on the operator, whose pending members decide who counts as
    // taken out.
    return pripremi(OdjavljeniClanovi, Nosioc, Obveznik, &Korisnik, Status);
}

bool TDMPromjeneOsigLica::PostaviPripremljeneStatuse(const TPripremljeniStatusi &Statusi)
{
    // A failed write undoes only that person's step and the loop goes on with the next one. The
    // result speaks of the list alone: an empty list that was read gives true.
    for (const String &osoba : Statusi.Osobe)
        upisiStatus(osoba, Statusi.Status);
    return Statusi.Procitano;
}

bool TDMPromjeneOsigLica::PostaviStatusClanovima(const String &Nosioc, const String &Obveznik, const String &Status)
{
    // Prepares and writes at once, so it does not suit "7" after rows have been ended: a person
    // with two registrations, one just ended, would count 1 and get "7" although the other is
    // still in force. Such callers prepare first and write later.
    return PostaviPripremljeneStatuse(PripremiStatusClanovima(Nosioc, Obveznik, Status));
}

bool TDMPromjeneOsigLica::PostaviStatusSvimOsobamaPrijave(const String &Nosioc, const String &Obveznik,
                                                          const String &Status)
{
    return PostaviPripremljeneStatuse(PripremiStatusSvimOsobamaPrijave(Nosioc, Obveznik, Status));
}

bool TDMPromjeneOsigLica::PostaviStatusOdjavljenimClanovima(const String &Nosioc, const String &Obveznik,
                                                            const String &Korisnik, const String &Status)
{
    return PostaviPripremljeneStatuse(PripremiStatusOdjavljenimClanovima(Nosioc, Obveznik, Korisnik, Status));
}

void TDMPromjeneOsigLica::OdjaviOdjavljeneClanove(const String &Korisnik, const String &Nosioc, const String &Obveznik,
                                                  TDateTime Kraj, TDateTime DatumPromjene, TDateTime DatumPrijave)
{
    try {
        // Encloses the ended rows, the statuses and their journal rows, so an error that reaches
        // the handler below undoes them together.
        TKorak korak(FTransakcija);
        // decided while the rows are in force, written once they are ended
        const TPripremljeniStatusi statusi = PripremiStatusOdjavljenimClanovima(Nosioc, Obveznik, Korisnik, "7");
        TOCIQuery *q = OdjaviClanoveZaPromjenu;
        q->ParamByName("kraj")->SetAsDateTime(Kraj);
        q->ParamByName("korisnik")->SetAsString(Korisnik);
        q->ParamByName("datumpromjene")->SetAsDateTime(DatumPromjene);
        q->ParamByName("nosioc")->SetAsString(Nosioc);
        q->ParamByName("obveznik")->SetAsString(Obveznik);
        q->ParamByName("parPRIJAVA")->SetAsDateTime(DatumPrijave);
        q->ExecSQL();
        // Must come before Zavrsi, so that the statuses belong to the same step as the ended rows.
        PostaviPripremljeneStatuse(statusi);
        korak.Zavrsi();
    } catch (const Exception &e) {
        // By now korak has been destroyed and its work rolled back, so the log line is written
        // after the undo.
        ZapisiGreskuULog(FOpis.Jedinica, "OdjaviOdjavljeneClanove", e.Message, "OdjaviClanoveZaPromjenu");
        PonoviGreskuPrijave("Odjava članova porodice nije izvršena !!");
    }
}
