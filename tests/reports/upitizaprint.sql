-- The agreement forms' print queries: one payer detaching workers to the ten partner countries.
-- Each country (its letter and number kk in the menu's order) has a holder alone
-- ('93kk100000000') and a holder with three members ('93kk200000000', members '93kk3..5'), all
-- registered on 02.03.2026 and deregistered on 30.09.2026. The family holder's row was entered
-- first, the lone holder's later; the lone holder is insured for 6 months, the family holder for 13.
set search_path = developer, oracle, pg_catalog, public;

insert into obveznici (obv_id, obv_rb, obv_naziv, obv_ulicaibr, zip_zip_id, telefon, atribut1, obv_status, korisnik,
                       sysdatum)
values ('4209300000001', '4209300000', 'Detašman d.o.o.', 'Titova 7', 1, '033 200 300', null, '1', 'DEVELOPER',
        '2025-01-02 08:00:00'),
       ('INO000000093', 'INO000000093', 'Zavod za osiguranje u inostranstvu', 'Glavna 1', null, null, 'Split', '1',
        'DEVELOPER', '2025-01-02 08:00:00');

create temporary table zemlje (slovo, kk) as
values ('H', '01'), ('N', '02'), ('I', '03'), ('B', '04'), ('S', '05'), ('A', '06'), ('G', '07'), ('J', '08'),
       ('O', '09'), ('T', '10');
create temporary table clanovi (n, ime, rodjen, srodstvo) as
values ('3', 'Ana', date '1990-07-14', 1), ('4', 'Berin', date '2009-11-30', 3), ('5', 'Cvijeta', date '2012-03-05', 3);

insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, zip_zip_id, osig_ulicaibr, korisnik, sysdatum)
select '93' || z.kk || n.n || '00000000', n.ime, n.prezime || z.slovo, n.rodjen, 2, 'Zmaja od Bosne 4', 'DEVELOPER',
       timestamp '2026-03-02 08:00:00'
from zemlje z
cross join (values ('1', 'Samir', 'Sam', date '1975-01-20'), ('2', 'Petar', 'Porodica', date '1980-04-08'))
           n(n, ime, prezime, rodjen)
union all
select '93' || z.kk || c.n || '00000000', c.ime, 'Porodica' || z.slovo, c.rodjen, 2, 'Zmaja od Bosne 4', 'DEVELOPER',
       timestamp '2026-03-02 08:00:00'
from zemlje z cross join clanovi c;

-- Holder rows: the lone holder's entered at 11:00, the family holder's at 09:00.
insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
                                 tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_odjavadatum,
                                 osnovezdro_osn_id, sysdatum, atribut1, atribut3, atribut4, atribut5, atribut6,
                                 atribut7)
select '4209300000001', '93' || z.kk || n.n || '00000000', '93' || z.kk || n.n || '00000000', date '2026-03-02',
       date '2026-03-02', n.kraj, date '2026-09-30', 'Z' || z.slovo, n.uneseno, 'BH OSIGURANO LICE', 'INO000000093',
       'Brodogradilište d.d.', 'Put Supavla 21', 'Vukovarska 3', 'Split'
from zemlje z
cross join (values ('1', date '2026-09-02', timestamp '2026-03-02 11:00:00'),
                   ('2', date '2027-04-02', timestamp '2026-03-02 09:00:00')) n(n, kraj, uneseno);

insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
                                 tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_odjavadatum,
                                 osnovezdro_osn_id, srodstva_sro_id, sysdatum, atribut1)
select '4209300000001', '93' || z.kk || '200000000', '93' || z.kk || c.n || '00000000', date '2026-03-02',
       date '2026-03-02', date '2027-04-02', date '2026-09-30', 'Z' || z.slovo || 'O', c.srodstvo,
       timestamp '2026-03-02 09:00:00' + c.n::int * interval '1 minute', 'BH OSIGURANO LICE'
from zemlje z cross join clanovi c;

-- Montenegro's family is self-employed, the only one its diplomats' form prints.
update trajanje_osiguranja set osnovezdro_osn_id = replace(osnovezdro_osn_id, 'ZG', 'VG')
where osiguranici_nosiocosig = '9307200000000';

-- A German worker whose wife is insured on the Croatian and Belgian basis "ZC", and a Croatian
-- worker with no postal place whose deregistration names no carrier.
insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, zip_zip_id, osig_ulicaibr, korisnik, sysdatum)
values ('9311200000000', 'Zoran', 'Cetina', '1970-02-02', 2, 'Zmaja od Bosne 6', 'DEVELOPER', '2026-03-02 08:00:00'),
       ('9311300000000', 'Dina', 'Cetina', '1972-05-05', 2, 'Zmaja od Bosne 6', 'DEVELOPER', '2026-03-02 08:00:00'),
       ('9312100000000', 'Nedim', 'Bezzavoda', '1985-08-08', null, 'Zmaja od Bosne 8', 'DEVELOPER', '2026-03-02 08:00:00');
insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
                                 tra_osig_pocosigdatum, tra_osig_krajosigdatum, tra_osig_odjavadatum,
                                 osnovezdro_osn_id, srodstva_sro_id, sysdatum, atribut1, atribut3)
values ('4209300000001', '9311200000000', '9311200000000', '2026-03-02', '2026-03-02', '2027-03-02', '2026-09-30', 'ZN',
        null, '2026-03-02 10:00:00', 'BH OSIGURANO LICE', 'INO000000093'),
       ('4209300000001', '9311200000000', '9311300000000', '2026-03-02', '2026-03-02', '2027-03-02', '2026-09-30', 'ZC',
        1, '2026-03-02 10:01:00', 'BH OSIGURANO LICE', null),
       ('4209300000001', '9312100000000', '9312100000000', '2026-03-02', '2026-03-02', '2027-03-02', '2026-09-30', 'ZH',
        null, '2026-03-02 12:00:00', 'BH OSIGURANO LICE', null);
