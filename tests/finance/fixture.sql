-- Institutions, clients and an insured person of the finance tests. The operator works in unit
-- 10902 (Novi Grad).
set search_path = developer, oracle, pg_catalog, public;

insert into zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id, zdru_maticnibroj, zip_zip_id,
                         djelatnosti_dje_id, zdru_status, korisnik, sysdatum)
values ('0691201', '10902', 'Poliklinika Novi Grad', 1, '4200100000001', 3, '851', '1', 'OPERATER',
        '2024-03-10 09:00:00'),
       ('0690501', '10902', 'Apoteka Novi Grad', 5, '4200100000002', 3, '851', '1', 'OPERATER', '2024-01-05 09:00:00');

insert into komitenti (kom_id, kom_opis, kom_adresa, kom_grad, drzave_drz_id, kom_status, sysdatum)
values ('K0001', 'Ortoped d.o.o.', 'Titova 1', 'Sarajevo', '070', '1', '2024-01-05'),
       ('K0002', 'ORTOPEDIJA Plus', 'Zmaja od Bosne 5', 'Tuzla', '070', '1', '2024-01-06'),
       ('K0003', 'Apoteka D''Or', 'Ilica 10', 'Zagreb', '191', '1', '2024-01-07'),
       ('K0004', 'Medicus', 'Hauptstraße 2', 'München', '276', '1', '2024-01-08');

insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id, korisnik, sysdatum)
values ('1505980170011', 'Emir', 'Hadžić', '1', '10902', 'OPERATER', '2024-01-10 09:00:00');

-- Deactivated code-list rows, found only by a browsing caller; a revenue kind named apart in the
-- two languages; an outgoing and an other incoming invoice for their items.
insert into banke (ban_id, ban_naziv, ban_status) values ('998', 'Ugašena banka', '0');
insert into komitenti (kom_id, kom_opis, kom_status) values ('K0009', 'Zatvoreni komitent', '0');
insert into obveznici (obv_id, obv_naziv, obv_status) values ('4299100000001', 'Drvoprerada d.o.o.', '1'),
  ('4299100000002', 'Ugašeni obveznik', '0');
insert into opcine (opc_id, opc_naziv, kantoni_kan_id, opc_status) values ('999', 'Ugašena općina', '09', '0');
insert into vrsteprihoda (prv_id, prv_opis_b, prv_opis_h, prv_status)
values ('799999', 'Ostali prihodi', 'Ostali prihodi (H)', '0');
insert into dokumenti (dok_id, dok_broj, vrstedok_dokv_id) values (8801, 'IZL-1', 'CA'), (8802, 'OST-1', 'BG');
insert into zdrutransracuni (zdrutr_id, zdrutr_racun, zdrutr_vrsta, banke_ban_id, zdrustanove_zdru_id)
values (900, '9980000000000001', '0', '998', '0691201');

-- The chart of accounts: supplier account 200 paired with analytic 01 on the credit side of kind
-- BB and cost account 431 with 02 on its debit side.
insert into kontosint (kont_id, kont_opis, kont_status, sysdatum)
values ('200', 'Dobavljači', 1, '2024-01-02'), ('431', 'Troškovi zdravstvenih usluga', 1, '2024-01-02');
insert into konvrpet (konp_id, konp_opis, konp_status, sysdatum)
values ('01', 'Primarna zaštita', 1, '2024-01-02'), ('02', 'Bolnička zaštita', 1, '2024-01-02');
insert into uparivanja (upa_id, vrstedok_dokv_id, kontosint_ksin_id, kontovrpet_konp_id, upa_upis, sysdatum)
values (9001, 'BB', '200', '01', 1, '2024-01-02'), (9002, 'BB', '431', '02', 0, '2024-01-02');
