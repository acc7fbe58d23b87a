#include "insured/KartonLicaSaBolListom.h"

#include "codelists/DMNaziviPoljaSaSifrom.h"
#include "dataaccess/OciQuery.h"
#include "insured/DMKartonLicaSaBolListom.h"
#include "insured/DMPrijavaLicaSaBolListom.h"
#include "insured/DMPromjeneOsig.h"
#include "insured/KartonDokumenti.h"
#include "insured/IzgledKartona.h"
#include "insured/KartonListe.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/ui/containers.h"
#include "platform/ui/std_controls.h"
#include "shell/ZajednickeFje.h"

TKartonLicaSaBolListomForm *KartonLicaSaBolListomForm = nullptr;

namespace {

constexpr const char *Jedinica = "KartonLicaSBolListom";

// The person's journal is the registration service's.
TUpitiDokumenata dokumenti()
{
    TUpitiDokumenata upiti;
    upiti.PromjenePodatakaQuery = DMPromjeneOsigLica->PromjenePodatakaQuery;
    return upiti;
}

const TOpisKartona OpisKartona = {
    .Ime = "KartonLicaSaBolListomForm",
    .Naslov = "Karton za lica sa bolesničkim listom",
    .Jedinica = Jedinica,
    .MinSirina = 768,
    .MinVisina = 516,
    .ModIzbora = "7",
    .Upiti = [] { return DMKartonSaBolListom->Upiti(); },
    .NaslovBroja = nullptr,
    .KolonaBroja = nullptr,
    .PorukaPotvrde = nullptr,
    .Stranice =
        {
            {"&1 - Podaci", '1'},
            {"&2 - Bolesnički list (važeći)", '2'},
            {"&3 - Raniji bol.listovi", '3',
             SvePrijave({{"Bol.blagajna", "KRANK_KASA_ID"},
                         {"Nositelj", "OSIGURANICI_NOSIOCOSIG"},
                         {"Osnov", "TRA_OSNOV"},
                         {"Bol.list", "LIS_ID"},
                         {"Nosit. br. potvrde", "LIS_POTBROJ"},
                         {"Nosit. dat. izd. potvrde", "LIS_POTDATUM"},
                         {"Nosit. dat. prijave", "ATRIBUT2"},
                         {"Nosit. početak", "LIS_POCOSIGDATUM"},
                         {"Nosit. prestanak", "LIS_KRAJOSIGDATUM"},
                         {"Nosit. odjava", "ATRIBUT3"},
                         {"Član br. prijave", "TRA_OSIG_BROJPRIJAVE"},
                         {"Član dat. prijave", "TRA_OSIG_PRIJAVADATUM"},
                         {"Član početak", "TRA_OSIG_POCOSIGDATUM"},
                         {"Član kraj", "TRA_OSIG_KRAJOSIGDATUM"},
                         {"Srodstvo", "SRODSTVA_SRO_ID"},
                         {"Nosit. Operater", "KORISNIK"},
                         {"Član Operater", "KORISNIK_PRIJAVA"}},
                        "LIS_POCOSIGDATUM", "LIS_KRAJOSIGDATUM")},
            {"&4 - Članovi porodice", '4',
             ClanoviPorodice({{"JMBG", "OSIG_ID"},
                              {"Prezime", "OSIG_PREZIME"},
                              {"Ime", "OSIG_IME"},
                              {"Nositelj", "OSIGURANICI_NOSIOCOSIG"},
                              {"Početak", "TRA_OSIG_POCOSIGDATUM"},
                              {"Kraj", "TRA_OSIG_KRAJOSIGDATUM"},
                              {"Osnov", "OSNOVEZDRO_OSN_ID"},
                              {"Srodstvo", "SRODSTVA_SRO_ID"}})},
            {"&5 - Uplate", '5'},
            {"&6 - Bolovanja", '6'},
            {"&7 - Liječenje unutar kantona", '7'},
            {"&8 - Lijekovi", '8'},
            {"&9 - Ortopedska pomagala", '9'},
            {"&A - Promjene podataka", 'A',
             Dokumenti(dokumenti, {&TUpitiDokumenata::PromjenePodatakaQuery,
                                   "dbgridPromjene",
                                   {{"JMBG", "OSIG_NOVI_ID"},
                                    {"Promjena", "OSIG_VRSTAPROMJENE"},
                                    {"Opis promjene", "OSIG_OPISPROMJENE"},
                                    {"Datum i vrijeme", "SYSDATUM"},
                                    {"Operater", "KORISNIK"}}})},
        },
    .UzTipku = {ssCtrl},
};

}  // namespace

TKartonLicaSaBolListomForm::TKartonLicaSaBolListomForm(TComponent *AOwner) : TKartonForm(AOwner, OpisKartona)
{
    KartonLicaSaBolListomForm = this;
    gradiBolListu(PageControl1->Pages(1));
    const TNotifyEvent kreirana = OnCreate;
    OnCreate = [kreirana](TObject *s) {
        kreirana(s);
        ZapisiPodatkeULog(Jedinica, "FormCreate", "Forma TKartonLicaSaBolListomForm je kreirana.");
    };
    const TCloseEvent zatvorena = OnClose;
    OnClose = [zatvorena](TObject *s, TCloseAction &a) {
        zatvorena(s, a);
        ZapisiPodatkeULog(Jedinica, "FormCreate", "Forma TKartonLicaSaBolListomForm je zatvorena.");
    };
}

TKartonLicaSaBolListomForm::~TKartonLicaSaBolListomForm()
{
    if (KartonLicaSaBolListomForm == this)
        KartonLicaSaBolListomForm = nullptr;
}

void TKartonLicaSaBolListomForm::gradiBolListu(TTabSheet *p)
{
    constexpr int N = 8, L = 150, N2 = 470, L2 = 600, R = 25;  // captions and fields of two columns
    const auto red = [](int i) { return 44 + i * R; };
    TDataSource *izvor = DSAktTrajOsig;
    const auto polje = [&](const char *natpis, int lijevo, const char *ime, const char *kolona, int left, int i,
                           int sirina) { return PoljeSaNatpisom(this, p, natpis, lijevo, ime, izvor, kolona, left, red(i), sirina); };

    dbeMatbrobveznika = polje("Bol.blagajna", N, "dbeMatbrobveznika", "KRANK_KASA_ID", L, 0, 100);
    editNazivObveznika = NazivKartona(this, p, "editNazivObveznika", L + 102, red(0), 200);
    dbeOsnov = polje("Osnov", N, "dbeOsnov", "TRA_OSNOV", L, 1, 50);
    editNazivOsnova = NazivKartona(this, p, "editNazivOsnova", L + 52, red(1), 250);
    dbeNosioc = polje("Nositelj", N, "dbeNosioc", "OSIGURANICI_NOSIOCOSIG", L, 2, 100);
    editImeNosioca = NazivKartona(this, p, "editImeNosioca", L + 102, red(2), 200);
    dbeSrodstvo = polje("Srodstvo", N, "dbeSrodstvo", "SRODSTVA_SRO_ID", L, 3, 30);
    editNazivSrodstva = NazivKartona(this, p, "editNazivSrodstva", L + 32, red(3), 200);
    dbeBrojBolListe = polje("Bolesnički list", N, "dbeBrojBolListe", "LIS_ID", L, 4, 120);
    dbeBrojPotvrde = polje("Nosit. br. potvrde", N, "dbeBrojPotvrde", "LIS_POTBROJ", L, 5, 120);
    dbeDatumPotvrde = polje("Nosit. dat. izd. potvrde", N, "dbeDatumPotvrde", "LIS_POTDATUM", L, 6, 90);

    dbePocOsiguranja = polje("Nosit. početak", N2, "dbePocOsiguranja", "LIS_POCOSIGDATUM", L2, 0, 90);
    dbeKrajOsiguranja = polje("Nosit. prestanak", N2, "dbeKrajOsiguranja", "LIS_KRAJOSIGDATUM", L2, 1, 90);
    dbeKorisnik = polje("Nosit. Operater", N2, "dbeKorisnik", "KORISNIK", L2, 2, 120);
    dbeDatumPrijaveClana = polje("Član dat. prijave", N2, "dbeDatumPrijaveClana", "TRA_OSIG_PRIJAVADATUM", L2, 3, 90);
    dbePocOsiguranjaClana = polje("Član početak", N2, "dbePocOsiguranjaClana", "TRA_OSIG_POCOSIGDATUM", L2, 4, 90);
    dbeKrajOsiguranjaClana = polje("Član kraj", N2, "dbeKrajOsiguranjaClana", "TRA_OSIG_KRAJOSIGDATUM", L2, 5, 90);
    dbeKorisnikPrijava = polje("Član Operater", N2, "dbeKorisnikPrijava", "KORISNIK_PRIJAVA", L2, 6, 120);

    dbeMatbrobveznika->OnChange = [this](TObject *s) { dbeMatbrobveznikaChange(s); };
    dbeNosioc->OnChange = [this](TObject *s) { dbeNosiocChange(s); };
    dbeSrodstvo->OnChange = [this](TObject *s) { dbeSrodstvoChange(s); };
    dbeOsnov->OnChange = [this](TObject *s) { dbeOsnovChange(s); };
}

// ---- names of codes ---------------------------------------------------------------------------

void TKartonLicaSaBolListomForm::dbeMatbrobveznikaChange(TObject *)
{
    prikaziNaziv("dbeMatbrobveznikaChange", dbeMatbrobveznika, DMNaziviSifri->ImeObveznikaQuery,
                 {dbeMatbrobveznika->Text(), 1}, {{"OBV_NAZIV", editNazivObveznika}});
}

void TKartonLicaSaBolListomForm::dbeNosiocChange(TObject *)
{
    prikaziNaziv("dbeNosiocChange", dbeNosioc, DMNaziviSifri->ImeiPrezimeQuery, {dbeNosioc->Text(), 1},
                 {{"OSIG_PREZIMEIIME", editImeNosioca}});
}

void TKartonLicaSaBolListomForm::dbeSrodstvoChange(TObject *)
{
    prikaziNaziv("dbeSrodstvoChange", dbeSrodstvo, DMNaziviSifri->SrodstvaQuery,
                 {JezikKorisnika, dbeSrodstvo->Text(), 1}, {{"SRO_NAZIV", editNazivSrodstva}});
}

void TKartonLicaSaBolListomForm::dbeOsnovChange(TObject *)
{
    prikaziNaziv("dbeOsnovChange", dbeOsnov, DMNaziviSifri->OsnovOsigQuery, {JezikKorisnika, dbeOsnov->Text(), 1},
                 {{"NAZIV", editNazivOsnova}});
    lblOsnov->SetCaption(editNazivOsnova->Text());
}

// ---- the sick list in force and the person's row under it -------------------------------------

void TKartonLicaSaBolListomForm::DSAktTrajOsigDataChange(TObject *Sender, TField *Field)
{
    otvoriRedClana();
    TKartonForm::DSAktTrajOsigDataChange(Sender, Field);
    // the header names the person's own basis, in the operator's language
    if (ImaVazecuPrijavu())
        lblOsnov->SetCaption(editNazivOsnova->Text());
}

void TKartonLicaSaBolListomForm::otvoriRedClana()
{
    TOCIQuery *red = DMKartonSaBolListom->InoTrajOsigQuery;
    TDataSet *bolLista = VazecePrijave();
    try {
        red->Close();
        if (!ImaVazecuPrijavu())
            return;
        red->ParamByName("parJMBG")->SetAsString(JMBGOsobe());
        red->ParamByName("krankkasa")->SetAsString(bolLista->FieldByName("KRANK_KASA_ID")->AsString());
        red->ParamByName("parNOSIOC")->SetAsString(bolLista->FieldByName("OSIGURANICI_OSIG_INOID")->AsString());
        red->Open();
    } catch (const Exception &e) {
        ZapisiGresku("DSOsigLicaDataChange", e.Message, red->Name());
        throw;
    }
}

bool TKartonLicaSaBolListomForm::OsiguranPrijavom() const
{
    TOCIQuery *red = DMKartonSaBolListom->InoTrajOsigQuery;
    return red->Active() && !red->IsEmpty();
}

bool TKartonLicaSaBolListomForm::Registracija(String &Obveznik, String &Nosioc, TDateTime &DatumPrijave)
{
    if (!ImaVazecuPrijavu())
        return TKartonForm::Registracija(Obveznik, Nosioc, DatumPrijave);
    TDataSet *bolLista = VazecePrijave();
    Obveznik = bolLista->FieldByName("KRANK_KASA_ID")->AsString();
    Nosioc = bolLista->FieldByName("OSIGURANICI_OSIG_INOID")->AsString();
    // a date received that is no date names no registration
    return DatumIzBolListe(bolLista->FieldByName("ATRIBUT2")->AsString(), DatumPrijave);
}
