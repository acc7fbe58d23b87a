-- The agreement forms of Austria, Montenegro, Serbia, the Netherlands and Turkey: a third payer
-- with, for each of these countries (letter and number kk as in the print queries' fixture), a
-- self-employed worker of seven family members ('95kk100000000', members '95kk10000000n'), and
-- two Austrian workers alone of one family name, entered one after the other; all registered on
-- 02.03.2026 and deregistered on 30.09.2026.
set search_path = developer, oracle, pg_catalog, public;

insert into obveznici (obv_id, obv_rb, obv_naziv, obv_ulicaibr, zip_zip_id, telefon, atribut1, obv_status, korisnik,
                       sysdatum)
values ('4209500000001', '4209500001', 'Gradnja Istok d.o.o.', 'Titova 95', 1, '033 200 395', null, '1', 'DEVELOPER',
        '2025-01-02 08:00:00');

create temporary table zemlje95 (slovo, kk) as
values ('A', '06'), ('G', '07'), ('J', '08'), ('O', '09'), ('T', '10');

insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, zip_zip_id, osig_ulicaibr, korisnik, sysdatum)
select '95' || z.kk || '100000000', 'Haris', 'Sedmak' || z.slovo, date '1970-06-15', 2, 'Ferhadija 95', 'DEVELOPER',
       timestamp '2026-03-02 08:00:00'
from zemlje95 z
union all
select '95' || z.kk || '10000000' || n, 'Član' || n, 'Sedmak' || z.slovo, date '2000-01-01' + n, 2, 'Ferhadija 95',
       'DEVELOPER', timestamp '2026-03-02 08:00:00'
from zemlje95 z cross join generate_series(1, 7) n
union all
values ('9506200000000', 'Edin', 'Hodžić', date '1971-02-02', 2, 'Ferhadija 96', 'DEVELOPER',
        timestamp '2026-03-02 08:00:00'),
       ('9506300000000', 'Fikret', 'Hodžić', date '1972-03-03', 2, 'Ferhadija 97', 'DEVELOPER',
        timestamp '2026-03-02 08:00:00');

insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
                                 tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_odjavadatum,
                                 osnovezdro_osn_id, srodstva_sro_id, sysdatum, atribut1, atribut3, atribut4, atribut5,
                                 atribut6, atribut7)
select '4209500000001', '95' || z.kk || '100000000', '95' || z.kk || '100000000', date '2026-03-02', date '2026-03-02',
       date '2027-03-02', date '2026-09-30', 'V' || z.slovo, null::integer, timestamp '2026-03-02 09:00:00',
       'BH OSIGURANO LICE', 'INO000000093', 'Gradilište Istok', 'Glavna 95', 'Keizersgracht 95', 'Amsterdam'
from zemlje95 z
union all
select '4209500000001', '95' || z.kk || '100000000', '95' || z.kk || '10000000' || n, date '2026-03-02',
       date '2026-03-02', date '2027-03-02', date '2026-09-30', 'V' || z.slovo || 'O', 3,
       timestamp '2026-03-02 09:00:00' + n * interval '1 minute', 'BH OSIGURANO LICE', null, null, null, null, null
from zemlje95 z cross join generate_series(1, 7) n
union all
values ('4209500000001', '9506200000000', '9506200000000', date '2026-03-02', date '2026-03-02', date '2027-03-02',
        date '2026-09-30', 'ZA', null::integer, timestamp '2026-03-02 10:00:00', 'BH OSIGURANO LICE', 'INO000000093',
        'Gradilište Istok', 'Glavna 95', null, null),
       ('4209500000001', '9506300000000', '9506300000000', date '2026-03-02', date '2026-03-02', date '2027-03-02',
        date '2026-09-30', 'ZA', null::integer, timestamp '2026-03-02 10:30:00', 'BH OSIGURANO LICE', 'INO000000093',
        'Gradilište Istok', 'Glavna 95', null, null);
