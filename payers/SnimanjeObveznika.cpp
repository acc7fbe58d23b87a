/*
 * Stamps and posts a changed payer, then journals what changed.
 */
#include "payers/SnimanjeObveznika.h"

#include "insured/DMPromjeneOsig.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

void SnimiObveznika(TDataSet *d, TBrojPrijave brojPrijave, bool &upisan)
{
    upisan = false;
    // Brings text still held in the controls into the record, so that Modified can see it.
    d->UpdateRecord();
    if (!d->Modified())
        return;
    // read before the post, which forgets the old values
    const std::vector<String> izmjene = TDMPromjeneOsigLica::IzmjenePolja(d);
    // Stamped only now: earlier, these two fields would join the listed changes.
    d->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
    d->FieldByName("SYSDATUM")->SetAsDateTime(Now());
    const bool krankKasa = brojPrijave == TBrojPrijave::JeBrojKrankKase;
    if (krankKasa)
        d->FieldByName("OBV_RB")->SetAsString(d->FieldByName("OBV_ID")->AsString());
    d->Post();
    // Set before the journal call, so the caller knows of the post even if journalling throws.
    upisan = true;
    if (!izmjene.empty())
        DMPromjeneOsigLica->ZapamtiIzmjenePoljaObveznika(d->FieldByName("OBV_ID")->AsString(),
                                                         krankKasa ? String() : d->FieldByName("OBV_RB")->AsString(),
                                                         izmjene, DatumIVrijemeServera());
}
