#include "insured/PrijavaLicaSBolListom.h"

#include "dataaccess/OciQuery.h"
#include "insured/DMPrijavaLicaSaBolListom.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/GradnjaPolja.h"
#include "insured/TransakcijaPrijave.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/std_controls.h"
#include "shell/DBDateEdit.h"
#include "shell/ModulSaQueryima.h"
#include "shell/StringFje.h"
#include "shell/ZajednickeFje.h"

TPrijavaLicaSBolListomForm *PrijavaLicaSBolListomForm = nullptr;

bool OsnovBolListeDozvoljen(const String &osnov)
{
    const String o = Trim(osnov);
    return o.IsEmpty() || (o[1] == u'L' && Pos("O", o) == 0);
}

const TOpisPrijave OpisPrijaveSaBolListomForme = {
    .Ime = "PrijavaLicaSBolListomForm",
    .Naslov = "Lica sa bolesničkim listom",
    .Jedinica = "PrijavaLicaSBolListom",
    .Kreirana = "Forma TPrijavaLicaSBolListomForm je kreirana.",
    .Zatvorena = "Forma TPrijavaLicaSBolListomForm je zatvorena.",
    .MinVisina = 536,
    .Modul = []() -> TDMZaPrijavuOsiguranja * { return DMPrijavaLicaSBolesnickimListom; },
    .Servis = [] { return DMPromjeneOsigLica; },
    .VrstaObveznika = "IOS",
    .NatpisObveznika = "&ID bol. blagajne *",
    .NatpisNaziva = "Naziv bol. blagajne *",
    .NatpisOsnova = "Osnov/konvencija *",
    .NatpisPocetka = "Početak osiguranja *",
    .SjedisteObveznika = false,
    .OsnovUGlavi = true,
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
            .NoviClan = "Dodavanje člana porodice %s  nije izvršeno !!",
            .NoviClanPromjene = "Dodavanje novog člana na bol.listu %s nije izvršeno !!",
            .IzmjenaNosioca = "Ažuriranje podataka osobe %s nije izvršeno !!",
            .Odjava = "Odjava nosioca i članova porodice na bol.listu nije izvršena !!",
            .OdjavaNijeIzvrsena = "",
            .NosiocKaoClan = "Unijeli ste ID/JMBG nosioca bolesničkog lista !",
            .IzmjenaObveznika = "Ažuriranje podataka krank kase %s nije izvršeno !!",
            .IzmjenaPrijave = "Ažuriranje prijave za osobu %s nije izvršeno !!",
            .NovaPrijava = "Greška - unos prijave nije moguć !!",
        },
    .StatusClana = "4",
    .NatpisDatumaPrijave = "Datum prijave *",
    .NatpisDatumaPromjene = "Datum prijave *",
    .NatpisKraja = "Prestanak osiguranja",
    .RadniSati = false,
    .NatpisNosioca = "JMBG / ID *",
    .NatpisUliceSjedista = "Ulica i broj sjedišta",
    .NatpisGradaSjedista = "Mjesto",
    .NatpisUnio = "Prijavu unio",
    .NatpisPromijenio = "Prijavu unio",
    .TipkaStranice = ssCtrl,
    .DnevnikNovogNosioca = TDatumDnevnika::DatumPrijave,
    .DnevnikIzmjena = TDatumDnevnika::VrijemeServera,
};

namespace {

// The caption the family gave a field.
TLabel *natpisPolja(TForm *forma, TWinControl *polje)
{
    for (int i = 0; i < forma->ComponentCount(); ++i)
        if (auto *natpis = dynamic_cast<TLabel *>(forma->Components(i)); natpis && natpis->FocusControl() == polje)
            return natpis;
    return nullptr;
}

}  // namespace

TPrijavaLicaSBolListomForm::TPrijavaLicaSBolListomForm(TComponent *AOwner)
    : TPrijavaOsigLicaForm(AOwner, OpisPrijaveSaBolListomForme)
{
    // the menu shows the window and then calls its FormShow itself
    using TFormShow = void (TPrijavaLicaSBolListomForm::*)(TObject *);
    static const bool objavljeno =
        (PublishMethod("FormShow", static_cast<TFormShow>(&TPrijavaOsigLicaForm::FormShow)), true);
    (void)objavljeno;
    PrijavaLicaSBolListomForm = this;
    SetWindowState(wsMaximized);
    using polja::dbPolje;
    using polja::natpis;

    // the number's caption is longer than the family's
    TLabel *broj = natpisPolja(this, dbeBrojPrijave);
    broj->SetCaption("Broj bolesničkog lista *");
    broj->SetWidth(124);
    dbeBrojPrijave->SetLeft(128);
    for (TDBEdit *e : {dbeBrsati, dbeBrojOdjave})
        e->SetDataField("");
    dbeDatumOdjave->SetDataField("");
    // the institution's city and country, below its street
    dodajSjedisteInoUstanove(*this);
    // no member of a sick list needs a certificate: its column out of sight
    DBGrid1->Columns()->Items(6)->SetWidth(0);
    // the sick list keeps no unit: the header's unit is the holder's
    dbeSifraorgjedinice->SetDataSource(DSPrivOsigLice);

    // the certificate of the sick list, where the domestic window has the weekly hours
    constexpr int L = 560;
    dbeBrojPotvrde = dbPolje(this, TabSheet1, "dbeBrojPotvrde", DSUnosPrijave, "LIS_POTBROJ", L, 32, 110);
    natpis(this, TabSheet1, "Broj potvrde", 372, 32, 184, dbeBrojPotvrde);
    dbeBrojPotvrde->SetTabOrder(dbeBrsati->TabOrder() + 1);
    constexpr int tagDatumPotvrde = 22;  // F9 in the date clicks its calendar
    dbeDatumPotvrde =
        polja::datum(this, TabSheet1, "dbeDatumPotvrde", DSUnosPrijave, "LIS_POTDATUM", L, 56, tagDatumPotvrde);
    natpis(this, TabSheet1, "Datum potvrde", 372, 56, 184, dbeDatumPotvrde);
    dbeDatumPotvrde->SetTabOrder(dbeBrojPotvrde->TabOrder() + 1);
    spbtnDatumPotvrde = dugmeIzbora(TabSheet1, "spbtnDatumPotvrde", L + 92, 56, tagDatumPotvrde);
    kalendar(spbtnDatumPotvrde, DSUnosPrijave, "LIS_POTDATUM");
}

TPrijavaLicaSBolListomForm::~TPrijavaLicaSBolListomForm()
{
    if (PrijavaLicaSBolListomForm == this)
        PrijavaLicaSBolListomForm = nullptr;
}

// ---- checks -----------------------------------------------------------------------------------

bool TPrijavaLicaSBolListomForm::CheckFieldsPrijave() { return provjeriInoPrijavu("BROJ BOLESNIČKOG LISTA"); }

bool TPrijavaLicaSBolListomForm::CheckFieldsObveznika() { return provjeriKrankKasu(nullptr, nullptr); }

// ---- the holder, the institution and the members ------------------------------------------------

// A person with a registration or a sick list in force is registered here once the clerk says so.
bool TPrijavaLicaSBolListomForm::PostojecaPrijavaDozvoljena(const String &JMBG, double)
{
    if (servis()->UkupanBrojAktivnihPrijava(JMBG) < 1)
        return true;
    return MessageDlg("Osoba " + JMBG + " ima važeće prijave.\r\n\r\n\tŽelite li nastaviti unos?", mtWarning,
                      {mbYes, mbNo}) == mrYes;
}

// Any number is taken; its birth date and sex where it tells them.
bool TPrijavaLicaSBolListomForm::JMBGNovogNosioca(const String &JMBG, TDateTime &rodjen, String &spol)
{
    if (!DatumRodjenjaIzJMBG(JMBG, rodjen))
        rodjen = TDateTime();
    if (!SpolIzJMBG(JMBG, spol))
        spol = "M";
    return true;
}

bool TPrijavaLicaSBolListomForm::JMBGNovogClana(const String &JMBG, TDateTime &rodjen)
{
    if (!DatumRodjenjaIzJMBG(JMBG, rodjen))
        rodjen = TDateTime();
    return true;
}

// A member taken out of the list leaves it; accepting a change ends his row.
void TPrijavaLicaSBolListomForm::OdjaviClana(TDataSet *clan)
{
    if (MessageDlg("Jeste li sigurni da želite odjaviti člana?", mtConfirmation, {mbYes, mbNo}) == mrYes)
        clan->Delete();
}

void TPrijavaLicaSBolListomForm::PopuniObveznika(TDataSet *obveznik, bool)
{
    obveznik->FieldByName("OBV_SKRN")->SetAsString(Copy(obveznik->FieldByName("OBV_NAZIV")->AsString(), 1, 16));
    obveznik->FieldByName("OBV_RB")->SetAsString(obveznik->FieldByName("OBV_ID")->AsString());
}

// ---- the accepts ---------------------------------------------------------------------------------

// The date received typed is the one the members get and the sick list keeps as text.
void TPrijavaLicaSBolListomForm::PrihvatiUnosPrijave()
{
    TDataSet *red = prijava();
    if (red->State() == dsInsert) {
        red->UpdateRecord();
        TField *datum = red->FieldByName("SYSDATUM");
        red->FieldByName("ATRIBUT2")->SetAsString(datum->IsNull() ? String() : DatumBolListe(datum->AsDateTime()));
    }
    TPrijavaOsigLicaForm::PrihvatiUnosPrijave();
}

void TPrijavaLicaSBolListomForm::ZapisiNovuPrijavu(TDataSet *red, TDateTime t)
{
    const String broj = dbeBrojPrijave->Text();
    try {
        red->FieldByName("ATRIBUT1")->SetAsString(OpisPrijaveSaBolListom.Vrsta);
        red->FieldByName("SYSDATUM")->SetAsDateTime(t);
        red->FieldByName("LIS_STATUS")->SetAsString("1");
        red->Post();
        servis()->PostaviStatusOsobe(dbeJMBG->Text(), "4");
    } catch (const Exception &e) {
        ZapisiGreskuULog(Opis().Jedinica, "PrihvatiUnosPrijave", e.Message, "OsigBolListQuery");
        if (OracleGreska(e, "ORA-00001"))
            PrijaviGreskuPrijave(Format("Prijava sa brojem %s već je unesena !! ", {broj}));
        PonoviGreskuPrijave(Format("Dodavanje prijave za osobu %s nije izvršeno !!", {dbeJMBG->Text()}));
    }
}

// Every member row in force ends on the sick list's end, deregistered on the day the sick list
// was written last; then the statuses, and the sick list keeps that day as text.
void TPrijavaLicaSBolListomForm::PrihvatiUnosOdjave()
{
    TDataSet *red = prijava();
    const auto provjere = [this] { return CheckFieldsPrijave() && pocetakNijePoslijeKraja(); };
    prihvatiJednom("PrihvatiUnosOdjave", provjere, [&](TDateTime t) {
        TDMZaPrijavuOsiguranja *m = Opis().Modul();
        const String nosilac = red->FieldByName("OSIGURANICI_OSIG_INOID")->AsString();
        const String obveznik = red->FieldByName("KRANK_KASA_ID")->AsString();
        const TDateTime odjava = red->FieldByName("SYSDATUM")->AsDateTime();
        const TPripremljeniStatusi statusi = servis()->PripremiStatusSvimOsobamaPrijave(nosilac, obveznik, "7");
        try {
            TOCIQuery *q = m->OdjaviClanoveQuery;
            q->ParamByName("kraj")->SetAsDateTime(red->FieldByName("LIS_KRAJOSIGDATUM")->AsDateTime());
            q->ParamByName("datum")->SetAsDateTime(odjava);
            q->ParamByName("korisnik")->SetAsString(KorisnickoIme);
            q->ParamByName("datumpromjene")->SetAsDateTime(t);
            q->ParamByName("parPRIJAVA")->SetAsDateTime(m->DatumPrijave(red));
            q->ParamByName("nosioc")->SetAsString(nosilac);
            q->ParamByName("obveznik")->SetAsString(obveznik);
            q->ExecSQL();
        } catch (const Exception &e) {
            ZapisiGreskuULog(Opis().Jedinica, "PrihvatiUnosOdjave", e.Message, "OdjaviClanoveQuery");
            PonoviGreskuPrijave(Opis().Poruke.Odjava);
        }
        red->FieldByName("ATRIBUT3")->SetAsString(DatumBolListe(odjava));
        red->Post();
        servis()->PostaviPripremljeneStatuse(statusi);
    });
}

// Only the end of insurance is typed; the deregistration date is the day the sick list was
// written last.
void TPrijavaLicaSBolListomForm::Odjava(TObject *Sender)
{
    TPrijavaOsigLicaForm::Odjava(Sender);
    if (ModRada() != mrOdjava)
        return;
    pnlOdjava->SetVisible(false);
    pnlBrojOdjave->SetVisible(false);
    pnlBrojPrijave->SetVisible(true);
    Label21->SetCaption("Datum odjave *");
    dbeDatumPrijave->SetReadOnly(true);
    kalendariPrateDatume();
}
