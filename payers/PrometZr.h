#pragma once
// "Promet Ziro Računa" of the RAS files ("Ras izvod"): the statements made from imported RAS
// files (ras_izvod '1'). "Import iz RasFilea" turns an imported file into one statement for the
// fund's account its payments went to: a contribution payment (kind "AA") per correct payment,
// and the payments of flagged P rows or of flagged S groups set aside as disputed payments
// (ras_sporno_head, ras_sporno_stavke). The booked payments leave the staging tables; a file with
// disputed payments leaves them whole, since its payments are all in the statement or set aside.
//
// The statement, its items, the disputed payments and the staging tables' changes are written
// in one transaction: any failure, a duplicate key included, leaves nothing of the run and is
// told after the rollback. Deleting a statement deletes its disputed payments with it.

#include "payers/Izvod.h"

class TPrometZRForm : public TIzvodForm {
public:
    explicit TPrometZRForm(TComponent *AOwner);
    static const TOpisIzvoda &OpisIzvoda();

    // --- the checks of a file before it is booked ---
    TOCIQuery *QueryP1, *QueryImportRas, *QueryProvjera, *QueryBrojSlogova, *ProvjeraT, *ProvjeraS, *ProvjeraP;
    // --- the booking ---
    TOCIQuery *QueryPrenosHead, *QueryPrenosStavke, *QueryUpdate, *QueryBrojG, *SporniHead, *SporniStavke,
        *QueryDeleteRas;
    // The disputed payments of a file (:izv_broj), deleted with its statement.
    TOCIQuery *QueryDeleteSporno, *QueryDeleteSpornoStavke;

    // "Import iz RasFilea": the pick of an imported file, then the statement made from it.
    void Button1Click(TObject *Sender);
    // The statement of the imported file with that key and date, after its checks; true when
    // it was written.
    bool IzvodIzRasDatoteke(const String &kljuc, TDateTime datum);

protected:
    void ObrisiPrateceIzvoda(const String &izv_broj) override;

private:
    void gradiUpite();
    // Steps of the booking, inside its transaction.
    void prenesi(const String &kljuc, TDateTime datum, int brojSlogova, const char *&dupliKljuc);
};
