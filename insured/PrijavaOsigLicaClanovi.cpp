// The family members of the domestic registration window: the grid shows the members of the
// registration browsed, or the operator's pending members while a registration is entered; the
// member navigators and the grid's own checks.
#include "insured/PrijavaOsigLica.h"

#include "codelists/BrowseOsiguranici.h"
#include "codelists/SrodOsig.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMZaPrijavuOsigLica.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/StringFje.h"
#include "shell/kalendar.h"

namespace {

// The columns of the member grid.
enum TKolona { kJMBG, kPrezime, kIme, kSrodstvo, kOd, kDo, kPotvrda };

}  // namespace

TDataSet *TPrijavaOsigLicaForm::clanovi() const { return DSUnosClanova->DataSet(); }

void TPrijavaOsigLicaForm::naKolonu(int kolona)
{
    PageControl1->SetActivePage(TabSheet2);
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    DBGrid1->SetSelectedIndex(kolona);
}

void TPrijavaOsigLicaForm::FSDBNavigator2BeforeAction(TObject *, TNavigateBtn Button)
{
    TDataSet *c = clanovi();
    switch (Button) {
    case nbInsert:
        naKolonu(kJMBG);
        dm()->NosiocJMBG = dbeJMBG->Text();
        clanJMBG_ = String();
        return;
    case nbDelete:
        if (!c->IsEmpty())
            OdjaviClana(c);
        Abort();
    default: Abort();
    }
}

// A member leaves with an end date; his row stays. The focus is at the date before the question,
// where it comes back when the question closes.
void TPrijavaOsigLicaForm::OdjaviClana(TDataSet *clan)
{
    naKolonu(kDo);
    if (MessageDlg("Jeste li sigurni da želite odjaviti člana?", mtConfirmation, {mbYes, mbNo}) == mrYes)
        clan->Edit();
}

void TPrijavaOsigLicaForm::FSDBNavigator3BeforeAction(TObject *, TNavigateBtn Button)
{
    TDataSet *c = clanovi();
    if (Button == nbEdit && !c->IsEmpty()) {
        naKolonu(kPrezime);
        return;
    }
    if (Button == nbPost && uUnosu(c) && !c->FieldByName("CLA_JMBG")->AsString().IsEmpty())
        return;
    Abort();
}

void TPrijavaOsigLicaForm::FSDBNavigator4BeforeAction(TObject *, TNavigateBtn Button)
{
    if (Button != nbCancel || !uUnosu(clanovi()))
        Abort();
}

// Posts the pending member being entered, as its post button would; an empty new line is
// nothing the clerk entered and goes.
void TPrijavaOsigLicaForm::posaljiClanove()
{
    TDataSet *c = clanovi();
    if (!uUnosu(c))
        return;
    DBGrid1->UpdateData();
    if (c->State() == dsInsert && !c->Modified() && c->FieldByName("CLA_JMBG")->AsString().IsEmpty()) {
        c->Cancel();
        return;
    }
    FSDBNavigator3->BtnClick(nbPost);
}

void TPrijavaOsigLicaForm::DBGrid1ColExit(TObject *)
{
    TDataSet *c = clanovi();
    if (DBGrid1->DataSource() != DSUnosClanova || !uUnosu(c))
        return;
    switch (DBGrid1->SelectedIndex()) {
    case kJMBG:
        // a member taken over from the registration keeps his number
        if (!(mod_ == mrPromjena && c->State() == dsEdit) && !clanPoJMBG(c))
            Abort();
        break;
    case kSrodstvo: {
        const String srodstvo = Trim(c->FieldByName("SRODSTVA_SRO_ID")->AsString());
        if (!srodstvo.IsEmpty())
            c->FieldByName("POTVRDA")->SetAsString(
                srodstvo.Length() == 1 && srodstvo[1] >= u'1' && srodstvo[1] <= u'4' ? "NE" : "DA");
        break;
    }
    default: break;
    }
}

// The member's number, once per number typed: a known person brings his name and must pass the
// existence check; a new one must have a number the kind takes.
bool TPrijavaOsigLicaForm::clanPoJMBG(TDataSet *c)
{
    const String jmbg = Trim(c->FieldByName("CLA_JMBG")->AsString());
    if (jmbg.IsEmpty() || jmbg == clanJMBG_)
        return true;
    TOCIQuery *osoba = dm()->ImeiprezimeQuery;
    if (OtvoriZa(osoba, {jmbg})) {
        clanJMBG_ = jmbg;
        clanIme_ = osoba->FieldByName("OSIG_IME")->AsString();
        clanPrezime_ = osoba->FieldByName("OSIG_PREZIME")->AsString();
        osoba->Close();
        c->FieldByName("CLA_IME")->SetAsString(clanIme_);
        c->FieldByName("CLA_PREZIME")->SetAsString(clanPrezime_);
        c->FieldByName("CLA_STATUS")->SetAsString("2");
        if (!ProvjeraPostojanjaPrijava(jmbg, false)) {
            clanJMBG_ = String();
            c->Cancel();
        }
        return true;
    }
    osoba->Close();
    TDateTime rodjen;
    if (!JMBGNovogClana(jmbg, rodjen))
        return false;
    clanJMBG_ = jmbg;
    clanIme_ = String();
    clanPrezime_ = dbePrezime->Text();
    // a member older than fifteen needs a certificate
    if (rodjen != TDateTime() && DatumServera() > IncMonth(rodjen, 180))
        c->FieldByName("POTVRDA")->SetAsString("DA");
    c->FieldByName("CLA_PREZIME")->SetAsString(clanPrezime_);
    return true;
}

// A valid number of a person already born; a wrong check digit passes only for numbers whose
// eighth character is 0.
bool TPrijavaOsigLicaForm::JMBGNovogClana(const String &jmbg, TDateTime &rodjen)
{
    String spol;
    const bool ispravan = jmbg.Length() >= 13 && DatumRodjenjaIzJMBG(jmbg, rodjen) && SpolIzJMBG(jmbg, spol) &&
                          rodjen < DatumServera() && (JMBGIspravan(jmbg) || jmbg[8] == u'0');
    if (!ispravan)
        MessageDlg("\"" + jmbg + "\" nije ispravna vrijednost za JMBG.", mtError, {mbOK});
    return ispravan;
}

bool TPrijavaOsigLicaForm::clanSaInoJMBG(const String &JMBG, TDateTime &rodjen, bool greska)
{
    String spol;
    const bool datum = DatumRodjenjaIzJMBG(JMBG, rodjen);
    const bool ispravan = JMBG.Length() > 12 && datum && SpolIzJMBG(JMBG, spol) && DatumServera() > rodjen;
    if (!datum)
        rodjen = TDateTime();
    return ispravan || MessageDlg("\"" + JMBG + "\" nije ispravna vrijednost za JMBG. Želite li nastaviti unos?",
                                  greska ? mtError : mtWarning, {mbYes, mbNo}) == mrYes;
}

void TPrijavaOsigLicaForm::izaberiClana(int kolona)
{
    TDataSet *c = clanovi();
    if (DBGrid1->DataSource() != DSUnosClanova || !uUnosu(c))
        return;
    switch (kolona) {
    case kJMBG: {
        if (c->State() != dsInsert)
            return;
        String jmbg, mod = "11", ime, prezime;
        if (!uzIzbor([&] { return OsiguraniciIzbor(jmbg, mod, ime, prezime); }))
            return;
        if (jmbg == dbeJMBG->Text()) {
            if (*opis_.Poruke.NosiocKaoClan)
                MessageDlg(opis_.Poruke.NosiocKaoClan, mtWarning, {mbOK});
            return;
        }
        c->FieldByName("CLA_JMBG")->SetAsString(jmbg);
        c->FieldByName("CLA_IME")->SetAsString(ime);
        c->FieldByName("CLA_PREZIME")->SetAsString(prezime);
        break;
    }
    case kSrodstvo: {
        int srodstvo = 0;
        String b, h;
        TDateTime d;
        if (uzIzbor([&] { return SrodstvoIzbor(srodstvo, b, h, d); }))
            c->FieldByName("SRODSTVA_SRO_ID")->SetAsInteger(srodstvo);
        break;
    }
    case kOd:
    case kDo: izaberiDatum(DSUnosClanova, kolona == kOd ? "CLA_OD" : "CLA_DO"); break;
    case kPotvrda: {
        TField *potvrda = c->FieldByName("POTVRDA");
        potvrda->SetAsString(potvrda->AsString() == String("DA") ? "NE" : "DA");
        break;
    }
    default: break;
    }
}

void TPrijavaOsigLicaForm::DBGrid1EditButtonClick(TObject *) { izaberiClana(DBGrid1->SelectedIndex()); }

void TPrijavaOsigLicaForm::DBGrid1KeyDown(TObject *, WORD &Key, TShiftState Shift)
{
    if (Key != VK_F9 || !Shift.Empty())
        return;
    izaberiClana(DBGrid1->SelectedIndex());
    Key = 0;
}

// Members not insured today (starting later, or ended) are drawn in the colour of the active
// border.
void TPrijavaOsigLicaForm::DBGrid1DrawColumnCell(TObject *, const TRect &Rect, int DataCol, TColumn *Column,
                                                 TGridDrawState State)
{
    TDataSet *red = DBGrid1->DataSource()->DataSet();
    const TDateTime danas = Date();
    TField *od = red->FieldByName("CLA_OD");
    TField *doDatuma = red->FieldByName("CLA_DO");
    const bool vanSnage =
        (!od->IsNull() && od->AsDateTime() > danas) || (!doDatuma->IsNull() && doDatuma->AsDateTime() < danas);
    TCanvas *canvas = DBGrid1->Canvas();
    if (State.Contains(gdSelected)) {
        canvas->Brush()->SetColor(clHighlight);
        canvas->Font()->SetColor(clHighlightText);
    } else {
        canvas->Brush()->SetColor(vanSnage ? clActiveBorder : clWindow);
        canvas->Font()->SetColor(clWindowText);
    }
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}
