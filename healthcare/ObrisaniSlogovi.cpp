/*
 * Shows the rows of one query by their status and moves a row between the two lists. Choosing a
 * list closes the query, sets its status parameter and opens it again. The window's BeforeAction
 * goes through PrijeAkcije, which either lets the button go on or does the work through the
 * caller's functions and aborts it. Deleting edits the row through the query itself, while
 * restoring runs a separate update by key and then presses the navigator's refresh. Both write
 * inside a TJednaTransakcija and count as done only after Potvrdi.
 */
#include "healthcare/ObrisaniSlogovi.h"

#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "medevid/DMMedEvidencije.h"
#include "platform/db/fields.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/FSDBNav.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ProvjerePolja.h"

// The description is kept by reference, so it must outlive this object. The three OnClick handlers
// set here capture this; a window that assigns its own to these controls later would cut the
// switching or the restore off.
TObrisaniSlogovi::TObrisaniSlogovi(TOCIQuery *upit, const TOpisStatusa &opis, TRadioButton *aktivni,
                                   TRadioButton *obrisani, TControl *vrati, TFSDBNavigator *navigator)
    : upit_(upit), opis_(opis), aktivni_(aktivni), obrisani_(obrisani), vrati_(vrati), navigator_(navigator)
{
    aktivni_->OnClick = [this](TObject *) { Prikazi(); };
    obrisani_->OnClick = [this](TObject *) { Prikazi(); };
    vrati_->OnClick = [this](TObject *) { Vrati(); };
}

void TObrisaniSlogovi::Prikazi()
{
    const bool obrisani = obrisani_->Checked();
    vrati_->SetVisible(obrisani);
    upit_->Close();
    upit_->ParamByName(opis_.Parametar)->SetAsInteger(obrisani ? 0 : 1);
    upit_->Open();
}

bool TObrisaniSlogovi::Odbija(TNavigateBtn button) const
{
    return obrisani_->Checked() && (button == nbInsert || button == nbEdit || button == nbDelete);
}

void TObrisaniSlogovi::PrijeAkcije(TNavigateBtn button, const std::function<void()> &snimi,
                                   const std::function<void()> &obrisi) const
{
    if ((button == nbEdit && upit_->IsEmpty()) || Odbija(button))
        Abort();
    // The abort follows snimi even when the checks refused the row, so the pressed button never
    // acts on top of an unsaved row.
    if (SnimaPrvo(button, upit_)) {
        snimi();
        Abort();
    }
    if (button == nbDelete) {
        obrisi();
        Abort();
    }
}

void TObrisaniSlogovi::Obrisi()
{
    if (upit_->IsEmpty())
        return;
    if (MessageDlg("Jeste li sigurni da želite obrisati slog?", mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // If anything throws, the transaction object is already destroyed when the handler runs. The
    // row is then taken out of edit, so the mark does not stay pending in the query, and the error
    // goes on to the caller.
    try {
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        upit_->Edit();
        upit_->FieldByName(opis_.Status)->SetAsInteger(0);
        upit_->Post();
        transakcija.Potvrdi();
    } catch (...) {
        if (upit_->State() == dsEdit)
            upit_->Cancel();
        throw;
    }
    upit_->Refresh();
}

void TObrisaniSlogovi::Vrati()
{
    if (!upit_->Active() || upit_->IsEmpty())
        return;
    // QueryUpdate is shared, so its old text is cleared first. For the certificates the statement
    // becomes "Update OPSTEPOTVRDE set OPP_STATUS = 1 where OPP_POTBROJ = :OPP_POTBROJ".
    TOCIQuery *naredba = DMMedEvid->QueryUpdate;
    naredba->Close();
    naredba->SQL().Clear();
    // The parameter is named after the key: the statement's other users keep their own kind of value.
    naredba->SQL().Add(String("Update ") + opis_.Tabela + " set " + opis_.Status + " = 1 where " + opis_.Kljuc +
                       " = :" + opis_.Kljuc);
    naredba->ParamByName(opis_.Kljuc)->SetValue(upit_->FieldByName(opis_.Kljuc)->AsVariant());
    TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
    naredba->ExecSQL();
    transakcija.Potvrdi();
    navigator_->BtnClick(nbRefresh);
}
