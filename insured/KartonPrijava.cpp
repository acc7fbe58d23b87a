#include "insured/KartonPrijava.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "insured/IzgledKartona.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"

void TKartonSaPrijavom::gradiDatumePrijave()
{
    TTabSheet *p = PageControl1->Pages(1);
    constexpr int N = 8, L = 168;
    const auto red = [](int i) { return 44 + i * 25; };
    TDataSource *izvor = DSAktTrajOsig;
    dbeBrojPrijave = PoljeSaNatpisom(this, p, "Broj prijave", N, "dbeBrojPrijave", izvor, "TRA_OSIG_BROJPRIJAVE", L,
                                     red(0), 90);
    dbeDatumPrijave = PoljeSaNatpisom(this, p, "Datum prijave", N, "dbeDatumPrijave", izvor, "TRA_OSIG_PRIJAVADATUM", L,
                                      red(1), 90);
    dbePocOsiguranja = PoljeSaNatpisom(this, p, "Poč. osiguranja", N, "dbePocOsiguranja", izvor,
                                       "TRA_OSIG_POCOSIGDATUM", L, red(2), 90);
    dbeKrajOsiguranja = PoljeSaNatpisom(this, p, "Kraj osiguranja", N, "dbeKrajOsiguranja", izvor,
                                        "TRA_OSIG_KRAJOSIGDATUM", L, red(3), 90);
}

void TKartonSaPrijavom::poveziPrijavu()
{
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
    if (Opis().OsnovIzPolja && ImaVazecuPrijavu())
        PrikaziOsnov(editNazivOsnova->Text());
}
