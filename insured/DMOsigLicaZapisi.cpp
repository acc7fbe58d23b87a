// The records the card keeps of the person: his health insurance cards with their validations,
// his certificates with the end of insurance they set, and his chosen family doctor.
#include "insured/DMOsigLica.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "platform/core/datetime.h"
#include "insured/ZapisiOsobe.h"
#include "platform/db/fields.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

// Copies the pointers that NoviZapisiOsobe returns into the members and builds the doctor's
// queries itself. TMOsigLica must already exist, and UpitiLegitimacija and UpitiPotvrda give
// usable sets only after this has run.
void TDMOsiguranaLica::gradiZapise()
{
    const TZapisiOsobe zapisi = NoviZapisiOsobe(this, TMOsigLica, true);
    LegitimacijaQuery = zapisi.Legitimacije.LegitimacijaQuery;
    UpdateLegitimacija = zapisi.UpdateLegitimacija;
    OvjereLegitimacijaQuery = zapisi.Legitimacije.OvjereLegitimacijaQuery;
    SveOvjereQuery = zapisi.Legitimacije.SveOvjereQuery;
    SeqOvjere = zapisi.Legitimacije.SeqOvjere;
    OdZadnjeOvjereQuery = zapisi.Legitimacije.OdZadnjeOvjereQuery;
    OsigPotvrdeQuery = zapisi.Potvrde.OsigPotvrdeQuery;
    UpdatePotvrde = zapisi.UpdatePotvrde;
    SeqPotvrde = zapisi.Potvrde.SeqPotvrde;
    VrstePotvrdaQuery = zapisi.Potvrde.VrstePotvrdaQuery;
    UpdatePrijavuQuery = zapisi.Potvrde.UpdatePrijavuQuery;

    // Newest choice first. Oracle puts null dates first in a descending order, so a choice without
    // an issue date comes before the dated ones.
    ObiteljskaQuery = NoviUpit(this, "ObiteljskaQuery",
                               {"select OBI.*, OBI.rowid", "from OBITELJSKA OBI",
                                "where OBI.osiguranici_osig_id = :parOBIID", "order by OBI_IZDAV_DATUM desc"},
                               {"parOBIID"});
    UpdateObiteljske = NoviUpdateSQL(this, "UpdateObiteljske", "obiteljska");
    ObiteljskaQuery->SetUpdateObject(UpdateObiteljske);
    ObiteljskaQuery->SetTransactionManager(TMOsigLica);

    // An open choice gets tomorrow as its end, so the test holds. An end stored as midnight of 10
    // March is already past at 09:00 that day.
    PostojiObiteljskaQuery =
        NoviUpit(this, "PostojiObiteljskaQuery",
                 {"select o.*,o.rowid", "from", "obiteljska o", "where", "(o.OSIGURANICI_OSIG_ID = :parJMBG) and",
                  "(sysdate between o.OBI_IZDAV_DATUM and nvl(o.OBI_PRESTANAKDATUM,sysdate+1))"},
                 {"parJMBG"});
    PostojiObiteljskaQuery->SetReadOnly(true);

    // Missing names show as 'NN' and '-NN', but the order uses the raw columns, so persons without
    // a surname come last and not among the N's.
    Lijecnici_PacijentiQuery =
        NoviUpit(this, "Lijecnici_PacijentiQuery",
                 {"select nvl(o.osig_prezime,'NN') as PREZIME,nvl(o.osig_ime,'-NN') AS IME,",
                  "b.OSIGURANICI_OSIG_ID AS jmbg, b.OBI_IZDAV_DATUM AS POCETAK,",
                  "b.OBI_PRESTANAKDATUM AS KRAJ, b.OBI_STATUS AS STATUS,",
                  "b.korisnik AS OPERATER, b.LIJECNICI_LIJEC_ID  AS LIJECNIK", "from", "osiguranici o, obiteljska b",
                  "where", "o.osig_id = b.OSIGURANICI_OSIG_ID and", "b.LIJECNICI_LIJEC_ID = :parLijecnik and",
                  "sysdate between b.OBI_IZDAV_DATUM and nvl(b.OBI_PRESTANAKDATUM,sysdate+1)", "order by",
                  "o.osig_prezime,o.osig_ime"},
                 {"parLijecnik"});
    Lijecnici_PacijentiQuery->SetReadOnly(true);

    // Counts with the same in-force condition as Lijecnici_PacijentiQuery, so a change to one
    // belongs in the other too.
    Broj_obiteljskaQuery = NoviUpit(this, "Broj_obiteljskaQuery",
                                    {"select count(1)  as broj", "from", "obiteljska b", "where",
                                     "(b.LIJECNICI_LIJEC_ID = :parLijecnik) and",
                                     "(sysdate between b.OBI_IZDAV_DATUM and nvl(b.OBI_PRESTANAKDATUM,sysdate+1))"},
                                    {"parLijecnik"});
    Broj_obiteljskaQuery->SetReadOnly(true);
}

TUpitiLegitimacija TDMOsiguranaLica::UpitiLegitimacija() const
{
    // The values are matched by position. Several are of the same query type, so two swapped ones
    // would still compile; keep the order of TUpitiLegitimacija.
    return {TMOsigLica, LegitimacijaQuery, OvjereLegitimacijaQuery, SveOvjereQuery, SeqOvjere, OdZadnjeOvjereQuery};
}

TUpitiPotvrda TDMOsiguranaLica::UpitiPotvrda() const
{
    // Matched by position as well. The manager goes along so that the receiver can write
    // certificates in the card's own transaction.
    return {TMOsigLica, OsigPotvrdeQuery, SeqPotvrde, VrstePotvrdaQuery, UpdatePrijavuQuery};
}
