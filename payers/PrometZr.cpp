/*
 * Turns an imported payment file into a statement with its items, using SQL that copies rows
 * inside the database. Button1Click gets the file's key, IzvodIzRasDatoteke runs the checks that
 * can stop the import, and prenesi then books everything in one transaction. gradiUpite builds the
 * queries beforehand from a few shared SQL fragments, so that the count and the insert of the
 * disputed payments pick the same rows. The order in prenesi matters, because its later steps
 * delete rows that the earlier ones read.
 */
#include "payers/PrometZr.h"

#include "dataaccess/OciQuery.h"
#include "dataaccess/OciSequence.h"
#include "finance/DMFinansije.h"
#include "finance/TransRacuni.h"
#include "payers/DMZiroRacun.h"
#include "payers/ImportRas.h"
#include "payers/PregledRas.h"
#include "payers/PregledUplDopr.h"
#include "platform/db/fields.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"
#include "shell/ZajednickeFje.h"

namespace {

// The payments of the file (p) to one of the fund's accounts (z) with its unit.
const char *const UplateZavodu = "from ras_file_p p, zavtransracuni z "
                                 "where p.ras_file_t_rast_datotekaime = :kljuc and p.rasp_uplatniracun = z.zavtr_racun";
// The same with the file's T row (t).
const char *const UplateZavoduSDatotekom =
    "from ras_file_t t, ras_file_p p, zavtransracuni z where p.ras_file_t_rast_datotekaime = :kljuc "
    "and p.rasp_uplatniracun = z.zavtr_racun and t.rast_datotekaime = p.ras_file_t_rast_datotekaime";
// The file's payments (p) with their S rows (s).
const char *const UplateSaGrupom =
    "from ras_file_p p, ras_file_s s where p.ras_file_t_rast_datotekaime = :kljuc "
    "and s.ras_file_t_rast_datotekaime = p.ras_file_t_rast_datotekaime and s.rass_redbroj = p.ras_file_s_rassredbroj";
// A payment is booked when neither it nor its S row is flagged 1 (2 counts as correct);
// every other payment of the file is disputed.
const char *const Ispravna = "and nvl(p.rasp_greska, 0) <> 1 and nvl(s.rass_greska, 0) <> 1";
// nvl makes a missing flag count as 0. Without it a payment with null flags would satisfy neither
// this condition nor Ispravna, and would be neither booked nor set aside. With p flagged 0 and s
// flagged 1 the payment is disputed.
const char *const Sporna = "and (nvl(p.rasp_greska, 0) = 1 or nvl(s.rass_greska, 0) = 1)";

TOCIQuery *upit(TComponent *owner, const char *ime, std::initializer_list<String> sql)
{
    TOCIQuery *q = NoviUpit(owner, ime);
    for (const String &red : sql)
        q->SQL().Add(red);
    // The same manager that IzvodIzRasDatoteke opens its transaction on; a query on another one
    // would escape the rollback.
    q->SetTransactionManager(DataModule1->TMZozizoviv);
    return q;
}

// Table and column names are joined into the text, since they cannot be bound; they must stay
// constants, as in gradiUpite. The file's key is bound.
TOCIQuery *brojRedova(TComponent *owner, const char *ime, const char *tabela, const char *kljuc, const char *greska)
{
    return upit(
        owner, ime,
        {String("select count(*) from ") + tabela, String("where ") + kljuc + " = :kljuc and " + greska + " = 1"});
}

int broj(TOCIQuery *q, const String &kljuc)
{
    OtvoriZa(q, {kljuc});
    const int n = q->Fields(0)->AsInteger();
    q->Close();
    return n;
}

}  // namespace

const TOpisIzvoda &TPrometZRForm::OpisIzvoda()
{
    static const TOpisIzvoda opis{
        "PrometZRForm",
        "Promet Ziro Računa",
        [] { return DMFinance->QueryRasIzvod; },
        [] { return DMFinance->QueryRasStavke; },
        [] { return DMZrRacun->QueryUkupno; },
        [] { return DMZrRacun->QueryUplatRacun; },
        "1",
        "Dupli ključ kod unosa RAS izvoda !! ",
        "Dupli ključ kod unosa stavki RAS izvoda !! ",
        "Dupli ključ kod unosa stavke izvoda !! ",
        UplateDoprinosaIzbor,
        false,
    };
    return opis;
}

TPrometZRForm::TPrometZRForm(TComponent *AOwner) : TIzvodForm(AOwner, OpisIzvoda())
{
    gradiUpite();
    Button1->OnClick = [this](TObject *s) { Button1Click(s); };
}

void TPrometZRForm::gradiUpite()
{
    QueryP1 = upit(this, "QueryP1", {"select distinct p.rasp_uplatniracun, z.orgjedinice_orgjed_id", UplateZavodu});
    QueryImportRas = upit(this, "QueryImportRas",
                          {"select distinct t.rast_datotekaime, t.rast_iznosukupno, p.rasp_uplatniracun,",
                           "z.orgjedinice_orgjed_id", UplateZavoduSDatotekom, "and nvl(t.rast_greska, 0) <> 1"});
    // A file makes one statement at most: a second account fails its booking.
    QueryProvjera =
        upit(this, "QueryProvjera", {"select count(*) from izvod_head", "where izv_broj = :kljuc and ras_izvod = '1'"});
    QueryBrojSlogova = upit(this, "QueryBrojSlogova",
                            {"select count(*) from ras_file_p", "where ras_file_t_rast_datotekaime = :kljuc"});
    // The file's key is rast_datotekaime in the T table but ras_file_t_rast_datotekaime in the S
    // and P tables, hence the separate argument.
    ProvjeraT = brojRedova(this, "ProvjeraT", "ras_file_t", "rast_datotekaime", "rast_greska");
    ProvjeraS = brojRedova(this, "ProvjeraS", "ras_file_s", "ras_file_t_rast_datotekaime", "rass_greska");
    ProvjeraP = brojRedova(this, "ProvjeraP", "ras_file_p", "ras_file_t_rast_datotekaime", "rasp_greska");

    // One header per distinct account of the fund the file pays into, all with the one key: a
    // file paying into two accounts fails as a duplicate key.
    QueryPrenosHead = upit(
        this, "QueryPrenosHead",
        {"insert into izvod_head (IZV_ID, IZV_BROJ, IZV_IZVODDATUM, ORGJEDINICE_ORGJED_ID, IZV_TRANSRACUNZZO,",
         "IZV_IZNOSPOT, IZV_IZNOSDUG, IZV_BROJDUG, IZV_BROJPOT, IZV_BROJSTAVKI, KORISNICI_KOR_USERNAME, VALUTE_VAL_ID,",
         "KURS_KURS_ID, SYSDATUM, IZV_LIKVIDIRAN, IZV_STATUS, IZV_IZRAS, RAS_IZVOD, IZV_ZAKLJUCEN)",
         "select :izv_id, v.rast_datotekaime, :datum, v.orgjedinice_orgjed_id, v.rasp_uplatniracun,",
         "v.rast_iznosukupno, 0, 0, :broj, :broj, :korisnik, 4, 1, sysdate, 0, 1, 'D', '1', 0",
         "from (select distinct t.rast_datotekaime, t.rast_iznosukupno, p.rasp_uplatniracun, z.orgjedinice_orgjed_id",
         UplateZavoduSDatotekom, ") v"});
    // STAV_ID_KOREKCIJE is the item's own key followed by the operator's unit.
    QueryPrenosStavke = upit(
        this, "QueryPrenosStavke",
        {"insert into izvod_stavke (STAV_ID, STAV_ID_KOREKCIJE, IZVOD_HEAD_IZV_ID, VRSTEDOK_DOKV_ID, STAV_TRANSRACUNKOM,",
         "KOMITENTI_KOM_ID, STAV_IZNOSDUG, STAV_IZNOSPOT, STAV_PERIODOD, STAV_PERIODDO, STAV_POZIVNABROJ, OPCINE_OPC_ID,",
         "VRSTEPRIHODA_PRV_ID, BUDZORG_BUDZ_ID, SYSDATUM, KORISNIK, STAV_IZRAS, ATRIBUT1, STAV_ZAKLJUCEN)",
         "select s_izvod_stavke.NEXTVAL, s_izvod_stavke.CURRVAL || :orgjed, :izv_id, 'AA', p.rasp_transracunpos,",
         "p.rasp_obveznici_id, 0, p.rasp_uplataiznos, p.rasp_pocetakdatum, p.rasp_krajdatum, p.rasp_pozivnabroj,",
         "s.rass_opcine_id, s.rass_vrsteprihoda_id, p.rasp_budzetskaorg, sysdate, :korisnik, 'D', 'NE', '0'",
         UplateSaGrupom, Ispravna});
    // The delete works on one table, so the condition on the S row sits in exists. It repeats
    // Ispravna and the join of UplateSaGrupom by hand and has to change with them; otherwise
    // payments would be deleted unbooked or stay after booking.
    QueryUpdate = upit(this, "QueryUpdate",
                       {"delete from ras_file_p p where p.ras_file_t_rast_datotekaime = :kljuc",
                        "and nvl(p.rasp_greska, 0) <> 1 and exists (select 1 from ras_file_s s",
                        "where s.ras_file_t_rast_datotekaime = p.ras_file_t_rast_datotekaime",
                        "and s.rass_redbroj = p.ras_file_s_rassredbroj and nvl(s.rass_greska, 0) <> 1)"});
    // Built from the same two fragments as SporniStavke, so a zero here means that insert would
    // copy nothing.
    QueryBrojG = upit(this, "QueryBrojG", {"select count(*)", UplateSaGrupom, Sporna});
    // The disputed payments' header is the statement's, with the file's total.
    SporniHead = upit(
        this, "SporniHead",
        {"insert into RAS_SPORNO_HEAD (IZV_BROJ, IZV_IZVODDATUM, ORGJEDINICE_ORGJED_ID, IZV_TRANSRACUNZZO,",
         "IZV_IZNOSDUG, IZV_IZNOSPOT, IZV_BROJDUG, IZV_BROJPOT, IZV_BROJSTAVKI, KORISNICI_KOR_USERNAME, VALUTE_VAL_ID,",
         "KURS_KURS_ID, SYSDATUM, IZV_LIKVIDIRAN, IZV_STATUS)",
         "select izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo, 0, izv_iznospot, 0, 0, 0,",
         "korisnici_kor_username, 4, 1, sysdate, 0, 1 from izvod_head where izv_id = :izv_id"});
    // RASSP_HEAD_IZV_BROJ gets the file's key, the same value SporniHead copies from izv_broj, so
    // items and header meet on it.
    SporniStavke = upit(
        this, "SporniStavke",
        {"insert into ras_sporno_stavke (STAV_ID, RASSP_HEAD_IZV_BROJ, VRSTEDOK_DOKV_ID, STAV_TRANSRACUNKOM,",
         "KOMITENTI_KOM_ID, STAV_IZNOSDUG, STAV_IZNOSPOT, STAV_PERIODOD, STAV_PERIODDO, STAV_POZIVNABROJ, OPCINE_OPC_ID,",
         "VRSTEPRIHODA_ID, BUDZORG_BUDZ_ID, SYSDATUM, STAV_NAZIVOBV, KORISNIK)",
         "select s_ras_sporno_stavke.NEXTVAL, p.ras_file_t_rast_datotekaime, 'AA', p.rasp_transracunpos,",
         "p.rasp_obveznici_id, 0, p.rasp_uplataiznos, p.rasp_pocetakdatum, p.rasp_krajdatum, p.rasp_pozivnabroj,",
         "s.rass_opcine_id, s.rass_vrsteprihoda_id, p.rasp_budzetskaorg, sysdate, p.rasp_posiljaocime, :korisnik",
         UplateSaGrupom, Sporna});
    QueryDeleteRas = upit(this, "QueryDeleteRas", {"delete from ras_file_t where rast_datotekaime = :kljuc"});

    QueryDeleteSpornoStavke =
        upit(this, "QueryDeleteSpornoStavke", {"delete from ras_sporno_stavke where RASSP_HEAD_IZV_BROJ = :izv_broj"});
    QueryDeleteSporno = upit(this, "QueryDeleteSporno", {"delete from ras_sporno_head where IZV_BROJ = :izv_broj"});
}

void TPrometZRForm::Button1Click(TObject *)
{
    if (!spojeno()) {
        MessageDlg("Konekcija s bazom podataka je raskinuta, molimo vas da se konektujete ili restartujete aplikaciju.",
                   mtInformation, {mbOK});
        return;
    }
    String kljuc;
    TDateTime datum;
    if (uzIzbor([&] { return IzaberiRasDatoteku(kljuc, datum); }))
        IzvodIzRasDatoteke(kljuc, datum);
    else
        Zaglavlje()->Refresh();
}

bool TPrometZRForm::IzvodIzRasDatoteke(const String &kljuc, TDateTime datum)
{
    // Asked first: the booking takes the file's payments out of the staging tables.
    if (broj(QueryProvjera, kljuc) > 0) {
        MessageDlg("RAS datoteka koju želite učitati je već unešena!", mtInformation, {mbOK});
        return false;
    }
    if (!OtvoriZa(QueryP1, {kljuc})) {
        QueryP1->Close();
        // Whatever the answer, and even after an account is entered, the import ends here and has
        // to be started again.
        if (MessageDlg("Uplatni račun zavoda nije unešen. Da li želite da ga unesete odmah?", mtError, {mbYes, mbNo}) ==
            mrYes)
            uzIzbor([] { return PrikaziTransRacuneOrgJedinice(SifraOrgJedinice, ""); });
        return false;
    }
    QueryP1->Close();
    // QueryP1 has already found a payment to a known account, so an empty result here comes from
    // the T row, flagged 1 or absent.
    if (!OtvoriZa(QueryImportRas, {kljuc})) {
        QueryImportRas->Close();
        MessageDlg("U T zaglavlju RAS datoteke postoji greska", mtError, {mbOK});
        return false;
    }
    QueryImportRas->Close();
    const int brojSlogova = broj(QueryBrojSlogova, kljuc);
    // A row flagged 1 in any of the three tables is enough. Answering No goes on with the booking,
    // and prenesi sets the disputed payments aside; answering Yes shows the file and books
    // nothing.
    const bool sporne = broj(ProvjeraT, kljuc) + broj(ProvjeraS, kljuc) + broj(ProvjeraP, kljuc) > 0;
    if (sporne && MessageDlg("RAS datoteka ima slogova sa spornim uplatama.\r\nDa li želite da pogledate i eventualno "
                             "odstranite greške?",
                             mtWarning, {mbYes, mbNo}) == mrYes) {
        PrikaziRasDatoteku(kljuc);
        return false;
    }

    // Declared outside the try so that the handler can still read which step prenesi had reached.
    const char *dupliKljuc = nullptr;
    try {
        // An exception destroys this object before the handler runs, so the error is shown once
        // the transaction is over; without Potvrdi nothing is kept.
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        prenesi(kljuc, datum, brojSlogova, dupliKljuc);
        transakcija.Potvrdi();
    } catch (const Exception &e) {
        pokaziGresku(e, dupliKljuc, "Button1Click");
        return false;
    }
    DMFinance->SeqIzvodHead->Refresh();
    Zaglavlje()->Refresh();
    // QueryPrenosHead stores the file's key as izv_broj, so the key finds the new statement.
    Zaglavlje()->Locate("izv_broj", kljuc, {});
    return true;
}

void TPrometZRForm::prenesi(const String &kljuc, TDateTime datum, int brojSlogova, const char *&dupliKljuc)
{
    // This one number ties together the header, its items and the lookup in SporniHead.
    const double izv_id = DMFinance->SeqIzvodHead->GetNextValue();
    // Each text is set before its step, so a duplicate key is reported for the insert that caused
    // it; it is null during steps that have no such text.
    dupliKljuc = "Dupli ključ kod unosa RAS izvoda !! ";
    // The values follow the order in which the names first appear in the SQL: :broj stands there
    // twice but is given once.
    izvrsi(QueryPrenosHead, {izv_id, datum, brojSlogova, KorisnickoIme, kljuc});
    dupliKljuc = "Dupli ključ kod unosa stavki RAS izvoda !! ";
    izvrsi(QueryPrenosStavke, {SifraOrgJedinice, izv_id, KorisnickoIme, kljuc});
    dupliKljuc = nullptr;
    // Only after the items are inserted, because that insert reads the payments deleted here.
    izvrsi(QueryUpdate, {kljuc});
    // Without disputed payments the run ends here, and no step of it removes the file's T and S
    // rows.
    if (broj(QueryBrojG, kljuc) == 0)
        return;
    dupliKljuc = "Dupli ključ kod unosa spornih uplata doprinosa !! ";
    // Copies from the izvod_head row written above, so it depends on that insert and on sharing
    // its transaction, where the uncommitted row is visible.
    izvrsi(SporniHead, {izv_id});
    dupliKljuc = "Dupli ključ kod unosa stavki spornih uplata doprinosa !! ";
    izvrsi(SporniStavke, {KorisnickoIme, kljuc});
    dupliKljuc = nullptr;
    // Comes last, since SporniStavke still reads the file's staging rows.
    izvrsi(QueryDeleteRas, {kljuc});
}

// Both tables carry the file's key, which is also the statement's izv_broj. Items go before their
// header, so none is left pointing to a missing one.
void TPrometZRForm::ObrisiPrateceIzvoda(const String &izv_broj)
{
    izvrsi(QueryDeleteSpornoStavke, {izv_broj});
    izvrsi(QueryDeleteSporno, {izv_broj});
}
