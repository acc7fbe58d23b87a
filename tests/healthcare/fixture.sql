-- Rows of the medical lookups: deactivated codes, names that differ between the languages, a
-- service whose point kind has no value, and an approval number carried only by a cancelled item.
set search_path = developer, oracle, pg_catalog, public;

insert into bolesti (bol_id, bol_naziv_b, bol_naziv_h, bol_status) values ('Q99', 'Bolest (B)', 'Bolest (H)', '0');
insert into zdrusluge (zdrusl_id, zdrusl_nazivb, zdrusl_nazivh, zdrusl_brbodova, bodovi_bod_id, zdrusl_status)
values ('T001', 'Pregled (B)', 'Pregled (H)', 10, '2', '1'),
       ('T002', 'Bez boda (B)', 'Bez boda (H)', 10, null, '1'),
       ('T003', 'Ukinuta (B)', 'Ukinuta (H)', 4, '2', '0');
insert into lijekovi (lij_atcid, lij_id, lij_nazivg, lij_nazivz, lij_maxkol, lij_cijena, lij_marza, lij_porez,
                      lij_participacija, lij_placazavod, lij_status)
values ('T01AA01', '001', 'Generik', 'Zaštićeni', 3, 12.5, 10, 17, 2.5, 80, '0');
insert into lijecnici (lijec_id, lijec_status, lijec_imeprezime) values ('T00000001', '0', 'Dr. Ugašeni');
insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id)
values ('0101990170000', 'Ana', 'Babić', '6', '10902');
insert into dokumenti (dok_id, dok_broj, vrstedok_dokv_id) values (9901, 'ZU-1', 'BB');
insert into uputnice (upu_id, dokumenti_dok_id, upu_potbroj, upu_status, upu_storno)
values (9901, 9901, 'A-STORNO', '1', 'Y');

-- The registers of institutions, doctors and commissions. The operator works in unit 10902.
-- Institutions: municipality "77" (a code shorter than its three places), the ordinals 01 and 03
-- under 069/05, the last ordinal 99 under 023/05, a closed kind, and a code too short for a
-- doctor's.
insert into opcine (opc_id, opc_naziv, kantoni_kan_id, opc_status, korisnik, sysdatum)
values ('77', 'Općina sedamdeset sedam', '09', '1', 'DEVELOPER', '2024-01-02 08:00:00');
insert into vrstaust (vust_id, vust_naziv_b, vust_naziv_h, vust_status, korisnik, sysdatum)
values (12, 'Poliklinika', 'Poliklinika', '0', 'DEVELOPER', '2024-01-02 08:00:00');
insert into zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id, opcine_opc_id, zip_zip_id,
                         djelatnosti_dje_id, zdru_status, korisnik, sysdatum)
values ('0690501', '10902', 'Apoteka Novi Grad', 5, '069', 3, '851', '1', 'DEVELOPER', '2024-01-05 09:00:00'),
       ('0690503', '10902', 'Apoteka Otoka', 5, '069', 3, '851', '1', 'OPERATER', '2024-01-06 09:00:00'),
       ('0230510', '10902', 'Apoteka Tuzla 10', 5, '023', 10, '851', '1', 'OPERATER', '2024-01-07 09:00:00'),
       ('0230599', '10902', 'Apoteka Tuzla 99', 5, '023', 10, '851', '1', 'OPERATER', '2024-01-08 09:00:00'),
       ('0691201', '10902', 'Poliklinika Novi Grad', 12, '069', 3, '851', '1', 'OPERATER', '2024-01-09 09:00:00'),
       ('0770', '10902', 'Ambulanta bez pune šifre', 1, '077', null, '851', '1', 'OPERATER', '2024-01-10 09:00:00');
insert into zdrutransracuni (zdrutr_id, zdrutr_racun, zdrutr_vrsta, banke_ban_id, zdrustanove_zdru_id, sysdatum, korisnik)
values (9001, '1610000000009001', '0', '161', '0690501', '2024-01-05 09:00:00', 'OPERATER'),
       (9002, '1610000000009002', '0', '161', '0690501', '2024-03-05 09:00:00', 'OPERATER');

-- Doctors (one retired) with personal numbers, two specialists whose last ordinal is 999, and
-- the commissions of unit 10902: the first with a current member, one who left yesterday and one
-- whose name has an apostrophe; the second closed. Unit 101 composes commission codes of its own;
-- kind 12 is a commission kind too.
insert into orgjedinice (orgjed_id, orgjed_naziv, orgjed_status) values ('101', 'Jedinica 101', '1');
insert into specijalnosti (spe_id, spe_naziv_b, spe_naziv_h, spe_status, korisnik, sysdatum)
values (12, 'Komisija za rehabilitaciju', 'Povjerenstvo za rehabilitaciju', '1', 'DEVELOPER', '2024-01-02 08:00:00');
insert into lijecnici (lijec_id, lijec_status, lijec_jmbg, lijec_imeprezime, zdrustanove_zdru_id, korisnik, sysdatum)
values ('069051001', '1', '1203975175001', 'Hadžić Amra', '0690501', 'OPERATER', '2024-01-05 08:00:00'),
       ('069051002', '0', '0705968175002', 'Kovač Senad', '0690501', 'OPERATER', '2024-01-05 08:00:00'),
       ('069051003', '1', '1505980170011', 'Hadžić Emir', '0690501', 'OPERATER', '2024-01-05 08:00:00'),
       ('069052100', '1', null, 'Specijalista sto', '0690501', 'OPERATER', '2024-01-05 08:00:00'),
       ('069052999', '1', null, 'Specijalista 999', '0690501', 'OPERATER', '2024-01-05 08:00:00');
insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id)
values ('1505980170011', 'Emir', 'Hadžić', '1', '10902');
insert into lijtim (ltim_id, ltim_status, ltim_opis, specijalnosti_spe_id, orgjedinice_orgjed_id, korisnik, sysdatum)
values ('1090201', '1', 'Prvostepena komisija Novi Grad', 1, '10902', 'OPERATER', '2024-01-05 08:00:00'),
       ('1090202', '0', 'Drugostepena komisija Novi Grad', 2, '10902', 'OPERATER', '2024-01-05 08:00:00');
insert into lijecnici_lijtim (lij_tim_id, lijtim_ltim_id, ltim_jmbgclana, ltim_nazivclana, lij_tim_pocdatum,
                              lij_tim_krajdatum, korisnik, sysdatum)
values (9001, '1090201', '1505980170011', 'Hadžić Emir', '2024-01-05', null, 'OPERATER', '2024-01-05 08:00:00'),
       (9002, '1090201', '1203975175001', 'Hadžić Amra', '2024-01-05', current_date - 1, 'OPERATER',
        '2024-01-05 08:00:00'),
       (9003, '1090202', '2811980175003', 'O''Brien Ivan', '2024-02-01', null, 'OPERATER', '2024-02-01 08:00:00');
