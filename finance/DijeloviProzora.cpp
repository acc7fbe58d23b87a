/*
 * Supplies parts that windows share: a command strip with navigator and state picture, the set of
 * navigator buttons a user's rights allow, the drawing of that picture for a data set, and a small
 * "..." button. The strip has to be made first, since PrikaziStanje draws on an existing image
 * such as the one it returns.
 */
#include "finance/DijeloviProzora.h"

#include "platform/gfx/imagelist.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <memory>

TKomandniPanel NoviKomandniPanel(TForm *forma, TDataSource *izvor)
{
    TKomandniPanel k;
    k.Panel = NoviPanel(forma, forma, alTop, 44);
    k.Stanje = new TImage(forma);
    k.Stanje->SetName("ImageStanje");
    k.Stanje->SetParent(k.Panel);
    k.Stanje->SetAlign(alRight);
    k.Stanje->SetWidth(64);
    k.Stanje->SetTransparent(true);
    k.Navigator = new TFSDBNavigator(forma);
    k.Navigator->SetName("DBNavigator1");
    k.Navigator->SetParent(k.Panel);
    k.Navigator->SetAlign(alClient);
    k.Navigator->SetFlat(true);
    k.Navigator->SetLayout(blGlyphTop);
    k.Navigator->SetDataSource(izvor);
    return k;
}

TButtonSet GumbiPoPravima(const char *tabela)
{
    bool unos = false, izmjena = false, brisanje = false;
    ProvjeriPrava(KorisnickoIme, tabela, unos, izmjena, brisanje);
    TButtonSet gumbi{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
    // With unos alone the user gets the five browsing buttons plus insert, post and cancel. Post
    // and cancel come with each of the three rights, and repeats merge in the set; with no right
    // only browsing is left.
    if (unos)
        gumbi = gumbi + TButtonSet{nbInsert, nbPost, nbCancel};
    if (izmjena)
        gumbi = gumbi + TButtonSet{nbEdit, nbPost, nbCancel};
    if (brisanje)
        gumbi = gumbi + TButtonSet{nbDelete, nbPost, nbCancel};
    return gumbi;
}

void PrikaziStanje(TImage *stanje, TDataSet *skup)
{
    // Without the module that holds the pictures the image stays as it is.
    if (!DataModule1)
        return;
    auto slika = std::make_unique<TBitmap>();
    DataModule1->SlikeZaStanjeDS->GetBitmap(IndeksSlikeStanja(skup), slika.get());
    // The same rectangle serves both sides, so the picture is copied unscaled; 64 is also the
    // width of ImageStanje.
    const TRect okvir(0, 0, 64, 28);
    stanje->Canvas()->CopyRect(okvir, slika->Canvas(), okvir);
}

TSpeedButton *DugmeIzbora(TComponent *owner, TWinControl *parent, const char *hint, int left, int top, int tag)
{
    auto *b = new TSpeedButton(owner);
    b->SetParent(parent);
    b->SetBounds(left, top, 23, 21);
    b->SetCaption("...");
    b->SetHint(hint);
    b->SetShowHint(true);
    b->Tag = tag;
    return b;
}
