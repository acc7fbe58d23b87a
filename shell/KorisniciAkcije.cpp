// The actions of the operators' page: a new operator, a password change, a data change, their
// checks and errors, cancelling, deleting, locking and unlocking.
#include "shell/Korisnici.h"

#include "dataaccess/OciDBTransaction.h"
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/text.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DMKorisnik.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NaredbeKorisnika.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

namespace {

// String indexes start at 1, so text[1] is the first character, and the IsEmpty test must come
// before it. Only the digits 0 to 9 count.
bool pocinjeCifrom(const String &text) { return !text.IsEmpty() && text[1] >= u'0' && text[1] <= u'9'; }

// Each caller here gets to this commit only after its statements ran without an exception, so a
// failed action is not committed from here.
void potvrdi() { DataModule1->TMZozizoviv->Commit(); }

}  // namespace

// The checks run in a fixed order and stop at the first failure, which is reported and returned as
// false. The flag changes one check only: with false a password such as 1abc is refused for its
// leading digit, with true it passes that check.
bool TKorisniciForm::CheckFields(bool flag)
{
    // Returning false lets a check report and leave in one statement. With a null fokus the focus
    // stays where the user left it.
    auto greska = [](const String &poruka, TWinControl *fokus) {
        MessageDlg(poruka, mtError, {mbOK});
        if (fokus)
            fokus->SetFocus();
        return false;
    };
    const String korisnik = EKorisnici->Text();
    const String lozinka = EPassword->Text();
    String bezKvacica;
    UkloniKvacice(korisnik, bezKvacica);
    if (korisnik.IsEmpty())
        return greska(Format("Polje %s mora imati vrijednost!", {"KORISNIK"}), EKorisnici);
    if (Pos(" ", korisnik) > 0)
        return greska(Format("Polje %s ne smije imati blanko karaktera!", {"KORISNIK"}), EKorisnici);
    // The name has to equal the copy made by UkloniKvacice, so a name that the call alters in any
    // place is refused.
    if (korisnik != bezKvacica)
        return greska(Format("Polje %s ne smije sadržavati bh slova sa kvaČicama!", {"KORISNIK"}), EKorisnici);
    if (lozinka.IsEmpty())
        return greska(Format("Polje %s mora imati vrijednost!", {"LOZINKA"}), EPassword);
    if (Pos(" ", lozinka) > 0)
        return greska(Format("Polje %s ne smije imati blanko karaktera!", {"LOZINKA"}), EPassword);
    if (pocinjeCifrom(korisnik))
        return greska("Polje korisnik ne smije počinjati cifrom", nullptr);
    if (!flag && pocinjeCifrom(lozinka))
        return greska("Polje lozinka ne smije počinjati cifrom", nullptr);
    // The name goes into the account statements: nothing in it may close the name.
    if (!IspravanNaziv(korisnik))
        return greska(Format("Polje %s smije sadržavati samo slova, cifre i znakove _ $ #!", {"KORISNIK"}), EKorisnici);
    if (DBEdit2->Text().IsEmpty())
        return greska(Format("Polje %s mora imati vrijednost!", {"IME I PREZIME KORISNIKA"}), DBEdit2);
    return true;
}

// The server's codes are looked for inside the message text. ORA-01920 is a name already taken by
// a user or role; the other three are what a password with unsuitable characters causes in the
// statement. A message with none of these codes is shown as the server sent it.
void TKorisniciForm::PrikaziGresku(const EOCINativeError &error)
{
    const String &tekst = error.Message;
    String poruka = tekst;
    if (Pos("ORA-01920", tekst) > 0)
        poruka = "Dupli korisnik ili rola u bazi !! ";
    else if (Pos("ORA-00922", tekst) > 0 || Pos("ORA-00988", tekst) > 0 || Pos("ORA-00911", tekst) > 0)
        poruka = "Polja lozinka i potvrda lozinke mogu sadržavati samo slova i brojeve !!";
    MessageDlg(poruka, mtError, {mbOK});
}

// The name can be typed only for a new operator, while the password and its confirmation open and
// close together: (true, true) for a new operator, (false, true) for a password change, (false,
// false) when no action is open.
void TKorisniciForm::postaviPolja(bool novi, bool lozinka)
{
    EKorisnici->SetReadOnly(!novi);
    EPassword->SetReadOnly(!lozinka);
    EConPassword->SetReadOnly(!lozinka);
}

// Besides errors, this also runs after success and after cancelling. The radio buttons are inputs
// of an open action, while Button1 acts at once, so they are enabled in turns. Mod, BtnPrihvati
// and BtnOdustani are not touched, which is what lets the user try again.
void TKorisniciForm::vratiDugmad()
{
    PostaviDugmad(false);
    RadioButton1->SetEnabled(false);
    RadioButton2->SetEnabled(false);
    Button1->SetEnabled(true);
}

// EnableControls has to pair with an earlier DisableControls, hence the test. Mod is left to the
// callers, and so is any pending insert or edit of QueryPodaci.
void TKorisniciForm::zavrsiAkciju()
{
    // A data change never stopped the list.
    if (DMKorisnici->QueryUser->ControlsDisabled())
        DMKorisnici->QueryUser->EnableControls();
    BtnPrihvati->SetEnabled(false);
    BtnOdustani->SetEnabled(false);
    postaviPolja(false, false);
}

// The list is stopped before the edits are cleared, and stays so until zavrsiAkciju. The inserted
// row waits with its defaults until noviOperater posts it or BtnOdustaniClick cancels it.
void TKorisniciForm::BtnNewUserClick(TObject *)
{
    DMKorisnici->QueryUser->DisableControls();
    Mod = mNoviOperater;
    EKorisnici->Clear();
    EPassword->Clear();
    EConPassword->Clear();
    TOCIQuery *podaci = DMKorisnici->QueryPodaci;
    podaci->Insert();
    podaci->FieldByName("SYSDATUM")->SetAsDateTime(Now());
    podaci->FieldByName("ORGJEDINICE_ORGJED_ID")->SetAsString(SifraOrgJedinice);
    podaci->FieldByName("KOR_JEZIK")->SetAsInteger(0);
    podaci->FieldByName("KOR_OPCIJE1")->SetAsString(String(200, u'1'));  // every menu item allowed
    postaviPolja(true, true);
    BtnPrihvati->SetEnabled(true);
    BtnOdustani->SetEnabled(true);
    RadioButton1->SetEnabled(true);
    RadioButton2->SetEnabled(true);
    // Work is allowed unless the user chooses otherwise: noviOperater passes the state of
    // RadioButton2 to the statement that creates the account.
    RadioButton1->SetChecked(true);
    Button1->SetEnabled(false);
    PostaviDugmad(true);
    EKorisnici->SetFocus();
}

// QueryPodaci is not put into edit here, since this action changes the account and not the row.
// The radio buttons open because the same statement carries the lock state along with the
// password.
void TKorisniciForm::BtnPromjenaLozClick(TObject *)
{
    DMKorisnici->QueryUser->DisableControls();
    EPassword->Clear();
    EConPassword->Clear();
    postaviPolja(false, true);
    Mod = mPromjenaLozinke;
    BtnPrihvati->SetEnabled(true);
    BtnOdustani->SetEnabled(true);
    RadioButton1->SetEnabled(true);
    RadioButton2->SetEnabled(true);
    Button1->SetEnabled(false);
    PostaviDugmad(true);
    EPassword->SetFocus();
}

// The name and password edits keep their contents and state, yet BtnPrihvatiClick still compares
// the two passwords and CheckFields(true) still tests them before the row is posted.
void TKorisniciForm::BtnPromjenaPodatClick(TObject *)
{
    Mod = mPromjenaPodataka;
    DMKorisnici->QueryPodaci->Edit();
    BtnPrihvati->SetEnabled(true);
    BtnOdustani->SetEnabled(true);
    PostaviDugmad(true);
    DBEdit2->SetFocus();
}

// A failed check or a server error leaves the action open with its buttons as they are, so the
// input can be corrected and accepted again. Another exception also calls vratiDugmad. Only
// success commits, refreshes the list and returns Mod to mPregled.
void TKorisniciForm::BtnPrihvatiClick(TObject *)
{
    if (EPassword->Text() != EConPassword->Text()) {
        MessageDlg("Greška prilikom unosa lozinke. Polja lozinke\r\ni potvrde lozinke moraju biti jednaka.",
                   mtInformation, {mbOK});
        return;
    }
    try {
        if (!prihvati())
            return;
    } catch (const EOCINativeError &e) {
        PrikaziGresku(e);
        return;
    } catch (const Exception &e) {
        const String poruka = Mod == mPromjenaLozinke    ? "Greska - " + e.Message
                              : Mod == mPromjenaPodataka ? "Greška - " + e.Message
                                                         : e.Message;
        MessageDlg(poruka, mtError, {mbOK});
        vratiDugmad();
        return;
    }
    vratiDugmad();
    potvrdi();
    // The name is taken before the refresh and before the list is followed again, because both may
    // change what the edit shows. It is then used to find the operator in the refreshed list.
    const String korisnik = AnsiUpperCase(EKorisnici->Text());
    DMKorisnici->QueryUser->Refresh();
    zavrsiAkciju();
    DMKorisnici->QueryUser->Locate("USERNAME", korisnik, {loCaseInsensitive});
    Mod = mPregled;
}

// Errors of the statements and of Post pass through to BtnPrihvatiClick. With no action open, in
// mPregled, the result is false as well, so nothing gets committed.
bool TKorisniciForm::prihvati()
{
    TOCIQuery *podaci = DMKorisnici->QueryPodaci;
    switch (Mod) {
    case mNoviOperater:
        // Oracle keeps unquoted user names in upper case, and the row follows that: ana is stored
        // as ANA. A failed check after this line does no harm to a second try, which sets the
        // field again.
        podaci->FieldByName("KOR_USERNAME")->SetAsString(AnsiUpperCase(EKorisnici->Text()));
        if (!CheckFields(true))
            return false;
        noviOperater();
        return true;
    case mPromjenaLozinke:
        if (!CheckFields(false))
            return false;
        IzvrsiNaredbu(QueryProm, NaredbaLozinke(EKorisnici->Text(), EPassword->Text(), RadioButton2->Checked()));
        return true;
    case mPromjenaPodataka:
        if (!CheckFields(true))
            return false;
        podaci->Post();
        return true;
    case mPregled: break;
    }
    return false;
}

// Creating the account stands outside the try block: if that fails, there is no new account to
// drop. The commit is left to BtnPrihvatiClick.
void TKorisniciForm::noviOperater()
{
    const String korisnik = EKorisnici->Text();
    IzvrsiNaredbu(QueryProm, NaredbaNovogKorisnika(korisnik, EPassword->Text(), RadioButton2->Checked()));
    // The role before the row, so that dropping the new account undoes whatever failed after it.
    try {
        IzvrsiNaredbu(QueryProm, NaredbaDodjeleRole("OSNOVNA", korisnik));
        DMKorisnici->QueryPodaci->Post();
    } catch (...) {
        try {
            IzvrsiNaredbu(QueryDropUser, NaredbaBrisanjaKorisnika(korisnik));
        } catch (const Exception &e) {
            // A failed drop is only logged, so that it does not replace the error that started the
            // undoing.
            ZapisiGreskuULog("Korisnici", "TKorisniciForm.BtnPrihvatiClick", e.Message,
                             "Novi operater " + AnsiUpperCase(korisnik) + " nije obrisan.");
        }
        // The inner handler is finished by now, so this passes on the first error, the one from
        // the role or the row, and the caller shows that one.
        throw;
    }
}

void TKorisniciForm::BtnOdustaniClick(TObject *)
{
    Mod = mPregled;
    zavrsiAkciju();
    DMKorisnici->QueryPodaci->Cancel();
    vratiDugmad();
}

// There is no handler here: an exception from the drop leaves the method before the row is deleted
// and before the commit.
void TKorisniciForm::BtnBrisanjeKorisnikaClick(TObject *)
{
    if (MessageDlg("Da li zaista zelite da obrišete korisnika ?", mtWarning, {mbYes, mbNo}) != mrYes)
        return;
    // The account goes first: when the server keeps it, the operator keeps the row too.
    IzvrsiNaredbu(QueryDropUser, NaredbaBrisanjaKorisnika(DMKorisnici->QueryUser->FieldByName("USERNAME")->AsString()));
    // An account can be listed without a row in QueryPodaci, and then dropping the account is the
    // whole job.
    if (!DMKorisnici->QueryPodaci->IsEmpty())
        DMKorisnici->QueryPodaci->Delete();
    potvrdi();
    DMKorisnici->QueryUser->Refresh();
}

// RadioButton1 tells which way to go: if it is checked, the operator may work and gets locked
// after a confirmation; otherwise he is unlocked without a question. The list is refreshed in
// every case, also after No or an error.
void TKorisniciForm::Button1Click(TObject *)
{
    // The list has no order of its own and a changed account may come back elsewhere in it: the
    // operator is found again by name.
    TOCIQuery *users = DMKorisnici->QueryUser;
    const String korisnik = users->FieldByName("USERNAME")->AsString();
    try {
        if (!RadioButton1->Checked()) {
            IzvrsiNaredbu(QueryProm, NaredbaZakljucavanja(EKorisnici->Text(), false));
            potvrdi();
        } else if (MessageDlg("Zaključavanje korisnika će onemogućiti njegov dalji rad.\r\nDa li želite da nastavite?",
                              mtWarning, {mbYes, mbNo}) == mrYes) {
            IzvrsiNaredbu(QueryProm, NaredbaZakljucavanja(EKorisnici->Text(), true));
            potvrdi();
        }
    } catch (const Exception &e) {
        MessageDlg("Greska - " + e.Message, mtError, {mbOK});
    }
    users->Refresh();
    users->Locate("USERNAME", korisnik, {});
}
