#pragma once
// The foreign-currency invoices for detached workers (BH) and for the treatment of insured
// children abroad (BI): members of the foreign institutions' header window with three rates of
// their own beside the rate, no limit on the amounts, and items read again before "Unos stavki".
// A saved header whose rate, currency or client changes passes them to its saved items once, as
// it is saved and in the same transaction: every item takes the currency and the rate, and its
// amount in KM becomes its amount in the currency times the rate, to the cent.

#include "finance/DokumentDev.h"

const TOpisZaglavlja &FaktureDetasiranih();
const TOpisZaglavlja &FaktureLijecenjaDjece();

class TDokumentDev_DetasForm : public TDokumentDevForm {
public:
    explicit TDokumentDev_DetasForm(TComponent *AOwner);

    TDBEdit *DBEKursUnosa, *DBEKursValute, *DBEKursPlacanja;

protected:
    TDokumentDev_DetasForm(TComponent *AOwner, const TOpisZaglavlja &opis);

    void OtvoriStavke(const char *prozor) override;
    TInoUputniceForm *NoviProzorStavki() override;
    bool ProvjeriIznose() override { return true; }
    void SnimiDokument() override;
};

class TdokumentDev_DjecaForm : public TDokumentDev_DetasForm {
public:
    explicit TdokumentDev_DjecaForm(TComponent *AOwner);

protected:
    TInoUputniceForm *NoviProzorStavki() override;
};
