-- Payers for the activity panel, beside the demo data: one never registered, one whose period
-- ended on 31.03.2005 with its insured, registered ones with insured in force (one with
-- payments), and one for each kind of re-registration, its date checks and the weekly hours.
set search_path = developer, oracle, pg_catalog, public;

insert into osiguranici (osig_id, osig_ime, osig_prezime, orgjedinice_orgjed_id) values
  ('9902000000001', 'Amir', 'Hodžić', '10100'), ('9902000000002', 'Lejla', 'Hodžić', '10100'),
  ('9902000000003', 'Tarik', 'Hodžić', '10100'), ('9902000000004', 'Senad', 'Kovač', '10100'),
  ('9902000000011', 'Emina', 'Begić', '10900'), ('9902000000012', 'Haris', 'Begić', '10900'),
  ('9902000000013', 'Ena', 'Begić', '10900'), ('9902000000014', 'Nermin', 'Zukić', '10900'),
  ('9902000000021', 'Jasmin', 'Mehić', '10900'), ('9902000000022', 'Sara', 'Mehić', '10900'),
  ('9902000000023', 'Edin', 'Mehić', '10900'), ('9902000000024', 'Dino', 'Mehić', '10900'),
  ('9902000000025', 'Aida', 'Ramić', '10900'), ('9902000000026', 'Kenan', 'Ramić', '10900'),
  ('9902000000031', 'Alma', 'Softić', '10900');

insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id, drzave_drz_id,
                       orgjedinice_orgjed_id, obv_status, obv_mzzo, obv_imapromjene, korisnik, sysdatum) values
  ('4299000000001', '4299000001', 'Nova radnja d.o.o.', 'NOVA RADNJA', 'PRL', '41200', '070', '10900', '1', '1', '0', 'DEVELOPER', timestamp '2024-01-02 08:00:00'),
  ('4299000000002', '4299000002', 'Stara radnja d.o.o.', 'STARA RADNJA', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2004-01-05 08:00:00'),
  ('4299000000003', '4299000003', 'Pekara Žito d.o.o.', 'ŽITO', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2020-01-02 08:00:00'),
  ('4299000000004', '4299000004', 'Bravarija Čelik', 'ČELIK', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2020-01-02 08:00:00'),
  ('4299000000005', '4299000005', 'Krojačnica Igla', 'IGLA', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2020-01-02 08:00:00'),
  ('4299000000006', '4299000006', 'Štamparija Slovo', 'SLOVO', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2020-01-02 08:00:00'),
  ('4299000000007', '4299000007', 'Apoteka Kamilica', 'KAMILICA', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2020-01-02 08:00:00'),
  ('4299000000008', '4299000008', 'Cvjećara Ruža', 'RUŽA', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2021-03-01 08:00:00');

insert into trajanja_obveznika (obveznici_obv_id, tra_obv_rb, tra_obv_prijavadatum, tra_obv_pocdatum,
                                tra_obv_odjavadatum, tra_obv_krajdatum, korisnik, sysdatum)
select o, '42990000' || right(o, 2), p::date, p::date, od::date, k::date, 'DEVELOPER', p::date from (values
  ('4299000000002', '2004-01-05', '2005-04-04', '2005-03-31'),
  ('4299000000003', '2020-01-02', null, null), ('4299000000004', '2020-01-02', null, null),
  ('4299000000005', '2021-03-01', null, null), ('4299000000006', '2021-03-01', null, null),
  ('4299000000007', '2020-01-02', null, null), ('4299000000008', '2021-03-01', null, null)
) v(o, p, od, k);

insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
    tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_odjavadatum, tra_osig_brojprijave,
    tra_osig_brojradsati, srodstva_sro_id, statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id,
    korisnik_prijava, atribut1, atribut2, sysdatum)
select o, n, l, p::date, p::date, k::date, od::date, br, h, s, st, osn, '10900', 'DEVELOPER', a1, a2, p::date from (values
  -- the ended period: a holder with two members, and a second holder
  ('4299000000002', '9902000000001', '9902000000001', '2004-01-05', '2005-03-31', '2005-04-04', 'P-17', 37.5, null, 1, 'A', 'BH OSIGURANO LICE', 'NE'),
  ('4299000000002', '9902000000001', '9902000000002', '2004-01-05', '2005-03-31', '2005-04-04', 'P-17', null, 1, 2, 'AO', 'BH OSIGURANO LICE', 'DA'),
  ('4299000000002', '9902000000001', '9902000000003', '2004-01-05', '2005-03-31', '2005-04-04', 'P-17', null, 3, 2, 'AO', 'BH OSIGURANO LICE', 'NE'),
  ('4299000000002', '9902000000004', '9902000000004', '2004-01-05', '2005-03-31', '2005-04-04', 'P-18', 40, null, 1, 'A', 'BH OSIGURANO LICE', 'NE'),
  -- in force: two holders, a member of another kind; a holder whose insurance begins next year
  ('4299000000003', '9902000000011', '9902000000011', '2020-01-02', null, null, 'Z-1', 40, null, 1, 'A', 'BH OSIGURANO LICE', 'NE'),
  ('4299000000003', '9902000000012', '9902000000012', '2020-01-02', null, null, 'Z-2', 40, null, 1, 'A', 'BH OSIGURANO LICE', 'NE'),
  ('4299000000003', '9902000000011', '9902000000013', '2020-01-02', null, null, 'Z-1', null, 3, 2, 'AO', 'LICE S BOLESNICKIM LISTOM', 'NE'),
  ('4299000000003', '9902000000014', '9902000000014', '2099-01-04', null, null, 'Z-3', 40, null, 1, 'A', 'BH OSIGURANO LICE', 'NE'),
  -- weekly hours: a holder with a member of each kind in force, a holder of another kind in force, a
  -- holder whose insurance ended and one whose insurance begins next century
  ('4299000000007', '9902000000021', '9902000000021', '2020-01-02', null, null, 'K-1', 20, null, 1, 'A', 'BH OSIGURANO LICE', 'NE'),
  ('4299000000007', '9902000000021', '9902000000022', '2020-01-02', null, null, 'K-1', null, 1, 2, 'AO', 'BH OSIGURANO LICE', 'NE'),
  ('4299000000007', '9902000000021', '9902000000024', '2022-05-02', null, null, 'K-1', null, 3, 2, 'AO', 'LICE S BOLESNICKIM LISTOM', 'NE'),
  ('4299000000007', '9902000000025', '9902000000025', '2021-02-01', null, null, 'K-3', 10, null, 1, 'A', 'INO OSIGURANO LICE', 'NE'),
  ('4299000000007', '9902000000023', '9902000000023', '2010-01-04', '2012-12-31', '2013-01-05', 'K-2', 20, null, 1, 'A', 'BH OSIGURANO LICE', 'NE'),
  ('4299000000007', '9902000000026', '9902000000026', '2099-01-05', null, null, 'K-4', 40, null, 1, 'A', 'BH OSIGURANO LICE', 'NE'),
  -- re-registered under a new number
  ('4299000000006', '9902000000031', '9902000000031', '2021-03-01', null, null, 'S-1', 40, null, 1, 'A', 'BH OSIGURANO LICE', 'NE')
) v(o, n, l, p, k, od, br, h, s, st, osn, a1, a2);

-- the last contribution of Pekara Žito: two items of one statement, 1.234,50 KM
insert into izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_iznospot, valute_val_id,
                        ras_izvod, korisnik, sysdatum)
values (990001, 'BAN28825.ras', date '2025-10-15', '10900', 1234.50, 4, '1', 'DEVELOPER', date '2025-10-16');
insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_iznospot,
                          stav_iznosdug, stav_periodod, stav_perioddo, vrsteprihoda_prv_id, korisnik, sysdatum)
values (990001, 990001, 'AA', '4299000000003', 1000.00, 0, date '2025-09-01', date '2025-09-30', '712111', 'DEVELOPER', date '2025-10-16'),
       (990002, 990001, 'AA', '4299000000003', 234.50, 0, date '2025-09-01', date '2025-09-30', '712111', 'DEVELOPER', date '2025-10-16');

-- accounts of the payments of the RAS files
insert into obvtransracuni (obvtr_id, obvtr_racun, obvtr_vrsta, banke_ban_id, obveznici_obv_id, korisnik, sysdatum)
values (990001, '1610000012345678', '0', '161', '4299000000003', 'DEVELOPER', date '2024-01-02'),
       (990002, '1020500000011111', '0', '102', '4299000000004', 'DEVELOPER', date '2024-01-02');

-- a payer whose re-registration the server refuses part way, with a holder in force
insert into osiguranici (osig_id, osig_ime, osig_prezime, orgjedinice_orgjed_id) values
  ('9902000000032', 'Mirza', 'Lukić', '10900');
insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id, drzave_drz_id,
                       orgjedinice_orgjed_id, obv_status, obv_mzzo, obv_imapromjene, korisnik, sysdatum) values
  ('4299000000009', '4299000009', 'Limarija Lim', 'LIM', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2021-03-01 08:00:00');
insert into trajanja_obveznika (obveznici_obv_id, tra_obv_rb, tra_obv_prijavadatum, tra_obv_pocdatum, korisnik, sysdatum)
values ('4299000000009', '4299000009', date '2021-03-01', date '2021-03-01', 'DEVELOPER', date '2021-03-01');
insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
    tra_osig_pocosigdatum, tra_osig_brojprijave, tra_osig_brojradsati, statusosig_sta_id, osnovezdro_osn_id,
    orgjedinice_orgjed_id, korisnik_prijava, atribut1, atribut2, sysdatum)
values ('4299000000009', '9902000000032', '9902000000032', date '2021-03-01', date '2021-03-01', 'L-1', 40, 1, 'A',
        '10900', 'DEVELOPER', 'BH OSIGURANO LICE', 'NE', date '2021-03-01');
-- the server refuses every period of the number that payer is re-registered under
create or replace function developer.test_odbij_period() returns trigger language plpgsql as $$
begin
  raise exception 'odbijeno';
end $$;
create trigger odbij_period before insert on trajanja_obveznika for each row
  when (new.obveznici_obv_id = '4299000000019') execute function developer.test_odbij_period();

-- The assessment run: a payer with two holders of basis A from 2030 on and one of basis B
-- whose insurance ended on 15.02.2030; a basis no longer in force.
insert into osnovezdro (osn_id, osn_naziv_b, osn_naziv_h, osn_status) values ('QX', 'Ugašeni osnov', 'Ugašeni osnov', '0');
insert into osiguranici (osig_id, osig_ime, osig_prezime, orgjedinice_orgjed_id) values
  ('9902500000001', 'Adnan', 'Osmić', '10900'), ('9902500000002', 'Berina', 'Osmić', '10900'),
  ('9902500000003', 'Damir', 'Pašić', '10900');
insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id, drzave_drz_id,
                       orgjedinice_orgjed_id, obv_status, obv_mzzo, obv_imapromjene, korisnik, sysdatum) values
  ('4299500000001', '4299500001', 'Mlin Zrno d.o.o.', 'ZRNO', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2029-12-01 08:00:00');
insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
    tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_brojprijave, tra_osig_brojradsati, statusosig_sta_id,
    osnovezdro_osn_id, orgjedinice_orgjed_id, korisnik_prijava, atribut1, atribut2, sysdatum)
select '4299500000001', l, l, date '2029-12-01', p::date, k::date, 'M-' || right(l, 1), 40, 1, osn, '10900', 'DEVELOPER',
       'BH OSIGURANO LICE', 'NE', date '2029-12-01'
from (values ('9902500000001', '2030-01-01', null, 'A'), ('9902500000002', '2030-01-01', null, 'A'),
             ('9902500000003', '2029-12-01', '2030-02-15', 'B')) v(l, p, k, osn);

-- Assessments against payments in 2031: two payers of one prefix, a foreign institution and a
-- number no payer has, each with payments of its own (the assessments are written by the tests,
-- since the run computes them afresh).
insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id, drzave_drz_id,
                       orgjedinice_orgjed_id, obv_status, obv_mzzo, obv_imapromjene, korisnik, sysdatum) values
  ('4299600000001', '4299600001', 'Ciglana Blok d.o.o.', 'BLOK', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2030-12-01 08:00:00'),
  ('4299600000002', '4299600002', 'Ciglana Blok 2 d.o.o.', 'BLOK 2', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2030-12-01 08:00:00'),
  ('4299600000009', '4299600009', 'Krankenkasse Linz', 'KK LINZ', 'IOS', '66030', '040', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2030-12-01 08:00:00');
insert into izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_iznospot, valute_val_id,
                        ras_izvod, korisnik, sysdatum)
values (990601, 'BAN01531.ras', date '2031-12-15', '10900', 1755.00, 4, '1', 'DEVELOPER', date '2031-12-16');
insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_iznospot,
                          stav_iznosdug, stav_periodod, stav_perioddo, vrsteprihoda_prv_id, korisnik, sysdatum)
values (990601, 990601, 'AA', '4299600000001', 500.00, 0, date '2031-01-01', date '2031-01-31', '712111', 'DEVELOPER', date '2031-12-16'),
       (990602, 990601, 'AA', '4299600000001', 750.00, 0, date '2031-02-01', date '2031-02-28', '712112', 'DEVELOPER', date '2031-12-16'),
       (990603, 990601, 'AA', '4299600000001', 99.00, 0, date '2030-12-01', date '2031-01-31', '712111', 'DEVELOPER', date '2031-12-16'),
       (990604, 990601, 'AA', '4299600000002', 200.00, 0, date '2031-03-01', date '2031-03-31', '712111', 'DEVELOPER', date '2031-12-16'),
       (990605, 990601, 'AA', '4299600000009', 150.00, 0, date '2031-03-01', date '2031-03-31', '712111', 'DEVELOPER', date '2031-12-16'),
       (990606, 990601, 'AA', '4299699999999', 56.00, 0, date '2031-03-01', date '2031-03-31', '712111', 'DEVELOPER', date '2031-12-16');

-- Statements of March 2004 for the statement browses: one item of every kind of client on the
-- 5th, made from a RAS file at midnight and typed in at 23:59 (with a person no one knows),
-- a payment at 23:59 to the fund's other account, payments of the days around, and a statement
-- without items. O'Neil Trade pays; Obrt Oaza is no longer active.
insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, djelatnosti_dje_id, drzave_drz_id,
                       orgjedinice_orgjed_id, obv_status, obv_mzzo, obv_imapromjene, korisnik, sysdatum) values
  ('4299800000001', '4299800001', 'O''Neil Trade d.o.o.', 'ONEIL', 'PRL', '41200', '070', '10900', '1', '0', '0', 'DEVELOPER', timestamp '2003-12-01 08:00:00'),
  ('4299800000002', '4299800002', 'Obrt Oaza', 'OAZA', 'PRL', '41200', '070', '10900', '0', '0', '0', 'DEVELOPER', timestamp '2003-12-01 08:00:00');
insert into izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo, valute_val_id,
                        ras_izvod, korisnik, sysdatum) values
  (990801, 'BAN06504.ras', timestamp '2004-03-05 00:00:00', '10900', '1020500000098851', 4, '1', 'DEVELOPER', date '2004-03-05'),
  (990802, '0402', timestamp '2004-03-05 23:59:00', '10900', '1830000210012563', 4, '0', 'DEVELOPER', date '2004-03-05'),
  (990803, 'BAN06404.ras', timestamp '2004-03-04 23:59:59', '10900', '1020500000098851', 4, '1', 'DEVELOPER', date '2004-03-04'),
  (990804, 'BAN06604.ras', date '2004-03-06', '10900', '1020500000098851', 4, '1', 'DEVELOPER', date '2004-03-06'),
  (990805, '0405', date '2004-03-10', '10900', '1830000210012563', 4, '0', 'DEVELOPER', date '2004-03-10'),
  (990806, 'BAN06505.ras', timestamp '2004-03-05 23:59:00', '10900', '1830000210012563', 4, '1', 'DEVELOPER', date '2004-03-06');
insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_transracunkom, stav_opis,
                          stav_iznospot, stav_iznosdug, opcine_opc_id, vrsteprihoda_prv_id, dokumenti_dok_id, korisnik,
                          sysdatum) values
  (990801, 990801, 'AA', '4299800000001', '1610000000000001', 'Doprinos 02/2004', 100.00, 0, '077', '712111', null, 'DEVELOPER', date '2004-03-05'),
  (990802, 990801, 'AB', '0650101', '1020500000000002', 'Povrat', 0, 1.00, null, null, null, 'DEVELOPER', date '2004-03-05'),
  (990803, 990801, 'AC', '10900', '1020500000098851', 'Prenos', 0, 2.00, null, null, null, 'DEVELOPER', date '2004-03-05'),
  (990804, 990801, 'AD', '9902000000001', null, 'Refundacija', 0, 3.00, null, null, null, 'DEVELOPER', date '2004-03-05'),
  (990805, 990801, 'AE', 'K00001', '3380000000000005', 'Pomagala', 0, 4.00, null, null, 77, 'DEVELOPER', date '2004-03-05'),
  (990811, 990802, 'EA', '4299800000002', '1610000000000002', 'Doprinos 01/2004', 11.00, 0, null, null, null, 'DEVELOPER', date '2004-03-05'),
  (990812, 990802, 'EB', '0650101', null, 'Faktura BB-04-1', 0, 12.00, null, null, null, 'DEVELOPER', date '2004-03-05'),
  (990813, 990802, 'EC', '10900', null, 'Prenos', 0, 13.00, null, null, null, 'DEVELOPER', date '2004-03-05'),
  (990814, 990802, 'ED', '9902000000002', null, 'Refundacija', 0, 14.00, null, null, null, 'DEVELOPER', date '2004-03-05'),
  (990815, 990802, 'ED', '9999999999999', null, 'Nepoznato lice', 0, 15.00, null, null, null, 'DEVELOPER', date '2004-03-05'),
  (990816, 990802, 'EE', 'K00002', null, 'Pomagala', 0, 16.00, null, null, null, 'DEVELOPER', date '2004-03-05'),
  (990821, 990803, 'AA', '4299800000001', '1610000000000001', 'Doprinos 01/2004', 21.00, 0, '077', '712111', null, 'DEVELOPER', date '2004-03-04'),
  (990831, 990804, 'AA', '4299800000002', '1610000000000002', 'Doprinos 02/2004', 31.00, 0, '065', '712132', null, 'DEVELOPER', date '2004-03-06'),
  (990861, 990806, 'AA', '4299800000002', '1610000000000002', 'Doprinos 02/2004', 61.00, 0, '065', '712111', null, 'DEVELOPER', date '2004-03-06');

-- The payer card: Mlin Zrno (…53…001) re-registered from Mlin Novi (…52…), which was re-registered
-- from Mlin Stari (…51…); a branch sharing the mill's first nine digits; two payers whose journal
-- goes round. The mill's holders: one in force since 2020 with a member, one in force from
-- 31.03.2023, two that ended in 2023 and one registered for 2099; its payments of 2023 (one
-- before the quarter, one without a period, one of a revenue kind not public, one marked DA).
insert into osiguranici (osig_id, osig_ime, osig_prezime, orgjedinice_orgjed_id) values
  ('9905000000001', 'Kemal', 'Alić', '10900'), ('9905000000002', 'Lana', 'Babić', '10900'),
  ('9905000000003', 'Mak', 'Cerić', '10900'), ('9905000000004', 'Nina', 'Dizdar', '10900'),
  ('9905000000005', 'Omer', 'Efendić', '10900'), ('9905000000007', 'Petra', 'Filipović', '10900'),
  ('9905000000008', 'Rijad', 'Gušić', '10900'), ('9905000000009', 'Sanja', 'Alić', '10900');
insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, obv_ulicaibr, zip_zip_id, opc_id, vrsteobv_vob_id,
                       djelatnosti_dje_id, drzave_drz_id, orgjedinice_orgjed_id, obv_status, obv_mzzo, obv_imapromjene,
                       broj_zaposlenih, korisnik, sysdatum) values
  ('4299510000001', '4299510001', 'Mlin Stari d.o.o.', 'MLIN STARI', 'Obala 1', 1, '065', 'PRL', '41200', '070', '10900', '0', '0', '1', 4, 'DEVELOPER', timestamp '2015-01-02 08:00:00'),
  ('4299520000001', '4299520001', 'Mlin Novi d.o.o.', 'MLIN NOVI', 'Obala 1', 1, '065', 'PRL', '41200', '070', '10900', '0', '0', '1', 7, 'DEVELOPER', timestamp '2018-01-02 08:00:00'),
  ('4299530000001', '4299530001', 'Mlin Zrno d.d.', 'MLIN ZRNO', 'Obala 3', 1, '065', 'PRL', '41200', '070', '10900', '1', '0', '0', 10, 'DEVELOPER', timestamp '2020-01-02 08:00:00'),
  ('4299530000002', '4299530002', 'Mlin Zrno d.d. - poslovnica', 'ZRNO POSL.', 'Obala 5', 1, '065', 'PRL', '41200', '070', '10900', '1', '0', '0', 5, 'DEVELOPER', timestamp '2020-01-02 08:00:00'),
  ('4299540000001', '4299540001', 'Krug Prvi d.o.o.', 'KRUG PRVI', null, null, null, 'PRL', '41200', '070', '10900', '1', '0', '1', null, 'DEVELOPER', timestamp '2020-01-02 08:00:00'),
  ('4299550000001', '4299550001', 'Krug Drugi d.o.o.', 'KRUG DRUGI', null, null, null, 'PRL', '41200', '070', '10900', '1', '0', '1', null, 'DEVELOPER', timestamp '2020-01-02 08:00:00');
insert into obveznici_promjene (obv_promid, obv_stari_id, obv_novi_id, obv_vrstapromjene, obv_stari_rb, obv_opispromjene,
                                sysdatum, korisnik) values
  (990501, '4299510000001', '4299520000001', '20', '4299510001', 'PREREGISTRACIJA', date '2018-01-02', 'DEVELOPER'),
  (990502, '4299520000001', '4299530000001', '20', '4299520001', 'PREREGISTRACIJA', date '2020-01-02', 'DEVELOPER'),
  (990503, '4299530000001', '4299530000001', '10', null, 'PRIJAVA OBVEZNIKA : ', date '2020-01-02', 'DEVELOPER'),
  (990504, '4299540000001', '4299550000001', '20', '4299540001', 'PREREGISTRACIJA', date '2020-01-02', 'DEVELOPER'),
  (990505, '4299550000001', '4299540000001', '20', '4299550001', 'PREREGISTRACIJA', date '2020-02-03', 'DEVELOPER');
insert into trajanja_obveznika (obveznici_obv_id, tra_obv_rb, tra_obv_prijavadatum, tra_obv_pocdatum, tra_obv_odjavadatum,
                                tra_obv_krajdatum, korisnik, sysdatum) values
  ('4299530000001', '4299530001', date '2015-01-02', date '2015-01-01', date '2020-01-03', date '2019-12-31', 'DEVELOPER', date '2015-01-02'),
  ('4299530000001', '4299530001', date '2020-01-02', date '2020-01-01', null, null, 'DEVELOPER', date '2020-01-02'),
  ('4299520000001', '4299520001', date '2018-01-02', date '2018-01-01', date '2020-01-02', date '2019-12-31', 'DEVELOPER', date '2018-01-02');
insert into obvtransracuni (obvtr_id, obvtr_racun, obvtr_vrsta, banke_ban_id, obveznici_obv_id, korisnik, sysdatum) values
  (990501, '1610000099999901', '0', '161', '4299530000001', 'DEVELOPER', date '2020-01-02'),
  (990502, '1020500099999902', '0', '102', '4299520000001', 'DEVELOPER', date '2018-01-02');
insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
    tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_odjavadatum, tra_osig_brojprijave, srodstva_sro_id,
    statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id, korisnik_prijava, korisnik_odjava, atribut1, atribut2,
    sysdatum)
select o, n, l, p::date, p::date, k::date, k::date + 1, 'Z-' || right(l, 1), s, st, osn, '10900', 'DEVELOPER',
       case when k is not null then 'ODJAVIO' end, 'BH OSIGURANO LICE', 'NE', p::date from (values
  ('4299530000001', '9905000000001', '9905000000001', '2020-01-01', null, null, 1, 'A'),
  ('4299530000001', '9905000000001', '9905000000009', '2020-01-01', null, 1, 2, 'AO'),
  ('4299530000001', '9905000000002', '9905000000002', '2023-02-01', '2023-02-15', null, 1, 'A'),
  ('4299530000001', '9905000000003', '9905000000003', '2022-06-01', '2023-01-01', null, 1, 'A'),
  ('4299530000001', '9905000000004', '9905000000004', '2023-03-31', null, null, 1, 'A'),
  ('4299530000001', '9905000000005', '9905000000005', '2099-01-05', null, null, 1, 'A'),
  ('4299530000002', '9905000000007', '9905000000007', '2021-01-04', null, null, 1, 'A'),
  ('4299520000001', '9905000000008', '9905000000008', '2019-01-02', null, null, 1, 'A')
) v(o, n, l, p, k, s, st, osn);
insert into izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_iznospot, valute_val_id,
                        ras_izvod, korisnik, sysdatum)
values (990501, 'BAN10023.ras', date '2023-04-10', '10900', 1660.00, 4, '1', 'DEVELOPER', date '2023-04-11');
insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_iznospot, stav_iznosdug,
                          stav_periodod, stav_perioddo, stav_opis, vrsteprihoda_prv_id, atribut1, korisnik, sysdatum) values
  (990501, 990501, 'AA', '4299530000001', 500.00, 0, date '2023-01-01', date '2023-01-31', 'Doprinos 01/2023', '712111', 'NE', 'DEVELOPER', date '2023-04-11'),
  (990502, 990501, 'AA', '4299530000001', -20.00, 0, date '2023-02-01', date '2023-02-28', 'Povrat 02/2023', '712111', 'NE', 'DEVELOPER', date '2023-04-11'),
  (990503, 990501, 'AA', '4299530000001', 20.00, 0, date '2023-03-01', date '2023-03-31', 'Doprinos 03/2023', '712111', 'NE', 'DEVELOPER', date '2023-04-11'),
  (990504, 990501, 'AA', '4299530000001', 1000.00, 0, date '2022-12-01', date '2023-01-31', 'Doprinos 12/2022', '712111', 'NE', 'DEVELOPER', date '2023-04-11'),
  (990505, 990501, 'AA', '4299530000001', 100.00, 0, null, null, 'Doprinos bez perioda', '712111', 'NE', 'DEVELOPER', date '2023-04-11'),
  (990506, 990501, 'AA', '4299530000001', 7.00, 0, date '2023-01-01', date '2023-01-31', 'Participacija', '722581', 'NE', 'DEVELOPER', date '2023-04-11'),
  (990507, 990501, 'AA', '4299530000001', 3.00, 0, date '2022-05-01', date '2022-05-31', 'Storno', '712111', 'DA', 'DEVELOPER', date '2023-04-11'),
  (990508, 990501, 'AA', '4299530000002', 50.00, 0, date '2023-01-01', date '2023-01-31', 'Doprinos 01/2023', '712111', 'NE', 'DEVELOPER', date '2023-04-11');
insert into uplate_obveznika (id, obveznici_obv_id, datum_podnosenja_prijave, porezni_period, ukupni_prihod,
                              iznos_doprinosa, iznos_dodatnih_doprinosa, barkod, obveznik_uplate, korisnik, sysdatum) values
  (990501, '4299530000001', date '2023-02-15', '01/2023', 12000.00, 480.00, 0, 'MIP-990501', 'Mlin Zrno d.d.', 'DEVELOPER', date '2023-02-16'),
  (990502, '4299530000001', date '2023-03-15', '02/2023', 12500.00, 500.00, 0, 'MIP-990502', 'Mlin Zrno d.d.', 'DEVELOPER', date '2023-03-16');
