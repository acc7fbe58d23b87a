// The designer's sections: a group over a column with its header and footer bands, the
// section's ordinal in the header and its record count in the footer; at most five, one per
// column.
#include "reports/LayoutDizajn.h"

#include "banded/PRCounter.h"
#include "platform/core/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"

namespace {

// The field is created without an owner, so nothing frees it by ownership and IzbrisiSekciju has
// to do so. Its name is the key by which the list boxes and kontrola() find it later.
TPRExpr *poljeSekcije(const String &ime, TPRBand *band, const char *izraz, int lijevo, TPRReport *report)
{
    auto *polje = new TPRExpr(nullptr);
    polje->SetName(ime);
    polje->SetHint(KarticePosebnih);
    polje->Master = report;
    polje->SetExpression(izraz);
    polje->SetParent(band);
    polje->SetBounds(lijevo, 2, 60, 16);
    polje->Font()->SetName("Arial");
    polje->Font()->SetSize(10);
    return polje;
}

// Takes out the first match only; text that is not in the list leaves it unchanged.
void ukloniStavku(TStrings *stavke, const String &stavka)
{
    if (const int i = stavke->IndexOf(stavka); i >= 0)
        stavke->Delete(i);
}

}  // namespace

void TLayoutForm::DodajSekciju(const String &kolona)
{
    // A repeated column is refused because the names of the section's two fields are built from it
    // and would collide.
    if (BrojSekcija >= NajviseSekcija || lboxSekcijeizvjestaja->Items()->IndexOf(kolona) >= 0)
        return;
    const int i = BrojSekcija;
    lboxSekcijeizvjestaja->Items()->Add(kolona);
    PoljaSekcija.push_back(kolona);
    auto *zaglavlje = new TPRGroup(this);
    zaglavlje->SetHeight(32);
    zaglavlje->Master = PR;
    zaglavlje->SetParent(PR);
    zaglavlje->SetExpression(kolona);
    zaglavlje->SetHint(kolona + " - zaglavlje");
    zaglavlje->SetColor(clWhite);
    auto *sazetak = new TPRBand(this);
    sazetak->SetHeight(32);
    sazetak->SetBandType(rbGroupFooter);
    sazetak->SetParent(PR);
    sazetak->SetHint(kolona + " - sažetak");
    zaglavlje->SetFooterBand(sazetak);
    TPRExpr *redni = poljeSekcije("RedniBrojGrupe" + kolona, zaglavlje, "0.", 6, PR);
    redni->Tag = i;
    redni->OnPrint = [this](TObject *s, String &v) { PRExprPrint(s, v); };
    TPRExpr *slogova = poljeSekcije("BrojSlogovaGrupe" + kolona, sazetak, "COUNT", 56, PR);
    // Clearing the count after each footer makes it the count of one group instead of a running
    // total.
    slogova->ResetAfterPrint = true;
    for (TPRExpr *polje : {redni, slogova}) {
        lboxPosebnapolja->Items()->Add(polje->Name());
        lboxPosebnapolja->SetChecked(lboxPosebnapolja->Items()->Count() - 1, true);
    }
    // Each section has two counters, i and 5 + i; they are zeroed because an earlier section may
    // have used the same index.
    Brojaci[size_t(i)]->Value = 0;
    Brojaci[size_t(5 + i)]->Value = 0;
    // Sections hold fixed slots: headers 6-10, footers 11-15, ordinals 17-21, counts 22-26. The
    // third section (i = 2) takes 8, 13, 19 and 24. IzbrisiSekciju and Izvjestaj rely on the same
    // offsets.
    Bandovi[size_t(6 + i)] = zaglavlje;
    Bandovi[size_t(11 + i)] = sazetak;
    Bandovi[size_t(17 + i)] = redni;
    Bandovi[size_t(22 + i)] = slogova;
    ++BrojSekcija;
    btnIzbaciSekcije->SetEnabled(true);
    PR->ArrangeBands();
    OsvjeziListuBandova();
}

void TLayoutForm::IzbrisiSekciju(int i)
{
    if (i < 0 || i >= BrojSekcija)
        return;
    // Copied before the entry is deleted, since the names of both fields are derived from it.
    const String kolona = lboxSekcijeizvjestaja->Items()->Strings(i);
    lboxSekcijeizvjestaja->Items()->Delete(i);
    PoljaSekcija.erase(PoljaSekcija.begin() + i);
    ukloniStavku(lboxPosebnapolja->Items(), "RedniBrojGrupe" + kolona);
    ukloniStavku(lboxPosebnapolja->Items(), "BrojSlogovaGrupe" + kolona);

    // The section's controls go to the detail band, those of its child bands too, so that
    // nothing the operator placed is lost with the bands.
    TPRBand *detalji = Band(vbDetalji);
    // The conditional expression yields a vector of its own, so SetParent may change a band's list
    // while the loop runs. A missing band or child band gives an empty one.
    for (TPRBand *band : {Band(11 + i), Band(6 + i)})
        for (TPRBand *traka : {band, static_cast<TPRBand *>(band ? band->ChildBand() : nullptr)})
            for (TPRCustomControl *k : traka ? traka->PRControls() : std::vector<TPRCustomControl *>())
                k->SetParent(detalji);
    // Any of these two fields that stood on the section's bands has just been moved to the detail
    // band, so deleting the bands would not remove it.
    for (int polje : {17 + i, 22 + i})
        if (auto *k = dynamic_cast<TPRCustomControl *>(Bandovi[size_t(polje)]))
            oslobodi(k);
    delete Bandovi[size_t(11 + i)];
    delete Bandovi[size_t(6 + i)];
    // Closes the gap so that slots keep matching list positions. Deleting i = 1 moves slot 8 to 7,
    // 13 to 12, 19 to 18 and 24 to 23, and the last slot of each range becomes null.
    for (int prvi : {6, 11, 17, 22}) {
        for (int j = i; j < NajviseSekcija - 1; ++j)
            Bandovi[size_t(prvi + j)] = Bandovi[size_t(prvi + j + 1)];
        Bandovi[size_t(prvi + NajviseSekcija - 1)] = nullptr;
    }
    --BrojSekcija;
    // An ordinal field counts with its section's number.
    for (int j = 0; j < BrojSekcija; ++j)
        if (TPRCustomControl *redni = kontrola("RedniBrojGrupe" + lboxSekcijeizvjestaja->Items()->Strings(j)))
            redni->Tag = j;
    btnIzbrisiSekciju->SetEnabled(false);
    btnIzbaciSekcije->SetEnabled(BrojSekcija > 0);
    PR->ArrangeBands();
    OsvjeziListuBandova();
}
