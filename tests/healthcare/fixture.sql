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
