/*
 * Builds the registration in force as two cards share it, in two columns on the card's second
 * page: codes are bound to DSAktTrajOsig, while the names beside them are unbound and looked up.
 */
#include "insured/KartonInoPrijava.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "insured/IzgledKartona.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"

TKartonSaInoPrijavom::TKartonSaInoPrijavom(TComponent *AOwner, const TOpisKartona &opis)
    : TKartonSaPrijavom(AOwner, opis)
{
    TTabSheet *p = StranicaPrijava();
    TDataSource *izvor = DSAktTrajOsig;
    gradiDatumePrijave();
    gradiObveznika("Bol.blagajna");
    dbeOsnov = PoljeSaNatpisom(this, p, "Osnov osig.", N1, "dbeOsnov", izvor, "OSNOVEZDRO_OSN_ID", L1, red(5), 40);
    // Starts 2 pixels after the code field, which ends at L1 + 40.
    editNazivOsnova = NazivKartona(this, p, "editNazivOsnova", L1 + 42, red(5), 200);
    dbeBrsati = PoljeSaNatpisom(this, p, "Broj radnih sati sedmično", N1, "dbeBrsati", izvor, "TRA_OSIG_BROJRADSATI",
                                L1, red(6), 60);

    gradiNosioca("Nosioc");
    dbeKorisnikPrijava =
        PoljeSaNatpisom(this, p, "Operater", N2, "dbeKorisnikPrijava", izvor, "KORISNIK_PRIJAVA", L2, red(2), 120);

    poveziPrijavu();
}

void TKartonSaInoPrijavom::dbeMatbrobveznikaChange(TObject *)
{
    // The code in the field is the query's parameter, and OBV_NAZIV goes to the name field.
    prikaziNaziv("dbeMatbrobveznikaChange", dbeMatbrobveznika, DMNaziviSifri->ImeObveznikaQuery,
                 {dbeMatbrobveznika->Text(), 1}, {{"OBV_NAZIV", editNazivObveznika}});
}
