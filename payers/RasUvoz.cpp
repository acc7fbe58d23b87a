/*
 * Imports one RAS file into the tables ras_file_t, ras_file_s and ras_file_p. Ucitaj reads the
 * bytes, refuses a key that is already there, and lets CitajRas walk the lines with TPisanje as
 * the destination. T and S rows are inserted at once with their codes checked; payments are
 * gathered in array parameters and sent in batches, and their own checks run in one update at the
 * end. The constructor builds the statements, which each import reuses with new parameter values.
 * All the writing happens in one transaction, confirmed as the last step.
 */
#include "payers/RasUvoz.h"

#include "dataaccess/OciParams.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"
#include "shell/NoviUpit.h"

#include <fstream>
#include <unordered_map>

namespace {

constexpr TParametarUpita Cijeli(const char *ime) { return {ime, ftInteger}; }
constexpr TParametarUpita Datum(const char *ime) { return {ime, ftDateTime}; }

// Whether the code is in its list; each code asked once per file.
class TSifre {
public:
    explicit TSifre(TOCIQuery *upit) : upit_(upit) {}

    bool Postoji(const String &sifra)
    {
        // An unknown code is remembered too, as false, so a code repeated in thousands of S
        // records costs one query.
        auto nadjena = poznate_.find(sifra);
        if (nadjena == poznate_.end())
            nadjena = poznate_.emplace(sifra, OtvoriZa(upit_, {sifra})).first;
        upit_->Close();
        return nadjena->second;
    }

private:
    TOCIQuery *upit_;
    std::unordered_map<String, bool> poznate_;
};

// The records of the file, written by the import's statements; the blanks that pad a text field
// to its columns are no part of it. The rows are stamped with the fund's time, the server's, as
// every other row the program writes: not with the workstation's clock.
class TPisanje : public TOdredisteRas {
public:
    TPisanje(TUvozRas &uvoz, const String &kljuc)
        : uvoz_(uvoz), kljuc_(kljuc), sada_(DatumIVrijemeServera()), banke_(uvoz.QuerySifBanke),
          kantoni_(uvoz.QuerySifKantona), opcine_(uvoz.QuerySifOpcine), prihodi_(uvoz.QueryVrstaPrihoda)
    {
        // Each payment parameter is looked up by name once, here, not again per payment. p_ is
        // filled by position and all its members have the same type, so this list must keep the
        // order of the struct: a swap would compile and write to the wrong column.
        auto param = [&](const char *ime) { return uvoz.QueryPTip->ParamByName(ime); };
        p_ = {param("datoteka"),   param("SRBr"),     param("RBr"),      param("TipZapisa"), param("PosId"),
              param("UpTransRac"), param("Obveznik"), param("periodOd"), param("periodDo"),  param("datumUpl"),
              param("Iznos"),      param("RacPos"),   param("UplRac"),   param("vrstaUpl"),  param("BudzOrg"),
              param("ImePos"),     param("PozNaBr"),  param("datum")};
    }

    void T(const TZapisT &t) override
    {
        TOCIQuery *q = uvoz_.QueryTZagl;
        // An unknown bank or canton does not stop the import: the row is written with greska 1.
        // The canton is not asked when the bank is already unknown.
        const bool ispravan = banke_.Postoji(t.Polja.Banka) && kantoni_.Postoji(t.Polja.Kanton);
        q->ParamByName("datoteka")->SetAsString(kljuc_);
        q->ParamByName("tip")->SetAsString(t.Polja.Tip);
        q->ParamByName("banka")->SetAsString(TrimRight(t.Polja.Banka));
        q->ParamByName("kanton")->SetAsString(TrimRight(t.Polja.Kanton));
        // Sent as text with two decimals, so the 128-bit amount reaches the statement without
        // passing through a floating-point type.
        q->ParamByName("iznos")->SetAsString(IznosZaBazu(t.Iznos));
        q->ParamByName("broj")->SetAsInteger(t.BrojS);
        q->ParamByName("datum")->SetAsDateTime(sada_);
        q->ParamByName("greska")->SetAsInteger(ispravan ? 0 : 1);
        q->ExecSQL();
    }

    void S(const TZapisS &s) override
    {
        TOCIQuery *q = uvoz_.QuerySZagl;
        const bool ispravan = opcine_.Postoji(s.Polja.Opcina) && prihodi_.Postoji(s.Polja.VrstaPrihoda);
        q->ParamByName("imedat")->SetAsString(kljuc_);
        q->ParamByName("Rbr")->SetAsInteger(s.RedBroj);
        q->ParamByName("Tip")->SetAsString(s.Polja.Tip);
        q->ParamByName("SifOpc")->SetAsString(TrimRight(s.Polja.Opcina));
        q->ParamByName("VrstaPrihoda")->SetAsString(TrimRight(s.Polja.VrstaPrihoda));
        q->ParamByName("UkuPrimljeno")->SetAsString(IznosZaBazu(s.Iznos));
        q->ParamByName("BroZapisa")->SetAsInteger(s.BrojP);
        q->ParamByName("datum")->SetAsDateTime(sada_);
        q->ParamByName("greska")->SetAsInteger(ispravan ? 0 : 1);
        // Inserted at once and not gathered, so the row is there before the payments that refer to
        // it are sent and before GreskaS updates it.
        q->ExecSQL();
    }

    void P(const TZapisP &p) override
    {
        // The payment's element in the arrays. Elements are used again after Posalji, so each
        // payment sets all eighteen parameters; one left out would keep the value of an earlier
        // payment.
        const int i = uPaketu_++;
        const TRasP &f = p.Polja;
        // The texts are passed by pointer, so no field is copied to build this list. The file's
        // key is repeated in each element because every row of the array insert needs it.
        for (auto [param, vrijednost] : {std::pair{p_.Datoteka, &kljuc_},
                                         {p_.Tip, &f.Tip},
                                         {p_.Posiljaoc, &f.Posiljaoc},
                                         {p_.UputniBroj, &f.UputniBroj},
                                         {p_.Obveznik, &f.Obveznik},
                                         {p_.RacunPosiljaoca, &f.RacunPosiljaoca},
                                         {p_.UplatniRacun, &f.UplatniRacun},
                                         {p_.VrstaUplate, &f.VrstaUplate},
                                         {p_.BudzetskaOrg, &f.BudzetskaOrg},
                                         {p_.ImePosiljaoca, &f.ImePosiljaoca},
                                         {p_.PozivNaBroj, &f.PozivNaBroj}})
            param->SetAsString(i, TrimRight(*vrijednost));
        p_.RedBrojS->SetAsInteger(i, p.RedBrojS);
        p_.RedBroj->SetAsInteger(i, p.RedBroj);
        p_.PeriodOd->SetAsDateTime(i, p.PeriodOd);
        p_.PeriodDo->SetAsDateTime(i, p.PeriodDo);
        p_.DatumUplate->SetAsDateTime(i, p.DatumUplate);
        p_.Iznos->SetAsString(i, IznosZaBazu(p.Iznos));
        p_.Sada->SetAsDateTime(i, sada_);
        // With 2,500 payments this sends two arrays of 1,000; the remaining 500 wait for the call
        // in Ucitaj.
        if (uPaketu_ == TUvozRas::VelicinaPaketa)
            Posalji();
    }

    void GreskaS(int redBroj) override
    {
        TOCIQuery *q = uvoz_.QueryS;
        q->ParamByName("datoteka")->SetAsString(kljuc_);
        q->ParamByName("redni")->SetAsInteger(redBroj);
        q->ExecSQL();
    }

    void GreskaT() override
    {
        uvoz_.QueryT->ParamByName("datoteka")->SetAsString(kljuc_);
        uvoz_.QueryT->ExecSQL();
    }

    // The payments gathered so far go to the server.
    void Posalji()
    {
        // There is nothing to send when the file has no payments or their number is a multiple of
        // VelicinaPaketa, as P has then sent the last full array. The count is passed because the
        // last array may be only partly filled.
        if (uPaketu_ > 0)
            uvoz_.QueryPTip->Execute(uPaketu_);
        uPaketu_ = 0;
    }

private:
    TUvozRas &uvoz_;
    const String kljuc_;
    const TDateTime sada_;
    TSifre banke_, kantoni_, opcine_, prihodi_;
    // The parameters of a payment, one array element a payment.
    struct {
        TOciParam *Datoteka, *RedBrojS, *RedBroj, *Tip, *Posiljaoc, *UputniBroj, *Obveznik, *PeriodOd, *PeriodDo,
            *DatumUplate, *Iznos, *RacunPosiljaoca, *UplatniRacun, *VrstaUplate, *BudzetskaOrg, *ImePosiljaoca,
            *PozivNaBroj, *Sada;
    } p_;
    int uPaketu_ = 0;
};

}  // namespace

std::string ProcitajDatoteku(const String &putanja)
{
    // Opened at the end, so tellg gives the size at once; binary mode keeps CR and LF as they lie,
    // which the size and the cutting into lines rely on.
    std::ifstream in(MapPath(putanja).toUtf8(), std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0)
        throw EFOpenError("Cannot open file " + putanja);
    // read at once into its full size: a file of a whole country's payments is large
    std::string bytes(size_t(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    // Drops the zero bytes left over if fewer were read than the size announced.
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

TUvozRas::TUvozRas(TComponent *AOwner) : TComponent(AOwner)
{
    QueryProvjera =
        NoviUpit(this, "QueryProvjera",
                 {"select rast_datotekaime from ras_file_t where rast_datotekaime = :parDatoteka"}, {{"parDatoteka"}});
    QueryTZagl = NoviUpit(
        this, "QueryTZagl",
        {"insert into ras_file_t (rast_datotekaime, rast_tipzapisa, rast_banke_id, rast_kantoni_id,",
         "  rast_iznosukupno, rast_brojsumzapisa, rast_komentar, sysdatum, rast_mijenjan, rast_greska)",
         "values (:datoteka, :tip, :banka, :kanton, :iznos, :broj, 'automatski unos', :datum, 0,", "  :greska)"},
        {{"datoteka"}, {"tip"}, {"banka"}, {"kanton"}, {"iznos"}, Cijeli("broj"), Datum("datum"), Cijeli("greska")});
    QuerySZagl = NoviUpit(
        this, "QuerySZagl",
        {"Insert into ras_file_s (RAS_FILE_T_RAST_DATOTEKAIME, RASS_REDBROJ, RASS_TIPZAPISA,",
         "  RASS_OPCINE_ID, RASS_VRSTEPRIHODA_ID, RASS_IZNOSUKUPNO, RASS_BROJDETZAPISA, SYSDATUM,", "  RASS_GRESKA)",
         "values (:imedat, :Rbr, :Tip, :SifOpc, :VrstaPrihoda, :UkuPrimljeno, :BroZapisa, :datum,", "  :greska)"},
        {{"imedat"},
         Cijeli("Rbr"),
         {"Tip"},
         {"SifOpc"},
         {"VrstaPrihoda"},
         {"UkuPrimljeno"},
         Cijeli("BroZapisa"),
         Datum("datum"),
         Cijeli("greska")});
    QueryPTip = NoviUpit(
        this, "QueryPTip",
        {"Insert into ras_file_p (RAS_FILE_T_RAST_DATOTEKAIME, RAS_FILE_S_RASSREDBROJ, RASP_REDBROJ,",
         "  RASP_TIPZAPISA, RASP_POSILJAOC_ID, RASP_UPUTNIBROJTRANS, RASP_OBVEZNICI_ID, RASP_POCETAKDATUM,",
         "  RASP_KRAJDATUM, RASP_UPLATADATUM, RASP_UPLATAIZNOS, RASP_TRANSRACUNPOS, RASP_UPLATNIRACUN,",
         "  RASP_VRSTAUPLATE, RASP_BUDZETSKAORG, RASP_POSILJAOCIME, RASP_POZIVNABROJ, RASP_IMPORTOVAN, SYSDATUM,",
         "  RASP_MIJENJAN, RASP_GRESKA)",
         "values (:datoteka, :SRBr, :RBr, :TipZapisa, :PosId, :UpTransRac, :Obveznik, :periodOd, :periodDo,",
         "  :datumUpl, :Iznos, :RacPos, :UplRac, :vrstaUpl, :BudzOrg, :ImePos, :PozNaBr, '0', :datum, 0,", "  0)"},
        {{"datoteka"},
         Cijeli("SRBr"),
         Cijeli("RBr"),
         {"TipZapisa"},
         {"PosId"},
         {"UpTransRac"},
         {"Obveznik"},
         Datum("periodOd"),
         Datum("periodDo"),
         Datum("datumUpl"),
         {"Iznos"},
         {"RacPos"},
         {"UplRac"},
         {"vrstaUpl"},
         {"BudzOrg"},
         {"ImePos"},
         {"PozNaBr"},
         Datum("datum")});
    // The arrays get their full length once, before any payment is written to them: P uses
    // elements 0 to 999.
    for (int i = 0; i < QueryPTip->Params().Count(); ++i)
        QueryPTip->Params()[i]->SetArrayLen(VelicinaPaketa);
    // The payments' checks, for the whole file at once: the payer exists; a sender's account
    // other than sixteen zeros is the payer's; a budget organisation that is not blank exists.
    QueryGreskeP =
        NoviUpit(this, "QueryGreskeP",
                 {"update ras_file_p P set rasp_greska = 1", "where P.ras_file_t_rast_datotekaime = :datoteka",
                  "and (not exists (select 1 from obveznici O where O.obv_id = P.rasp_obveznici_id)",
                  "     or (NVL(P.rasp_transracunpos, ' ') <> '0000000000000000'",
                  "         and not exists (select 1 from obvtransracuni R",
                  "                         where R.obveznici_obv_id = P.rasp_obveznici_id",
                  "                         and R.obvtr_racun = P.rasp_transracunpos))",
                  "     or (P.rasp_budzetskaorg is not null",
                  "         and not exists (select 1 from budzorg B where B.budz_id = P.rasp_budzetskaorg)))"},
                 {{"datoteka"}});
    QueryT = NoviUpit(this, "QueryT", {"update ras_file_t set rast_greska = 1", "where rast_datotekaime = :datoteka"},
                      {{"datoteka"}});
    QueryS = NoviUpit(this, "QueryS",
                      {"update ras_file_s set rass_greska = 1", "where ras_file_t_rast_datotekaime = :datoteka",
                       "and rass_redbroj = :redni"},
                      {{"datoteka"}, Cijeli("redni")});
    NoveProvjereSifaraRas(this, QuerySifBanke, QuerySifKantona, QuerySifOpcine, QueryVrstaPrihoda);
}

void NoveProvjereSifaraRas(TComponent *owner, TOCIQuery *&banka, TOCIQuery *&kanton, TOCIQuery *&opcina,
                           TOCIQuery *&vrstaPrihoda)
{
    banka = NoviUpit(owner, "QuerySifBanke", {"select ban_naziv from banke where ban_id = :sifra"}, {{"sifra"}});
    kanton = NoviUpit(owner, "QuerySifKantona", {"select kan_naziv from kantoni where kan_id = :sifra"}, {{"sifra"}});
    opcina = NoviUpit(owner, "QuerySifOpcine", {"select opc_naziv from opcine where opc_id = :sifra"}, {{"sifra"}});
    // A revenue kind that exists but is not marked public gives no row and so counts as unknown.
    vrstaPrihoda = NoviUpit(owner, "QueryVrstaPrihoda",
                            {"select prv_id from vrsteprihoda where prv_id = :sifra and prv_javni = '1'"}, {{"sifra"}});
}

TRezultatUvoza TUvozRas::Ucitaj(const String &putanja)
{
    TRezultatUvoza rezultat;
    rezultat.Kljuc = KljucDatoteke(putanja);
    // Read before the transaction opens: a file that cannot be opened raises with nothing begun.
    const std::string bajtovi = ProcitajDatoteku(putanja);
    const bool postoji = OtvoriZa(QueryProvjera, {rezultat.Kljuc});
    QueryProvjera->Close();
    if (postoji) {
        rezultat.Ishod = TIshodUvoza::VecUnesena;
        rezultat.Poruke.push_back({TVrstaPoruke::Upozorenje, "Ras datoteka koju ste izabrali je već unešena"});
        return rezultat;
    }
    TOCITransactionManager *tm = DataModule1->TMZozizoviv;
    // The statements that write are put on the manager the transaction below uses, so that their
    // rows are confirmed or taken back together. The lookups of codes are not in the list, as they
    // only read.
    for (TOCIQuery *q : {QueryTZagl, QuerySZagl, QueryPTip, QueryGreskeP, QueryT, QueryS})
        q->SetTransactionManager(tm);
    TJednaTransakcija transakcija(tm);
    // Made anew for each file, so the remembered codes and the time stamp do not outlive one
    // import.
    TPisanje pisanje(*this, rezultat.Kljuc);
    // Both early returns leave without Potvrdi. For Prekinuta the T row, S rows and full arrays of
    // payments may already have been sent, and it is the unconfirmed transaction that takes them
    // back.
    switch (CitajRas(bajtovi, pisanje, rezultat.Poruke)) {
    case TIshodCitanja::BezZaglavlja: rezultat.Ishod = TIshodUvoza::BezZaglavlja; return rezultat;
    case TIshodCitanja::Prekinuta: rezultat.Ishod = TIshodUvoza::Prekinuta; return rezultat;
    case TIshodCitanja::Procitana: break;
    }
    // The order matters: the last partial array must be in the table before the update looks for
    // faulty payments, and both must come before the confirmation.
    pisanje.Posalji();
    // NVL in this update turns a missing sender's account into a blank, which differs from the
    // zeros, so the account must be found among the payer's and the payment is marked; a plain
    // comparison with null would let it pass.
    QueryGreskeP->ParamByName("datoteka")->SetAsString(rezultat.Kljuc);
    QueryGreskeP->ExecSQL();
    transakcija.Potvrdi();
    // The outcome stays Uvezena even when Poruke holds messages: differing counts and totals mark
    // rows, they do not hold the import back.
    return rezultat;
}
