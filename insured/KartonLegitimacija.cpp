/*
 * Runs the card's tab for a person's legitimacije: the list, the fields of the current one and its
 * validations. Popuni opens the list for a person and sets what may be pressed; entry, saving and
 * deletion then pass through DBNavigatorLegBeforeAction, which takes the place of the navigator's
 * own action. OsvjeziDatumeOvjera remembers the current number in ovjereZa_ and its latest
 * validation in zadnjaOvjera_, and the Ovjera button relies on the second for the earliest date it
 * offers. TPravilaLegitimacija carries the differences between kinds of card.
 */
#include "insured/KartonLegitimacija.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "dataaccess/OciShowException.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/PrekidOsiguranja.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_grid.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/DBFje.h"
#include "shell/FSDBNav.h"
#include "shell/GradnjaFormi.h"
#include "shell/JednaTransakcija.h"
#include "shell/NoviUpit.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"

TLegitimacijeKartona::TLegitimacijeKartona(TKartonForm &karton, TTabSheet *stranica, const TUpitiLegitimacija &upiti,
                                           const TPravilaLegitimacija &pravila)
    : TZapisiKartona(karton, stranica, upiti.LegitimacijaQuery, "parLEGID", upiti.TMOsigLica, "DSLegitimacije", 150),
      upiti_(upiti), pravila_(pravila)
{
    constexpr int L = 130;
    dbeBrojLegitimacije = broj_ = polje("Broj legitimacije *", "dbeBrojLegitimacije", "LEG_ID", L, 10, 140);
    dbeDatumizdavanja = datum("Datum izdavanja *", "dbeDatumizdavanja", "LEG_IZDAV_DATUM", L, 36, tagIzdavanje,
                              spbtnDatumizdavanja, "spbtnDatumizdavanja");
    dbePrestanakLegitimacije = datum("Prestanak važenja", "dbePrestanakLegitimacije", "LEG_PRESTANAKDATUM", L, 62,
                                     tagPrestanak, spbtnPrestanakLegitimacije, "spbtnPrestanakLegitimacije");
    // Not bound to a record: OsvjeziDatumeOvjera picks its row by setting the key. The list source
    // is the query of validations, which therefore has to stay open while the date is shown.
    dblcbIstekOvjere = new TDBLookupComboBox(&karton);
    dblcbIstekOvjere->SetName("dblcbIstekOvjere");
    dblcbIstekOvjere->SetParent(polja_);
    dblcbIstekOvjere->SetBounds(L, 88, 110, 21);
    dblcbIstekOvjere->SetListSource(NoviIzvor(&karton, "DSOvjere", upiti.OvjereLegitimacijaQuery, false));
    dblcbIstekOvjere->SetKeyField("OVJ_ID");
    dblcbIstekOvjere->SetListField("OVJ_OVJERADATUM");
    dblcbIstekOvjere->SetReadOnly(true);
    dblcbIstekOvjere->SetTabStop(false);
    NovaLabela(&karton, polja_, "Datum isteka ovjere", 8, 91, L - 12);
    dbeOperaterLeg = operater_ = polje("Operater", "dbeOperaterLeg", "KORISNIK", L, 114, 120);
    dbeOperaterLeg->Tag = TagPrikaza;

    DBNavigatorLeg = navigator("DBNavigatorLeg", 1, karton.Prava().BrisanjeLegitimacija,
                               {"Prvi", "Prethodni", "Naredni", "Zadnji", "Nova leg.", "Brisanje", "Promjena",
                                "Prihvati", "Poništi", "Osvježi"},
                               330, 8, 330);
    btnOvjeralegitimacije = NovoDugme(&karton, polja_, "Ovjera", 330);
    btnOvjeralegitimacije->SetName("btnOvjeralegitimacije");
    btnOvjeralegitimacije->SetTop(60);
    btnOvjeralegitimacije->SetHint("Ovjera zdravstvene legitimacije");
    btnOvjeralegitimacije->SetShowHint(true);
    btnOvjeralegitimacije->SetEnabled(false);

    TPanel *dno = NoviPanel(&karton, stranica, alBottom, 24);
    lblDanaDoIsteka = NovaLabela(&karton, dno, "", 8, 5, 400);
    lblDanaDoIsteka->SetName("lblDanaDoIsteka");
    lblDanaDoIsteka->Font()->SetStyle({fsBold});
    dbgridLegitimacije = lista(stranica, "dbgridLegitimacije",
                               {{"Broj legitimacije", "LEG_ID"},
                                {"Datum izdavanja", "LEG_IZDAV_DATUM"},
                                {"Prestanak važenja", "LEG_PRESTANAKDATUM"}},
                               "LEG_IZDAV_DATUM", "LEG_PRESTANAKDATUM");
    dbgridLegitimacije->SetAlign(alClient);

    DBNavigatorLeg->BeforeAction = [this](TObject *s, TNavigateBtn b) { DBNavigatorLegBeforeAction(s, b); };
    btnOvjeralegitimacije->OnClick = [this](TObject *s) { btnOvjeralegitimacijeClick(s); };
    spbtnDatumizdavanja->OnClick = [this](TObject *s) { spbtnDatumizdavanjaClick(s); };
    spbtnPrestanakLegitimacije->OnClick = [this](TObject *s) { spbtnPrestanakLegitimacijeClick(s); };
    dbeDatumizdavanja->OnEnter = [&karton](TObject *s) { karton.dbeDatumizdavanjaEnter(s); };
    // The days told are those of the card shown, also when the clerk moves to another.
    izvor_->OnDataChange = [this](TObject *, TField *polje) {
        // A null polje means the whole record changed. Rows being entered are passed over, and
        // comparing LEG_ID with ovjereZa_ keeps the validation queries from running again for a
        // number whose days are already shown.
        if (!polje && upit_->State() == dsBrowse && upit_->FieldByName("LEG_ID")->AsString() != ovjereZa_)
            OsvjeziDatumeOvjera();
    };
}

// ---- filling and enabling --------------------------------------------------------------------------

void TLegitimacijeKartona::Popuni(const String &JMBG)
{
    // Without an open person, or while a new one is being entered, there is nobody to read the
    // list for: it is left as it was and just the Ovjera button is switched off.
    TDataSet *osoba = karton_.Osoba();
    if (!osoba->Active() || osoba->State() == dsInsert) {
        btnOvjeralegitimacije->SetEnabled(false);
        return;
    }
    otvori(JMBG);
    const TPravaKartona &prava = karton_.Prava();
    btnOvjeralegitimacije->SetEnabled(!upit_->IsEmpty() && prava.Ovjere);
    OnemoguciUredjivanje(&karton_, izvor_);
    DBNavigatorLeg->SetEnabled(smije(pravila_.NosilacNaUlazu));
    // Called outright because the data change handler skips a number it already knows, and the
    // validations may have changed since.
    OsvjeziDatumeOvjera();
}

std::vector<TDataSet *> TLegitimacijeKartona::Upiti() const
{
    return {upit_, upiti_.OvjereLegitimacijaQuery, upiti_.OdZadnjeOvjereQuery};
}

bool TLegitimacijeKartona::smije(bool nosilac) const
{
    // The right to legitimacije and a registration in force are needed in any case; the second
    // also means there is a row to read the holder from. With nosilac set, a person entered as his
    // own holder is refused: holder A on A's card gives false, holder B gives true.
    if (!karton_.Prava().Legitimacije || !karton_.ImaVazecuPrijavu())
        return false;
    return !nosilac ||
           karton_.VazecePrijave()->FieldByName("OSIGURANICI_NOSIOCOSIG")->AsString() != karton_.JMBGOsobe();
}

bool TLegitimacijeKartona::SmijeUnos() const { return smije(pravila_.NosilacPoslijeUnosa); }

TButtonSet TLegitimacijeKartona::Gumbi(bool uUnosu) const
{
    return pravila_.StalniGumbi ? PocetniGumbi() : TZapisiKartona::Gumbi(uUnosu);
}

void TLegitimacijeKartona::PrijavaPromijenjena()
{
    // Another registration can mean another holder, so the bar is set again. During entry it is
    // left alone, because disabling it would take away save and cancel.
    if (!uUnosu(upit_))
        DBNavigatorLeg->SetEnabled(smije(true));
}

// ---- the navigator ---------------------------------------------------------------------------------

void TLegitimacijeKartona::DBNavigatorLegBeforeAction(TObject *Sender, TNavigateBtn Button)
{
    // The handled buttons end in Abort(), which raises a silent exception and so stops the
    // navigator from carrying out the same action a second time. This holds also when a save was
    // refused or a deletion declined. A button newly handled here must break, not return.
    switch (Button) {
    case nbInsert: btnPromjenalegitimacijeClick(Sender); break;
    case nbPost: btnUreduClick(Sender); break;
    case nbCancel: btnOdustaniClick(Sender); break;
    case nbDelete: obrisi(); break;
    default: return;  // edit, refresh and moving are the navigator's
    }
    Abort();
}

void TLegitimacijeKartona::btnPromjenalegitimacijeClick(TObject *)
{
    try {
        // Insert places the row before the current one, so going to the first puts the new entry
        // at the top of the list.
        upit_->First();
        upit_->Insert();
        upit_->FieldByName("KORISNIK")->SetAsString(KorisnickoIme);
        fokusiraj(dbeBrojLegitimacije);
    } catch (const Exception &e) {
        karton_.ZapisiGresku("btnPromjenalegitimacijeClick", e.Message, "");
        throw;
    }
}

void TLegitimacijeKartona::btnUreduClick(TObject *)
{
    // Moves text still standing in the controls into the record, so that what the clerk typed last
    // is saved too.
    upit_->UpdateRecord();
    if (!provjeriRazdoblje("Greška - vrijednost u polju BROJ LEGITIMACIJE nije validna!", dbeDatumizdavanja,
                           "Greška - vrijednost u polju DATUM IZDAVANJA nije validna!", dbePrestanakLegitimacije,
                           "Greška - vrijednost u polju PRESTANAK VAŽENJA nije validna!"))
        return;
    upit_->FieldByName("OSIGURANICI_OSIG_ID")->SetAsString(jmbg());
    if (!zapisi("btnUreduClick", "Unijeli ste broj legitimacije koji već postoji !!", nullptr))
        return;
    if (pravila_.OvjeraPoslijeUnosa)
        btnOvjeralegitimacije->SetEnabled(karton_.Prava().Ovjere);
    ucitajPonovo("btnUreduClick");
}

void TLegitimacijeKartona::btnOdustaniClick(TObject *) { upit_->Cancel(); }

// One transaction: a card whose delete fails keeps its validations.
void TLegitimacijeKartona::obrisi()
{
    if (upit_->IsEmpty() || MessageDlg("Jeste li sigurni da želite obrisati slog?", mtConfirmation, mbOKCancel) != mrOk)
        return;
    try {
        // Validations go first, as they point to the row through its LEG_ID, and that number has
        // to be read while the row is still there. Potvrdi() comes last, so an exception from
        // either deletion skips it. EAbort is caught ahead of Exception, its base; otherwise a
        // refusal already logged would be shown as an error.
        TTransakcijaPrijave brisanje(tm_, DMPromjeneOsigLica);
        DMPromjeneOsigLica->ObrisiOvjereLegitimacije(upit_->FieldByName("LEG_ID")->AsString());
        upit_->Delete();
        brisanje.Potvrdi();
    } catch (const EAbort &) {
        // the registration service has logged why the validations stay
    } catch (const Exception &e) {
        karton_.ZapisiGresku("DBNavigatorLegBeforeAction", e.Message, upit_->Name());
        otvori(jmbg());
        ShowOCIException(e);
    }
}

// ---- validations --------------------------------------------------------------------------------

void TLegitimacijeKartona::OsvjeziDatumeOvjera()
{
    TOCIQuery *ovjere = upiti_.OvjereLegitimacijaQuery, *dana = upiti_.OdZadnjeOvjereQuery, *upit = ovjere;
    try {
        // Set before the queries run, so that after a failure the data change handler does not try
        // the same number again at each event. Zero in zadnjaOvjera_ stands for no validation and
        // remains when the query is empty.
        ovjereZa_ = dbeBrojLegitimacije->Text();
        zadnjaOvjera_ = TDateTime(0);
        ovjere->Close();
        ovjere->ParamByName("parLEGID")->SetAsString(ovjereZa_);
        ovjere->Open();
        if (ovjere->IsEmpty()) {
            dblcbIstekOvjere->SetKeyValue(Null);
            lblDanaDoIsteka->SetCaption("");
            return;
        }
        // The first row counts as the latest validation, so the query must return the newest
        // first.
        ovjere->First();
        zadnjaOvjera_ = ovjere->FieldByName("OVJ_OVJERADATUM")->AsDateTime();
        upit = dana;
        dana->Close();
        dana->ParamByName("parDate")->SetAsDateTime(zadnjaOvjera_);
        dana->Open();
        // Rounded to whole days: 29.6 is told as 30.
        const Int64 doIsteka = Round(dana->Fields(0)->AsFloat());
        dana->Close();
        dblcbIstekOvjere->SetKeyValue(ovjere->FieldByName("OVJ_ID")->AsVariant());
        lblDanaDoIsteka->SetCaption("Broj dana do isteka ovjere legitimacije : " + IntToStr(doIsteka));
    } catch (const Exception &e) {
        karton_.ZapisiGresku("OsvjeziDatumeOvjera", e.Message, upit->Name());
        throw;
    }
}

// Valid from the day after the latest validation of the card, and never before its issue.
void TLegitimacijeKartona::btnOvjeralegitimacijeClick(TObject *)
{
    const String broj = dbeBrojLegitimacije->Text();
    if (prazno(broj))
        return;
    TOCIQuery *sve = upiti_.SveOvjereQuery;
    TDateTime doDatuma;
    try {
        // A last validation up to 31 March gives 1 April as the earliest date; an issue date of 10
        // April moves that to 10 April. With no validation yet, the issue date alone sets the
        // limit.
        TDateTime najraniji = dan(zadnjaOvjera_) == 0 ? TDateTime(0) : zadnjaOvjera_ + 1;
        if (dbeDatumizdavanja->GetDate() > najraniji)
            najraniji = dbeDatumizdavanja->GetDate();
        if (!IzaberiDatumPrekida("Ovjera legitimacije", "Ovjera važi do", najraniji, doDatuma))
            return;
    } catch (const Exception &e) {
        zapisiGreskuOvjere(false, e);
        throw;
    }
    try {
        sve->Close();
        sve->Open();
        sve->Insert();
        sve->FieldByName("OVJ_ID")->SetAsFloat(upiti_.SeqOvjere->GetNextValue());
        sve->FieldByName("LEGITIMACIJE_LEG_ID")->SetAsString(broj);
        sve->FieldByName("OVJ_OVJERADATUM")->SetAsDateTime(doDatuma);
        {
            TJednaTransakcija ovjera(tm_);
            sve->Post();
            ovjera.Potvrdi();
        }
        // the whole table is opened for one row only
        sve->Close();
        upiti_.SeqOvjere->Refresh();
        // The number is unchanged, so the data change handler would not do this; without it a
        // second click would offer days already covered.
        OsvjeziDatumeOvjera();
    } catch (const Exception &e) {
        sve->Close();
        zapisiGreskuOvjere(true, e);
        throw;
    }
}

void TLegitimacijeKartona::zapisiGreskuOvjere(bool upis, const Exception &e)
{
    // The card's own texts replace e.Message in the log. The test looks at GreskaOvjere alone, so
    // rules that give it must give GreskaUpisaOvjere too.
    if (pravila_.GreskaOvjere)
        UpisULogNivo1(upis ? pravila_.GreskaUpisaOvjere : pravila_.GreskaOvjere);
    else
        karton_.ZapisiGresku("btnOvjeralegitimacijeClick", e.Message, "");
}

// ---- calendars --------------------------------------------------------------------------------------

// A card is not issued ahead of today.
void TLegitimacijeKartona::spbtnDatumizdavanjaClick(TObject *)
{
    if (pravila_.IzdavanjeDoDanas)
        karton_.DatumDoDanasClick(dbeDatumizdavanja);
    else
        karton_.spbtnDatumClick(dbeDatumizdavanja);
}

void TLegitimacijeKartona::spbtnPrestanakLegitimacijeClick(TObject *)
{
    karton_.spbtnDatumClick(dbePrestanakLegitimacije);
}

TGradnjaDijela Legitimacije(TUpitiLegitimacija (*upiti)(), TPravilaLegitimacija pravila)
{
    // upiti is called when the page is built and not when a card's description is set up, so the
    // description can exist before the data module. The rules are copied into the builder, which
    // passes them on to the part it makes.
    return [upiti, pravila](TKartonForm &karton, TTabSheet *stranica) -> std::unique_ptr<TDioKartona> {
        return std::make_unique<TLegitimacijeKartona>(karton, stranica, upiti(), pravila);
    };
}
