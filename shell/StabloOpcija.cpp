/*
 * Shows the main menu as a tree of rights for one user and stores the marks as a string of "0" and
 * "1", where an item's Tag is its 1-based position. Loading reads the mask from the user's row and
 * builds the tree from it; clicks change only the marks on the nodes; saving walks the tree into a
 * new mask and commits it. The tree's nodes point to the live menu items, whose Tags are read
 * again on saving.
 */
#include "shell/StabloOpcija.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/views.h"
#include "shell/DMKorisnik.h"
#include "shell/Korisnici.h"
#include "shell/Main.h"
#include "shell/ModulSaQueryima.h"
#include "shell/StringFje.h"

namespace {

// Also the highest Tag that can be saved: ZapisiOznakuOpcije skips an item whose Tag lies beyond
// the mask.
constexpr int DuzinaMaske = 200;

String tekstStavke(const TMenuItem *stavka)
{
    String tekst = stavka->Caption();
    // Drops the accelerator marks, so "&Izlaz" is shown as "Izlaz".
    ZamijeniTekst(tekst, "&", "", ztSvaPojavljivanja);
    return tekst;
}

TTreeNode *oznaci(TTreeNode *cvor, int oznaka)
{
    cvor->SetImageIndex(oznaka);
    cvor->SelectedIndex = oznaka;
    return cvor;
}

}  // namespace

int OznakaOpcije(const String &maska, int tag)
{
    // With the mask "0100", tag 2 gives 1, tag 3 gives 0 and tag 5, past the end, gives 0.
    const int pozicija = std::max(tag, 1);
    return pozicija <= maska.Length() && maska[pozicija] == u'1' ? 1 : 0;
}

void DodajStavkuMenija(TMenuItem *stavka, TTreeNode *cvor, const String &maska, TTreeNodes *cvorovi)
{
    // Returning before a node is made drops the whole branch below the item.
    if (stavka->Tag == -1)
        return;
    if (!cvor) {
        if (tekstStavke(stavka) == String("-"))
            return;
        cvor = oznaci(cvorovi->AddObject(nullptr, tekstStavke(stavka), stavka), OznakaOpcije(maska, int(stavka->Tag)));
    }
    cvor->Expand(false);
    for (int i = 0; i < stavka->Count(); ++i) {
        TMenuItem *podstavka = stavka->Items(i);
        if (podstavka->Tag == -1 || tekstStavke(podstavka) == String("-"))
            continue;
        TTreeNode *dijete = cvorovi->AddChildObject(cvor, tekstStavke(podstavka), podstavka);
        // The child's node is passed on, so the call adds only what lies below it and does not
        // make a second node for the same item.
        DodajStavkuMenija(podstavka, oznaci(dijete, OznakaOpcije(maska, int(podstavka->Tag))), maska, cvorovi);
    }
}

void ZapisiOznakuOpcije(TTreeNode *cvor, String &maska)
{
    const auto *stavka = static_cast<const TMenuItem *>(cvor->Data);
    if (stavka && stavka->Tag >= 1 && stavka->Tag <= maska.Length())
        maska[int(stavka->Tag)] = cvor->ImageIndex() == 1 ? u'1' : u'0';
    for (int i = 0; i < cvor->Count(); ++i)
        ZapisiOznakuOpcije(cvor->Item(i), maska);
}

void TKorisniciForm::PopuniStabloOpcija()
{
    TTreeNodes *cvorovi = tvOpcije->Items();
    cvorovi->BeginUpdate();
    cvorovi->Clear();
    if (GlavnaApForm)
        for (int i = 0; i < GlavnaApForm->MainMenu1->Items()->Count(); ++i)
            DodajStavkuMenija(GlavnaApForm->MainMenu1->Items()->Items(i), nullptr, RadnaMaska, cvorovi);
    cvorovi->EndUpdate();
    // A selection left from filling is removed, because tvOpcijeClick acts on whichever node is
    // selected.
    if (TTreeNode *prvi = cvorovi->GetFirstNode(); prvi && prvi->Selected())
        tvOpcije->SetSelected(nullptr);
}

void TKorisniciForm::tvOpcijeClick(TObject *)
{
    TTreeNode *cvor = tvOpcije->Selected();
    if (!cvor)
        return;
    // a collapsed branch keeps its mark: the click may have been meant for opening it
    if (cvor->Expanded() || !cvor->HasChildren())
        oznaci(cvor, 1 - cvor->ImageIndex());
    tvOpcije->SetSelected(nullptr);  // so that the next click on it counts again
}

void TKorisniciForm::btnLoadClick(TObject *)
{
    tvOpcije->Items()->Clear();
    // Must be read before the tree is filled, since the marks are taken from RadnaMaska.
    RadnaMaska = DMKorisnici->QueryPodaci->FieldByName("KOR_OPCIJE1")->AsString();
    PopuniStabloOpcija();
}

void TKorisniciForm::btnSaveClick(TObject *)
{
    if (DBEdit6->Text().IsEmpty())
        return;
    if (MessageDlg("Jeste li sigurni da želite promijeniti pridružene opcije za korisnika?", mtConfirmation,
                   {mbYes, mbNo}) != mrYes)
        return;
    // Starts from zeros and not from the loaded mask, so a position that no node writes is saved
    // as not allowed.
    RadnaMaska = String(DuzinaMaske, u'0');
    for (TTreeNode *cvor = tvOpcije->Items()->GetFirstNode(); cvor; cvor = cvor->GetNextSibling())
        ZapisiOznakuOpcije(cvor, RadnaMaska);
    TOCIQuery *podaci = DMKorisnici->QueryPodaci;
    try {
        podaci->Edit();
        podaci->FieldByName("KOR_OPCIJE1")->SetAsString(RadnaMaska);
        podaci->Post();
        DataModule1->TMZozizoviv->Commit();
    } catch (const Exception &) {
        // A failure before the row is posted leaves it in edit, and it is cancelled here; after a
        // failed commit the row is no longer in edit and only the rollback applies.
        if (podaci->State() == dsEdit)
            podaci->Cancel();
        DataModule1->TMZozizoviv->Rollback();
        MessageDlg("Prava korisnika nisu promijenjena !", mtError, {mbOK});
        return;
    }
    MessageDlg("Prava korisnika su promijenjena !", mtInformation, {mbOK});
}
