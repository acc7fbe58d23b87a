#pragma once
// What the card tests lay out of the rest of the fund beside a person's registrations: payments,
// medical documents, journal and sick leaves.

#include <string>

namespace dokumentidb {

// Emptied before and after each test that lays the data out, as the registrations' tests empty
// the persons these rows name.
inline const char *const Isprazni =
    "delete from refundacijebol; delete from bolovanja_stavke; delete from bolovanja;"
    "delete from uputnice; delete from recepti; delete from izdatapomagala; delete from inouputnice;"
    "delete from dokumenti where dok_id = 990001; delete from potvrde; delete from opstepotvrde;"
    "delete from izvod_stavke; delete from izvod_head; delete from uplate_po_osiguranicima;"
    "delete from lijecnici where lijec_id like '99%'; delete from zdrustanove where zdru_id like '99%';"
    "delete from komitenti where kom_id = 'HR99'; delete from lijtim where ltim_id = '99';"
    "delete from ortpomagala where pom_id = 9901; delete from lijekovi where lij_atcid = 'T99TE01';";

// Statement items of Obveznik and Obveznik2 for a person registered with both; contributions per
// insured person; one document of every kind, and one of each kind that must not show. The
// person's number stands as 150598017001X, another person's as 101099917502X.
inline const char *const PodaciOsobe =
    "insert into izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id) values"
    " (1, 'IZV-1', current_date - 10, '10900');"
    "insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_opis,"
    " stav_iznospot, stav_periodod, stav_perioddo, vrsteprihoda_prv_id, atribut1, korisnik) values"
    // in both registrations with Obveznik: once
    " (1, 1, 'AA', '4200000000001', 'u obje prijave', 300, current_date - 300, current_date - 50, '712111', 'NE', 'OPERATER'),"
    // before he was insured
    " (2, 1, 'AA', '4200000000001', 'prije osiguranja', 100, current_date - 700, current_date - 670, '712111', 'NE', 'OPERATER'),"
    " (3, 1, 'AA', '4200000000001', 'nula', 0, current_date - 30, current_date - 1, '712111', 'NE', 'OPERATER'),"
    " (4, 1, 'AA', '4200000000001', 'povrat', -20, current_date - 29, current_date - 1, '712111', 'NE', 'OPERATER'),"
    " (5, 1, 'AA', '4200000000001', 'stornirana', 50, current_date - 30, current_date - 1, '712111', 'DA', 'OPERATER'),"
    // long after his registration with Obveznik2 ended
    " (6, 1, 'AA', '4200000000002', 'drugi obveznik', 70, current_date - 30, current_date - 1, '712111', 'NE', 'OPERATER');"
    "insert into uplate_po_osiguranicima (obveznici_obv_id, osiguranici_osig_id, porezni_period, isplata_za_mjesec,"
    " isplata_za_godinu, datum_isplate, iznos_doprinosa, iznos_doprinosa_obv, korisnik) values"
    " ('4200000000001', '150598017001X', '2026-01', '1', '2026', current_date - 40, 40, 4, 'OPERATER'),"
    " ('4200000000001', '150598017001X', '2026-02', '2', '2026', current_date - 10, 41, 4.1, 'OPERATER'),"
    " ('4200000000002', '150598017001X', '2025-12', '12', '2025', current_date - 70, 42, 4.2, 'OPERATER'),"
    " ('4200000000001', 'drugi', '2026-02', '2', '2026', current_date - 10, 99, 9, 'OPERATER');"
    "insert into zdrustanove (zdru_id, zdru_naziv, opcine_opc_id) values"
    " ('9901', 'Dom zdravlja Centar', (select min(opc_id) from opcine where kantoni_kan_id = '09')),"
    " ('9902', 'Kantonalna bolnica Zenica', (select min(opc_id) from opcine where kantoni_kan_id = '04'));"
    "insert into lijecnici (lijec_id, lijec_imeprezime, zdrustanove_zdru_id) values ('99001', 'Dr. Amra Hodžić', '9901');"
    "insert into lijekovi (lij_atcid, lij_id, lij_nazivz) values ('T99TE01', '001', 'Testamol');"
    "insert into komitenti (kom_id, kom_opis, drzave_drz_id) values ('HR99', 'KBC Zagreb', '191');"
    "insert into lijtim (ltim_id, ltim_opis) values ('99', 'Komisija');"
    "insert into ortpomagala (pom_id, pom_naziv_b, pom_naziv_h, pom_trajanje, atribut1, pom_participacija) values"
    " (9901, 'Štake', 'Štaka', 24, '1 par', 40);"
    "insert into dokumenti (dok_id, vrstedok_dokv_id) values (990001, 'BB');"
    "insert into uputnice (upu_id, dokumenti_dok_id, zdrustanove_zdru_id, upu_pocdatum, lijecnici_lijec_id,"
    " upu_potbroj, osiguranici_osig_id, bolesti_bol_id, zdrusluge_usl_id, lijekovi_atcid, lijekovi_lij_id,"
    " upu_kol, upu_cijena, upu_placazavod, atribut1) values"
    " (1, 990001, '9901', current_date - 20, '99001', 'U-BB', '150598017001X', 'C34', '101', 'T99TE01', '001', 1, 10.5,"
    " 8, 'BB'),"
    " (2, 990001, '9902', current_date - 10, null, 'U-BD', '150598017001X', 'C34', '101', null, null, 2, null, null,"
    " 'BD'),"
    " (3, 990001, '9901', current_date - 5, null, 'U-DRUGI', '101099917502X', null, null, null, null, 1, 1, 1, 'BB');"
    "insert into inouputnice (upu_id, dokumenti_dok_id, komitenti_kom_id, upu_potbroj, upu_izdavdatum,"
    " osiguranici_osig_id, bolesti_bol_id, upu_iznosdev, upu_kurs, upu_placazavod, valute_val_id) values"
    " (1, 990001, 'HR99', 'INO-1', current_date - 30, '150598017001X', 'C34', 1234.5, 1.95583, 2414.48, 1);"
    "insert into recepti (rec_id, dokumenti_dok_id, zdrustanove_zdru_id, rec_broj, rec_izdavdatum,"
    " osiguranici_osig_id, bolesti_bol_id, rec_cijenalij, rec_cijena) values"
    " (1, 990001, '9901', 'R-1', current_date - 3, '150598017001X', 'C34', 12.4, 9.3);"
    "insert into potvrde (pot_id, pot_broj, pot_izdavdatum, vrstepot_potv_id, osiguranici_osig_id,"
    " ortpomagala_pom_id, lijtim_ltim_id, atribut4, pot_status) values"
    " (1, 'AC-1', current_date - 60, 'AC', '150598017001X', 9901, '99', 'lijeva noga', 1),"
    " (2, 'AC-OBRISANA', current_date - 50, 'AC', '150598017001X', 9901, '99', null, 0),"
    " (3, 'AB-1', current_date - 40, 'AB', '150598017001X', null, '99', null, 1);"
    "insert into izdatapomagala (ipom_id, dokumenti_dok_id, komitenti_kom_id, ipom_izdavpomagdat, ipom_potbroj,"
    " lijecnici_lijec_id, osiguranici_osig_id, bolesti_bol_id, ortpomagala_pom_id, ipom_kol, ipom_cijena,"
    " ipom_placazavod) values"
    " (1, 990001, 'HR99', current_date - 55, 'AC-1', '99001', '150598017001X', 'C34', 9901, 1, 40, 32);"
    "insert into opstepotvrde (opp_potbroj, opp_izdavdatum, vrstepot_potv_id, opp_komitent, opp_vrstakom, opp_status)"
    " values ('OP-NOVA', current_date - 5, 'CA', '150598017001X', '1', 1),"
    " ('OP-STARA', current_date - 90, 'CA', '150598017001X', '1', 1),"
    " ('OP-OBRISANA', current_date - 20, 'CA', '150598017001X', '1', 0),"
    " ('OP-OBVEZNIKA', current_date - 20, 'CA', '150598017001X', '0', 1);"
    "insert into osiguranici_promjene (osig_promjena_id, osig_novi_id, osig_vrstapromjene, osig_opispromjene,"
    " sysdatum, korisnik) values"
    " (990001, '150598017001X', '02', 'starija', current_date - 9, 'OPERATER'),"
    " (990002, '150598017001X', '02', 'novija', current_date - 2, 'OPERATER');"
    "insert into bolovanja (osiguranici_osig_id, bolov_prvidan, obveznici_obv_id, bolov_status) values"
    " ('150598017001X', current_date - 100, '4200000000001', '1'),"
    " ('150598017001X', current_date - 50, '4200000000001', '1'),"
    " ('150598017001X', current_date - 20, '4200000000001', '0');"
    "insert into bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan) values"
    " ('150598017001X', current_date - 100, current_date - 100), ('150598017001X', current_date - 100, current_date - 80),"
    " ('150598017001X', current_date - 50, current_date - 50);"
    "insert into refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan, ref_poboldatum,"
    " ref_osnovica, ref_iznosnaknade, ref_status) values"
    " ('150598017001X', current_date - 100, current_date - 100, current_date - 100, 5.25, 300, '1'),"
    " ('150598017001X', current_date - 100, current_date - 80, current_date - 80, 5.25, 200, '1'),"
    " ('150598017001X', current_date - 50, current_date - 50, current_date - 50, 6, 150, '1');";

// The data with the placeholders replaced by the person's number and the other's.
std::string zaOsobe(std::string sql, const std::string &osoba, const std::string &druga);

}  // namespace dokumentidb
