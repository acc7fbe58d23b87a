-- The agreement forms beside the print queries' fixture: a second payer with a Croatian worker
-- of seven family members and two German workers of one family name, entered one after the
-- other, all registered on 02.03.2026.
set search_path = developer, oracle, pg_catalog, public;

insert into obveznici (obv_id, obv_rb, obv_naziv, obv_ulicaibr, zip_zip_id, telefon, atribut1, obv_status, korisnik,
                       sysdatum)
values ('4209300000002', '4209300001', 'Montaža d.o.o.', 'Titova 9', 1, '033 200 301', null, '1', 'DEVELOPER',
        '2025-01-02 08:00:00');

insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, zip_zip_id, osig_ulicaibr, korisnik, sysdatum)
select id, ime, prezime, rodjen, 2, 'Ferhadija 2', 'DEVELOPER', timestamp '2026-03-02 08:00:00'
from (values ('9401100000000', 'Hamza', 'Sedmica', date '1970-01-01'),
             ('9402100000000', 'Emir', 'Kovač', date '1971-02-02'),
             ('9402200000000', 'Jasmin', 'Kovač', date '1972-03-03')) p(id, ime, prezime, rodjen)
union all
select '940110000000' || n, 'Član' || n, 'Sedmica', date '2000-01-01' + n, 2, 'Ferhadija 2', 'DEVELOPER',
       timestamp '2026-03-02 08:00:00'
from generate_series(1, 7) n;

insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
                                 tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_odjavadatum,
                                 osnovezdro_osn_id, srodstva_sro_id, sysdatum, atribut1, atribut3, atribut4, atribut5)
select '4209300000002', nosilac, lice, date '2026-03-02', date '2026-03-02', date '2027-03-02', date '2026-09-30',
       osnova, srodstvo, uneseno, 'BH OSIGURANO LICE', 'INO000000093', 'Brodogradilište d.d.', 'Put Supavla 21'
from (values ('9401100000000', '9401100000000', 'ZH', null::integer, timestamp '2026-03-02 09:00:00'),
             ('9402100000000', '9402100000000', 'ZN', null, timestamp '2026-03-02 10:00:00'),
             ('9402200000000', '9402200000000', 'ZN', null, timestamp '2026-03-02 10:30:00')) t(nosilac, lice, osnova,
                                                                                           srodstvo, uneseno)
union all
select '4209300000002', '9401100000000', '940110000000' || n, date '2026-03-02', date '2026-03-02', date '2027-03-02',
       date '2026-09-30', 'ZHO', 3, timestamp '2026-03-02 09:00:00' + n * interval '1 minute', 'BH OSIGURANO LICE',
       null, null, null
from generate_series(1, 7) n;
