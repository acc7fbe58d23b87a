#include "insured/UnosInoOsigLica.h"

#include "dataaccess/OciQuery.h"
#include "insured/DMInoOsiguranici.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/GradnjaPolja.h"
#include "insured/PrijavaLicaSBolListom.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/ModulSaQueryima.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

TPrijavaInoOsigForm *PrijavaInoOsigForm = nullptr;

const TOpisPrijave OpisPrijaveClanovaInoRadnikaForme = {
    .Ime = "PrijavaInoOsigForm",
    .Naslov = "Članovi porodice lica zaposlenih u inostranstvu",
    .Jedinica = "UnosInoOsigLica",
    .Kreirana = "Form TPrijavaInoOsigForm je kreirana.",
    .Zatvorena = "Form TPrijavaInoOsigForm je zatvorena.",
    .MinVisina = 549,
    .Modul = []() -> TDMZaPrijavuOsiguranja * { return DMUnosInoOsiguranika; },
    .Servis = [] { return DMPromjeneOsigLica; },
    .VrstaObveznika = "IOS",
    .NatpisObveznika = "&ID bol.blagajne *",
    .NatpisNaziva = "Naziv bol.blagajne *",
    .NatpisOsnova = "Osnov/konvencija *",
    .NatpisPocetka = "Početak osiguranja *",
    .SjedisteObveznika = false,
    .OsnovUGlavi = true,
    // the basis of the "L" group, as a sick list's
    .OsnovDozvoljen = OsnovBolListeDozvoljen,
    .PoljeOsnova = "OSNOV/KONVENCIJA",
    .ProvjeraKraja = true,
    .BrojPrijaveUPromjeni = false,
    .KalendarSamoZaNovu = true,
    .PromjenaBezNeuspjelogClana = false,
    .RodjenClanaPromjene = EncodeDate(1899, 12, 31),
    .Poruke =
        {
            .Sati = "",
            .NoviObveznik = "Dodavanje nove osiguravajuće institucije iz inostranstva %s nije izvršeno !!",
            .NoviNosilac = "Dodavanje nove osobe na privremenom radu u inostranstvu %s nije izvršeno !!",
            .NoviClan = "Dodavanje člana porodice %s radnika u inostranstvu nije izvršeno !!",
            .NoviClanPromjene = "Dodavanje člana porodice %s radnika u inostranstvu nije izvršeno !!",
            .IzmjenaNosioca = "Ažuriranje podataka osobe %s nije izvršeno !!",
            .Odjava = "Odjava članova porodice radnika zaposlenog u inostranstvu nije izvršena !!",
            .OdjavaNijeIzvrsena = "Odjava nije izvršena !! Provjerite i to da li ste unijeli datum prijema odjave ",
            .NosiocKaoClan = "Unijeli ste JMBG nosioca osiguranja !",
            .IzmjenaObveznika = "Ažuriranje podataka krank kase %s nije izvršeno !!",
            .IzmjenaPrijave = "Ažuriranje prijave za osobu %s nije izvršeno !!",
            .IzmjenaClana = "Ažuriranje prijave za člana porodice %s nije izvršeno !!",
            .NovaPrijava = "Greška - unos prijave nije moguć !!",
        },
    .NatpisDatumaPrijave = "Datum prijave *",
    .NatpisKraja = "Prestanak osiguranja",
    .RadniSati = false,
    .NatpisNosioca = "JMBG zaposl. u inostr. *",
    .NatpisPotvrde = "Treba potv. *",
    .NatpisUnio = "Prijavu unio",
    .NatpisOdjavio = "Odjavu unio",
    .KolonaOdjavio = "KORISNIK_ODJAVA",
};

TPrijavaInoOsigForm::TPrijavaInoOsigForm(TComponent *AOwner)
    : TPrijavaOsigLicaForm(AOwner, OpisPrijaveClanovaInoRadnikaForme)
{
    // the menu shows the window and then calls its FormShow itself
    using TFormShow = void (TPrijavaInoOsigForm::*)(TObject *);
    static const bool objavljeno =
        (PublishMethod("FormShow", static_cast<TFormShow>(&TPrijavaOsigLicaForm::FormShow)), true);
    (void)objavljeno;
    PrijavaInoOsigForm = this;
    SetWindowState(wsMaximized);

    // the institution's city and country, below its street
    dodajSjedisteInoUstanove(*this);
    // the holder's identifier abroad, below his basis
    dbeInoID = polja::dbPolje(this, GlavaPanel, "dbeInoID", DSPrivOsigLice, "OSIG_INOID", 482, 154, 110);
    polja::natpis(this, GlavaPanel, "ID ino osig.", 392, 154, 86, dbeInoID);
    dbeInoID->SetTabOrder(dbeOsnov->TabOrder() + 1);
}

TPrijavaInoOsigForm::~TPrijavaInoOsigForm()
{
    if (PrijavaInoOsigForm == this)
        PrijavaInoOsigForm = nullptr;
}

// ---- checks -----------------------------------------------------------------------------------

bool TPrijavaInoOsigForm::CheckFieldsPrijave() { return provjeriInoPrijavu(nullptr); }

bool TPrijavaInoOsigForm::CheckFieldsObveznika() { return provjeriKrankKasu(dbeSifraDrzave, dbeNazivDrzave); }

// ---- the holder, the institution and the members ------------------------------------------------

// A person with a registration in force, as holder or as member, is asked about; Yes ends the entry.
bool TPrijavaInoOsigForm::PostojecaPrijavaDozvoljena(const String &JMBG, double)
{
    if (servis()->UkupanBrojAktivnihPrijava(JMBG) < 1)
        return true;
    return MessageDlg("Osoba " + JMBG + " ima važeće prijave.\r\n\r\n\tŽelite li prekinuti unos?", mtWarning,
                      {mbYes, mbNo}) != mrYes;
}

// A number that tells a sex and a birth date not in the future is taken; another only when the
// clerk insists, with the birth date and sex it does tell (the clerk types the others).
bool TPrijavaInoOsigForm::JMBGNovogNosioca(const String &JMBG, TDateTime &rodjen, String &spol)
{
    const bool datum = DatumRodjenjaIzJMBG(JMBG, rodjen) && rodjen <= DatumServera();
    const bool imaSpol = SpolIzJMBG(JMBG, spol);
    if (!(datum && imaSpol) &&
        MessageDlg("JMBG koji ste unijeli nije ispravan .\r\nŽelite li uprkos tome nastaviti sa unosom ?", mtWarning,
                   {mbYes, mbNo}) != mrYes)
        return false;
    if (!datum)
        rodjen = TDateTime();
    if (!imaSpol)
        spol = String();
    return true;
}

bool TPrijavaInoOsigForm::JMBGNovogClana(const String &JMBG, TDateTime &rodjen)
{
    return clanSaInoJMBG(JMBG, rodjen, true);
}

// A member taken out of the list leaves it; accepting a change ends his row.
void TPrijavaInoOsigForm::OdjaviClana(TDataSet *clan)
{
    if (MessageDlg("Jeste li sigurni da želite odjaviti člana?", mtConfirmation, {mbYes, mbNo}) == mrYes)
        clan->Delete();
}

// The institution's short name follows its name; a new one's registration number is its id.
void TPrijavaInoOsigForm::PopuniObveznika(TDataSet *obveznik, bool nov)
{
    obveznik->FieldByName("OBV_SKRN")->SetAsString(Copy(obveznik->FieldByName("OBV_NAZIV")->AsString(), 1, 16));
    if (nov)
        obveznik->FieldByName("OBV_RB")->SetAsString(obveznik->FieldByName("OBV_ID")->AsString());
}

// ---- a new registration, a change and a deregistration -------------------------------------------

// The holder's own row, of status 4 as his person; the members' persons get status 2.
void TPrijavaInoOsigForm::ZapisiNovuPrijavu(TDataSet *red, TDateTime t)
{
    const String jmbg = dbeJMBG->Text();
    const String broj = dbeBrojPrijave->Text();
    try {
        red->FieldByName("ATRIBUT1")->SetAsString(OpisPrijaveClanovaInoRadnika.Vrsta);
        red->FieldByName("STATUSOSIG_STA_ID")->SetAsInteger(4);
        red->FieldByName("SYSDATUM")->SetAsDateTime(t);
        red->FieldByName("OSIGURANICI_OSIG_LICE")->SetAsString(red->FieldByName("OSIGURANICI_NOSIOCOSIG")->AsString());
        red->Post();
        servis()->PostaviStatusOsobe(jmbg, "4");
        servis()->PostaviStatusClanovima(jmbg, dbeMBObveznika->Text(), "2");
    } catch (const Exception &e) {
        ZapisiGreskuULog(Opis().Jedinica, "PrihvatiUnosPrijave", e.Message, "AktivnePrijaveQuery");
        if (OracleGreska(e, "ORA-00001"))
            PrijaviGreskuPrijave(Format("Prijava sa brojem %s već je unesena !! ", {broj}));
        PonoviGreskuPrijave(Format("Dodavanje prijave za osobu %s nije izvršeno !!", {jmbg}), String());
    }
}

// A registration begins with the institution; its number may wait.
void TPrijavaInoOsigForm::NovaPrijava(TObject *Sender)
{
    TPrijavaOsigLicaForm::NovaPrijava(Sender);
    if (ModRada() == mrNovaPrijava && dbeMBObveznika->CanFocus())
        dbeMBObveznika->SetFocus();
}

// The date received and who registered stay in sight; the date received, which the members'
// rows share with the holder's, is not changed. The number stays too: the institution's name is
// where a change begins.
void TPrijavaInoOsigForm::PromjenaPodataka(TObject *Sender)
{
    TPrijavaOsigLicaForm::PromjenaPodataka(Sender);
    if (ModRada() != mrPromjena)
        return;
    Label21->SetCaption(Opis().NatpisDatumaPrijave);
    dbeDatumPrijave->SetDataField("TRA_OSIG_PRIJAVADATUM");
    dbeDatumPrijave->SetReadOnly(true);
    kalendariPrateDatume();
    LabelPotpis->SetCaption("Prijavu unio");
    dbePotpis->SetDataField("KORISNIK_PRIJAVA");
    if (dbeNazivObveznika->CanFocus())
        dbeNazivObveznika->SetFocus();
}

// Only the end of insurance and the date the deregistration was received are typed; the
// deregistration's number stays as stored.
void TPrijavaInoOsigForm::Odjava(TObject *Sender)
{
    TPrijavaOsigLicaForm::Odjava(Sender);
    if (ModRada() != mrOdjava)
        return;
    dbeBrojOdjave->SetReadOnly(true);
    TField *prijem = prijava()->FieldByName("TRA_OSIG_ODJAVADATUM");
    prijem->SetValue(prijem->OldValue());
}

// Every row of the registration still in force ends on the end of insurance, deregistered on the
// date received, keeping the time the holder's row was written last; then the statuses.
void TPrijavaInoOsigForm::PrihvatiUnosOdjave()
{
    TDataSet *red = prijava();
    const auto provjere = [&] {
        if (!CheckFieldsPrijave() || !pocetakNijePoslijeKraja())
            return false;
        if (!red->FieldByName("TRA_OSIG_ODJAVADATUM")->IsNull())
            return true;
        MessageDlg(Opis().Poruke.OdjavaNijeIzvrsena, mtError, {mbOK});
        if (dbeDatumOdjave->CanFocus())
            dbeDatumOdjave->SetFocus();
        return false;
    };
    prihvatiJednom(
        "PrihvatiUnosOdjave", provjere,
        [&](TDateTime) {
            const String nosilac = red->FieldByName("OSIGURANICI_NOSIOCOSIG")->AsString();
            const String obveznik = red->FieldByName("OBVEZNICI_OBV_ID")->AsString();
            const TPripremljeniStatusi statusi = servis()->PripremiStatusSvimOsobamaPrijave(nosilac, obveznik, "7");
            try {
                TOCIQuery *q = DMUnosInoOsiguranika->OdjaviClanoveQuery;
                q->ParamByName("nosioc")->SetAsString(nosilac);
                q->ParamByName("obveznik")->SetAsString(obveznik);
                q->ParamByName("parPRIJAVA")->SetAsDateTime(red->FieldByName("TRA_OSIG_PRIJAVADATUM")->AsDateTime());
                q->ParamByName("kraj")->SetAsDateTime(red->FieldByName("TRA_OSIG_KRAJOSIGDATUM")->AsDateTime());
                q->ParamByName("broj")->SetAsString(red->FieldByName("TRA_OSIG_BROJODJAVE")->AsString());
                TField *zapisan = red->FieldByName("SYSDATUM");
                if (zapisan->IsNull())
                    q->ParamByName("datum")->Clear();
                else
                    q->ParamByName("datum")->SetAsDateTime(zapisan->AsDateTime());
                q->ParamByName("korisnik")->SetAsString(KorisnickoIme);
                q->ParamByName("datumpromjene")->SetAsDateTime(red->FieldByName("TRA_OSIG_ODJAVADATUM")->AsDateTime());
                q->ExecSQL();
            } catch (const Exception &e) {
                ZapisiGreskuULog(Opis().Jedinica, "PrihvatiUnosOdjave", e.Message, "OdjaviClanoveQuery");
                PonoviGreskuPrijave(Opis().Poruke.Odjava);
            }
            servis()->PostaviPripremljeneStatuse(statusi);
            // the statement wrote the deregistration
            red->Cancel();
        },
        Opis().Poruke.OdjavaNijeIzvrsena);
}
