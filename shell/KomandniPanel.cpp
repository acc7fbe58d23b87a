/*
 * Assembles the strip at the top of a data-entry window and supplies its two variable parts: the
 * navigator buttons that the operator's rights on a table allow, and the picture of the data set's
 * state. NoviKomandniPanel only builds and binds the controls; the button set is returned for the
 * caller to apply, and the picture appears when PokaziStanje is called.
 */
#include "shell/KomandniPanel.h"

#include "platform/gfx/imagelist.h"
#include "platform/ui/views.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ZajednickeFje.h"

#include <memory>

TKomandniPanel NoviKomandniPanel(TComponent *owner, TWinControl *parent, TDataSource *izvor, const char *navigator,
                                 const char *stanje)
{
    TKomandniPanel k;
    k.Panel = NoviPanel(owner, parent, alTop, 44);
    k.Stanje = new TImage(owner);
    k.Stanje->SetName(stanje);
    k.Stanje->SetParent(k.Panel);
    k.Stanje->SetAlign(alRight);
    k.Stanje->SetWidth(64);
    k.Stanje->SetTransparent(true);
    k.Stanje->SetHint("Stanje izvora podataka za formu");
    k.Stanje->SetShowHint(true);
    k.Navigator = new TFSDBNavigator(owner);
    k.Navigator->SetName(navigator);
    k.Navigator->SetParent(k.Panel);
    // Takes the width left beside the 64 pixels of the picture.
    k.Navigator->SetAlign(alClient);
    k.Navigator->SetFlat(true);
    k.Navigator->SetLayout(blGlyphTop);
    k.Navigator->SetDataSource(izvor);
    return k;
}

void PokaziStanje(TImage *slika, TDataSet *dataSet)
{
    if (!DataModule1)
        return;
    auto bitmap = std::make_unique<TBitmap>();
    DataModule1->SlikeZaStanjeDS->GetBitmap(IndeksSlikeStanja(dataSet), bitmap.get());
    // The same rectangle serves as source and target, so the picture is copied without scaling.
    const TRect rect(0, 0, 64, 28);
    slika->Canvas()->CopyRect(rect, bitmap->Canvas(), rect);
}

TButtonSet GumbiPoPravima(const String &tabela, bool sBrisanjem)
{
    bool unos = false, izmjena = false, brisanje = false;
    ProvjeriPrava(KorisnickoIme, tabela, unos, izmjena, brisanje);
    TButtonSet gumbi{nbFirst, nbPrior, nbNext, nbLast, nbRefresh};
    // The sets are joined, so Post and Cancel count once: insert and update rights together give
    // nine buttons.
    if (unos)
        gumbi = gumbi + TButtonSet{nbInsert, nbPost, nbCancel};
    if (izmjena)
        gumbi = gumbi + TButtonSet{nbEdit, nbPost, nbCancel};
    if (brisanje && sBrisanjem)
        gumbi = gumbi + TButtonSet{nbDelete, nbPost, nbCancel};
    return gumbi;
}
