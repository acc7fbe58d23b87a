/*
 * Runs the search bar of a code-list window: a toggle button, a list of the grid's columns, a
 * value box and a calendar button for dates. Typing a value turns the chosen column's type and the
 * text into a filter condition, which is put on the window's data set. Releasing the button brings
 * back the ordinary view, as chosen by the window's active-rows radio button. The handlers capture
 * this object, so it must live as long as the controls can raise events.
 */
#include "codelists/Pretrazivanje.h"

#include "codelists/Sifarnik.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_grid.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBFje.h"
#include "shell/GradnjaFormi.h"
#include "shell/StringFje.h"
#include "shell/UvjetFiltera.h"
#include "shell/kalendar.h"

String UvjetPretrage(TVrstaPretrage vrsta, const String &polje, TFieldType tip, const String &vrijednost,
                     const String &aktivni)
{
    const String v = TekstZaNavodnike(vrijednost);
    switch (tip) {
    case ftString: {
        // For "ab", vpSadrzi gives '%ab%' and the other kinds 'ab%'. UPPER on both sides makes the
        // match ignore case, and a non-empty active-rows condition is joined with "and".
        const String uzorak = vrsta == vpSadrzi ? "%" + v + "%" : v + "%";
        return "UPPER(" + polje + ") LIKE UPPER('" + uzorak + "')" + (aktivni.IsEmpty() ? "" : " and " + aktivni);
    }
    case ftDateTime: return polje + " > TO_DATE('" + v + "', 'dd.mm.yyyy hh24:mi:sec')";
    case ftFloat: {
        int cijeli = 0;
        // A text that is not a whole number, such as "12x", yields an empty condition, which
        // editVrijednostChange takes as a sign to keep the present filter.
        if (!TekstUCijeliBroj(vrijednost, cijeli))
            return {};
        return polje + " = " + vrijednost;
    }
    default: return polje + " = " + vrijednost;
    }
}

TPretrazivanje::TPretrazivanje(TSifarnikForm &forma) : forma_(forma)
{
    const TVrstaPretrage vrsta = forma.Opis().Pretraga;
    TWinControl *panel = forma.PrikazPanel;
    spbtnFilter =
        NovoBrzoDugme(&forma, panel, "spbtnFilter", "F", "Uključivanje i isključivanje pretraživanja", 4, 1, 22, 22);
    spbtnFilter->Tag = 999;  // the main window's F2
    spbtnFilter->SetGroupIndex(1);
    // A lone button in a group can be released again only when all buttons may be up; this makes
    // it a toggle.
    spbtnFilter->SetAllowAllUp(true);
    spbtnFilter->OnClick = [this](TObject *) { spbtnFilterClick(); };

    cmboPolje = new TComboBox(&forma);
    cmboPolje->SetName(vrsta == vpPocetak ? "cmboPolje" : "CmboPolje");
    cmboPolje->SetParent(panel);
    cmboPolje->SetBounds(30, 1, 130, 21);
    cmboPolje->SetStyle(csDropDownList);
    cmboPolje->SetHint("Odabir polja za pretragu");
    cmboPolje->SetShowHint(true);
    // item i stands for grid column i
    const bool bezDatuma = vrsta == vpPocetak || forma.Opis().PretragaBezDatuma;
    // The grid's columns must exist by now. Dropping the last one, 5 items for 6 columns, keeps
    // the item and column numbers equal.
    const int kolone = forma.DBGrid1->Columns()->Count() - (bezDatuma ? 1 : 0);
    for (int i = 0; i < kolone; ++i)
        cmboPolje->Items()->Add(forma.DBGrid1->Columns()->Items(i)->Title()->Caption());
    cmboPolje->SetTextHint(forma.Opis().TekstIzboraPolja);
    cmboPolje->OnChange = [this](TObject *) { CmboPoljeChange(); };

    editVrijednost = new TEdit(&forma);
    editVrijednost->SetName("editVrijednost");
    editVrijednost->SetParent(panel);
    editVrijednost->SetBounds(164, 1, 104, 21);
    editVrijednost->SetHint("Unos vrijednosti za pretraživanje");
    editVrijednost->SetShowHint(true);
    editVrijednost->OnChange = [this](TObject *) { editVrijednostChange(); };

    spbtnDatum = NovoBrzoDugme(&forma, panel, "spbtnDatum", "...", "Kalendar", 272, 1, 22, 22);
    spbtnDatum->SetVisible(false);
    // the prefix variant opens with its field list and value disabled
    cmboPolje->SetEnabled(vrsta != vpPocetak);
    editVrijednost->SetEnabled(vrsta != vpPocetak);
}

void TPretrazivanje::UkljuciKalendar(const String &hint)
{
    spbtnDatum->SetHint(hint);
    spbtnDatum->Tag = 77;  // F9 in the value opens the calendar
    editVrijednost->Tag = 77;
    spbtnDatum->OnClick = [this](TObject *) { spbtnDatumClick(); };
}

void TPretrazivanje::spbtnFilterClick()
{
    // The button already has its new state here. Pressing it abandons an unsaved edit, since a
    // filter will move the data set, but sets no filter yet.
    if (spbtnFilter->Down()) {
        forma_.Upit()->Cancel();
        cmboPolje->SetEnabled(true);
        editVrijednost->SetEnabled(true);
        return;
    }
    cmboPolje->SetEnabled(false);
    editVrijednost->SetEnabled(false);
    vratiPrikaz();
}

void TPretrazivanje::vratiPrikaz()
{
    TDataSet *upit = forma_.Upit();
    upit->DisableControls();
    // For active rows only the filter's text is replaced, so Filtered stays as it was; otherwise
    // filtering is switched off.
    if (forma_.RadioButton1->Checked() && !forma_.Opis().StatusPolje.IsEmpty())
        upit->SetFilter(forma_.Opis().StatusPolje + " = '1'");
    else
        upit->SetFiltered(false);
    upit->EnableControls();
}

void TPretrazivanje::CmboPoljeChange()
{
    if (forma_.Opis().Pretraga == vpPocetak || cmboPolje->ItemIndex() < 0)
        return;
    tip_ = TipPodatkaPolja(forma_.DBGrid1->Columns()->Items(cmboPolje->ItemIndex())->Field());
    // Clearing the value leaves the filter alone, because editVrijednostChange ignores an empty
    // text.
    editVrijednost->SetText("");
    const bool datum = tip_ == ftDateTime;
    spbtnDatum->SetVisible(datum);
    // A date is entered through the calendar only, so its text always has the expected form.
    editVrijednost->SetReadOnly(datum);
}

void TPretrazivanje::editVrijednostChange()
{
    const String vrijednost = editVrijednost->Text();
    const int i = cmboPolje->ItemIndex();
    // Nothing happens while the button is up, no column is chosen or the value is empty; erasing
    // the text therefore keeps the last filter.
    if (!spbtnFilter->Down() || vrijednost.IsEmpty() || i < 0)
        return;
    TField *polje = forma_.DBGrid1->Columns()->Items(i)->Field();
    // The type is determined again because CmboPoljeChange returns early for vpPocetak and never
    // sets it.
    tip_ = TipPodatkaPolja(polje);
    const String status = forma_.Opis().StatusPolje;
    const String aktivni = forma_.RadioButton1->Checked() && !status.IsEmpty() ? status + " = '1'" : String();
    const String uvjet = UvjetPretrage(forma_.Opis().Pretraga, polje->FieldName(), tip_, vrijednost, aktivni);
    if (uvjet.IsEmpty())
        return;
    TDataSet *upit = forma_.Upit();
    // Controls are detached so the grid does not redraw between the two filter changes.
    upit->DisableControls();
    upit->SetFilter(uvjet);
    upit->SetFiltered(true);
    upit->EnableControls();
}

void TPretrazivanje::spbtnDatumClick()
{
    TDateTime datum = Now();
    bool izabran = false;
    // The calendar starts at the current moment, and cancelling it leaves the value as it was.
    forma_.BezIsticanja([&] { izabran = IzaberiDatum(datum); });
    if (izabran)
        editVrijednost->SetText(FormatDateTime("dd.mm.yyyy", datum));
}

// Resets the bar but leaves the data set's filter in place, for a caller that sets the view
// itself; Iskljuci restores the view too.
void TPretrazivanje::IskljuciPretrazivanje()
{
    if (!spbtnFilter->Down())
        return;
    // The button goes up first, so the text change below finds the search already off.
    spbtnFilter->SetDown(false);
    editVrijednost->SetText("");
    cmboPolje->SetEnabled(false);
    editVrijednost->SetEnabled(false);
}

void TPretrazivanje::Iskljuci()
{
    // Tested here as well, because after the next call the button is up in any case and could not
    // tell whether a search had been on.
    if (!spbtnFilter->Down())
        return;
    IskljuciPretrazivanje();
    vratiPrikaz();
}
