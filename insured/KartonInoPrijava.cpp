#include "insured/KartonInoPrijava.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "insured/IzgledKartona.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"

TKartonSaInoPrijavom::TKartonSaInoPrijavom(TComponent *AOwner, const TOpisKartona &opis)
    : TKartonSaPrijavom(AOwner, opis)
{
    TTabSheet *p = PageControl1->Pages(1);
    constexpr int N = 8, L = 168, N2 = 470, L2 = 630, R = 25;  // captions and fields of two columns
    const auto red = [](int i) { return 44 + i * R; };
    TDataSource *izvor = DSAktTrajOsig;
    gradiDatumePrijave();
    dbeMatbrobveznika =
        PoljeSaNatpisom(this, p, "Bol.blagajna", N, "dbeMatbrobveznika", izvor, "OBVEZNICI_OBV_ID", L, red(4), 100);
    editNazivObveznika = NazivKartona(this, p, "editNazivObveznika", L + 102, red(4), 180);
    dbeOsnov = PoljeSaNatpisom(this, p, "Osnov osig.", N, "dbeOsnov", izvor, "OSNOVEZDRO_OSN_ID", L, red(5), 40);
    editNazivOsnova = NazivKartona(this, p, "editNazivOsnova", L + 42, red(5), 200);
    dbeBrsati = PoljeSaNatpisom(this, p, "Broj radnih sati sedmično", N, "dbeBrsati", izvor, "TRA_OSIG_BROJRADSATI", L,
                                red(6), 60);

    dbeNosioc = PoljeSaNatpisom(this, p, "Nosioc", N2, "dbeNosioc", izvor, "OSIGURANICI_NOSIOCOSIG", L2, red(0), 100);
    editImeNosioca = NazivKartona(this, p, "editImeNosioca", L2 + 102, red(0), 180);
    dbeSrodstvo = PoljeSaNatpisom(this, p, "Srodstvo ", N2, "dbeSrodstvo", izvor, "SRODSTVA_SRO_ID", L2, red(1), 30);
    editNazivSrodstva = NazivKartona(this, p, "editNazivSrodstva", L2 + 32, red(1), 200);
    dbeKorisnikPrijava =
        PoljeSaNatpisom(this, p, "Operater", N2, "dbeKorisnikPrijava", izvor, "KORISNIK_PRIJAVA", L2, red(2), 120);

    poveziPrijavu();
}

void TKartonSaInoPrijavom::dbeMatbrobveznikaChange(TObject *)
{
    prikaziNaziv("dbeMatbrobveznikaChange", dbeMatbrobveznika, DMNaziviSifri->ImeObveznikaQuery,
                 {dbeMatbrobveznika->Text(), 1}, {{"OBV_NAZIV", editNazivObveznika}});
}
