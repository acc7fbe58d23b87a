-- Persons of the pick tests beside the demo data, their numbers all beginning with 9901: one of
-- each group the person pick offers, with registrations that are open (in force whenever the
-- tests run) or ended long ago. A surname with a quote and surnames beginning with Ć; a payer
-- whose registration number and name the payer search looks for.
set search_path = developer, oracle, pg_catalog, public;

insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, obv_ulicaibr, zip_zip_id, drzave_drz_id, djelatnosti_dje_id,
                       vrsteobv_vob_id, orgjedinice_orgjed_id, obv_status, obv_mzzo, obv_imapromjene, korisnik, sysdatum)
values ('4299010000001', '9901RB00001', 'Kafana D''Oro', 'D''ORO', 'Baščaršija 1', 1, '070', '10710', 'PRL', '10900', '1',
        '0', '0', 'OPERATER', timestamp '2024-02-01 09:00:00');

insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_djevprezime, osig_datrodjenja, osig_spol, drzave_drz_id,
                         zip_zip_id, osig_ulicaibr, osig_status, orgjedinice_orgjed_id, zanimanja_zan_id, osig_inoid,
                         korisnik, sysdatum)
values ('9901000000001', 'Amra', 'Ćatić', 'Mujić', date '1990-02-01', 'Z', '070', 1, 'Ferhadija 1', '1', '10900', '2221',
        null, 'OPERATER', timestamp '2024-01-10 09:00:00'),
       ('9901000000002', 'Berin', 'Ćatić', null, date '2015-06-30', 'M', '070', 1, 'Ferhadija 1', '2', '10900', null, null,
        'OPERATER', timestamp '2024-01-10 09:00:00'),
       ('9901000000003', 'Cvijeta', 'O''Brien', null, date '1961-03-15', 'Z', '191', 3, 'Obala 3', '7', '10902', null, null,
        'OPERATER', timestamp '2024-01-11 09:00:00'),
       ('9901000000004', 'Dino', 'Inić', null, date '1970-04-04', 'M', '276', 3, 'Ulica 4', '4', '10900', null,
        'DE9901000004', 'OPERATER', timestamp '2024-01-12 09:00:00'),
       ('9901000000005', 'Edin', 'Umrlić', null, date '1930-05-05', 'M', '070', 1, 'Ulica 5', '3', '10900', null, null,
        'OPERATER', timestamp '2024-01-13 09:00:00'),
       ('9901000000006', 'Fata', 'Brisić', null, date '1950-06-06', 'Z', '070', 1, 'Ulica 6', '6', '10900', null, null,
        'OPERATER', timestamp '2024-01-14 09:00:00'),
       ('9901000000007', 'Goran', 'Neosigurić', null, date '1980-07-07', 'M', '070', 1, 'Ulica 7', '1', '10900', null, null,
        'OPERATER', timestamp '2024-01-15 09:00:00'),
       ('9901000000008', 'Hana', 'Listić', null, date '1968-08-08', 'Z', '276', 3, 'Ulica 8', '4', '10900', null,
        'DE9901000008', 'OPERATER', timestamp '2024-01-16 09:00:00'),
       ('9901000000009', 'Ivo', 'Listić', null, date '1995-09-09', 'M', '070', 3, 'Ulica 9', '2', '10900', null, null,
        'OPERATER', timestamp '2024-01-17 09:00:00'),
       ('9901000000010', 'Jasna', 'Inozemić', null, date '1985-10-10', 'Z', '070', 1, 'Ulica 10', '4', '10300', null, null,
        'OPERATER', timestamp '2024-01-18 09:00:00'),
       ('9901000000011', 'Kemal', 'Boravić', null, date '1975-11-11', 'M', '070', 1, 'Ulica 11', '1', '10300', null, null,
        'OPERATER', timestamp '2024-01-19 09:00:00');

-- Amra holds her own open registration with Berin as her member; Cvijeta's ended in 2001;
-- Goran is registered in advance with the payer below; Dino is insured abroad, holder of his
-- own open registration; Ivo is a member of Hana's sick list; Jasna is a family member of a
-- person employed abroad.
insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
                                 tra_osig_pocosigdatum, tra_osig_krajosigdatum, statusosig_sta_id, osnovezdro_osn_id,
                                 orgjedinice_orgjed_id, korisnik_prijava, sysdatum, atribut1)
values ('4200000000999', '9901000000001', '9901000000001', date '2000-01-01', date '2000-01-01', null, 1, 'A', '10900',
        'OPERATER', timestamp '2000-01-01 09:00:00', 'BH OSIGURANO LICE'),
       ('4200000000999', '9901000000001', '9901000000002', date '2015-07-01', date '2015-07-01', null, 2, 'AO', '10900',
        'OPERATER', timestamp '2015-07-01 09:00:00', 'BH OSIGURANO LICE'),
       ('4200000000999', '9901000000003', '9901000000003', date '2000-01-01', date '2000-01-01', date '2001-12-31', 1, 'A',
        '10902', 'OPERATER', timestamp '2000-01-01 09:00:00', 'BH OSIGURANO LICE'),
       ('4299010000001', '9901000000007', '9901000000007', date '2099-01-01', date '2099-01-01', null, 1, 'A', '10900',
        'OPERATER', timestamp '2024-01-15 09:00:00', 'BH OSIGURANO LICE'),
       ('DE0000000001', '9901000000004', '9901000000004', date '2020-01-01', date '2020-01-01', null, 1, 'PN', '10900',
        'OPERATER', timestamp '2020-01-01 09:00:00', 'INO OSIGURANO LICE'),
       ('DE0000000001', '9901000000008', '9901000000009', date '2021-03-01', date '2021-03-01', null, 2, 'LN', '10900',
        'OPERATER', timestamp '2021-03-01 09:00:00', 'LICE S BOLESNICKIM LISTOM'),
       ('DE0000000001', '9901000000010', '9901000000010', date '2022-05-01', date '2022-05-01', null, 4, 'LN', '10300',
        'OPERATER', timestamp '2022-05-01 09:00:00', 'CLAN PORODICE ZAPOSLENOG U INO');

-- Hana holds an open sick list; Kemal stays abroad on an open one of the family members' kind.
insert into bolesnickilist (lis_id, krank_kasa_id, osiguranici_osig_inoid, osnovezdro_osn_id, lis_pocosigdatum,
                            lis_krajosigdatum, lis_status, atribut1, sysdatum, korisnik)
values ('BL-9901-008', 'DE0000000001', '9901000000008', 'LN', date '2021-03-01', null, '1', 'LICE S BOLESNICKIM LISTOM',
        timestamp '2021-03-01 10:00:00', 'OPERATER'),
       ('BL-9901-011', 'DE0000000001', '9901000000011', 'LN', date '2019-09-01', null, '1',
        'CLAN PORODICE ZAPOSLENOG U INO', timestamp '2019-09-01 10:00:00', 'OPERATER');

insert into legitimacije (leg_id, osiguranici_osig_id, leg_izdav_datum, leg_status, korisnik, sysdatum)
values ('ZL-9901-001', '9901000000001', date '2020-01-15', '1', 'OPERATER', timestamp '2020-01-15 09:00:00');
