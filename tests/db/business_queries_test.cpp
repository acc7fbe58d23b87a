// The windows' own SQL over the business tables, translated as the client library does, runs on
// this schema and finds the fixture's rows: the searches over all insured persons and payers
// (the two views), outer joins, DECODE and NVL over dates, dates bound as text, amounts as text
// with the decimal comma, max + 1 keys and the document kinds under one name.
#include "business.h"
#include "query_cases.h"

#include <gtest/gtest.h>

namespace {

using dbtest::QueryCase;

const QueryCase kBusinessCases[] = {
    // the search over all payers, as typed: a number's beginning, the rest empty
    {"select O.*\nfrom sviobveznici O\nwhere ((O.obvu_id LIKE :obvid||'%') or (:obvid IS NULL))\n"
     "  and ((O.obvu_rb LIKE :obvrb||'%') or (:obvrb IS NULL))\n"
     "  and ((UPPER(O.obvu_naziv) LIKE UPPER(:obvnaziv)||'%') or (:obvnaziv IS NULL))\n"
     "  and ((UPPER(O.obvu_skrn) LIKE UPPER(:obvskrn)||'%') or (:obvskrn IS NULL))\n"
     "  and ((UPPER(O.vrsteobv_vob_id) LIKE UPPER(:vobid)||'%') or (:vobid IS NULL))\n"
     "  and ((O.orgjedinice_orgjed_id LIKE :orgjedid||'%') or (:orgjedid IS NULL))\n"
     "  and ((O.obvu_pocdatum >= TO_DATE(:pocdatum)) or (:pocdatum IS NULL))\n"
     "  and ((O.obvu_krajdatum <= TO_DATE(:krajdatum)) or (:krajdatum IS NULL))\norder by obvu_id asc",
     {{"OBVID", std::nullopt},
      {"OBVRB", std::nullopt},
      {"OBVNAZIV", "bos"},
      {"OBVSKRN", std::nullopt},
      {"VOBID", std::nullopt},
      {"ORGJEDID", "109"},
      {"POCDATUM", "01.01.2019"},
      {"KRAJDATUM", std::nullopt}},
     "obvu_id",
     {"4200000000001"}},
    // the search over all insured persons: a person's registrations and sick lists
    {"select O.*\nfrom sviosiguranici O\nwhere ((O.osig_id LIKE :osigid||'%') or (:osigid IS NULL))\n"
     "and ((UPPER(O.osig_prezime) LIKE UPPER(:osigprezime)||'%') or (:osigprezime IS NULL))\n"
     "and ((O.osig_pocosigdatum >= TO_DATE(:pocosigdatum)) or (:pocosigdatum IS NULL))\n"
     "order by osnovezdro_osn_id asc",
     {{"OSIGID", "DE"}, {"OSIGPREZIME", "mü"}, {"POCOSIGDATUM", "01.01.2024"}},
     "osnovezdro_osn_id",
     {"LN", "PN"}},
    {"select T.*, T.rowid\nfrom trajanje_osiguranja T\nwhere T.OSIGURANICI_OSIG_LICE = :parJMBG\n"
     "and T.ATRIBUT1 = 'BH OSIGURANO LICE'\nand (SYSDATE between\n"
     "T.TRA_OSIG_POCOSIGDATUM and NVL(T.TRA_OSIG_KRAJOSIGDATUM, SYSDATE+1))",
     {{"PARJMBG", "0203010175003"}},
     "atribut2",
     {"DA"}},
    {"select T.*, T.rowid, D.DRZ_KOD_A3\nfrom trajanje_osiguranja T, obveznici O, drzave D\n"
     "where T.OSIGURANICI_OSIG_LICE = :parJMBG\nand T.obveznici_obv_id = O.obv_id (+)\n"
     "and O.drzave_drz_id = D.drz_id (+)\nand T.atribut1 = 'INO OSIGURANO LICE'\nand (SYSDATE BETWEEN\n"
     "T.TRA_OSIG_POCOSIGDATUM AND NVL(T.TRA_OSIG_KRAJOSIGDATUM, SYSDATE+1))",
     {{"PARJMBG", "DE7700112233"}},
     "drz_kod_a3",
     {"DEU"}},
    {"select T.*, T.rowid\nfrom bolesnickilist T\nwhere T.atribut1 = 'LICE S BOLESNICKIM LISTOM'\n"
     "and (T.OSIGURANICI_OSIG_INOID = :nosioc)\nand (T.KRANK_KASA_ID = :obveznik)\n"
     "and (TO_DATE(T.ATRIBUT2) = :prijavadatum)",
     {{"NOSIOC", "DE7700112233"}, {"OBVEZNIK", "DE0000000001"}, {"PRIJAVADATUM", "01.03.2024"}},
     "lis_id",
     {"BL-1"}},
    {"select max(OBV_PROMID)+1 as sljedeci from obveznici_promjene", {}, "sljedeci", {"2"}},
    {"select OVJ_ID, OVJ_OVJERADATUM\nfrom OVJERELEGITIMACIJA\nwhere LEGITIMACIJE_LEG_ID = :parLEGID\n"
     "order by OVJ_OVJERADATUM desc",
     {{"PARLEGID", "ZL-0001"}},
     "ovj_ovjeradatum",
     {"2024-12-31 00:00:00"}},
    // payments of the payers a person was registered with (the order by NVL of the select list's
    // names the translator does not take yet), and per insured person
    {"select OBVE.obv_id,\nOBVE.obv_naziv,\nZAGL.izv_broj as brojizvoda,\nZAGL.sysdatum as datumknjizenja,\n"
     "STAV.komitenti_kom_id as obveznik,\nZAGL.izv_izvoddatum as datumuplate,\nNVL(STAV.stav_iznospot, 0) as iznos,\n"
     "STAV.stav_periodod as periodod,\nSTAV.stav_perioddo as perioddo,\nSTAV.opcine_opc_id as opcina,\n"
     "STAV.vrsteprihoda_prv_id as vrstaprihoda,\nSTAV.korisnik as unio,\nSTAV.stav_opis as opis\n"
     "from izvod_head ZAGL, izvod_stavke STAV, trajanje_osiguranja TROS, obveznici OBVE\n"
     "where TROS.OSIGURANICI_OSIG_LICE = :parJMBG\nand STAV.atribut1 <> 'DA'\nand TROS.OBVEZNICI_OBV_ID = OBVE.OBV_ID\n"
     "and TROS.OBVEZNICI_OBV_ID = STAV.komitenti_kom_id\nand OBVE.vrsteobv_vob_id <> 'IOS'\n"
     "and STAV.izvod_head_izv_id = ZAGL.izv_id\nand STAV.vrsteprihoda_prv_id in (\nselect prv_id from vrsteprihoda\n"
     "where prv_javni = '1' and prv_status = '1'\n)\nand ((STAV.stav_periodod < TROS.tra_osig_krajosigdatum) or\n"
     "((TROS.tra_osig_krajosigdatum IS NULL) and (STAV.stav_periodod < SYSDATE))\n"
     "and (STAV.stav_perioddo > TROS.tra_osig_pocosigdatum))",
     {{"PARJMBG", "1505980170011"}},
     "iznos",
     {"152.50"}},
    {"select OBVE.obv_id as obv_id,\nOBVE.obv_naziv as obv_naziv,\nUPL.porezni_period as porezni_period,\n"
     "UPL.isplata_za_mjesec as mjesec,\nUPL.isplata_za_godinu as godina,\nUPL.datum_isplate as datumuplate,\n"
     "NVL(UPL.iznos_doprinosa, 0)  as iznos,\nNVL(UPL.IZNOS_DOPRINOSA_OBV, 0) as IZNOS_DOPRINOSA_OBV,\n"
     "UPL.KORISNIK as korisnik,\nUPL.sysdatum as sysdatum\nfrom  uplate_po_osiguranicima UPL, obveznici OBVE\n"
     "where UPL.OSIGURANICI_OSIG_ID = :parJMBG\nand UPL.obveznici_obv_id=OBVE.obv_id\n"
     "order by godina desc,mjesec desc, iznos asc",
     {{"PARJMBG", "1505980170011"}},
     "iznos_doprinosa_obv",
     {"48.80"}},
    // the unpaired contributions per insured person, amounts as text with the decimal comma
    {"select U.OBVEZNICI_OBV_ID, U.OSIGURANICI_OSIG_ID, \n"
     "TO_CHAR(NVL(U.iznos_doprinosa, 0), 'FM999G999G999G999G990D00', 'NLS_NUMERIC_CHARACTERS = '',.''') "
     "AS IZNOS_DOPRINOSA , \nO.osig_ime,O.osig_prezime, OB.obv_naziv \n"
     "from Uplate_po_osiguranicima U ,osiguranici O, obveznici OB\nwhere U.OSIGURANICI_OSIG_ID = O.osig_id(+)\n"
     "and U.OBVEZNICI_OBV_ID = OB.OBV_id (+)\nand ((select count(*) from osiguranici OS \n"
     "where OS.osig_id = U.OSIGURANICI_OSIG_ID ) =0 or\n (select count(1) from obveznici OB where OB.obv_id =\n"
     " U.OBVEZNICI_OBV_ID)=0)",
     {},
     "iznos_doprinosa",
     {"10,00"}},
    {"select refundacijebol.*,\nrefundacijebol.ref_osnovica as OSNOVICA,\n"
     "NVL(refundacijebol.ref_iznosnaknade, 0) as IZNOSNAKNADE\nfrom refundacijebol\n"
     "where OSIGURANICI_OSIG_ID = :parJMBG\nand BOLOVANJA_BOLOV_PRVIDAN = :prvidan\nand REF_STATUS = '1'\n"
     "order by REF_POBOLDATUM desc",
     {{"PARJMBG", "1505980170011"}, {"PRVIDAN", "05.02.2024"}},
     "iznosnaknade",
     {"109.09"}},
    {"select max(BOLST_ZADNJIDAN)  + 1 datum\nfrom BOLOVANJA_STAVKE\nwhere (OSIGURANICI_OSIG_ID = :parosig and\n"
     "BOLOVANJA_BOLOV_PRVIDAN = :parprvi)",
     {{"PAROSIG", "1505980170011"}, {"PARPRVI", "05.02.2024"}},
     "datum",
     {"2024-04-01 00:00:00"}},
    {"select nvl(o.osig_prezime,'NN') as PREZIME,nvl(o.osig_ime,'-NN') AS IME,\n"
     "b.OSIGURANICI_OSIG_ID AS jmbg, b.OBI_IZDAV_DATUM AS POCETAK,\nb.OBI_PRESTANAKDATUM AS KRAJ, b.OBI_STATUS AS STATUS,\n"
     "b.korisnik AS OPERATER, b.LIJECNICI_LIJEC_ID  AS LIJECNIK\nfrom\nosiguranici o, obiteljska b\nwhere\n"
     "o.osig_id = b.OSIGURANICI_OSIG_ID and\nb.LIJECNICI_LIJEC_ID = :parLijecnik and\n"
     "sysdate between b.OBI_IZDAV_DATUM and nvl(b.OBI_PRESTANAKDATUM,sysdate+1)\norder by\no.osig_prezime,o.osig_ime",
     {{"PARLIJECNIK", "065011001"}},
     "jmbg",
     {"1505980170011"}},
    {"select LIJ_TIM_ID, LTIM_OPIS||' počev od '||TO_CHAR(LIJ_TIM_POCDATUM) AS KOMISIJA\n"
     "from LIJTIM, LIJECNICI_LIJTIM\nwhere LIJECNICI_LIJTIM.LIJTIM_LTIM_ID = LIJTIM.LTIM_ID\n"
     "and LIJECNICI_LIJTIM.LTIM_JMBGCLANA = :parJMBG\nand (LIJECNICI_LIJTIM.LIJ_TIM_KRAJDATUM IS NULL or\n"
     "(SYSDATE BETWEEN\nLIJECNICI_LIJTIM.LIJ_TIM_POCDATUM and LIJECNICI_LIJTIM.LIJ_TIM_KRAJDATUM))",
     {{"PARJMBG", "2202970170001"}},
     "komisija",
     {"Prvostepena ljekarska komisija počev od 02.01.2024"}},
    {"select  pot_broj, \n\tpot_izdavdatum, \n\tlijtim_ltim_id, \n\tosiguranici_osig_id, \n\tbolesti_bol_id,\n"
     "\tzdrustanove_zdru_id, \n\tdrzave_drz_id, \n\tATRIBUT1, \n                ATRIBUT4, \n\tortpomagala_pom_id\n"
     "from potvrde p\n\twhere vrstepot_potv_id = :vrstaPotvrde and \n\tpot_broj = :brojpotvrde\n"
     "and ((pot_status = '1')\n    or (1 = :modrada))",
     {{"VRSTAPOTVRDE", "AC"}, {"BROJPOTVRDE", "POT-1"}, {"MODRADA", "0"}},
     "lijtim_ltim_id",
     {"1090001"}},
    {"select UPU_POTBROJ\nfrom uputnice\nwhere UPU_POTBROJ = :parUpu\nUnion\nselect IPOM_POTBROJ\nfrom IZDATAPOMAGALA\n"
     "where IPOM_POTBROJ = :parUpu\nUnion\nselect UPU_POTBROJ\nfrom INOUPUTNICE\nwhere UPU_POTBROJ = :parUpu",
     {{"PARUPU", "POT-1"}},
     "upu_potbroj",
     {"POT-1"}},
    {"select STAV.BOLST_BROJDOZNAKE, BOL.BOLOV_PRVIDAN, OSIG.OSIG_PREZIME ||'  '||OSIG.OSIG_IME OSIGURANIK, "
     "OBV.OBV_NAZIV, LIJ.LIJEC_IMEPREZIME, DECODE(:PARJEZIK, 1, UZR.UZR_OPIS_H, UZR.UZR_OPIS_B) UZROK\n"
     "FROM BOLOVANJA BOL, BOLOVANJA_STAVKE STAV, OSIGURANICI OSIG, OBVEZNICI OBV, \nLIJECNICI LIJ, BOLESTI, UZROKNESPOSOB UZR\n"
     "WHERE BOLOV_STATUS = 1 AND\nBOL.OSIGURANICI_OSIG_ID = STAV.OSIGURANICI_OSIG_ID AND\n"
     "BOL.OSIGURANICI_OSIG_ID  like  :PARJMBG || '%' and\nBOL.BOLOV_PRVIDAN = STAV.BOLOVANJA_BOLOV_PRVIDAN AND\n"
     "BOL.OSIGURANICI_OSIG_ID = OSIG.OSIG_ID(+) and\nBOL.OBVEZNICI_OBV_ID = OBV.OBV_ID(+) and\n"
     "STAV.LIJECNICI_LIJEC_ID = LIJ.LIJEC_ID(+) and\nSTAV.BOLESTI_BOL_ID = BOLESTI.BOL_ID(+) and\n"
     "STAV.UZROKNESPOSOB_UZR_ID = UZR.UZR_ID(+)\norder by 1",
     {{"PARJEZIK", "0"}, {"PARJMBG", "15"}},
     "osiguranik",
     {"Hadžić  Emir", "Hadžić  Emir"}},
    // a foreign-currency header with its aliases, and the kinds under one name
    {"select dok_id, dok_broj Broj_dokumenta, dok_storno, dok_dokdatum Datum_dokumenta, dok_dospjecedatum Datum_dospijeca, "
     "dok_knjizenjedatum, vrstedok_dokv_id, dok_opis, valute_val_id, dok_kurs, orgjedinice_org_id Organizaciona_jedinica, "
     "komitenti_kom_id, dok_transracun, dok_iznosdev, dok_iznos, dok_likvidiran, sysdatum Datum_promjene, korisnik, rowid "
     "from dokumenti where vrstedok_dokv_id = 'BF'",
     {},
     "dok_kurs",
     {"1.955830"}},
    {"select sum(upu_iznosdev) ukupno\nfrom inouputnice \nwhere dokumenti_dok_id = :dokument",
     {{"DOKUMENT", "4"}},
     "ukupno",
     {"6.75"}},
    {"select dokv_id, dokv_naziv from vrstedok where dokv_id = 'BB'",
     {},
     "dokv_naziv",
     {"Faktura iz zdravstvene ustanove - unutar kantona"}},
    {"select vrstedok_dokv_id, kontosint_ksin_id || kontovrpet_konp_id konta, \n"
     "kontosint_ksin_id, kontovrpet_konp_id, upa_id, upa_upis, rowid \nfrom uparivanja\n"
     "where vrstedok_dokv_id = :vrstadokumenta\nand upa_upis = :Upis",
     {{"VRSTADOKUMENTA", "BB"}, {"UPIS", "1"}},
     "konta",
     {"431100"}},
    {"select VI.*, VI.rowid\nfrom vrsteindikatora VI\norder by VI.indv_id",
     {},
     "indv_sqlupit",
     {"select count(*) from osiguranici"}},
    {"select osnovice.*,osnovice.rowid  from osnovice", {}, "osnovica_iznos", {"52.50"}},
};

// Some expected values are computed, so a change of the fixture rows moves them: the next key 2
// means a highest OBV_PROMID of 1, and the date 2024-04-01 means a last day of 2024-03-31. The
// amount "10,00" takes its comma from the first character of the NLS argument, and its row appears
// because the insured person or the payer is absent, which the outer joins allow. UNION drops
// duplicates, so one POT-1 is expected however many of the three tables hold it.
TEST(BusinessQueries, RunOnTheSchemaAndFindTheFixture)
{
    // businessDatabase() is evaluated first and builds the schema and the rows if no earlier test
    // did, so this test can also run alone. A new query needs only another entry in the table,
    // together with fixture rows that it finds; rows added for it must not match the searches
    // already listed, or their expected values change too.
    dbtest::expectQueryResults(dbtest::businessDatabase(), kBusinessCases);
}

}  // namespace
