/*
 * Builds the registration fields on a card's tab and keeps the names beside the codes in step with
 * them. The building methods place controls bound to DSAktTrajOsig on the two-column grid the
 * header defines, and poveziPrijavu then attaches the change handlers. From there a changed
 * holder, kinship or basis code goes to prikaziNaziv with a lookup query, its parameters and the
 * box for the name, while the payer's handler is left to the derived card.
 */
#include "insured/KartonPrijava.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "insured/IzgledKartona.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"

void TKartonSaPrijavom::gradiDatumePrijave()
{
    TTabSheet *p = StranicaPrijava();
    TDataSource *izvor = DSAktTrajOsig;
    dbeBrojPrijave =
        PoljeSaNatpisom(this, p, "Broj prijave", N1, "dbeBrojPrijave", izvor, "TRA_OSIG_BROJPRIJAVE", L1, red(0), 90);
    dbeDatumPrijave = PoljeSaNatpisom(this, p, "Datum prijave", N1, "dbeDatumPrijave", izvor, "TRA_OSIG_PRIJAVADATUM",
                                      L1, red(1), 90);
    dbePocOsiguranja = PoljeSaNatpisom(this, p, "Poč. osiguranja", N1, "dbePocOsiguranja", izvor,
                                       "TRA_OSIG_POCOSIGDATUM", L1, red(2), 90);
    dbeKrajOsiguranja = PoljeSaNatpisom(this, p, "Kraj osiguranja", N1, "dbeKrajOsiguranja", izvor,
                                        "TRA_OSIG_KRAJOSIGDATUM", L1, red(3), 90);
}

void TKartonSaPrijavom::gradiObveznika(const char *natpisObveznika)
{
    TTabSheet *p = StranicaPrijava();
    dbeMatbrobveznika = PoljeSaNatpisom(this, p, natpisObveznika, N1, "dbeMatbrobveznika", DSAktTrajOsig,
                                        "OBVEZNICI_OBV_ID", L1, red(4), 100);
    // The name starts 2 pixels after the 100 wide number field: 168 + 100 = 268, so it stands at
    // 270.
    editNazivObveznika = NazivKartona(this, p, "editNazivObveznika", L1 + 102, red(4), 180);
}

void TKartonSaPrijavom::gradiNosioca(const char *natpisNosioca)
{
    TTabSheet *p = StranicaPrijava();
    TDataSource *izvor = DSAktTrajOsig;
    dbeNosioc =
        PoljeSaNatpisom(this, p, natpisNosioca, N2, "dbeNosioc", izvor, "OSIGURANICI_NOSIOCOSIG", L2, red(0), 100);
    editImeNosioca = NazivKartona(this, p, "editImeNosioca", L2 + 102, red(0), 180);
    dbeSrodstvo = PoljeSaNatpisom(this, p, "Srodstvo ", N2, "dbeSrodstvo", izvor, "SRODSTVA_SRO_ID", L2, red(1), 30);
    editNazivSrodstva = NazivKartona(this, p, "editNazivSrodstva", L2 + 32, red(1), 200);
}

void TKartonSaPrijavom::poveziPrijavu()
{
    // All four code fields must exist by now. dbeOsnov is created by none of the methods here, so
    // the card has to build it before this call.
    dbeMatbrobveznika->OnChange = [this](TObject *s) { dbeMatbrobveznikaChange(s); };
    dbeNosioc->OnChange = [this](TObject *s) { dbeNosiocChange(s); };
    dbeSrodstvo->OnChange = [this](TObject *s) { dbeSrodstvoChange(s); };
    dbeOsnov->OnChange = [this](TObject *s) { dbeOsnovChange(s); };
}

void TKartonSaPrijavom::dbeNosiocChange(TObject *)
{
    prikaziNaziv("dbeNosiocChange", dbeNosioc, DMNaziviSifri->ImeiPrezimeQuery, {dbeNosioc->Text(), 1},
                 {{"OSIG_PREZIMEIIME", editImeNosioca}});
}

void TKartonSaPrijavom::dbeSrodstvoChange(TObject *)
{
    prikaziNaziv("dbeSrodstvoChange", dbeSrodstvo, DMNaziviSifri->SrodstvaQuery, {1, dbeSrodstvo->Text(), 1},
                 {{"SRO_NAZIV", editNazivSrodstva}});
}

void TKartonSaPrijavom::dbeOsnovChange(TObject *)
{
    prikaziNaziv("dbeOsnovChange", dbeOsnov, DMNaziviSifri->OsnovOsigQuery, {1, dbeOsnov->Text(), 1},
                 {{"NAZIV", editNazivOsnova}});
    // This comes after the lookup because it copies the text of editNazivOsnova; run earlier, it
    // would show the previous code's name.
    if (Opis().OsnovIzPolja && ImaVazecuPrijavu())
        PrikaziOsnov(editNazivOsnova->Text());
}
