// The roles of an operator: granting the roles the administrator may pass on, withdrawing one
// or all of them. An error goes to the program's error display.
#include "shell/Korisnici.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DMKorisnik.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NaredbeKorisnika.h"

// Each selected role is granted, committed and shown before the next one. If a grant throws, the
// loop ends there, and the roles granted before it stay.
void TKorisniciForm::BtnDodajPravoClick(TObject *)
{
    for (int i = 0; i < LBRole->Items()->Count(); ++i) {
        if (!LBRole->Selected(i))
            continue;
        IzvrsiNaredbu(QueryGrant, NaredbaDodjeleRole(LBRole->Items()->Strings(i), DBEdit1->Text()));
        DataModule1->TMZozizoviv->Commit();
        DMKorisnici->QueryPridRole->Refresh();
    }
}

// The refresh after the commit drops the withdrawn role from the query and leaves another row
// current, which is why BtnOduzmiSvaPravaClick can simply call this again.
void TKorisniciForm::oduzmiTekucuRolu()
{
    TOCIQuery *role = DMKorisnici->QueryPridRole;
    if (role->IsEmpty())
        return;
    IzvrsiNaredbu(QueryRevoke, NaredbaOduzimanjaRole(role->FieldByName("GRANTED_ROLE")->AsString(),
                                                     DMKorisnici->QueryUser->FieldByName("USERNAME")->AsString()));
    DataModule1->TMZozizoviv->Commit();
    role->Refresh();
}

void TKorisniciForm::BtnOduzmiPravoClick(TObject *)
{
    if (MessageDlg("Da li zaista želite da obrišete pravo?", mtWarning, {mbYes, mbNo}) == mrYes)
        oduzmiTekucuRolu();
}

void TKorisniciForm::BtnOduzmiSvaPravaClick(TObject *)
{
    if (MessageDlg("Da li zaista želite da obrišete sva prava?", mtWarning, {mbYes, mbNo}) != mrYes)
        return;
    // The count is taken once, before the query shrinks: three roles mean three calls. A fixed
    // count also ends the loop if a role is still listed after its withdrawal.
    for (int n = DMKorisnici->QueryPridRole->RecordCount(); n > 0; --n)
        oduzmiTekucuRolu();
}
