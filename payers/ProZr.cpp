/*
 * Drives the entry form for account statements whose items can name clients of five classes, on
 * top of TIzvodForm. The first two letters of an item's kind select a row in a table of functions,
 * and the pick, the name lookup, the account list and the account editor go through that row. A
 * changed kind or client code reaches DBSifObvChange, which lets procitajKomitenta reload only
 * when the class or code differs from the one last shown. The header's closing balance is computed
 * from its amounts, and CheckFields2 refuses an incomplete or contradictory item.
 */
#include "payers/ProZr.h"

#include "codelists/BrowseObveznici.h"
#include "codelists/BrowseOsiguranici.h"
#include "codelists/PregledZdrUstanova.h"
#include "dataaccess/OciQuery.h"
#include "finance/DMFinansije.h"
#include "finance/PregledKomitenata.h"
#include "finance/TransRacuni.h"
#include "payers/DMZiroRacun.h"
#include "payers/PregledZR.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/dbui/db_edits.h"
#include "platform/dbui/db_lookup.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/ProvjerePolja.h"
#include "shell/ZajednickeFje.h"
#include "shell/pergledorgjed.h"

#include <utility>

namespace {

// What a class of clients brings: its pick, the query and field of its name, the query and key
// of its accounts and their editor (none for insured persons).
struct TKlasaKomitenta {
    bool (*Izbor)(String &sifra);
    // The queries are reached through functions because the table is built once, while DMZrRacun
    // is read at each use.
    TOCIQuery *(*Naziv)();
    const char *PoljeNaziva;
    // Null for a class without accounts, so it must be tested before the call, as
    // procitajKomitenta does.
    TOCIQuery *(*Racuni)();
    const char *Racun;
    bool (*Urednik)(const String &sifra);
};

// By class, 1 to 5.
const TKlasaKomitenta *klasaKomitenta(int klasa)
{
    // A row's position is its class less one, so the rows must keep the order of the numbers
    // Provjera returns: "EB" gives 5 and takes klase[4].
    static const TKlasaKomitenta klase[] = {
        {[](String &s) {
             String rb, naziv, skraceno, vrsta;
             return ObvezniciIzbor(s, rb, naziv, skraceno, vrsta);
         },
         [] { return DMZrRacun->QueryObvIzvod; }, "obv_naziv", [] { return DMZrRacun->QueryTrRacObv; }, "obvtr_racun",
         [](const String &s) { return PrikaziTransRacuneObveznika(s, ""); }},
        {[](String &s) {
             String naziv, orgJedinica, vrsta;  // no kind: every institution
             return ZdravstveneUstanoveIzbor(s, naziv, orgJedinica, vrsta);
         },
         [] { return DMZrRacun->QueryUstanove; }, "zdru_naziv", [] { return DMZrRacun->QueryTrRacUstanove; },
         "zdrutr_racun", [](const String &s) { return PrikaziTransRacuneZdrUstanove(s, ""); }},
        {[](String &s) {
             String naziv, skraceno;
             return IzaberiOrgJedinicu(s, naziv, skraceno);
         },
         [] { return DMZrRacun->QueryOrgJedinice; }, "orgjed_naziv", [] { return DMZrRacun->QueryTrRacOrgjed; },
         "zavtr_racun", [](const String &s) { return PrikaziTransRacuneOrgJedinice(s, ""); }},
        {[](String &s) {
             String mod, ime, prezime;  // no mode: every person
             return OsiguraniciIzbor(s, mod, ime, prezime);
         },
         [] { return DMZrRacun->QueryOsiguranici; }, "osiguranik", nullptr, nullptr, nullptr},
        {[](String &s) {
             String opis, adresa, grad, drzava;
             return KomitentIzbor(s, opis, adresa, grad, drzava);
         },
         [] { return DMZrRacun->QueryKomitenti; }, "kom_opis", [] { return DMZrRacun->QueryTrRacKomit; }, "komtr_racun",
         [](const String &s) { return PrikaziTransRacuneKomitenta(s); }},
    };
    // Class 0 from Provjera and the starting -1 of prikazanaKlasa_ both give null, so a caller
    // must test the result unless it counts 1 to 5 itself.
    return klasa >= 1 && klasa <= 5 ? &klase[klasa - 1] : nullptr;
}

}  // namespace

const TOpisIzvoda &TProZRForm::OpisIzvoda()
{
    static const TOpisIzvoda opis{
        "ProZRForm",
        "Promet Ziro Računa",
        [] { return DMFinance->QueryPZrHead; },
        [] { return DMFinance->QueryPZrItem; },
        [] { return DMZrRacun->QueryUkupno1; },
        [] { return DMZrRacun->QueryUplatRacun1; },
        "0",
        "Dupli ključ kod unosa izvoda !! ",
        "Dupli ključ kod unosa stavki izvoda !! ",
        nullptr,
        IzvodIzbor,
        true,
        "Izbor željenog izvoda",
    };
    return opis;
}

TProZRForm::TProZRForm(TComponent *AOwner) : TIzvodForm(AOwner, OpisIzvoda())
{
    SpdBtnObveznik->OnClick = [this](TObject *s) { SpdBtnKomitentClick(s); };
    SpdBtnRacunObv->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    for (TDBEdit *iznos : {DBENaTeret, DBEUKorist})
        iznos->OnExit = [this](TObject *s) { DBEIznDugExit(s); };
}

int TProZRForm::Provjera(const String &vrsta)
{
    static const std::pair<const char *, int> klase[] = {{"ED", 1}, {"EA", 2}, {"EC", 3},
                                                         {"EF", 3}, {"EE", 4}, {"EB", 5}};
    // "EF12" is cut to "EF" and gives 3; an empty kind or a single letter matches no pair and
    // gives 0.
    const String pocetak = Copy(vrsta, 1, 2);
    for (auto [p, klasa] : klase)
        if (pocetak == String(p))
            return klasa;
    return 0;
}

void TProZRForm::FormCreate(TObject *Sender)
{
    TIzvodForm::FormCreate(Sender);
    if (!spojeno())
        return;
    TOCIQuery *vrste = DMZrRacun->QueryVrstaProm;
    vrste->Close();
    vrste->Params()[0]->SetAsInteger(UcitajJezik());
    vrste->Open();
}

// Another kind may be another class of client.
void TProZRForm::DSStavkeDataChange(TObject *Sender, TField *Field)
{
    TIzvodForm::DSStavkeDataChange(Sender, Field);
    DBSifObvChange(Sender);
}

// The code box says that it changed also when an edit starts or another row shows the same
// code: the name and accounts are read, and the chosen account cleared, only for a class or a
// code they have not shown.
void TProZRForm::DBSifObvChange(TObject *)
{
    TDataSet *s = Stavke();
    const int klasa = s->Active() ? Provjera(s->FieldByName("vrstedok_dokv_id")->AsString()) : 0;
    const String sifra = DBSifObv->Text();
    if (klasa == prikazanaKlasa_ && sifra == prikazaniKomitent_)
        return;
    // Both are stored before the account is cleared: clearing changes a field of the item, and a
    // data change leads back here through DSStavkeDataChange, where the comparison above then ends
    // the nested call.
    prikazanaKlasa_ = klasa;
    prikazaniKomitent_ = sifra;
    // Moving through the items must not alter them, so the account is cleared only while the item
    // is being edited.
    if (uUnosu(s))
        s->FieldByName("stav_transracunkom")->Clear();
    procitajKomitenta();
}

void TProZRForm::procitajKomitenta()
{
    // Every class is closed, not just the last one shown, so no rows of an earlier client stay
    // open and the parameters below are set on closed queries.
    for (int k = 1; k <= 5; ++k) {
        klasaKomitenta(k)->Naziv()->Close();
        if (klasaKomitenta(k)->Racuni)
            klasaKomitenta(k)->Racuni()->Close();
    }
    const TKlasaKomitenta *klasa = klasaKomitenta(prikazanaKlasa_);
    const bool imaRacune = klasa && klasa->Racuni;
    // Insured persons have a name but no accounts: the list is detached, and its box and button
    // end up disabled, as they do without a class.
    DSTrobv->SetDataSet(imaRacune ? klasa->Racuni() : nullptr);
    String ime;
    if (klasa) {
        TOCIQuery *naziv = klasa->Naziv();
        naziv->Params()[0]->SetAsString(prikazaniKomitent_);
        naziv->Open();
        if (!naziv->IsEmpty())
            ime = naziv->FieldByName(klasa->PoljeNaziva)->AsString();
    }
    if (imaRacune) {
        // The account column has a different name in each class's query, so the lookup is pointed
        // at it before the query opens.
        DBLRacunObv->SetKeyField(klasa->Racun);
        DBLRacunObv->SetListField(klasa->Racun);
        TOCIQuery *racuni = klasa->Racuni();
        racuni->Params()[0]->SetAsString(prikazaniKomitent_);
        racuni->Open();
    }
    // Still empty when there is no class or the code has no row, which wipes the former client's
    // name.
    EditObveznik->SetText(ime);
    DBLRacunObv->SetEnabled(imaRacune);
    SpdBtnRacunObv->SetEnabled(imaRacune);
}

void TProZRForm::SpdBtnKomitentClick(TObject *)
{
    TDataSet *s = Stavke();
    if (!spojeno() || !s->Active())
        return;
    const TKlasaKomitenta *klasa = klasaKomitenta(Provjera(s->FieldByName("vrstedok_dokv_id")->AsString()));
    String sifra;
    // The tests run left to right: without a class no pick opens, and a picked code is dropped
    // unless the item is in edit by then.
    if (!klasa || !uzIzbor([&] { return klasa->Izbor(sifra); }) || !uUnosu(s))
        return;
    s->FieldByName("komitenti_kom_id")->SetAsString(sifra);
    s->UpdateRecord();
}

// The accounts are read again after the editor closes; the chosen one stays.
void TProZRForm::SpeedButton1Click(TObject *)
{
    const TKlasaKomitenta *klasa = klasaKomitenta(prikazanaKlasa_);
    if (!spojeno() || !klasa || !klasa->Urednik)
        return;
    uzIzbor([&] { return klasa->Urednik(DBSifObv->Text()); });
    // Called directly because DBSifObvChange would see the same class and code and return without
    // reading.
    procitajKomitenta();
}

void TProZRForm::DBESifOpcinaChange(TObject *)
{
    TOCIQuery *opcina = DMZrRacun->QueryOpcinaIzvod;
    opcina->Close();
    opcina->Params()[0]->SetAsString(DBESifOpcina->Text());
    opcina->Open();
    EditOpcina->SetText(opcina->IsEmpty() ? String() : opcina->FieldByName("opc_naziv")->AsString());
}

// Computed to the cent from the amounts themselves; an empty amount counts 0.
void TProZRForm::DBEIznDugExit(TObject *)
{
    // PripremiZaglavlje also comes through here, so the balance does not depend on either amount
    // box having been left.
    if (!uUnosu(Zaglavlje()))
        return;
    TDataSet *z = Zaglavlje();
    preuzmiUnos(z);
    const auto iznos = [z](const char *polje) { return z->FieldByName(polje)->AsCurrency(); };
    // 1000.00 before, 250.50 in and 100.00 out give 1150.50.
    z->FieldByName("izv_zavbilkon")
        ->SetAsCurrency(iznos("izv_pocbilkon") + iznos("izv_iznospot") - iznos("izv_iznosdug"));
}

bool TProZRForm::CheckFields2()
{
    TDataSet *s = Stavke();
    preuzmiUnos(s);
    TField *potrazuje = s->FieldByName("stav_iznospot"), *duguje = s->FieldByName("stav_iznosdug");
    if (prazno(s->FieldByName("vrstedok_dokv_id")->AsString()))
        return Odbij(DBLVrstaProm, moraImatiVrijednost("VRSTA PROMJENE"));
    // Null is refused but zero is accepted, so a one-sided item needs a 0 on its other side.
    if (potrazuje->IsNull())
        return Odbij(DBEPotrazuje, moraImatiVrijednost("POTRAZUJE"));
    if (duguje->IsNull())
        return Odbij(DBEDuguje, moraImatiVrijednost("DUGUJE"));
    if (!provjeriSifre("ŠIFRA KOMITENTA"))
        return false;
    // 50 with 0 passes, 50 with 20 is refused.
    if (potrazuje->AsCurrency() != Currency() && duguje->AsCurrency() != Currency())
        return Odbij(DBEDuguje, "Stavka izvoda može biti samo uplata ili samo isplata ne oboje!");
    if (duguje->AsFloat() > NajveciIznosIzvoda)
        return Odbij(DBEDuguje, Format(PorukaPrevelik, {"DUGUJE"}));
    if (potrazuje->AsFloat() > NajveciIznosIzvoda)
        return Odbij(DBEPotrazuje, Format(PorukaPrevelik, {"POTRAŽUJE"}));
    return true;
}

void TProZRForm::Button2Click(TObject *)
{
    likvidiraj();
    // A header still in edit is left as it is.
    if (!uUnosu(Zaglavlje()))
        Zaglavlje()->Refresh();
}
