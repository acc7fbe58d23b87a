-- The print windows beside the print queries' fixture: two payers whose IDs share the prefix
-- "96001", the first with a German worker only; and the BH/HR 12 list: two Croatian carriers
-- bearing the insurance of persons of the unit '19696', eleven of the first and one of the second
-- with months in 2026, and two outside that year.
set search_path = developer, oracle, pg_catalog, public;

insert into obveznici (obv_id, obv_rb, obv_naziv, vrsteobv_vob_id, obv_status, korisnik, sysdatum)
values ('9600123', '9600123', 'Prva firma d.o.o.', 'PRL', '1', 'DEVELOPER', '2025-01-02 08:00:00'),
       ('9600129', '9600129', 'Druga firma d.o.o.', 'PRL', '1', 'DEVELOPER', '2025-01-02 08:00:00'),
       ('HR0000009601', 'HR0000009601', 'HZZO Područni ured Split', 'IOS', '1', 'DEVELOPER', '2025-01-02 08:00:00'),
       ('HR0000009602', 'HR0000009602', 'HZZO Područni ured Zagreb', 'IOS', '1', 'DEVELOPER', '2025-01-02 08:00:00');

insert into orgjedinice (orgjed_id, orgjed_naziv, opcine_opc_id, orgjed_status, korisnik, sysdatum)
values ('19696', 'Ured za ino-obrasce', (select min(opc_id) from opcine), '1', 'DEVELOPER', '2025-01-02 08:00:00');

insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_inoid, korisnik, sysdatum)
values ('9600100000001', 'Kurt', 'Radnik', '1970-01-01', null, 'DEVELOPER', '2026-01-02 08:00:00');
insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
                                 tra_osig_pocosigdatum, osnovezdro_osn_id, sysdatum, atribut1)
values ('9600123', '9600100000001', '9600100000001', date '2026-02-01', date '2026-02-01', 'ZN',
        timestamp '2026-02-01 08:00:00', 'BH OSIGURANO LICE');

-- The carriers' persons: 9696kk, kk = 01 to 14; the start and end of the right of each.
insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_inoid, korisnik, sysdatum)
select '96960000000' || kk, 'Ime' || kk, 'Prezime' || kk, date '1960-01-01', 'HR-' || kk, 'DEVELOPER',
       timestamp '2026-01-02 08:00:00'
from (select lpad(n::text, 2, '0') kk from generate_series(1, 14) n) p;

insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
                                 tra_osig_pocosigdatum, tra_osig_krajosigdatum, osnovezdro_osn_id,
                                 orgjedinice_orgjed_id, sysdatum, atribut1)
select nosilac, '96960000000' || kk, '96960000000' || kk, pocetak, pocetak, kraj, 'LH', '19696',
       timestamp '2026-01-02 08:00:00', 'INO OSIGURANO LICE'
from (values ('HR0000009601', '01', date '2026-03-15', date '2026-05-31'),   -- 3 months
             ('HR0000009601', '02', date '2026-03-15', date '2026-05-20'),   -- 2
             ('HR0000009601', '03', date '2026-02-01', null),                -- to the period's end
             ('HR0000009601', '04', date '2024-01-01', date '2025-06-30'),   -- before the period
             ('HR0000009601', '05', date '2027-02-01', null),                -- after it
             ('HR0000009601', '06', date '2025-01-01', date '2026-01-31'),   -- 1
             ('HR0000009601', '07', date '2025-01-01', date '2026-02-28'),   -- 2
             ('HR0000009601', '08', date '2025-01-01', date '2026-03-31'),   -- 3
             ('HR0000009601', '09', date '2025-01-01', date '2026-04-30'),   -- 4
             ('HR0000009601', '10', date '2025-01-01', date '2026-05-31'),   -- 5
             ('HR0000009601', '11', date '2025-01-01', date '2026-06-30'),   -- 6
             ('HR0000009601', '12', date '2025-01-01', date '2026-07-31'),   -- 7
             ('HR0000009601', '13', date '2025-01-01', date '2026-08-31'),   -- 8
             ('HR0000009602', '14', date '2026-10-01', date '2026-11-30'))   -- 2
     r(nosilac, kk, pocetak, kraj);
