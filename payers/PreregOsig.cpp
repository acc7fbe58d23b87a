/*
 * Registers insured persons again, together with their family members, under a payer after their
 * earlier registration has ended. Pripremi must run before the window is shown: it stores the two
 * payers and the dates, opens the query of deregistered persons and fills the list with one item
 * per row. The user ticks persons and sets the start date, and bitbtnPrijaviClick walks the same
 * query beside the list, calling prijavi for each ticked person and then for the members found in
 * ClanoviPorodice. The inserts share one transaction. The window frees itself on closing.
 */
#include "payers/PreregOsig.h"

#include "codelists/DMObv.h"
#include "dataaccess/OciParams.h"
#include "dataaccess/OciQuery.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/listview.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/GradnjaFormi.h"
#include "shell/IsticanjeFokusa.h"
#include "shell/JednaTransakcija.h"
#include "shell/Localise.h"
#include "shell/ModulSaQueryima.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"
#include "shell/kalendar.h"

namespace {

const char *const JedinicaPreregistracije = "Preregistracija";

// This query belongs to the data module and is used twice: to fill the list and, still open, to
// supply the rows for registration. Closing or reopening it in between would break the match
// between list items and rows.
TOCIQuery *Odjavljeni() { return DMObv->OdjavljeniOsiguraniciObveznika; }

// A parameter takes the field's value, or null.
void uzmi(TOCIQuery *upit, const char *parametar, TField *polje)
{
    // A null is set explicitly because the same query is executed for one person after another; a
    // skipped parameter would keep the previous person's value.
    TOciParam *p = upit->ParamByName(parametar);
    if (polje->IsNull())
        p->Clear();
    else
        p->SetValue(polje->Value());
}

}  // namespace

TPreregOsigForm::TPreregOsigForm(TComponent *AOwner) : TForm(AOwner)
{
    SetCaption("Ponovna prijava osiguranika");
    SetPosition(poScreenCenter);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    SetWidth(700);
    SetHeight(420);

    DSOdjavljeniOsiguranici = new TDataSource(this);
    DSOdjavljeniOsiguranici->SetName("DSOdjavljeniOsiguranici");
    DSOdjavljeniOsiguranici->SetDataSet(Odjavljeni());

    TPanel *gore = NoviPanel(this, this, alTop, 62);
    NovaLabela(this, gore, "Matični broj obveznika", 8, 11, 180);
    editMBObveznika = new TEdit(this);
    editMBObveznika->SetName("editMBObveznika");
    editMBObveznika->SetParent(gore);
    editMBObveznika->SetBounds(196, 8, 120, 21);
    editMBObveznika->SetReadOnly(true);
    NovaLabela(this, gore, "Početak novog perioda osiguranja", 8, 38, 180);
    editDatumPrijave = new TCustomDateEdit(this);
    editDatumPrijave->SetName("editDatumPrijave");
    editDatumPrijave->SetParent(gore);
    editDatumPrijave->SetBounds(196, 35, 90, 21);
    spbtnDatumPrijave = NovoBrzoDugme(this, gore, "spbtnDatumPrijave", "...", "Kalendar", 288, 35, 22, 22);

    // The top of 62 equals the height of the panel above, which keeps this one second in the
    // stack.
    TPanel *naslov = NoviPanel(this, this, alTop, 30, 62);
    Label1 = NovaLabela(this, naslov, "Označite sve osiguranike koje (sa članovima) porodica želite ponovno prijaviti",
                        8, 8, 520);
    spbtnMarkirajsve =
        NovoBrzoDugme(this, naslov, "spbtnMarkirajsve", "Označi sve", "Označi sve osiguranike", 540, 4, 70, 22);
    spbtnDemarksve = NovoBrzoDugme(this, naslov, "spbtnDemarksve", "Obriši sve", "Obriši sve oznake", 612, 4, 70, 22);
    Prikaz = new TListView(this);
    Prikaz->SetName("Prikaz");
    Prikaz->SetParent(this);
    Prikaz->SetAlign(alClient);
    Prikaz->SetCheckboxes(true);
    Prikaz->SetGridLines(true);
    Prikaz->SetRowSelect(true);
    Prikaz->SetHint("Osiguranici za datog obveznika");
    Prikaz->SetShowHint(true);
    // The column order is the order in which Pripremi fills an item: the caption goes to the first
    // column and the four subitems to the rest. The caption is also read back as the person's key
    // when registering.
    for (auto [naslov, sirina] : {std::pair{"JMBG", 120},
                                  {"Prezime i ime nosioca", 220},
                                  {"Osnov osiguranja", 100},
                                  {"Početak osiguranja", 110},
                                  {"Kraj osiguranja", 110}})
        Prikaz->AddColumn(naslov, sirina);

    TPanel *dno = NoviPanel(this, this, alBottom, 38);
    bitbtnPrijavi = NovoDugme(this, dno, "Prijavi osiguranike", 200);
    bitbtnPrijavi->SetName("bitbtnPrijavi");
    bitbtnPrijavi->SetWidth(140);
    // Registration stays disabled until at least one person is ticked; StanjeZaDugmePrijavi and
    // the two mark buttons keep this rule.
    bitbtnPrijavi->SetEnabled(false);
    BitBtn2 = NovoDugme(this, dno, "Izlaz bez prijave", 350);
    BitBtn2->SetName("BitBtn2");
    BitBtn2->SetWidth(140);

    // The predicate limits the focus highlight to edit fields and combo boxes, leaving out buttons
    // and the list.
    isticanje_ = new TIsticanjeFokusa(this, [](TWinControl *c) {
        return dynamic_cast<TCustomEdit *>(c) != nullptr || dynamic_cast<TComboBox *>(c) != nullptr;
    });
    spbtnMarkirajsve->OnClick = [this](TObject *s) { spbtnMarkirajsveClick(s); };
    spbtnDemarksve->OnClick = [this](TObject *s) { spbtnDemarksveClick(s); };
    Prikaz->OnClick = [this](TObject *s) { PrikazClick(s); };
    spbtnDatumPrijave->OnClick = [this](TObject *s) { spbtnDatumPrijaveClick(s); };
    BitBtn2->OnClick = [this](TObject *s) { BitBtn2Click(s); };
    bitbtnPrijavi->OnClick = [this](TObject *s) { bitbtnPrijaviClick(s); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnActivate = [this](TObject *s) { FormActivate(s); };
    OnDeactivate = [this](TObject *s) { FormDeactivate(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

// The highlight is removed here as well because the form can be deleted without being closed, as
// PrikaziPonovnuPrijavu does when there is nobody to list. Ukloni therefore has to tolerate
// repeated calls.
TPreregOsigForm::~TPreregOsigForm() { isticanje_->Ukloni(); }

void TPreregOsigForm::FormCreate(TObject *)
{
    SetMinTrackSize(660, 384);
    ZapisiPodatkeULog(JedinicaPreregistracije, "FormCreate", "Forma TPreregOsigForm je kreirana.");
}

// The highlight is installed only while this window is active, so FormActivate and FormDeactivate
// must stay a pair.
void TPreregOsigForm::FormActivate(TObject *) { isticanje_->Instaliraj(); }

void TPreregOsigForm::FormDeactivate(TObject *) { isticanje_->Ukloni(); }

void TPreregOsigForm::FormClose(TObject *, TCloseAction &Action)
{
    isticanje_->Ukloni();
    // The shared query is closed here and not earlier, since registration reads its rows until the
    // window goes.
    Odjavljeni()->Close();
    ZapisiPodatkeULog(JedinicaPreregistracije, "FormClose", "Forma TPreregOsigForm je zatvorena.");
    Action = caFree;
}

// People are looked up under listani but will be registered under novi, and only novi is shown.
// Returns false when the query finds nobody; the list is then left unfilled and the caller must
// not show the window.
bool TPreregOsigForm::Pripremi(const String &listani, const String &novi, TDateTime kraj, TDateTime odjava)
{
    ListaniObveznik = listani;
    NoviObveznik = novi;
    KrajPerioda = kraj;
    DatumOdjave = odjava;
    editMBObveznika->SetText(novi);
    // The proposed start is the day after the last period: an end on 31 December gives 1 January,
    // the earliest whole day that bitbtnPrijaviClick accepts.
    editDatumPrijave->SetDate(kraj + 1);
    TOCIQuery *q = Odjavljeni();
    q->Close();
    q->ParamByName("kraj")->SetAsDateTime(kraj);
    q->ParamByName("odjavadatum")->SetAsDateTime(odjava);
    q->ParamByName("obveznik")->SetAsString(listani);
    q->Open();
    if (q->IsEmpty())
        return false;
    Prikaz->ClearItems();
    // Item i stands for row i of the query. The list must not be sorted or have items removed,
    // because registration later pairs them by position alone.
    for (q->First(); !q->Eof(); q->Next()) {
        TListItem *item = Prikaz->AddItem();
        item->SetCaption(q->FieldByName("OSIG_ID")->AsString());
        item->AddSubItem(q->FieldByName("OSIG_PREZIME")->AsString() + " " + q->FieldByName("OSIG_IME")->AsString());
        item->AddSubItem(q->FieldByName("OSNOVEZDRO_OSN_ID")->AsString());
        item->AddSubItem(q->FieldByName("TRA_OSIG_POCOSIGDATUM")->AsString());
        item->AddSubItem(q->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->AsString());
    }
    // New items start unticked, so this also disables a button left enabled by an earlier filling.
    StanjeZaDugmePrijavi();
    return true;
}

void TPreregOsigForm::PostaviCheckBoxove(bool oznaceni)
{
    for (int i = 0; i < Prikaz->ItemCount(); ++i)
        Prikaz->Item(i)->SetChecked(oznaceni);
}

void TPreregOsigForm::StanjeZaDugmePrijavi()
{
    bool oznacen = false;
    // The loop stops at the first ticked item, as one is enough to enable the button.
    for (int i = 0; i < Prikaz->ItemCount() && !oznacen; ++i)
        oznacen = Prikaz->Item(i)->Checked();
    bitbtnPrijavi->SetEnabled(oznacen);
}

void TPreregOsigForm::spbtnMarkirajsveClick(TObject *)
{
    PostaviCheckBoxove(true);
    // The button is set directly because ticking from code does not go through PrikazClick. At
    // least one item exists, since Pripremi refuses an empty list.
    bitbtnPrijavi->SetEnabled(true);
}

void TPreregOsigForm::spbtnDemarksveClick(TObject *)
{
    PostaviCheckBoxove(false);
    bitbtnPrijavi->SetEnabled(false);
}

void TPreregOsigForm::PrikazClick(TObject *) { StanjeZaDugmePrijavi(); }

void TPreregOsigForm::spbtnDatumPrijaveClick(TObject *)
{
    // An empty date field opens the calendar on today's date. Cancelling the calendar leaves the
    // field as it was.
    TDateTime datum = prazno(editDatumPrijave->Text()) ? Date() : editDatumPrijave->GetDate();
    if (IzaberiDatum(datum))
        editDatumPrijave->SetDate(datum);
}

void TPreregOsigForm::BitBtn2Click(TObject *)
{
    if (MessageDlg("Želite li izići bez prijavljivanja osiguranika?", mtConfirmation, {mbYes, mbNo}) == mrYes)
        Close();
}

// Two rows feed one registration: kinship, status and basis of insurance come from red, the
// person's own row, while organisational unit, registration number and working hours come from
// nosioc, the row of the family's insured holder. For the holder both arguments are the same data
// set and osoba equals nosilac.
void TPreregOsigForm::prijavi(const String &osoba, const String &nosilac, TDataSet *red, TDataSet *nosioc,
                              const String &potvrda)
{
    TOCIQuery *q = DMObv->PrijaviOsiguranika;
    q->ParamByName("parobvid")->SetAsString(NoviObveznik);
    q->ParamByName("parosigid")->SetAsString(osoba);
    q->ParamByName("prijavadatum")->SetAsDateTime(DatumServera());
    q->ParamByName("pocosigdatum")->SetAsDateTime(editDatumPrijave->GetDate());
    uzmi(q, "org_jed", nosioc->FieldByName("ORGJEDINICE_ORGJED_ID"));
    uzmi(q, "brojprijave", nosioc->FieldByName("TRA_OSIG_BROJPRIJAVE"));
    q->ParamByName("parnosiocosig")->SetAsString(nosilac);
    uzmi(q, "parsroid", red->FieldByName("SRODSTVA_SRO_ID"));
    uzmi(q, "parstaosigid", red->FieldByName("STATUSOSIG_STA_ID"));
    uzmi(q, "brojradsati", nosioc->FieldByName("TRA_OSIG_BROJRADSATI"));
    uzmi(q, "parosnid", red->FieldByName("OSNOVEZDRO_OSN_ID"));
    q->ParamByName("korisnik_prijavio")->SetAsString(KorisnickoIme);
    q->ParamByName("trebapotvrdu")->SetAsString(potvrda);
    q->ParamByName("datum")->SetAsDateTime(Now());
    // Errors are not caught here; they reach bitbtnPrijaviClick and end the whole run, not just
    // this person.
    q->ExecSQL();
}

void TPreregOsigForm::bitbtnPrijaviClick(TObject *)
{
    // The comparison is strict: with a period ending on 31 March, 31 March is refused and 1 April
    // accepted. The check comes before the transaction starts, so a refusal changes nothing.
    if (!(editDatumPrijave->GetDate() > KrajPerioda)) {
        MessageDlg("Početak novog perioda osiguranja mora\nbiti veći od kraja posljednjeg perioda ?", mtWarning,
                   {mbOK});
        return;
    }
    TOCIQuery *nosioci = Odjavljeni();
    TOCIQuery *clanovi = DMObv->ClanoviPorodice;
    try {
        // One transaction spans the whole list. Potvrdi is reached only after the last ticked
        // person and the members have been executed; an exception on the way skips it.
        TJednaTransakcija transakcija(DMObv->TMObveznici);
        int i = 0;
        // The row and the index advance together in the loop header, so "continue" on an unticked
        // item still moves both. Moving either step into the body would register the wrong person:
        // with only item 2 ticked, rows 0 and 1 must be passed over as well.
        for (nosioci->First(); !nosioci->Eof() && i < Prikaz->ItemCount(); nosioci->Next(), ++i) {
            TListItem *item = Prikaz->Item(i);
            if (!item->Checked())
                continue;
            const String nosilac = item->Caption();
            // The holder is registered before the family members, whose registrations refer to the
            // holder's key.
            prijavi(nosilac, nosilac, nosioci, nosioci, "NE");
            // The query is closed and reopened for each holder, so that the members read belong to
            // the key just set.
            clanovi->Close();
            clanovi->ParamByName("parnosiocosig")->SetAsString(nosilac);
            // Members are searched under the old payer, where their previous registration stands,
            // although prijavi writes the new one.
            clanovi->ParamByName("parobvid")->SetAsString(ListaniObveznik);
            clanovi->ParamByName("krajosig")->SetAsDateTime(KrajPerioda);
            clanovi->ParamByName("odjavadatum")->SetAsDateTime(DatumOdjave);
            clanovi->Open();
            // The member's own row gives kinship, status and basis, and nosioci, still on the
            // holder's row, gives the rest. ATRIBUT2 fills trebapotvrdu, which for the holder is
            // the fixed "NE".
            for (clanovi->First(); !clanovi->Eof(); clanovi->Next())
                prijavi(clanovi->FieldByName("OSIGURANICI_OSIG_LICE")->AsString(), nosilac, clanovi, nosioci,
                        clanovi->FieldByName("ATRIBUT2")->AsString());
            clanovi->Close();
        }
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        // The exception may have left the members' query open. The window itself stays open with
        // its ticks and start date, so the user can correct the cause and try again.
        clanovi->Close();
        ZapisiGreskuULog(JedinicaPreregistracije, "bitbtnPrijaviClick", e.Message, "OBVEZNIK = " + NoviObveznik);
        PrikaziGreskuPrijave(e);
        return;
    }
    MessageDlg("Prijava osiguranika i članova porodice je izvršena.", mtInformation, {mbYes});
    // Closing comes last because FormClose asks for the form to be freed; no member may be used
    // after that.
    Close();
}

void PrikaziPonovnuPrijavu(const String &listani, const String &novi, TDateTime kraj, TDateTime odjava)
{
    // A window that already exists is reused, and Pripremi replaces its contents.
    TPreregOsigForm *form = NadjiFormu<TPreregOsigForm>();
    if (!form)
        Localisation->CreateLocalisedForm(form);
    if (!form->Pripremi(listani, novi, kraj, odjava)) {
        // With nobody to register, the window is deleted unseen and the caller gets no message.
        // FormClose does not run on this path, so the form has to be deleted explicitly.
        delete form;
        return;
    }
    form->ShowModal();  // it frees itself when it closes
}
