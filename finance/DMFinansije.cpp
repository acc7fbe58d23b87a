/*
 * Builds the data sets and key sequences of the business documents from tables of descriptions,
 * and works out the values their new and stamped rows ask for. The constructor fills the members
 * through pointers to members and hands the module itself to every data set as its source of
 * values. Vrijednost then turns an entry into a constant, the time, a user or unit code, the next
 * key or a field of another data set.
 */
#include "finance/DMFinansije.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFinansijeUpiti.h"
#include "finance/VrsteDokumenata.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

#include <cmath>

TDMFinance *DMFinance = nullptr;

namespace {

// The header data set of each kind.
const std::pair<const char *, TOCIQuery * TDMFinance::*> ZaglavljaVrsta[] = {
    {"BA", &TDMFinance::QueryFaktApoteka},   {"BB", &TDMFinance::QueryFaktZdrU},
    {"BC", &TDMFinance::QueryFaktPomagalo},  {"BD", &TDMFinance::QueryFZdru},
    {"BF", &TDMFinance::QueryFaktDev},       {"BG", &TDMFinance::QueryFaktOstalo},
    {"BH", &TDMFinance::QueryFaktDev_Detas}, {"BI", &TDMFinance::QueryFaktDev_Djeca},
    {"CA", &TDMFinance::QueryIzlFakt},       {"DD", &TDMFinance::QueryMedRef},
    {"GA", &TDMFinance::QueryUgovori},
};

}  // namespace

TDMFinance::TDMFinance(TComponent *AOwner) : TDataModule(AOwner)
{
    SetName("DMFinance");
    for (const auto &[sifra, clan] : ZaglavljaVrsta)
        this->*clan = NapraviUpit(this, *this, VrstaDokumenta(sifra).OpisZaglavlja());
    for (const TUpitFinansija &upit : UpitiFinansija())
        this->*upit.Clan = NapraviUpit(this, *this, upit.Opis);
    for (const TSekvencaFinansija &s : SekvenceFinansija()) {
        auto *sekvenca = new TOCISequence(this);
        sekvenca->SetName(s.Ime);
        sekvenca->DatabaseName = BazaZozizoviv;
        sekvenca->SequenceName = s.Sekvenca;
        this->*s.Clan = sekvenca;
    }
    // FZnakoviIznosa is filled only by this handler, so ZnakoviIznosa returns an empty text until
    // it has run.
    OnCreate = [this](TObject *sender) { DMFinanceCreate(sender); };
}

void TDMFinance::DMFinanceCreate(TObject *) { FZnakoviIznosa = ",0123456789"; }

TOCIQuery *TDMFinance::Zaglavlje(const TVrstaDokumenta &vrsta) const
{
    return Komponenta<TOCIQuery>(this, vrsta.Zaglavlje);
}

Variant TDMFinance::Vrijednost(const TUpis &upis)
{
    switch (upis.Izvor) {
    case TIzvor::Tekst: return String(upis.Tekst);
    case TIzvor::Broj: return upis.Broj;
    case TIzvor::Sada: return Now();
    case TIzvor::Danas: return Date();
    case TIzvor::OrgJedinica: return SifraOrgJedinice;
    case TIzvor::Korisnik: return KorisnickoIme;
    // Each evaluation draws a new number, and an Oracle sequence does not take one back, even on a
    // rollback.
    case TIzvor::Kljuc: return Komponenta<TOCISequence>(this, upis.Tekst)->GetNextValue();
    case TIzvor::StranaUpisa: return StranaUpisa < 0 ? Variant() : Variant(StranaUpisa);
    // Tekst has the form "data set.field": in "QueryIzvodHead.izv_id" the dot is at 15, so
    // characters 1 to 14 name the data set and those from 16 on the field. The value comes from
    // that data set's current row, less any fraction.
    case TIzvor::PoljeUpita: {
        const String izvor = upis.Tekst;
        const int tacka = Pos(".", izvor);
        auto *upit = Komponenta<TDataSet>(this, Copy(izvor, 1, tacka - 1));
        return std::trunc(upit->FieldByName(Copy(izvor, tacka + 1, izvor.Length()))->AsFloat());
    }
    }
    return Variant();
}

void NazivFokusiranogPolja(TForm *Form, String &Naziv)
{
    Naziv = String();
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        auto *labela = dynamic_cast<TLabel *>(Form->Components(i));
        if (labela && labela->FocusControl() && labela->FocusControl()->Focused())
            Naziv = AnsiUpperCase(labela->Caption());
    }
}
