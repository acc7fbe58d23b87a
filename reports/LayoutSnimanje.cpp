// The designer's report as its file stores it, and "Snimi u datoteku".
#include "reports/LayoutDizajn.h"

#include "platform/core/cursors.h"
#include "platform/core/files.h"
#include "platform/ui/app.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "reports/SnimanjeIzvjestaja.h"
#include "reports/izvjestaj.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

namespace {

TFontIzvjestaja fontIz(TFont *font) { return {font->Name(), font->Size(), font->Color(), font->Style()}; }

// The members are filled by position, so the order here must follow the declaration of TOkvir;
// fontIz and the page settings in Izvjestaj depend on order in the same way.
TOkvir okvirIz(const TPRFrame &f)
{
    return {f.Style, f.Color, f.DrawTop, f.DrawBottom, f.DrawLeft, f.DrawRight, f.Width};
}

// The part of a band that section headers and footers store directly; osobineIz adds the name and
// the breaks for the other bands.
TIzgledBanda izgledIz(TPRBand *band)
{
    return {band->Height(), band->Color(), fontIz(band->Font()), okvirIz(band->Frame())};
}

TOsobineBanda osobineIz(TPRBand *band)
{
    TOsobineBanda o;
    // Assigns through the base type, so only the appearance is filled here and the remaining
    // members follow one by one.
    static_cast<TIzgledBanda &>(o) = izgledIz(band);
    o.Naziv = band->Hint();
    o.IzazoviNovuStranicu = band->ForceNewPage;
    o.IzazoviNovuKolonu = band->ForceNewColumn;
    return o;
}

// An empty optional records that the band has no child, which differs from a child with default
// properties.
std::optional<TOsobineBanda> childIz(TPRBand *band)
{
    if (!band->ChildBand())
        return std::nullopt;
    return osobineIz(band->ChildBand());
}

// Fills the base part shared by TKontrola and TParametarIzvjestaja, so both kinds of block are
// read from a control in the same way.
void osobineKontrole(TPRCustomControl *k, TOsobineKontrole &o)
{
    o.AutoSize = k->AutoSize();
    o.Transparent = k->Transparent();
    o.PoravnajPremaStranici = k->AlignToBand();
    o.Vidljivo = k->Visible();
    o.Poravnanje = k->Alignment();
    o.Lijevo = k->Left();
    o.Vrh = k->Top();
    o.Sirina = k->Width();
    o.Visina = k->Height();
    o.Boja = k->Color();
    o.Font = fontIz(k->Font());
    o.Okvir = okvirIz(k->Frame());
}

}  // namespace

TIzvjestaj TLayoutForm::Izvjestaj()
{
    TIzvjestaj iz;
    iz.Naslov = editnaslov->Text();
    const TPRPage &page = PR->Page();
    // Any orientation other than landscape is stored as portrait.
    iz.Stranica = {page.PaperSize,
                   page.Orientation == poLandscape ? TOrijentacijaStranice::poLandscape
                                                   : TOrijentacijaStranice::poPortrait,
                   page.TopMargin,
                   page.BottomMargin,
                   page.LeftMargin,
                   page.RightMargin,
                   page.Columns};
    iz.Font = fontIz(PR->Font());
    iz.Okvir = okvirIz(PR->Frame());
    for (int i = 0; i < Memo1->Lines()->Count(); ++i)
        iz.Opis.push_back(Memo1->Lines()->Strings(i));
    iz.Upit = Upit;
    // The same index serves the designer's slot and the stored band. Each of these slots must hold
    // a band, because osobineIz uses it without a null test.
    for (int i = 0; i < BrojBandova; ++i) {
        TPRBand *band = Band(i);
        TBand &b = iz.Bandovi[size_t(i)];
        static_cast<TOsobineBanda &>(b) = osobineIz(band);
        b.Child = childIz(band);
    }
    for (int i = 0; i < BrojSekcija; ++i) {
        // These are the offsets set in DodajSekciju: section 0 reads slots 6 and 11, section 4
        // reads 10 and 15.
        TPRBand *zaglavlje = Band(6 + i), *sazetak = Band(11 + i);
        TSekcija s;
        s.Naziv = lboxSekcijeizvjestaja->Items()->Strings(i);
        // The breaks are taken from the header alone; the footer contributes only its appearance.
        s.IzazoviNovuKolonu = zaglavlje->ForceNewColumn;
        s.IzazoviNovuStranicu = zaglavlje->ForceNewPage;
        s.Zaglavlje = izgledIz(zaglavlje);
        s.ChildZaglavlja = childIz(zaglavlje);
        s.Sazetak = izgledIz(sazetak);
        s.ChildSazetka = childIz(sazetak);
        iz.Sekcije.push_back(s);
    }
    // A block for each entry whose control exists.
    const auto blokovi = [this](TCheckListBox *lista, std::vector<TKontrola> &kontrole,
                                const std::function<void(TPRCustomControl *, int, TKontrola &)> &vlastiti) {
        // The callback receives the entry's position in the list, not the block's. If entry 1 of
        // three has no control, two blocks are written, and the second is still called with k = 2
        // and so finds its own column.
        for (int k = 0; k < lista->Items()->Count(); ++k) {
            TPRCustomControl *c = kontrola(imeKontrole(lista, k));
            if (!c)
                continue;
            TKontrola b;
            osobineKontrole(c, b);
            // A band is referred to by its hint, the same text osobineIz stores as the band's
            // name; a control on no band gets an empty string. Changing a hint therefore changes
            // what the stored controls refer to.
            b.Band = c->Band() ? c->Band()->Hint() : String();
            vlastiti(c, k, b);
            kontrole.push_back(b);
        }
    };
    // The cast is unchecked, so entries of this list must name TPRDBText controls.
    blokovi(lboxPoljaizvjestaja, iz.Polja,
            [](TPRCustomControl *c, int, TKontrola &b) { b.Naziv = static_cast<TPRDBText *>(c)->DataField(); });
    blokovi(lboxLabelepolja, iz.Labele, [this](TPRCustomControl *c, int k, TKontrola &b) {
        // KoloneLabela runs parallel to lboxLabelepolja, so entries must be added to and removed
        // from both together.
        b.Naziv = KoloneLabela[size_t(k)];
        b.Labela = c->Caption();
    });
    blokovi(lboxPosebnapolja, iz.PosebnaPolja, [](TPRCustomControl *c, int, TKontrola &b) { b.Naziv = c->Name(); });
    blokovi(lboxSumpolja, iz.SumarnaPolja, [this](TPRCustomControl *c, int k, TKontrola &b) {
        b.Naziv = lboxSumpolja->Items()->Strings(k);
        // The expression is stored only for a TPRExpr; another kind of control leaves Izraz at its
        // initial value.
        if (auto *e = dynamic_cast<TPRExpr *>(c))
            b.Izraz = e->Expression();
    });
    blokovi(lboxTekstpolja, iz.TekstPolja, [](TPRCustomControl *c, int, TKontrola &b) { b.Labela = c->Caption(); });
    // The loop stops at the shorter of the list and Parametri, since each block needs an entry
    // from both.
    for (int k = 0; k < lboxParametri->Items()->Count() && size_t(k) < Parametri.size(); ++k) {
        TPRCustomControl *c = kontrola(imeKontrole(lboxParametri, k));
        if (!c)
            continue;
        TParametarIzvjestaja p;
        osobineKontrole(c, p);
        p.Parametar = Parametri[size_t(k)];
        p.Band = c->Band() ? c->Band()->Hint() : String();
        p.Labela = c->Caption();
        iz.Parametri.push_back(p);
    }
    return iz;
}

void TLayoutForm::Snimi()
{
    TSaveDialog dialog(nullptr);
    // With no category selected the index is -1, and DirektorijKategorije is asked with an empty
    // name.
    const int kategorija = cboxKategorije->ItemIndex();
    dialog.InitialDir = DirektorijKategorije(kategorija >= 0 ? cboxKategorije->Items()->Strings(kategorija) : String());
    UkloniKvacice(editnaslov->Text(), dialog.FileName);
    dialog.Filter = "Datoteke sa izvjestajima (*.IZV)|*.IZV|Sve datoteke (*.*)|*.*";
    dialog.DefaultExt = "IZV";
    dialog.Title = "Definišite naziv datoteke sa izvještajem";
    if (!dialog.Execute())
        return;
    // Nothing is written without a title, and a file saved over stays until the new one is
    // written whole.
    if (editnaslov->Text().IsEmpty())
        return;
    if (FileExists(dialog.FileName) && MessageDlg("Datoteka sa tim imenom već postoji. Želite li je obrisati?",
                                                  mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    // Comes after the last question, so a cancelled save leaves the operator's selection as it
    // was.
    ZavrsiSelekciju();
    const TCursorGuard kursor(crHourGlass);
    SnimiIzvjestaj(dialog.FileName, Izvjestaj());
}
