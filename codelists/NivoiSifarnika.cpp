/*
 * Builds and drives the panel of parent levels above a code list's grid, with a code box and a
 * name box for each level. Each level below the first is read by the code on the current row of
 * the level above, so levels are always read from the top down. Uskladi fills the boxes once the
 * window has its size. After that a pick in a box rereads the deeper levels, matches the other box
 * and moves the main list to the chosen key. The level queries belong to the shared data module,
 * so their SQL, filter and position outlast a single call.
 */
#include "codelists/NivoiSifarnika.h"

#include "codelists/Sifarnik.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/GradnjaFormi.h"
#include "shell/ZajednickeFje.h"

namespace {

constexpr int VisinaReda = 24;
constexpr int LijevoSifre = 112;
constexpr int SirinaSifre = 96;
constexpr int SirinaNaslova = 100;

TLabel *naslov(TComponent *owner, TWinControl *parent, const String &caption, int left, int top)
{
    auto *label = new TLabel(owner);
    label->SetParent(parent);
    label->SetBounds(left, top + 3, SirinaNaslova, 14);
    label->SetCaption(caption);
    return label;
}

TDBLookupComboBox *kutija(TComponent *owner, TWinControl *parent, const String &name, const String &hint,
                          TDataSource *izvor, const String &kljuc, const String &lista)
{
    auto *box = new TDBLookupComboBox(owner);
    box->SetName(name);
    box->SetParent(parent);
    box->SetHint(hint);
    box->SetShowHint(!hint.IsEmpty());
    box->SetListSource(izvor);
    box->SetKeyField(kljuc);
    box->SetListField(lista);
    return box;
}

}  // namespace

TNivoiSifarnika::TNivoiSifarnika(TSifarnikForm &forma) : forma_(forma), opis_(forma.Opis().Nivoi)
{
    const size_t n = opis_.Nivoi.size();
    // Each level takes one row of 24 pixels, so three levels give a panel 78 high.
    Panel = NoviPanel(&forma, forma.TabelaPanel, alTop, int(n) * VisinaReda + 6);
    Panel->SetName(opis_.ImePanela);
    Panel->SetTabOrder(0);  // above the grid, so before it
    const String naziv = JezikKorisnika == 1 ? opis_.NazivBosanski : opis_.NazivHrvatski;
    for (size_t k = 0; k < n; ++k) {
        const TNivoSifarnika &nivo = opis_.Nivoi[k];
        const int top = 4 + int(k) * VisinaReda;
        auto *izvor = new TDataSource(&forma);
        izvor->SetName("DataSourceNivo" + IntToStr(int(k) + 1));
        izvor->SetDataSet(DMNomenkl->*nivo.Upit);
        naslov(&forma, Panel, nivo.Naslov, 8, top);
        // Default names number the name boxes first and the code boxes after them. With three
        // levels, the first level gets DBLookupComboBox1 for the name and DBLookupComboBox4 for
        // the code.
        const String imeSifre = nivo.ImeSifre.IsEmpty() ? "DBLookupComboBox" + IntToStr(int(n + k) + 1) : nivo.ImeSifre;
        const String imeNaziva = nivo.ImeNaziva.IsEmpty() ? "DBLookupComboBox" + IntToStr(int(k) + 1) : nivo.ImeNaziva;
        // Both boxes share one list and one key field and differ only in the column shown, which
        // is why one key value can set them both.
        TKutije kutije{izvor, kutija(&forma, Panel, imeSifre, opis_.HintSifre, izvor, kljuc(k), kljuc(k)),
                       kutija(&forma, Panel, imeNaziva, nivo.HintNaziva, izvor, kljuc(k), naziv)};
        kutije.Sifra->SetBounds(LijevoSifre, top, SirinaSifre, 21);
        if (!nivo.NaslovNaziva.IsEmpty())
            naslov(&forma, Panel, nivo.NaslovNaziva, LijevoSifre + SirinaSifre + 8, top);
        // k is captured by value, since the loop variable is gone by the time a click arrives.
        kutije.Sifra->OnClick = [this, k](TObject *s) { Izabrano(k, static_cast<TDBLookupComboBox *>(s)); };
        kutije.Naziv->OnClick = [this, k](TObject *s) { Izabrano(k, static_cast<TDBLookupComboBox *>(s)); };
        Kutije.push_back(kutije);
    }
    Panel->OnResize = [this](TObject *) { rasporedi(); };
}

// The name boxes reach to the panel's right edge.
void TNivoiSifarnika::rasporedi()
{
    // Walks the boxes, not the described levels, so a resize before any box exists does nothing.
    // At a panel width of 526 a name box starts at 216 and is 302 wide; with its own caption it
    // starts at 320 and is 198 wide. It never gets narrower than 120, even if it then runs past
    // the edge.
    for (size_t k = 0; k < Kutije.size(); ++k) {
        int left = LijevoSifre + SirinaSifre + 8;
        if (!opis_.Nivoi[k].NaslovNaziva.IsEmpty())
            left += SirinaNaslova + 4;
        const int width = Panel->Width() - left - 8;
        Kutije[k].Naziv->SetBounds(left, Kutije[k].Sifra->Top(), width > 120 ? width : 120, 21);
    }
}

TOCIQuery *TNivoiSifarnika::upit(size_t k) const { return DMNomenkl->*opis_.Nivoi[k].Upit; }

String TNivoiSifarnika::kljuc(size_t k) const
{
    // A level without its own key field is keyed by the list's code field.
    return opis_.Nivoi[k].Kljuc.IsEmpty() ? opis_.Sifra : opis_.Nivoi[k].Kljuc;
}

String TNivoiSifarnika::sifra(size_t k) const
{
    // Takes the code from the list's current row, not from the box, and always from the code field
    // even when the boxes use another key. An empty list gives an empty string, which then goes to
    // the child query as its parent.
    TDataSet *lista = Kutije[k].Izvor->DataSet();
    return lista->IsEmpty() ? String() : lista->FieldByName(opis_.Sifra)->AsString();
}

void TNivoiSifarnika::postavi(size_t k, const Variant &kljuc)
{
    Kutije[k].Sifra->SetKeyValue(kljuc);
    Kutije[k].Naziv->SetKeyValue(kljuc);
}

void TNivoiSifarnika::procitaj(size_t k)
{
    // Needs k of at least 1, because it reads the level above.
    const TNivoSifarnika &nivo = opis_.Nivoi[k];
    TOCIQuery *lista = upit(k);
    const TZamjenaNivoa &zamjena = forma_.UIzboru() ? nivo.Izbor : nivo.Azuriranje;
    auto citaj = [&](const String &sql, const String &roditelj) {
        lista->Close();
        // An empty text leaves the SQL the query already holds and changes only the parameter.
        if (!sql.IsEmpty()) {
            lista->SQL().Clear();
            lista->SQL().Add(sql);
        }
        lista->ParamByName(nivo.Parametar)->SetAsString(roditelj);
        lista->Open();
    };
    citaj(zamjena.PoRoditelju, sifra(k - 1));
    // When the parent has no rows here, the level may be read by its grandparent instead: level 2
    // then takes the code of level 0. Level 1 has no grandparent, hence the check on k.
    if (lista->IsEmpty() && !zamjena.PoDjedu.IsEmpty() && k >= 2)
        citaj(zamjena.PoDjedu, sifra(k - 2));
    if (lista->IsEmpty())
        return;
    // The position matters even when the boxes are not set below, because the next level reads its
    // parent code from this row.
    lista->First();
    if (opis_.PozicionirajNivoe)
        postavi(k, lista->FieldByName(kljuc(k))->AsVariant());
}

void TNivoiSifarnika::Uskladi()
{
    rasporedi();  // the window has its size now; it was being built at the last resize
    TDataSet *prvi = upit(0);
    if (!prvi->IsEmpty()) {
        prvi->First();
        postavi(0, prvi->FieldByName(kljuc(0))->AsVariant());
    }
    // Ascending order is required: each read uses the row the previous one settled on.
    for (size_t k = 1; k < Kutije.size(); ++k)
        procitaj(k);
}

void TNivoiSifarnika::Filtriraj(const String &aktivni)
{
    for (size_t k = 0; k < Kutije.size(); ++k) {
        TDataSet *lista = upit(k);
        // An empty condition switches filtering off on every level, the first included.
        if (aktivni.IsEmpty()) {
            lista->SetFiltered(false);
        } else {
            lista->SetFilter(aktivni);
            lista->SetFiltered(true);
        }
    }
}

void TNivoiSifarnika::Izabrano(size_t k, TDBLookupComboBox *kutija)
{
    if (forma_.Pretrazivanje)
        forma_.Pretrazivanje->Iskljuci();
    // Only deeper levels depend on the pick. With three levels, a pick at level 0 rereads 1 and
    // then 2, while a pick at level 2 rereads nothing.
    for (size_t j = k + 1; j < Kutije.size(); ++j)
        procitaj(j);
    TDataSet *lista = upit(k);
    if (!lista->IsEmpty()) {
        // The clicked box already holds the new key, so only its partner is set, from the list's
        // current row.
        TDBLookupComboBox *druga = kutija == Kutije[k].Sifra ? Kutije[k].Naziv : Kutije[k].Sifra;
        druga->SetKeyValue(lista->FieldByName(kljuc(k))->AsVariant());
    }
    TDataSet *glavna = forma_.Upit();
    // Drops an unfinished edit or insert on the main list before its position changes.
    glavna->Cancel();
    glavna->Locate(kljuc(k), kutija->KeyValue(), TLocateOptions{loCaseInsensitive});
}
