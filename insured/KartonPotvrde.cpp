/*
 * Runs the certificates tab: its entry fields, its list and the saving of a certificate together
 * with the person's end of insurance. Popuni opens the certificates through the base class and
 * then the kinds for the combo box. The navigator's insert, post and cancel are caught before they
 * act and replaced by this class's own methods; its other buttons keep their built-in action.
 * Saving checks the record, fills in the fields the clerk does not enter and hands the base class
 * a callback that updates the registration, so an exception from that update reaches the saving
 * code.
 */
#include "insured/KartonPotvrde.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/DatumFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

// The base class is constructed first, so its query, source and field panel can be used in the
// body. The rules and the set of queries are copied, so the caller's own may be temporary.
TPotvrdeKartona::TPotvrdeKartona(TKartonForm &karton, TTabSheet *stranica, const TUpitiPotvrda &upiti,
                                 const TPravilaPotvrda &pravila)
    : TZapisiKartona(karton, stranica, upiti.OsigPotvrdeQuery, "parSTUID", upiti.TMOsigLica, "DSOsigPotvrde", 146),
      upiti_(upiti), pravila_(pravila)
{
    constexpr int L = 160;
    // The same edit is also kept in the base class's broj_, as the operator's edit below is in
    // operater_.
    dbeBrojPotvrde = broj_ = polje("Broj potvrde *", "dbeBrojPotvrde", "STU_POTBROJ", L, 10, 140);
    dblcbVrstaPotvrde = new TDBLookupComboBox(&karton);
    dblcbVrstaPotvrde->SetName("dblcbVrstaPotvrde");
    dblcbVrstaPotvrde->SetParent(polja_);
    dblcbVrstaPotvrde->SetBounds(L, 36, 260, 21);
    dblcbVrstaPotvrde->SetDataSource(izvor_);
    dblcbVrstaPotvrde->SetDataField("VRSTEPOT_POTV_ID");
    // The combo box lists the kinds by POTV_NAZIV but writes the chosen POTV_ID to the
    // certificate, so it can show a name only once Popuni has opened the kinds.
    dblcbVrstaPotvrde->SetListSource(NoviIzvor(&karton, "DSVrstePotvrda", upiti.VrstePotvrdaQuery, false));
    dblcbVrstaPotvrde->SetKeyField("POTV_ID");
    dblcbVrstaPotvrde->SetListField("POTV_NAZIV");
    NovaLabela(&karton, polja_, "Vrsta potvrde *", 8, 39, L - 12);
    dbePocpotvrde = datum("Početak važenja potvrde *", "dbePocpotvrde", "STU_POCDATUM", L, 62, tagPocetakPotvrde,
                          spbtnPocpotvrde, "spbtnPocpotvrde");
    dbeKrajpotvrde = datum("Kraj važenja potvrde", "dbeKrajpotvrde", "STU_KRAJDATUM", L, 88, tagKrajPotvrde,
                           spbtnKrajpotvrde, "spbtnKrajpotvrde");
    dbeOperaterPot = operater_ = polje("Operater", "dbeOperaterPot", "KORISNIK", L, 114, 120);
    dbeOperaterPot->Tag = TagPrikaza;

    DBNavigatorPot = navigator("DBNavigatorPot", 2, karton.Prava().BrisanjeStudpotvrda,
                               {"Prvi", "Prethodni", "Naredni", "Zadnji", "Nova pot.", "Brisanje", "Izmjene",
                                "Prihvati", "Poništi", "Osvježi"},
                               450, 8, 290);
    dbgridPotvrde = lista(stranica, "dbgridPotvrde",
                          {{"Broj potvrde", "STU_POTBROJ"},
                           {"Vrsta potvrde", "VRSTEPOT_POTV_ID"},
                           {"Početak važenja", "STU_POCDATUM"},
                           {"Kraj važenja", "STU_KRAJDATUM"}},
                          "STU_POCDATUM", "STU_KRAJDATUM");
    dbgridPotvrde->SetAlign(alClient);

    DBNavigatorPot->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigatorPotBeforeAction(s, b); };
    spbtnPocpotvrde->OnClick = [this](TObject *s) { spbtnPocpotvrdeClick(s); };
    spbtnKrajpotvrde->OnClick = [this](TObject *s) { spbtnKrajpotvrdeClick(s); };
    // Entering an empty start during entry fills in the server's date. Under KrajZaGodinu that
    // counts as a change of the start and sets the end as well.
    dbePocpotvrde->OnEnter = [&karton](TObject *s) { karton.dbeDatumizdavanjaEnter(s); };
    if (pravila_.KrajZaGodinu)
        izvor_->OnDataChange = [this](TObject *, TField *polje) {
            // The field is null when the whole record changes, as on moving to another row, so
            // only a change of the start itself passes. Setting the end raises this event again,
            // but under another field name, so it does not loop.
            if (polje && polje->FieldName() == String("STU_POCDATUM"))
                pocetakPromijenjen();
        };
}

void TPotvrdeKartona::pocetakPromijenjen()
{
    if (!uUnosu(upit_))
        return;
    TField *pocetak = upit_->FieldByName("STU_POCDATUM");
    upit_->FieldByName("STU_KRAJDATUM")
        ->SetAsDateTime(pocetak->IsNull() ? DatumServera() : AddYears(1, pocetak->AsDateTime()));
}

// The flag vrste_ tells PodaciGreske which query failed. It is cleared first, so that a failure on
// the certificates gets the base class's text, and set only while the kinds are read. If their
// Open throws, it stays set for whoever reports the error, until the next Popuni clears it.
void TPotvrdeKartona::Popuni(const String &JMBG)
{
    vrste_ = false;
    otvori(JMBG);
    OnemoguciUredjivanje(&karton_, izvor_);
    DBNavigatorPot->SetEnabled(SmijeUnos());
    vrste_ = true;
    TOCIQuery *vrste = upiti_.VrstePotvrdaQuery;
    vrste->Close();
    vrste->ParamByName("parJEZIK")->SetAsInteger(JezikKorisnika);
    vrste->Open();
    vrste_ = false;
}

String TPotvrdeKartona::PodaciGreske(int stranica) const
{
    return vrste_ ? String("tab 6") : TZapisiKartona::PodaciGreske(stranica);
}

std::vector<TDataSet *> TPotvrdeKartona::Upiti() const { return {upit_, upiti_.VrstePotvrdaQuery}; }

// The user's right is asked first and refuses whatever the rules say. The registration's row is
// read only after ImaVazecuPrijavu has confirmed there is one, so keep the order of the
// conditions.
bool TPotvrdeKartona::SmijeUnos() const
{
    if (!karton_.Prava().Studpotvrde)
        return false;
    // a person without a registration in force is nobody's holder
    return !pravila_.NosilacNeUnosi || !karton_.ImaVazecuPrijavu() ||
           karton_.VazecePrijave()->FieldByName("OSIGURANICI_NOSIOCOSIG")->AsString() != karton_.JMBGOsobe();
}

TButtonSet TPotvrdeKartona::Gumbi(bool) const { return PocetniGumbi(); }

void TPotvrdeKartona::PrijavaPromijenjena()
{
    // During entry the navigator is left alone: disabling it would take away the buttons that
    // accept or cancel the record.
    if (karton_.ImaVazecuPrijavu() && !uUnosu(upit_))
        DBNavigatorPot->SetEnabled(SmijeUnos());
}

void TPotvrdeKartona::DBNavigatorPotBeforeAction(TObject *Sender, TNavigateBtn Button)
{
    switch (Button) {
    case nbInsert: btnNovapotvrdaClick(Sender); break;
    case nbPost: btnOKPotvrdaClick(Sender); break;
    case nbCancel: btnCancelPotvrdaClick(Sender); break;
    default: return;  // edit, delete (after its question), refresh and moving are the navigator's
    }
    // Abort raises a silent exception that stops the navigator's own action. It is reached even
    // when a check has refused the certificate; otherwise the navigator would go on to post the
    // refused record.
    Abort();
}

void TPotvrdeKartona::btnNovapotvrdaClick(TObject *)
{
    try {
        upit_->Insert();
        fokusiraj(dbeBrojPotvrde);
    } catch (const Exception &e) {
        karton_.ZapisiGresku("btnNovapotvrdaClick", e.Message, "");
        throw;
    }
}

void TPotvrdeKartona::btnOKPotvrdaClick(TObject *)
{
    // Text still standing in a control is moved to its field first, so that the checks below see
    // what was typed last.
    upit_->UpdateRecord();
    if (prazno(upit_->FieldByName("STU_POTBROJ")->AsString())) {
        Odbij(dbeBrojPotvrde, "Greška - vrijednost u polju BROJ POTVRDE nije validna!");
        return;
    }
    if (upit_->FieldByName("STU_POCDATUM")->IsNull()) {
        Odbij(dbePocpotvrde, pravila_.PorukaPocetka);
        return;
    }
    // a changed certificate gets a new key too
    upit_->FieldByName("OSIGURANICI_OSIG_ID")->SetAsString(jmbg());
    upit_->FieldByName("STU_STATUS")->SetAsString("1");
    upit_->FieldByName("STU_ID")->SetAsFloat(upiti_.SeqPotvrde->GetNextValue());
    // The stamp comes from one clock or the other by the card's rule, so stamps made under
    // different rules need not agree to the second.
    upit_->FieldByName("SYSDATUM")->SetAsDateTime(pravila_.VrijemeRadneStanice ? Now() : DatumIVrijemeServera());
    upit_->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
    if (pravila_.Poslovnica)
        upit_->FieldByName("STU_POSLOVNICA")->SetAsString(SifraOrgJedinice);
    // The end is read from the record when the callback runs. On a false result the method stops,
    // and the sequence and the list are not refreshed.
    if (!zapisi("btnOKPotvrdaClick", "Unijeli ste broj potvrde koji već postoji !!", "Potvrdu nije moguće unijeti !!",
                [this] { UpdateZadnjePrijave(upit_->FieldByName("STU_KRAJDATUM")->AsDateTime()); }))
        return;
    upiti_.SeqPotvrde->Refresh();
    ucitajPonovo("btnOKPotvrdaClick");
}

void TPotvrdeKartona::btnCancelPotvrdaClick(TObject *) { upit_->Cancel(); }

void TPotvrdeKartona::UpdateZadnjePrijave(TDateTime KrajOsiguranja)
{
    TOCIQuery *prijava = upiti_.UpdatePrijavuQuery;
    try {
        String obveznik, nosilac;
        TDateTime datumPrijave;
        // Without a registration there is nothing to update. The method returns normally, so the
        // caller does not take it for a failure.
        if (!karton_.Registracija(obveznik, nosilac, datumPrijave))
            return;
        // A zero date stands for a certificate without an end. The parameter is then cleared to
        // null, since binding the zero would write it as a real date.
        if (dan(KrajOsiguranja) == 0)
            prijava->ParamByName("parKRAJOSIG")->Clear();
        else
            prijava->ParamByName("parKRAJOSIG")->SetAsDateTime(KrajOsiguranja);
        prijava->ParamByName("parOSIGID")->SetAsString(jmbg());
        prijava->ParamByName("parOBVEZNIK")->SetAsString(obveznik);
        prijava->ParamByName("parNOSIOC")->SetAsString(nosilac);
        prijava->ParamByName("parPRIJAVA")->SetAsDateTime(datumPrijave);
        prijava->ExecSQL();
    } catch (const Exception &e) {
        karton_.ZapisiGresku("UpdateZadnjePrijave", e.Message, prijava->Name());
        // The exception is passed on after logging, so that the saving code that made the call
        // learns of it.
        throw;
    }
}

// The card's method opens the calendar only while the record is being entered, and starts from the
// server's date when the field is empty. A date picked here changes the start just as typing does,
// so it also moves the end under KrajZaGodinu.
void TPotvrdeKartona::spbtnPocpotvrdeClick(TObject *) { karton_.spbtnDatumClick(dbePocpotvrde); }

void TPotvrdeKartona::spbtnKrajpotvrdeClick(TObject *) { karton_.spbtnDatumClick(dbeKrajpotvrde); }

TGradnjaDijela Potvrde(TUpitiPotvrda (*upiti)(), TPravilaPotvrda pravila)
{
    // The function upiti is called only when the tab is built, so the queries need not exist yet
    // when the card's tabs are being described.
    return [upiti, pravila](TKartonForm &karton, TTabSheet *stranica) -> std::unique_ptr<TDioKartona> {
        return std::make_unique<TPotvrdeKartona>(karton, stranica, upiti(), pravila);
    };
}
