// What the cards list of the rest of the fund about the person: contributions paid for him, his
// medical documents, his change journal and his sick leaves with their refunds. Read-only.
#include "insured/UpitiDokumenata.h"

#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "shell/DBFje.h"
#include "shell/NoviUpit.h"

#include <algorithm>
#include <vector>

namespace {

using Linije = std::vector<const char *>;

// Joins fragments of a statement into one list, in the order given, so shared columns and
// conditions can stand in several statements. Only pointers are copied, so each fragment must hold
// string literals or other text that outlives the query's building. An empty fragment adds
// nothing, which is how an optional part is left out. Commas are not added: a fragment of columns
// must end in one if more columns follow, and must not if "from" follows.
Linije spoji(std::initializer_list<Linije> dijelovi)
{
    Linije sve;
    for (const Linije &dio : dijelovi)
        sve.insert(sve.end(), dio.begin(), dio.end());
    return sve;
}

// Long texts (names, descriptions) are shown 30 characters wide, so that a list's row fits the
// card; the whole text is in the cell.
void suzi(TDataSet *d)
{
    // Only text fields wider than 30 are narrowed: a width of 50 becomes 30, one of 12 stays.
    // Fields of other types keep their width.
    for (int i = 0; i < d->FieldCount(); ++i)
        if (TField *f = d->Fields(i); f->DataType() == ftString && f->DisplayWidth() > 30)
            f->SetDisplayWidth(30);
}

// Creates one read-only list under the name the module knows it by. The fields' looks are set on
// opening, because the columns are known only then. Names in iznosi must be column aliases of the
// statement; without them only the widths are adjusted.
TOCIQuery *lista(TComponent *owner, const char *ime, const Linije &sql,
                 std::initializer_list<TParametarUpita> parametri, std::vector<const char *> iznosi = {})
{
    TOCIQuery *upit = NoviUpit(owner, ime, sql, parametri);
    upit->SetReadOnly(true);
    // The names are captured by value: the handler runs on every opening, long after the parameter
    // of this call is gone.
    upit->AfterOpen = [iznosi](TDataSet *d) {
        suzi(d);
        if (!iznosi.empty())
            PrikaziIznose(d, iznosi);
    };
    return upit;
}

// Kept as a named constant because std::replace finds it in the column list by comparing pointers,
// not text. The list must hold this constant itself; the same words typed there again could have
// another address and would then stay unreplaced.
const char *const IznosStavke = "NVL(STAV.stav_iznospot, 0) as iznos,";
// The same amount made into text by the server, under the same alias, so the card finds the column
// either way. D and G take the comma and the point from the last argument and FM drops the
// padding: 1234.5 gives "1.234,50", and a null gives "0,00". The mask has room for 15 digits
// before the comma; Oracle returns # signs for a longer number.
const char *const IznosTekstom =
    "TO_CHAR(NVL(STAV.stav_iznospot, 0), 'FM999G999G999G999G990D00', 'NLS_NUMERIC_CHARACTERS = '',.''') as iznos,";

// The columns of a statement item between the payer and the operator.
const Linije StavkaIzvoda = {
    "ZAGL.izv_broj as brojizvoda,",
    "ZAGL.sysdatum as datumknjizenja,",
    "STAV.komitenti_kom_id as obveznik,",
    "ZAGL.izv_izvoddatum as datumuplate,",
    IznosStavke,
    "STAV.stav_periodod as periodod,",
    "STAV.stav_perioddo as perioddo,",
    "STAV.opcine_opc_id as opcina,",
    "STAV.vrsteprihoda_prv_id as vrstaprihoda,",
};

// A domestic payer's item shows his name and its description too.
const Linije StavkaObveznika =
    spoji({{"OBVE.obv_naziv,"}, StavkaIzvoda, {"STAV.korisnik as unio,", "STAV.stav_opis as opis"}});

// After the item's own condition: not cancelled, of a payer other than a foreign institution, of a
// public revenue.
const Linije UplataObveznika = {
    "and STAV.atribut1 <> 'DA'",
    "and STAV.komitenti_kom_id = OBVE.OBV_ID",
    "and OBVE.vrsteobv_vob_id <> 'IOS'",
    "and STAV.izvod_head_izv_id = ZAGL.izv_id",
    "and STAV.vrsteprihoda_prv_id in (",
    "select prv_id from vrsteprihoda",
    "where prv_javni = '1' and prv_status = '1'",
    ")",
};

// Follows a first column obv_id in both statements that use it and ends without a comma, because
// "from" comes next. The aliases godina, mjesec and iznos are what those statements sort by, so
// renaming one here breaks their order clause.
const Linije UplataPoOsiguraniku = {
    "OBVE.obv_naziv as obv_naziv,",
    "UPL.porezni_period as porezni_period,",
    "UPL.isplata_za_mjesec as mjesec,",
    "UPL.isplata_za_godinu as godina,",
    "UPL.datum_isplate as datumuplate,",
    "NVL(UPL.iznos_doprinosa, 0)  as iznos,",
    "NVL(UPL.IZNOS_DOPRINOSA_OBV, 0) as IZNOS_DOPRINOSA_OBV,",
    "UPL.KORISNIK as korisnik,",
    "UPL.sysdatum as sysdatum",
};

// A referral with the names of its codes, in the operator's language.
const Linije Uputnica = {
    "u.zdrustanove_zdru_id,",
    "z.zdru_naziv,",
    "u.upu_pocdatum,",
    "u.lijecnici_lijec_id,",
    "l.lijec_imeprezime,",
    "u.upu_potbroj,",
    "u.upu_izdavdatum,",
    "u.bolesti_bol_id,",
    "DECODE(:parJEZIK, 2, b.bol_naziv_h, b.bol_naziv_b) as nazivbol,",
    "u.lijekovi_atcid ||' '||u.lijekovi_lij_id lijek,",
    "lk.lij_nazivz,",
    "u.zdrusluge_usl_id,",
    "DECODE(:parJEZIK, 2, s.zdrusl_nazivh, s.zdrusl_nazivb) as uslnaziv,",
    "u.upu_kol,",
    "NVL(u.upu_cijena, 0) as CIJENA,",
    "u.upu_participacija,",
    "NVL(u.upu_placazavod, 0) as PLACAZAVOD,",
    "u.sysdatum,",
    "u.korisnik",
};

// Outer joins, so a referral whose code is empty or missing from its code table is still listed,
// only without the name. A medicine is matched by both parts of its key. The aliases u, z, l, b,
// lk and s must be those of the from clause, and the fragment must come after a first condition,
// since it begins with "and".
const Linije SifreUputnice = {
    "and u.zdrustanove_zdru_id = z.zdru_id (+)", "and u.lijecnici_lijec_id = l.lijec_id (+)",
    "and u.bolesti_bol_id = b.bol_id (+)",       "and u.lijekovi_atcid = lk.lij_atcid (+)",
    "and u.lijekovi_lij_id = lk.lij_id (+)",     "and u.zdrusluge_usl_id = s.zdrusl_id (+)",
};

// Aliases handed to PrikaziIznose by the lists of documents with prices. Each statement given this
// pair has to select both, whatever the source columns are called.
const char *const Cijene[] = {"cijena", "placazavod"};

}  // namespace

// Creates the queries with modul as owner and opens none of them here; the caller sets the
// parameters and opens a list when it needs it. The differences decide which statements are built
// and which members stay null: a foreign card has no QueryUplateAktivni, Uplate_PU_sve or
// Uplate_PU_Akt, and without IzvanKantona there is neither QueryIzvanKantona nor QueryInoUputnice.
// Code shared by the cards must test those for null.
TUpitiDokumenata NoviUpitiDokumenata(TComponent *modul, const TRazlikeDokumenata &razlike)
{
    const std::vector<const char *> cijene(std::begin(Cijene), std::end(Cijene));
    TUpitiDokumenata u;

    // The two branches treat an item without a period differently. The foreign list does not look
    // at the period, so such an item stays and sorts last: Oracle puts nulls first in a descending
    // order, and NVL turns them into the last day of 1899. The domestic list compares both ends of
    // the period, and a comparison with null is not true, so the item drops out. The bounds are
    // strict: for a row that ended on 30 June, an item beginning on 29 June can be listed, one
    // beginning on 30 June cannot.
    if (razlike.UplateInoUstanova) {
        // A copy, because the replacement below must not reach the shared columns.
        Linije stavka = StavkaIzvoda;
        // Amounts turned into text are not named to PrikaziIznose below, since they arrive already
        // formatted. The condition on positive amounts reads the table's column, not the alias, so
        // it still compares numbers.
        if (razlike.IznosTekstom)  // the item's line is that very constant
            std::replace(stavka.begin(), stavka.end(), IznosStavke, IznosTekstom);
        // A payment is listed once, however many of his rows name its institution.
        u.UplateDoprinosaSvihObveznika = lista(
            modul, "UplateDoprinosaSvihObveznika",
            spoji(
                {{"select OBVE.obv_id,"},
                 stavka,
                 {"STAV.korisnik as unio", "from izvod_head ZAGL, izvod_stavke STAV, obveznici OBVE", "where exists (",
                  "select 1 from trajanje_osiguranja TROS", "where TROS.OSIGURANICI_OSIG_LICE = :parJMBG",
                  "and TROS.OBVEZNICI_OBV_ID = STAV.komitenti_kom_id", ")", "and STAV.atribut1 <> 'DA'",
                  "and STAV.komitenti_kom_id = OBVE.OBV_ID", "and OBVE.vrsteobv_vob_id = 'IOS'",
                  "and STAV.izvod_head_izv_id = ZAGL.izv_id", "and STAV.stav_iznospot > 0",
                  "order by NVL(periodod, to_date('31.12.1899')) desc,",
                  "NVL(datumuplate, to_date('31.12.1899')) desc,", "NVL(datumknjizenja, to_date('31.12.1899')) desc"}}),
            {"parJMBG"}, razlike.IznosTekstom ? std::vector<const char *>{} : std::vector{"iznos"});
    } else {
        // A payment is listed once, when some registration row of his with its payer covers its
        // period: it began before the row ended (or before today, for a row without an end) and
        // ended after the row began.
        u.UplateDoprinosaSvihObveznika =
            lista(modul, "UplateDoprinosaSvihObveznika",
                  spoji({{"select OBVE.obv_id,"},
                         StavkaObveznika,
                         {"from izvod_head ZAGL, izvod_stavke STAV, obveznici OBVE", "where exists (",
                          "select 1 from trajanje_osiguranja TROS", "where TROS.OSIGURANICI_OSIG_LICE = :parJMBG",
                          "and TROS.OBVEZNICI_OBV_ID = STAV.komitenti_kom_id",
                          "and ((STAV.stav_periodod < TROS.tra_osig_krajosigdatum) or",
                          "((TROS.tra_osig_krajosigdatum IS NULL) and (STAV.stav_periodod < SYSDATE)))",
                          "and (STAV.stav_perioddo > TROS.tra_osig_pocosigdatum)", ")"},
                         UplataObveznika,
                         {"order by NVL(periodod, to_date('31.12.1899')) desc, NVL(datumuplate, to_date('31.12.1899')) "
                          "desc"}}),
                  {"parJMBG"}, {"iznos"});

        // Bound to a payer, not to the person. The prefix "12" matches payers 12, 123 and 1250,
        // and an empty one matches every payer, because in Oracle null||'%' is '%'. Items equal in
        // all the selected columns show as one row. Within the same start of period the earliest
        // payment comes first, unlike in the list above.
        u.QueryUplateAktivni = lista(
            modul, "QueryUplateAktivni",
            spoji({{"select distinct OBVE.obv_id,"},
                   StavkaObveznika,
                   {"from izvod_head ZAGL, izvod_stavke STAV, obveznici OBVE",
                    "where   STAV.komitenti_kom_id LIKE :parObveznik||'%'"},
                   UplataObveznika,
                   {"order by  NVL(periodod, to_date('31.12.1899')) desc, NVL(datumuplate, to_date('31.12.1899'))"}}),
            {"parObveznik"}, {"iznos"});

        // Asks for no registration row, so contributions from a payer he was never registered with
        // are listed too. The newest month comes first, and within a month the smallest amount,
        // with a null counted as 0. No amounts are named, so they keep the query's own display.
        u.Uplate_PU_sve = lista(
            modul, "Uplate_PU_sve",
            spoji({{"select OBVE.obv_id as obv_id,"},
                   UplataPoOsiguraniku,
                   {"from  uplate_po_osiguranicima UPL, obveznici OBVE", "where UPL.OSIGURANICI_OSIG_ID = :parJMBG",
                    "and UPL.obveznici_obv_id=OBVE.obv_id", "order by godina desc,mjesec desc, iznos asc"}}),
            {"parJMBG"});

        // The join with the registration rows repeats a contribution for every row he has with
        // that payer: three rows would show it three times, and "distinct" brings it back to one.
        // It also merges two contributions that agree in all the selected columns. The row's dates
        // are not compared with the month paid for, so a row that has ended counts as well.
        u.Uplate_PU_Akt =
            lista(modul, "Uplate_PU_Akt",
                  spoji({{"select distinct OBVE.obv_id as obv_id,"},
                         UplataPoOsiguraniku,
                         {"from  uplate_po_osiguranicima UPL, obveznici OBVE, trajanje_osiguranja TROS",
                          "where UPL.OBVEZNICI_OBV_ID like :parOBVEZNIK||'%'", "and UPL.osiguranici_osig_id= :parJMBG",
                          "and TROS.OSIGURANICI_OSIG_LICE=UPL.osiguranici_osig_id",
                          "and UPL.OBVEZNICI_OBV_ID = OBVE.OBV_ID", "and UPL.OBVEZNICI_OBV_ID = TROS.obveznici_obv_id",
                          "order by godina desc, mjesec desc, iznos asc"}}),
                  {"parOBVEZNIK", "parJMBG"});
    }

    // Differs from the list of other cantons by the value of atribut1, 'BB' here and 'BD' there; a
    // referral with another value is in neither. The language 2 picks the _h names, and any other
    // value, null included, the _b names. The statement names :parJEZIK twice, but it is declared
    // and set once.
    u.QueryUnutarKantona =
        lista(modul, "QueryUnutarKantona",
              spoji({{"select"},
                     Uputnica,
                     {"from uputnice u, zdrustanove z, lijecnici l, bolesti b, lijekovi lk, zdrusluge s",
                      "where u.osiguranici_osig_id = :parJMBG and", "u.atribut1 = 'BB'"},
                     SifreUputnice,
                     {"order by u.upu_pocdatum desc"}}),
              {{"parJEZIK", ftInteger}, "parJMBG"}, cijene);

    if (razlike.IzvanKantona) {
        // Puts the canton of the institution's municipality before the common columns. The
        // municipality hangs on the institution, itself an outer join, so it must be outer too:
        // otherwise a referral to an unknown institution would vanish from the list.
        u.QueryIzvanKantona = lista(
            modul, "QueryIzvanKantona",
            spoji({{"select opc2.kantoni_kan_id,"},
                   Uputnica,
                   {"from uputnice u, zdrustanove z, opcine opc2, lijecnici l, bolesti b, lijekovi lk, zdrusluge s",
                    "where u.osiguranici_osig_id = :parJMBG and", "u.atribut1 = 'BD'",
                    "and z.opcine_opc_id = opc2.opc_id (+)"},
                   SifreUputnice,
                   {"order by u.upu_pocdatum desc"}}),
            {{"parJEZIK", ftInteger}, "parJMBG"}, cijene);

        // I.* brings the raw columns, and the computed ones stand beside them under other names.
        // IZNOSDEV and KURS are text for display, rounded to two decimals: a rate of 1.9558 reads
        // "1,96", so any calculation must use UPU_IZNOSDEV and UPU_KURS. The country is reached
        // through the payer K, and both joins are outer, so a row without a payer remains.
        u.QueryInoUputnice = lista(
            modul, "QueryInoUputnice",
            {"select I.*,",
             "NVL(I.upu_cijena, 0) as CIJENA,",
             "NVL(I.upu_placazavod, 0) as PLACAZAVOD,",
             "TO_CHAR(NVL(I.UPU_IZNOSDEV, 0), 'FM999G999G999G999G990D00', 'NLS_NUMERIC_CHARACTERS = '',.''') as IZNOSDEV,",
             "TO_CHAR(NVL(I.UPU_KURS, 0), 'FM999G999G999G999G990D00', 'NLS_NUMERIC_CHARACTERS = '',.''') as KURS,",
             "DECODE(:parJEZIK, 2, B.bol_naziv_h, B.bol_naziv_b) as nazivbol,",
             "DECODE(:parJEZIK, 2, S.zdrusl_nazivh, S.zdrusl_nazivb) as uslnaziv,",
             "I.lijekovi_atcid ||' '||I.lijekovi_lij_id lijek,",
             "LK.lij_nazivz,",
             "K.KOM_OPIS,",
             "D.DRZ_KOD_A3,",
             "V.val_skrn as VALUTA",
             "from inouputnice I, bolesti B, zdrusluge S, lijekovi LK, komitenti K, drzave D, valute V",
             "where I.osiguranici_osig_id = :parJMBG",
             "and I.bolesti_bol_id = B.bol_id (+)",
             "and I.zdrusluge_usl_id = S.zdrusl_id (+)",
             "and I.lijekovi_atcid = LK.lij_atcid (+)",
             "and I.lijekovi_lij_id = LK.lij_id (+)",
             "and I.komitenti_kom_id = K.kom_id (+)",
             "and K.drzave_drz_id = D.drz_id (+)",
             "and I.valute_val_id = V.val_id (+)",
             "order by I.upu_izdavdatum desc"},
            {{"parJEZIK", ftInteger}, "parJMBG"}, cijene);
    }

    // The alias placazavod is taken from rec_cijena and cijena from rec_cijenalij, not the other
    // way round. The name of the illness is always the _b one, so this statement has no :parJEZIK
    // to set. Rows are sorted by rec_izdavdatum, although rec_izdavlijekdatum is the date shown
    // earlier in the row.
    u.QueryLijekovi = lista(modul, "QueryLijekovi",
                            {"select r.zdrustanove_zdru_id,",
                             "z.zdru_naziv,",
                             "r.rec_izdavlijekdatum,",
                             "r.lijecnici_lijec_id,",
                             "l.lijec_imeprezime,",
                             "r.rec_broj,",
                             "r.rec_izdavdatum,",
                             "r.bolesti_bol_id,",
                             "b.bol_naziv_b nazivbol,",
                             "r.lijekovi_atcid ||' '||r.lijekovi_lij_id lijek,",
                             "lk.lij_nazivz,",
                             "r.rec_kol,",
                             "NVL(r.rec_cijenalij, 0) as cijena,",
                             "r.rec_participacija,",
                             "NVL(r.rec_cijena, 0) as placazavod,",
                             "r.sysdatum,",
                             "r.korisnik",
                             "from recepti r, zdrustanove z, lijecnici l, bolesti b, lijekovi lk",
                             "where r.osiguranici_osig_id = :parJMBG",
                             "and r.zdrustanove_zdru_id = z.zdru_id (+)",
                             "and r.lijecnici_lijec_id = l.lijec_id (+)",
                             "and r.bolesti_bol_id = b.bol_id (+)",
                             "and r.lijekovi_atcid = lk.lij_atcid (+)",
                             "and r.lijekovi_lij_id = lk.lij_id (+)",
                             "order by r.rec_izdavdatum desc"},
                            {"parJMBG"}, cijene);

    // One flag drops two fragments together: the three extra columns and the condition on status
    // '1'. A card that sets SvaOdobrenjaPomagala must therefore not ask for POM_TRAJANJE,
    // POM_PARTICIPACIJA or atribut1, which its result does not have. The join with the aids is
    // outer either way, so an approval for an unknown aid is listed without a name.
    u.QueryPomPotvrde = lista(
        modul, "QueryPomPotvrde",
        spoji(
            {{"select ip.POT_BROJ,", "ip.POT_IZDAVDATUM,", "ip.ORTPOMAGALA_POM_ID,", "ip.LIJTIM_LTIM_ID,",
              "DECODE(:parJEZIK, 2, p.POM_NAZIV_H, p.POM_NAZIV_B) as POM_NAZIV,"},
             razlike.SvaOdobrenjaPomagala ? Linije{} : Linije{"p.POM_TRAJANJE,", "p.POM_PARTICIPACIJA,", "p.atribut1,"},
             {"ip.ATRIBUT4 as ATRIBUT4", "from potvrde ip, ortpomagala p", "where ip.OSIGURANICI_OSIG_ID = :parJMBG",
              "and ip.ORTPOMAGALA_POM_ID = p.POM_ID (+)", "and ip.VRSTEPOT_POTV_ID = 'AC'"},
             razlike.SvaOdobrenjaPomagala ? Linije{} : Linije{"and ip.POT_STATUS = '1'"},
             {"order by ip.POT_IZDAVDATUM desc"}}),
        {{"parJEZIK", ftInteger}, "parJMBG"});

    // The flag changes only the kind of join with the aids. An issued aid whose code is not in
    // ortpomagala is listed without a name and duration by default, and left out when the flag is
    // set.
    u.QueryPomagala =
        lista(modul, "QueryPomagala",
              {"select ip.*,", "NVL(ip.ipom_cijena, 0) as cijena,", "NVL(ip.ipom_placazavod, 0) as placazavod,",
               "op.POM_TRAJANJE,", "DECODE(:parJEZIK, 2, op.POM_NAZIV_H, op.POM_NAZIV_B) as POM_NAZIV,",
               "lij.LIJEC_IMEPREZIME,", "DECODE(:parJEZIK, 2, bol.BOL_NAZIV_H, bol.BOL_NAZIV_B) as BOL_NAZIV,",
               "kom.KOM_OPIS", "from izdatapomagala ip, ortpomagala op, lijecnici lij, bolesti bol, komitenti kom",
               "where ip.OSIGURANICI_OSIG_ID = :parJMBG",
               razlike.SvaOdobrenjaPomagala ? "and ip.ORTPOMAGALA_POM_ID = op.POM_ID"
                                            : "and ip.ORTPOMAGALA_POM_ID = op.POM_ID (+)",
               "and ip.LIJECNICI_LIJEC_ID = lij.LIJEC_ID (+)", "and ip.BOLESTI_BOL_ID = bol.BOL_ID (+)",
               "and ip.KOMITENTI_KOM_ID = kom.KOM_ID (+)", "order by ip.IPOM_IZDAVPOMAGDAT desc"},
              {{"parJEZIK", ftInteger}, "parJMBG"}, cijene);

    // Takes the person's number as :parOSIGID, not :parJMBG, so code that fills the parameters of
    // all the lists alike must treat this one and the journal apart. The number is matched only
    // among rows with OPP_VRSTAKOM 1; without that condition the same number under another kind
    // would be listed as his.
    u.OpstePotvrdeQuery = lista(modul, "OpstePotvrdeQuery",
                                {"select p.OPP_POTBROJ,", "p.OPP_IZDAVDATUM,", "p.VRSTEPOT_POTV_ID,", "p.OPP_OPIS,",
                                 "p.OPP_POCDATUM,", "p.OPP_KRAJDATUM,", "p.SYSDATUM,", "p.KORISNIK",
                                 "from OPSTEPOTVRDE p", "where p.OPP_KOMITENT = :parOSIGID", "and p.OPP_STATUS = 1",
                                 "and p.OPP_VRSTAKOM = 1", "order by p.OPP_IZDAVDATUM"},
                                {"parOSIGID"});

    // Found by osig_novi_id alone: an entry that carries his number only in another column is not
    // listed. With "select *" the fields follow the table's columns.
    u.PromjenePodatakaQuery =
        lista(modul, "PromjenePodatakaQuery",
              {"select *", "from osiguranici_promjene", "where osig_novi_id = :parOSIGID", "order by SYSDATUM desc"},
              {"parOSIGID"});
    // the description of a change is long text, which the list shows rather than "(MEMO)"
    u.PromjenePodatakaQuery->DataFormat().SetEnableLongString(true);

    // BOLOV_PRVIDAN of the chosen row is the key to its refunds in the next query, so it has to
    // stay among the selected columns.
    u.QueryBolovanja = lista(modul, "QueryBolovanja",
                             {"select BOLOVANJA.*", "from BOLOVANJA", "where OSIGURANICI_OSIG_ID = :parJMBG",
                              "and BOLOV_STATUS = '1'", "order by BOLOV_PRVIDAN desc"},
                             {"parJMBG"});

    // The detail of one sick leave: both parameters must be set, and the query opened again when
    // another leave is chosen. The date is compared for equality, time included, so :prvidan
    // should be the value read from the leave's row, not one typed or rounded. It is declared as a
    // date so that it is not sent as text. A null IZNOSNAKNADE becomes 0, while a null OSNOVICA
    // stays empty.
    u.QueryRefBol = lista(modul, "QueryRefBol",
                          {"select refundacijebol.*,", "refundacijebol.ref_osnovica as OSNOVICA,",
                           "NVL(refundacijebol.ref_iznosnaknade, 0) as IZNOSNAKNADE", "from refundacijebol",
                           "where OSIGURANICI_OSIG_ID = :parJMBG", "and BOLOVANJA_BOLOV_PRVIDAN = :prvidan",
                           "and REF_STATUS = '1'", "order by REF_POBOLDATUM desc"},
                          {"parJMBG", {"prvidan", ftDateTime}}, {"iznosnaknade", "osnovica"});
    // Returned by value, but it holds bare pointers: the queries belong to modul and must not be
    // used after it is destroyed.
    return u;
}
