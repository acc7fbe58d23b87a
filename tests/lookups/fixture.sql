-- Institutions, doctors, commissions, persons and a payer of the lookup and pick tests. The
-- operator works in unit 10902 (Novi Grad, in the Sarajevo canton 109): its institutions have
-- the kinds 2 (closed), 5 and 12; the canton's other units and Tuzla have one each.
set search_path = developer, oracle, pg_catalog, public;

insert into vrstaust (vust_id, vust_naziv_b, vust_naziv_h, vust_status, korisnik, sysdatum)
values (12, 'Poliklinika', 'Poliklinika', '0', 'DEVELOPER', '2024-01-02 08:00:00');

insert into zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id, zdru_maticnibroj, zip_zip_id,
                         djelatnosti_dje_id, zdru_status, korisnik, sysdatum)
values ('0691201', '10902', 'Poliklinika Novi Grad', 12, '4200100000001', 3, '851', '1', 'OPERATER',
        '2024-03-10 09:00:00'),
       ('0690501', '10902', 'Apoteka Novi Grad', 5, '4200100000002', 3, '851', '1', 'OPERATER', '2024-01-05 09:00:00'),
       ('0690502', '10902', 'Apoteka D''Oro', 5, '4200100000003', 3, '851', '1', 'OPERATER', '2024-02-20 09:00:00'),
       ('0690201', '10902', 'Bolnica Novi Grad (zatvorena)', 2, '4200100000004', 3, '851', '0', 'OPERATER',
        '2023-06-01 09:00:00'),
       ('0650101', '10900', 'JU Dom zdravlja Centar', 1, '4200100000005', 1, '851', '1', 'OPERATER',
        '2024-01-02 09:00:00'),
       ('0670101', '10903', 'JU Dom zdravlja Ilidža', 1, '4200100000006', 5, '851', '1', 'OPERATER',
        '2024-01-03 09:00:00'),
       ('0230101', '10300', 'JZU Dom zdravlja Tuzla', 1, '4200100000007', 10, '851', '1', 'OPERATER',
        '2024-01-04 09:00:00');

insert into lijecnici (lijec_id, lijec_status, lijec_jmbg, lijec_imeprezime, zdrustanove_zdru_id, zanimanja_zan_id,
                       odjeljenja_odj_id, lijec_opis, korisnik, sysdatum)
values ('065010101', '1', '1203975175001', 'Hadžić Amra', '0650101', '2221', 2, 'Porodični ljekar', 'OPERATER',
        '2024-01-05 08:00:00'),
       ('065010102', '0', '0705968175002', 'Kovač Senad', '0650101', '2221', 1, 'Penzionisan', 'OPERATER',
        '2024-01-05 08:00:00'),
       ('069120101', '1', '2811980175003', 'O''Brien Ivan', '0691201', '2221', null, null, 'OPERATER',
        '2024-02-01 08:00:00'),
       ('023010101', '1', '0101970185004', 'Mehić Lejla', '0230101', null, 3, null, 'OPERATER',
        '2024-01-06 08:00:00');

insert into lijtim (ltim_id, ltim_status, ltim_opis, specijalnosti_spe_id, orgjedinice_orgjed_id, korisnik, sysdatum)
values ('1090201', '1', 'Prvostepena komisija Novi Grad', 1, '10902', 'OPERATER', '2024-01-05 08:00:00'),
       ('1090202', '0', 'Drugostepena komisija Novi Grad', 2, '10902', 'OPERATER', '2024-01-05 08:00:00'),
       ('1090001', '1', 'Komisija Centar', 1, '10900', 'OPERATER', '2024-01-05 08:00:00'),
       ('1030001', '1', 'Komisija Tuzla', 3, '10300', 'OPERATER', '2024-01-05 08:00:00');

insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_status, orgjedinice_orgjed_id, korisnik, sysdatum)
values ('1505980170011', 'Emir', 'Hadžić', '1', '10902', 'OPERATER', '2024-01-10 09:00:00'),
       ('0203010175003', 'Lejla', 'Hadžić', '3', '10902', 'OPERATER', '2024-01-10 09:00:00');

insert into obveznici (obv_id, obv_rb, obv_naziv, djelatnosti_dje_id, vrsteobv_vob_id, orgjedinice_orgjed_id,
                       obv_status, korisnik, sysdatum)
values ('4200000000001', '4200000000', 'Bosnalijek d.d.', '851', 'PRL', '10902', '1', 'OPERATER',
        '2024-01-10 09:00:00');
