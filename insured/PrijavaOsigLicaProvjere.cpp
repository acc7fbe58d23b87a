// The input checks of the domestic registration window, and the insurance basis of its members.
#include "insured/PrijavaOsigLica.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_choices.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

namespace {

// A date's field is empty, or it lies after the server's date.
bool prazanDatum(TField *datum) { return !datum || datum->IsNull(); }
// The int casts drop the time of day, so a stamp of 45000.9 against a server clock of 45000.4 is
// not later. The field is read without a null test, so prazanDatum has to come first.
bool poslijeDanas(TField *datum) { return int(datum->AsDateTime().Value) > int(DatumServera().Value); }

}  // namespace

// A blank code passes because its absence is tested by the callers. A code that starts with L or
// holds an O fails, except NO itself: "A" and "NO" pass, "AO" and "L1" do not.
bool OsnovDozvoljen(const String &osnov)
{
    const String o = Trim(osnov);
    // This also keeps o[1], the first character of these 1-based strings, from being read on an
    // empty one.
    if (o.IsEmpty())
        return true;
    return (o == String("NO") || Pos("O", o) == 0) && o[1] != u'L';
}

// Climbs the parent chain to bring the control's tab sheet forward before Odbij is called, since a
// control on a hidden page cannot take the focus. A control outside a tab sheet leaves the active
// page as it is. The checks return this result as their own.
bool TPrijavaOsigLicaForm::pogresno(TWinControl *kontrola, const String &poruka)
{
    for (TWinControl *p = kontrola->Parent(); p; p = p->Parent())
        if (auto *kartica = dynamic_cast<TTabSheet *>(p))
            PageControl1->SetActivePage(kartica);
    return Odbij(kontrola, poruka, mtWarning);
}

// Stops at the first field that fails, so the clerk gets one message per attempt. The order
// matters: each date is proved filled before it is compared.
bool TPrijavaOsigLicaForm::CheckFieldsPrijave()
{
    if (prazno(dbeJMBG->Text()))
        return pogresno(dbeJMBG, obavezno("JMBG"));
    if (prazno(dbeMBObveznika->Text()))
        return pogresno(dbeMBObveznika, obavezno("MATIČNI BROJ OBVEZNIKA"));
    TField *stupanje = dbeDatumStupanjaNaRad->GetField();
    if (prazanDatum(stupanje))
        return pogresno(dbeDatumStupanjaNaRad, obavezno("DATUM STUPANJA U RADNI ODNOS"));
    if (poslijeDanas(stupanje))
        return pogresno(dbeDatumStupanjaNaRad, neispravno("DATUM STUPANJA U RADNI ODNOS"));
    TField *prijem = dbeDatumPrijave->GetField();
    if (prazanDatum(prijem))
        return pogresno(dbeDatumPrijave, obavezno("DATUM PRIJEMA PRIJAVE"));
    if (poslijeDanas(prijem))
        return pogresno(dbeDatumPrijave, neispravno("DATUM PRIJEMA PRIJAVE"));
    TField *prestanak = dbeDatumPrestankaRada->GetField();
    // An empty end date is allowed, and an end equal to the start passes. Reading stupanje is
    // possible here because an empty one has already been refused.
    if (opis_.ProvjeraKraja && !prazanDatum(prestanak) && prestanak->AsDateTime() < stupanje->AsDateTime())
        return pogresno(dbeDatumPrestankaRada, neispravno("DATUM PRESTANKA RADNOG ODNOSA"));
    if (prazno(dbeOsnov->Text()))
        return pogresno(dbeOsnov, obavezno("OSNOV OSIG."));
    // A code was typed but the name beside it is blank, so the value is reported as invalid
    // instead of missing.
    if (prazno(editNazivOsnova->Text()))
        return pogresno(dbeOsnov, neispravno("OSNOV OSIG."));
    if (!opis_.OsnovDozvoljen(dbeOsnov->Text()))
        return pogresno(dbeOsnov, neispravno(opis_.PoljeOsnova));
    return true;
}

// A registration whose payer is a foreign institution: the holder, the institution, the kind's
// own number where it must be given (`broj`, its caption), the dates of insurance and received,
// and a basis the kind allows.
bool TPrijavaOsigLicaForm::provjeriInoPrijavu(const char *broj)
{
    if (prazno(dbeJMBG->Text()))
        return pogresno(dbeJMBG, obavezno("JMBG"));
    if (prazno(dbeMBObveznika->Text()))
        return pogresno(dbeMBObveznika, obavezno("IDENTIFIKATOR KRANK KASE"));
    // A null caption makes the number optional, as TPrijavaInoOsigForm::CheckFieldsPrijave asks
    // for.
    if (broj && prazno(dbeBrojPrijave->Text()))
        return pogresno(dbeBrojPrijave, obavezno(broj));
    TField *pocetak = dbeDatumStupanjaNaRad->GetField();
    if (prazanDatum(pocetak))
        return pogresno(dbeDatumStupanjaNaRad, obavezno("POČETAK OSIGURANJA"));
    if (poslijeDanas(pocetak))
        return pogresno(dbeDatumStupanjaNaRad, neispravno("POČETAK OSIGURANJA"));
    TField *kraj = dbeDatumPrestankaRada->GetField();
    // The order of the two dates is tested whatever ProvjeraKraja says, unlike in
    // CheckFieldsPrijave.
    if (!prazanDatum(kraj) && kraj->AsDateTime() < pocetak->AsDateTime())
        return pogresno(dbeDatumPrestankaRada, neispravno("PRESTANAK OSIGURANJA"));
    TField *prijava = dbeDatumPrijave->GetField();
    if (prazanDatum(prijava))
        return pogresno(dbeDatumPrijave, obavezno("DATUM PRIJAVE"));
    if (poslijeDanas(prijava))
        return pogresno(dbeDatumPrijave, neispravno("DATUM PRIJAVE"));
    if (prazno(dbeOsnov->Text()))
        return pogresno(dbeOsnov, obavezno(opis_.PoljeOsnova));
    // A code without a name and a code the kind refuses share one message, because both are
    // corrected in the same box.
    if (prazno(editNazivOsnova->Text()) || !opis_.OsnovDozvoljen(dbeOsnov->Text()))
        return pogresno(dbeOsnov, neispravno(opis_.PoljeOsnova));
    return true;
}

// A foreign institution has its id and name, and its country where the window shows one.
bool TPrijavaOsigLicaForm::provjeriKrankKasu(TDBEdit *drzava, TEdit *nazivDrzave)
{
    if (prazno(dbeMBObveznika->Text()))
        return pogresno(dbeMBObveznika, obavezno("IDENTIFIKATOR KRANK KASE"));
    if (prazno(dbeNazivObveznika->Text()))
        return pogresno(dbeNazivObveznika, obavezno("NAZIV KRANK KASE"));
    // A null drzava ends the check before nazivDrzave is touched, so that one may be null as well.
    if (!drzava)
        return true;
    if (prazno(drzava->Text()))
        return pogresno(drzava, obavezno("DRŽAVA"));
    if (prazno(nazivDrzave->Text()))
        return pogresno(drzava, neispravno("DRŽAVA"));
    return true;
}

bool TPrijavaOsigLicaForm::CheckFieldsOsiguranika()
{
    if (prazno(dbeJMBG->Text()))
        return pogresno(dbeJMBG, obavezno("JMBG"));
    if (prazno(dbeIme->Text()))
        return pogresno(dbeIme, obavezno("IME"));
    if (prazno(dbePrezime->Text()))
        return pogresno(dbePrezime, obavezno("PREZIME"));
    // Each entry ties a code box to its name box and caption; the entry that comes back supplies
    // both the control to go to and the field named in the message.
    if (const auto s = BezNaziva({{dbeDrzava, editNazivDrzave, "DRŽAVLJANSTVO"},
                                  {editZIPkod, editMjesto, "MJESTO"},
                                  {dbeSifraanimanja, editNazivZanimanja, "ZANIMANJE"}}))
        return pogresno(s->Sifra, neispravno(s->Polje));
    if (prazno(rgSpol->Value()))
        return pogresno(rgSpol, obavezno("SPOL"));
    return true;
}

bool TPrijavaOsigLicaForm::CheckFieldsObveznika()
{
    if (prazno(dbeMBObveznika->Text()))
        return pogresno(dbeMBObveznika, obavezno("MATIČNI BROJ OBVEZNIKA"));
    if (prazno(dbeNazivObveznika->Text()))
        return pogresno(dbeNazivObveznika, obavezno("NAZIV OBVEZNIKA"));
    // The seat's postal code is optional and its box may not exist. A filled code with no place
    // name beside it is refused.
    if (editZIPkodSjedista && !prazno(editZIPkodSjedista->Text()) && prazno(editMjestoSjedista->Text()))
        return pogresno(editZIPkodSjedista, neispravno("MJESTO (sjedište obveznika)"));
    if (prazno(dbeSifraDjelatnosti->Text()))
        return pogresno(dbeSifraDjelatnosti, obavezno("DJELATNOST"));
    if (prazno(editNazivDjelatnosti->Text()))
        return pogresno(dbeSifraDjelatnosti, neispravno("DJELATNOST"));
    return true;
}

// Looks at the current row of the members' data set, not at the whole list, so the caller must
// stand on the row to be checked.
bool TPrijavaOsigLicaForm::CheckFieldsClanovi()
{
    TDataSet *c = clanovi();
    String poruka;
    if (prazno(c->FieldByName("CLA_IME")->AsString()) || prazno(c->FieldByName("CLA_PREZIME")->AsString()))
        poruka = "Ime i prezime osiguranog lica su obavezni podaci !!";
    // When the name and the kinship are both missing, this message replaces the earlier one and
    // the clerk sees just the kinship one.
    if (prazno(c->FieldByName("SRODSTVA_SRO_ID")->AsString()))
        poruka = "Srodstvo osiguranog lica je obavezan podatak !!";
    if (poruka.IsEmpty())
        return true;
    return pogresno(DBGrid1, poruka);
}

// Looks up the holder's code with an O appended and takes it for the member if the code list has
// it: "R" gives "RO" when that exists, otherwise "R". On an exception OsnovClana keeps the value
// it came in with, so the caller should set it beforehand.
void TPrijavaOsigLicaForm::NadjiOsnovZaClana(const String &OsnovNosioca, String &OsnovClana)
{
    try {
        const bool imaClanskog = OtvoriZa(DMNaziviSifri->OsnovOsigQuery, {JezikKorisnika, OsnovNosioca + "O", 1});
        DMNaziviSifri->OsnovOsigQuery->Close();
        OsnovClana = imaClanskog ? OsnovNosioca + "O" : OsnovNosioca;
    } catch (const Exception &e) {
        DMNaziviSifri->OsnovOsigQuery->Close();
        ZapisiGreskuULog(opis_.Jedinica, "NadjiOsnovZaClana", e.Message, "OsnovOsigQuery");
    }
    // Reached after a failed lookup too, since the handler logs the error and does not raise it
    // again.
    prikaziNaziveIzvora(DSUnosPrijave);
}
