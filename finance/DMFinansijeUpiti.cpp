/*
 * Describes, as data, the statements, parameters, defaults, stamps and amount fields of the
 * finance data sets, and pairs each sequence member with its component name and Oracle sequence.
 * Shared texts and lists come first, then the functions that put the longer browses together line
 * by line, then napraviUpite, which collects the descriptions. The two public functions build
 * their list on the first call and hand out the same one afterwards; TDMFinance's constructor
 * walks both.
 */
#include "finance/DMFinansijeUpiti.h"

#include "finance/PregledStavkiIzvoda.h"

#include <tuple>

namespace {

using I = TIzvor;
using D = TDMFinance;

// The stamps of a row being saved or edited.
const std::vector<TUpis> Zig = {{"sysdatum", I::Sada}, {"korisnik", I::Korisnik}};
const std::vector<TUpis> ZigKorisnikom = {{"korisnik", I::Korisnik}, {"sysdatum", I::Sada}};

// The rowid is an Oracle pseudocolumn that the star leaves out, so it is selected by name; with a
// further column in the list the star has to carry its table name. QueryRecepti and
// QueryRefRecepti share this text, so a renamed :dokument has to be followed in the Parametri of
// both.
const std::vector<String> Recepti = {"select recepti.*, recepti.rowid from recepti",
                                     "where Dokumenti_dok_id= :dokument"};
const std::vector<String> Uputnice = {"select uputnice.*, uputnice.rowid ", "from uputnice",
                                      "where dokumenti_dok_id = :dok"};
const std::vector<String> Pomagala = {"select izdatapomagala.* , izdatapomagala.rowid", "from izdatapomagala ",
                                      "where dokumenti_dok_id = :dokument"};
const std::vector<const char *> IznosiRecepata = {"rec_cijenalij", "REC_PARTICIPACIJA", "rec_cijena"};
const std::vector<const char *> IznosiUputnica = {"upu_cijena", "upu_participacija", "upu_placazavod"};
const std::vector<const char *> IznosiPomagala = {"ipom_cijena", "ipom_placazavod"};

// A new statement header and a new header made from a RAS file start the same way.
const std::vector<TUpis> NoviIzvod = {{"sysdatum", I::Sada}, {"KORISNICI_KOR_USERNAME", I::Korisnik},
                                      {"izv_likvidiran", 0}, {"izv_zakljucen", 0},
                                      {"izv_status", 1},     {"valute_val_id", 4},
                                      {"kurs_kurs_id", 1},   {"orgjedinice_orgjed_id", I::OrgJedinica}};
const std::vector<const char *> IznosiIzvoda = {"izv_iznosdug", "izv_iznospot", "izv_pocbilkon", "izv_zavbilkon"};
const std::vector<const char *> IznosiStavkiIzvoda = {"stav_iznosdug", "stav_iznospot"};

// The statement-items browse of every kind of client.
std::vector<String> pregledStavkiIzvoda()
{
    // Five kinds give five selects with four "union all" between them. SQL requires the same
    // number of columns with matching types from each and takes the column names from the first,
    // here Obveznik; QueryPregledZR refers to dugovno and potrazno by those names. Rows that are
    // alike stay separate, where a plain union would merge them.
    std::vector<String> sql;
    for (TVrstaKomitenta vrsta : {TVrstaKomitenta::Obveznik, TVrstaKomitenta::ZdrUstanova, TVrstaKomitenta::OrgJedinica,
                                  TVrstaKomitenta::Osiguranik, TVrstaKomitenta::Komitent}) {
        if (!sql.empty())
            sql.push_back("union all");
        for (const String &red : PregledStavkiIzvoda(vrsta))
            sql.push_back(red);
    }
    return sql;
}

// The browses of realised documents (`tabela` under the alias `t`) join the names of their
// codes, each optional.
std::vector<String> spojeviRealizovanih(const char *tabela, const char *t)
{
    // With `t` = "r" the prefix is "r." and the first condition reads r.zdrustanove_zdru_id =
    // z.zdru_id (+). The (+) keeps a document whose code has no match, with the name empty.
    // lijekovi is joined on two columns and both need the mark: one plain condition on lk would
    // drop the unmatched rows again.
    const String d = String(t) + ".";
    return {String("from ") + tabela + " " + t + ", zdrustanove z, lijecnici l, osiguranici o, bolesti b, lijekovi lk",
            "where " + d + "zdrustanove_zdru_id = z.zdru_id (+) and " + d + "lijecnici_lijec_id = l.lijec_id (+)",
            "and " + d + "osiguranici_osig_id = o.osig_id (+) and " + d + "bolesti_bol_id = b.bol_id (+)",
            "and " + d + "lijekovi_atcid = lk.lij_atcid (+) and " + d + "lijekovi_lij_id = lk.lij_id (+)"};
}

std::vector<String> pregledRecepata()
{
    std::vector<String> sql = {
        "select r.zdrustanove_zdru_id, z.zdru_naziv, r.rec_izdavlijekdatum, r.lijecnici_lijec_id, l.lijec_imeprezime,",
        "r.rec_broj, r.rec_izdavdatum, r.osiguranici_osig_id, o.osig_ime ||'  '||o.osig_prezime ime,",
        "r.bolesti_bol_id, b.bol_naziv_b nazivbol, r.lijekovi_atcid ||' '||r.lijekovi_lij_id lijek,",
        "lk.lij_nazivz nazlijeka, r.rec_kol, r.rec_cijenalij, r.rec_marza, r.rec_porez, r.rec_cijena,",
        "r.rec_participacija, r.rec_placazavod"};
    for (const String &red : spojeviRealizovanih("recepti", "r"))
        sql.push_back(red);
    return sql;
}

std::vector<String> pregledUputnica()
{
    std::vector<String> sql = {
        "select u.zdrustanove_zdru_id ustanova, z.zdru_naziv, u.upu_pocdatum, u.lijecnici_lijec_id lijecnik,",
        "l.lijec_imeprezime, u.upu_potbroj, u.upu_izdavdatum, u.osiguranici_osig_id osiguranik,",
        "o.osig_ime ||'  '||o.osig_prezime ime, u.bolesti_bol_id bolesti, b.bol_naziv_b nazivbol,",
        "u.lijekovi_atcid ||' '||u.lijekovi_lij_id lijek, lk.lij_nazivz nazlijeka, u.zdrusluge_usl_id usluga,",
        "us.zdrusl_nazivb uslnaziv, u.upu_kol, u.upu_cijena, u.upu_participacija, u.upu_placazavod"};
    // The first element is the from line and the later ones are conditions, so a further table
    // goes onto element 0 and its join to the end: "from uputnice u, zdrustanove z, ..., lijekovi
    // lk, zdrusluge us". Reordering the lines in spojeviRealizovanih would break this.
    std::vector<String> spojevi = spojeviRealizovanih("uputnice", "u");
    spojevi[0] += ", zdrusluge us";
    spojevi.push_back("and u.zdrusluge_usl_id = us.zdrusl_id (+)");
    sql.insert(sql.end(), spojevi.begin(), spojevi.end());
    return sql;
}

// The active general certificates of persons and of payers, each with its holder's name.
std::vector<String> pregledOpstihPotvrda()
{
    std::vector<String> sql;
    // OPP_KOMITENT holds a key of osiguranici when OPP_VRSTAKOM is 1 and of obveznici when it is
    // 0, so each select tests the kind as well; without that, key 25 could turn up under the name
    // of both a person and a payer. The outer join keeps a certificate whose holder is not found:
    // the payer's name is then null, the person's a single space, as Oracle treats null as empty
    // text in ||.
    for (const auto &[naziv, tabela, uvjet] :
         {std::tuple{"o.osig_ime || ' ' || o.osig_prezime", "osiguranici o",
                     "p.OPP_KOMITENT = o.osig_id (+) and p.OPP_VRSTAKOM = 1"},
          std::tuple{"o.OBV_NAZIV", "obveznici o", "p.OPP_KOMITENT = o.obv_id (+) and p.OPP_VRSTAKOM = 0"}}) {
        if (!sql.empty())
            sql.push_back("union");
        sql.insert(sql.end(),
                   {"select p.OPP_POTBROJ, p.OPP_IZDAVDATUM, p.VRSTEPOT_POTV_ID, p.OPP_KOMITENT,",
                    String(naziv) + " komitent, p.OPP_OPIS, p.OPP_VRSTAKOM, p.OPP_POCDATUM, p.OPP_KRAJDATUM,",
                    "p.atribut1, p.atribut2, p.atribut3", String("from opstepotvrde p, ") + tabela,
                    String("where ") + uvjet + " and p.OPP_STATUS = 1"});
    }
    return sql;
}

std::vector<TUpitFinansija> napraviUpite()
{
    std::vector<TUpitFinansija> upiti;
    // The returned reference points into the vector, and the next call may move the elements as it
    // grows. `o` is therefore set anew for each description and its fields are filled before
    // `upit` is called again; a reference kept across calls would dangle.
    auto upit = [&upiti](TOCIQuery *D::*clan, const char *ime, std::vector<String> sql) -> TOpisUpita & {
        upiti.push_back({clan, {}});
        TOpisUpita &opis = upiti.back().Opis;
        opis.Ime = ime;
        opis.Sql = std::move(sql);
        return opis;
    };

    // --- items of invoices and refunds ---
    TOpisUpita *o = &upit(&D::QueryRecepti, "QueryRecepti", Recepti);
    o->Parametri = {{"DOKUMENT", ftString}};
    // A new item takes its document key from the row on which QueryFaktApoteka stands at that
    // moment, not from the :dokument parameter, so the header has to stand on the document the
    // items were opened for.
    o->NoviRed = {{"Dokumenti_dok_id", I::PoljeUpita, "QueryFaktApoteka.dok_id"},
                  {"Rec_status", 1},
                  {"sysdatum", I::Sada},
                  {"rec_kol", 1}};
    o->PrijeSnimanja = Zig;
    o->Iznosi = IznosiRecepata;

    for (auto [clan, ime, potvrdi] :
         {std::tuple{&D::QueryUputnice, "QueryUputnice", true}, std::tuple{&D::QueryUput1, "QueryUput1", false}}) {
        o = &upit(clan, ime, Uputnice);
        o->Parametri = {{"DOK", ftString}};
        o->NoviRed = {{"upu_status", 1}, {"sysdatum", I::Sada}};
        o->PrijeSnimanja = Zig;
        o->PotvrdiNakonSnimanja = potvrdi;
        o->Iznosi = IznosiUputnica;
    }

    o = &upit(&D::QueryPomagala, "QueryPomagala", Pomagala);
    o->Parametri = {{"DOKUMENT", ftFloat}};
    o->NakonUnosa = {{"ipom_status", 1}, {"sysdatum", I::Sada}};
    o->Iznosi = IznosiPomagala;

    o = &upit(&D::QueryInoUputnice, "QueryInoUputnice",
              {"select inouputnice.*, inouputnice.rowid ", "from inouputnice", "where dokumenti_dok_id = :dok"});
    o->Parametri = {{"DOK", ftString}};
    o->NoviRed = {{"upu_status", 1}, {"sysdatum", I::Sada}};
    o->PrijeSnimanja = Zig;
    o->PotvrdiNakonSnimanja = true;
    // These fields are listed under ZnakoviIznosa instead of Iznosi: the characters they accept
    // come from TDMFinance::ZnakoviIznosa, the comma and the digits.
    o->ZnakoviIznosa = {"upu_kol", "upu_cijena", "upu_participacija", "upu_iznosdev", "upu_placazavod"};

    o = &upit(&D::QueryRefRecepti, "QueryRefRecepti", Recepti);
    o->Parametri = {{"DOKUMENT", ftUnknown}};
    o->NoviRed = {{"korisnik", I::Korisnik}, {"Rec_status", 1}, {"sysdatum", I::Sada}};
    o->NakonPocetkaIzmjene = ZigKorisnikom;
    o->Iznosi = IznosiRecepata;

    o = &upit(&D::QueryRefUsluge, "QueryRefUsluge", Uputnice);
    o->Parametri = {{"DOK", ftFloat}};
    o->NoviRed = {{"upu_status", 1}, {"sysdatum", I::Sada}, {"korisnik", I::Korisnik}};
    o->NakonPocetkaIzmjene = Zig;
    o->Iznosi = IznosiUputnica;

    o = &upit(&D::QueryRefPom, "QueryRefPom", Pomagala);
    o->Parametri = {{"DOKUMENT", ftFloat}};
    o->NoviRed = {{"korisnik", I::Korisnik}, {"ipom_status", 1}, {"sysdatum", I::Sada}};
    o->NakonPocetkaIzmjene = ZigKorisnikom;
    o->Iznosi = IznosiPomagala;

    // --- payment area ---
    o = &upit(&D::QueryIzvodHead, "QueryIzvodHead",
              {"select ras_sporno_head.*, ras_sporno_head.rowid ", "from ras_sporno_head"});
    o->NakonUnosa = {{"sysdatum", I::Sada}, {"izv_likvidiran", 0}, {"izv_iznosdug", 0}};
    o->PrijeSnimanja = Zig;
    o->Iznosi = {"izv_iznosdug", "izv_iznospot"};

    o = &upit(&D::QueryUplataDoprinosa, "QueryUplataDoprinosa",
              {"select ras_sporno_stavke.*, ras_sporno_stavke.rowid", "from ras_sporno_stavke",
               "where RASSP_HEAD_IZV_BROJ = :brojizvoda "});
    o->Parametri = {{"BROJIZVODA", ftString}};
    o->NakonUnosa = {{"drzave_drz_id", "070"},
                     {"stav_kurs", 1},
                     {"sysdatum", I::Sada},
                     {"izvod_head_izv_id", I::PoljeUpita, "QueryIzvodHead.izv_id"},
                     {"stav_iznosdug", 0}};
    o->Iznosi = IznosiStavkiIzvoda;

    // izvod_head is split by ras_izvod: '0' here, '1' in QueryRasIzvod, and a row where it is null
    // shows in neither. NoviIzvod does not set the column, so its value has to come from elsewhere
    // before the row can turn up in a reopened set.
    o = &upit(&D::QueryPZrHead, "QueryPZrHead",
              {"select izvod_head.*, izvod_head.rowid ", "from izvod_head", "where ras_izvod = '0'"});
    o->NakonUnosa = NoviIzvod;
    o->PrijeSnimanja = Zig;
    o->Iznosi = IznosiIzvoda;

    // The items are split by vrstedok_dokv_id: codes starting with E here, exactly AA in
    // QueryRasStavke. The defaults of both leave that code unset, so it has to be supplied
    // separately.
    o = &upit(&D::QueryPZrItem, "QueryPZrItem",
              {"select izvod_stavke.*, izvod_stavke.rowid", "from izvod_stavke ",
               "where (vrstedok_dokv_id like 'E%')  and", "           izvod_head_izv_id = :brojizvoda"});
    o->Parametri = {{"BROJIZVODA", ftString}};
    // The izv_id of the current QueryPZrHead row is read when the item row is made, so the header
    // needs its key by then.
    o->NakonUnosa = {{"sysdatum", I::Sada},
                     {"izvod_head_izv_id", I::PoljeUpita, "QueryPZrHead.izv_id"},
                     {"stav_iznosdug", 0},
                     {"stav_iznospot", 0},
                     {"stav_zakljucen", "0"}};
    o->PrijeSnimanja = Zig;
    o->Iznosi = IznosiStavkiIzvoda;

    o = &upit(&D::QueryRasIzvod, "QueryRasIzvod",
              {"select izvod_head.*, izvod_head.rowid ", "from izvod_head", "where ras_izvod = '1' "});
    o->NoviRed = NoviIzvod;
    o->NakonPocetkaIzmjene = Zig;
    o->Iznosi = IznosiIzvoda;

    o = &upit(&D::QueryRasStavke, "QueryRasStavke",
              {"select izvod_stavke.*, izvod_stavke.rowid", "from izvod_stavke ",
               "where (vrstedok_dokv_id = 'AA')  and", "           izvod_head_izv_id = :brojizvoda"});
    o->Parametri = {{"BROJIZVODA", ftFloat}};
    o->NoviRed = {
        {"sysdatum", I::Sada}, {"korisnik", I::Korisnik}, {"izvod_head_izv_id", I::PoljeUpita, "QueryRasIzvod.izv_id"},
        {"stav_iznosdug", 0},  {"stav_iznospot", 0},      {"stav_zakljucen", "0"}};
    o->NakonPocetkaIzmjene = Zig;
    o->Iznosi = IznosiStavkiIzvoda;

    o = &upit(&D::QueryPregledZR, "QueryPregledZR", pregledStavkiIzvoda());
    o->UTransakciji = false;
    o->SamoCitanje = true;
    o->Iznosi = {"dugovno", "potrazno"};

    upit(&D::QueryTTip, "QueryTTip", {"select ras_file_t.*, ras_file_t.rowid ", "from ras_file_t"}).Iznosi = {
        "rast_iznosukupno"};
    // The ras_file tables form three levels: ras_file_s rows belong to a ras_file_t row by its
    // file name, ras_file_p rows to a ras_file_s row by file name and rassredbroj. A parameter
    // left null makes the comparison fail, and the set opens empty.
    o = &upit(
        &D::QuerySTip, "QuerySTip",
        {"select ras_file_s.*, ras_file_s.rowid ", "from ras_file_s", "where ras_file_t_rast_datotekaime = :imedat"});
    o->Parametri = {{"IMEDAT", ftString}};
    o->Iznosi = {"rass_iznosUkupno"};
    // Oracle puts nulls first in a descending order, so rows with an empty RASP_GRESKA come before
    // the others.
    o = &upit(&D::QueryPTip, "QueryPTip",
              {"select ras_file_p.*, ras_file_p.rowid ", "from ras_file_p",
               "where ras_file_t_rast_datotekaime = :imedat and", "ras_file_s_rassredbroj = :redBroj",
               "order by RASP_GRESKA desc"});
    o->Parametri = {{"IMEDAT", ftString}, {"REDBROJ", ftInteger}};
    o->Iznosi = {"rasp_uplataiznos"};

    // --- health care ---
    o = &upit(&D::QueryPotvrde, "QueryPotvrde",
              {"select potvrde.*, potvrde.rowid from potvrde", "where (pot_status = :parStatus) "});
    o->Parametri = {{"PARSTATUS", ftInteger}};
    o->NakonUnosa = {{"pot_status", 1}, {"sysdatum", I::Sada}, {"ATRIBUT3", "NE"}};
    o->PrijeSnimanja = Zig;
    o->PotvrdiNakonSnimanja = true;

    upit(&D::QueryPregledPotvrde, "QueryPregledPotvrde",
         {"select p.pot_id, p.pot_broj, p.pot_izdavdatum, p.lijtim_ltim_id, p.osiguranici_osig_id osiguranik,",
          "o.osig_ime || ' ' || o.osig_prezime osiguranik2, p.bolesti_bol_id, p.vrstepot_potv_id,",
          "p.zdrustanove_zdru_id, p.drzave_drz_id, p.ATRIBUT1, p.ATRIBUT2, p.ATRIBUT3, p.ATRIBUT4",
          "from potvrde p, osiguranici o", "where p.osiguranici_osig_id = o.osig_id (+) and pot_status = 1"});

    // opstepotvrde is shared with QueryNovcanePomoci: codes starting with N go there, the others
    // come here. A null code shows in neither, as it fails both like and not like. The default
    // OPP_VRSTAKOM "0" makes the holder a payer in pregledOpstihPotvrda.
    o = &upit(&D::QueryOpstePot, "QueryOpstePot",
              {"select opstepotvrde.* , opstepotvrde.rowid", "from opstepotvrde", "where opp_status = :parStatus  and",
               "VRSTEPOT_POTV_ID not like 'N%'"});
    o->Parametri = {{"PARSTATUS", ftInteger}};
    o->NoviRed = {{"opp_status", 1}, {"sysdatum", I::Sada}, {"korisnik", I::Korisnik}, {"OPP_VRSTAKOM", "0"}};
    o->NakonPocetkaIzmjene = Zig;

    o = &upit(&D::QueryPregledOpsPot, "QueryPregledOpsPot", pregledOpstihPotvrda());
    o->UTransakciji = false;
    o->SamoCitanje = true;

    o = &upit(&D::QueryNovcanePomoci, "QueryNovcanePomoci",
              {"select opstepotvrde.* , opstepotvrde.rowid", "from opstepotvrde", "where opp_status = :parStatus  and",
               "VRSTEPOT_POTV_ID  like 'N%'"});
    o->Parametri = {{"PARSTATUS", ftUnknown}};
    o->UTransakciji = false;

    upit(&D::QueryPregledRecepti, "QueryPregledRecepti", pregledRecepata()).Iznosi = {
        "rec_cijenalij", "rec_participacija", "rec_placazavod", "rec_cijena"};
    upit(&D::QueryUputPregled, "QueryUputPregled", pregledUputnica()).Iznosi = IznosiUputnica;
    upit(&D::QueryOstTrosk, "QueryOstTrosk", {"select ostalitroskovi.*, ostalitroskovi.rowid ", "from ostalitroskovi"})
        .Iznosi = {"TRO_IZNOS"};

    // --- clients and bookkeeping ---
    upit(&D::QueryKomitent, "QueryKomitent", {"select komitenti.*, komitenti.rowid from komitenti"}).NoviRed = {
        {"kom_status", 1}, {"sysdatum", I::Danas}};
    o = &upit(&D::QueryTrKomitenta, "QueryTrKomitenta",
              {"select komtransracuni.*, komtransracuni.rowid", "from komtransracuni"});
    o->NoviRed = {{"KOMTR_VRSTA", "0"}};
    o->PrijeSnimanja = Zig;
    o->SamoCifre = {"KOMTR_RACUN"};
    // I::Danas gives the date alone, so sysdatum has no time of day here, unlike the I::Sada
    // stamps.
    upit(&D::QueryKontSint, "QueryKontSint", {"select kontosint.*,kontosint.rowid from kontosint"}).NoviRed = {
        {"kont_status", 1}, {"sysdatum", I::Danas}};
    upit(&D::QueryKontAnalitik, "QueryKontAnalitik", {"select konvrpet.*,konvrpet.rowid from konvrpet"}).NoviRed = {
        {"konp_status", 1}, {"sysdatum", I::Danas}};
    // upa_upis follows TDMFinance::StranaUpisa at the moment the value is asked for: 1 or 0 is
    // passed on as it is, -1 gives an empty value.
    upit(&D::QuerySpajKonta, "QuerySpajKonta", {"select uparivanja.*,uparivanja.rowid from uparivanja"}).NoviRed = {
        {"sysdatum", I::Danas}, {"upa_upis", I::StranaUpisa}};
    o = &upit(&D::QueryAutoKnj, "QueryAutoKnj", {"select autoknjizenja.*, autoknjizenja.rowid from autoknjizenja"});
    o->NoviRed = o->NakonPocetkaIzmjene = {{"Sysdatum", I::Sada}};
    return upiti;
}

}  // namespace

const std::vector<TUpitFinansija> &UpitiFinansija()
{
    // Built on the first call and kept to the end of the program, so the reference stays valid.
    // That call has to come after the file-scope lists above are initialised, since napraviUpite
    // copies them; one from another unit's static initialiser could come too early.
    static const std::vector<TUpitFinansija> upiti = napraviUpite();
    return upiti;
}

const std::vector<TSekvencaFinansija> &SekvenceFinansija()
{
    // The second text is the component name, by which an I::Kljuc entry finds its sequence in
    // TDMFinance::Vrijednost; the third is the Oracle sequence. A renamed component therefore has
    // to be renamed in such entries too.
    static const std::vector<TSekvencaFinansija> sekvence = {
        {&D::SeqDokument, "SeqDokument", "s_dokumenti"},
        {&D::SeqRecepti, "SeqRecepti", "s_recepti"},
        {&D::Sequputnice, "Sequputnice", "s_uputnice"},
        {&D::SeqIzdataPom, "SeqIzdataPom", "s_izdatapomagala"},
        {&D::SeqInoUput, "SeqInoUput", "s_inouputnice"},
        {&D::SeqPotvrde, "SeqPotvrde", "s_potvrde"},
        {&D::SeqIzvodHead, "SeqIzvodHead", "S_IZVOD_HEAD"},
        {&D::SeqIzvodstavke, "SeqIzvodstavke", "s_izvod_stavke"},
        {&D::SeqTrKomitenta, "SeqTrKomitenta", "s_komtransracuni"},
        {&D::SequenceUpa, "SequenceUpa", "s_uparivanja"},
        {&D::SeqAutoKnjizenja, "SeqAutoKnjizenja", "s_autoknjizenja"},
    };
    return sekvence;
}
