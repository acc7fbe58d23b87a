-- The demo's business data: payers with their periods and accounts, a few hundred insured
-- persons with families and registrations of every kind, cards, certificates, chosen doctors,
-- contributions and bank statements, health institutions, doctors and commissions, approvals,
-- sick leave, benefits, invoices of every kind with their items, the chart of accounts and
-- indicators. The same rows every time: every choice is a fixed function of a row's number.
-- scripts/db loads it into a local database whose business tables are empty; tests never.
begin;
set local search_path = oracle, pg_catalog, pg_temp;
set local client_min_messages = warning;

-- A number from 0 to k - 1 that looks random but depends only on n and salt.
create function pg_temp.broj(n bigint, salt int, k int) returns int
  language sql immutable as $$ select (((abs(n) * 2654435761 + salt * 97531 + 12345) % 2147483647) % k)::int $$;
create function pg_temp.izbor(a text[], n bigint, salt int) returns text
  language sql immutable as $$ select a[1 + pg_temp.broj(n, salt, array_length(a, 1))] $$;

-- A personal number (JMBG) with its check digit: birth date, region 17 (Sarajevo), a serial
-- number (below 500 a man, from 500 a woman).
create function pg_temp.jmbg(rodjen date, serijski int) returns text
  language plpgsql immutable as $$
declare
  s text;
  w int[] := array[7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2];
  z int;
  k int;
begin
  loop
    s := to_char(rodjen, 'DDMM') || substr(to_char(rodjen, 'YYYY'), 2) || '17' || lpad(serijski::text, 3, '0');
    z := 0;
    for k in 1 .. 12 loop
      z := z + w[k] * substr(s, k, 1)::int;
    end loop;
    k := 11 - z % 11;
    if k <> 10 then
      return s || (case when k = 11 then 0 else k end)::text;
    end if;
    serijski := serijski + 1;
  end loop;
end $$;

create temp table imena (m, z, prezime, ulica) as
  select array['Emir', 'Adnan', 'Haris', 'Kenan', 'Amar', 'Tarik', 'Mirza', 'Senad', 'Nermin', 'Dženan', 'Marko',
               'Ivan', 'Josip', 'Dragan', 'Zoran', 'Nenad', 'Edin', 'Almir', 'Jasmin', 'Samir', 'Elvir', 'Armin',
               'Faruk', 'Damir'],
         array['Amra', 'Lejla', 'Selma', 'Aida', 'Emina', 'Azra', 'Lamija', 'Merima', 'Jasmina', 'Sanela', 'Ana',
               'Marija', 'Ivana', 'Maja', 'Jelena', 'Dijana', 'Edina', 'Alma', 'Belma', 'Nejra', 'Amina', 'Hana',
               'Ajla', 'Sara'],
         array['Hadžić', 'Hodžić', 'Kovačević', 'Begić', 'Delić', 'Mehić', 'Omerović', 'Alić', 'Hasanović', 'Softić',
               'Jukić', 'Marić', 'Babić', 'Perić', 'Kurtović', 'Mujić', 'Salihović', 'Čolić', 'Šabić', 'Husić',
               'Imamović', 'Bešlić', 'Dedić', 'Ćosić', 'Zukić', 'Halilović', 'Karić', 'Muratović', 'Tanović',
               'Vuković'],
         array['Titova', 'Ferhadija', 'Zmaja od Bosne', 'Maršala Tita', 'Alipašina', 'Kralja Tvrtka',
               'Branilaca grada', 'Bulevar Meše Selimovića', 'Hamdije Kreševljakovića', 'Patriotske lige',
               'Trg slobode', 'Mehmeda Spahe'];

-- The demo's payers and insured persons are made here first, from this script's own data alone,
-- and the journals written from them at once: no statement before them reads or writes a table of
-- the schema owner's. What he put on his tables runs in this session from the first that does, and
-- may change what the session holds (its working tables and functions, its settings), so that
-- a journal made later could carry writers and times of his choosing.

-- Payers --------------------------------------------------------------------------------------

-- Thirty-six employers, self-employed and budget users over the Federation.
create temp table d_obveznik as
select i,
       '42' || lpad((1000000 + i * 7919)::text, 9, '0') || lpad(((i * 37) % 100)::text, 2, '0') as obv_id,
       case when i % 9 = 0 then 'SAM' when i % 11 = 0 then 'BUD' else 'PRL' end as vrsta, 1 + (i * 7) % 47 as zip_id,
       (array['Bosnalijek', 'Hidrogradnja', 'Energoinvest', 'Sarajevska pivara', 'Fabrika duhana', 'Klas',
              'Bingo', 'Prevent', 'Unis', 'Zrak', 'Šipad', 'Vranica', 'Pobjeda', 'Natron', 'Aluminij',
              'Feroelektro', 'Bosnaplast', 'Krivaja', 'Konzum', 'Elektroprivreda', 'BH Telecom', 'Tvornica cementa',
              'Lasta', 'Mljekara', 'Pekara Klas', 'Hotel Europe', 'Apoteke', 'Autoprevoz', 'Centrotrans',
              'Unioninvest', 'Vodovod', 'Toplane', 'Studentski centar', 'Općina', 'Dom zdravlja', 'Osnovna škola'])[i]
         || case when i % 9 = 0 then ' - samostalni obrt' when i % 11 = 0 then ' (budžetski korisnik)' else ' d.d.' end
         as naziv,
       (array['86210', '41200', '62010', '10710', '47110', '49410', '84300', '85200'])[1 + i % 8] as djelatnost,
       (array['161', '102', '141', '154', '132', '189', '183', '194'])[1 + i % 8] as banka,
       date '2015-01-01' + (i * 53) as pocetak
from generate_series(1, 36) i;

-- The foreign insurance institutions of four partner countries.
create temp table d_ino_obveznik (obv_id, obv_rb, naziv, skrn, ulica, drzava, grad) as
values ('DE0000000001', 'DE0000000001', 'AOK Bayern - Die Gesundheitskasse', 'AOK BAYERN', 'Carl-Wery-Str. 28', '276',
        'München'),
       ('AT0000000001', 'AT0000000001', 'Österreichische Gesundheitskasse', 'ÖGK', 'Wienerbergstraße 15-19', '040', 'Wien'),
       ('HR0000000001', 'HR0000000001', 'Hrvatski zavod za zdravstveno osiguranje', 'HZZO', 'Margaretska 3', '191',
        'Zagreb'),
       ('SI0000000001', 'SI0000000001', 'Zavod za zdravstveno zavarovanje Slovenije', 'ZZZS', 'Miklošičeva 24', '705',
        'Ljubljana');

-- The budgets of the ten cantons and of the Federation (13), with which the quick registration
-- registers a person: the canton's code and eleven ones.
create temp table d_budzet as
select kan, kan || '11111111111' as obv_id from unnest(array['01', '02', '03', '04', '05', '06', '07', '08', '09', '10', '13']) kan;

-- Who entered each payer and when: the employers at their start, the budgets and the foreign
-- institutions once, the bakery of the assessment example on its day.
create temp table d_unos_obveznika (obv_id, korisnik, sysdatum) as
select obv_id, 'OPERATER', pocetak + time '09:15' from d_obveznik
union all
select obv_id, 'DEVELOPER', timestamp '2017-01-02 08:00:00' from d_budzet
union all
select obv_id, 'OPERATER', timestamp '2016-03-01 10:00:00' from d_ino_obveznik
union all
select '4200000000999', 'OPERATER', timestamp '2025-11-03 09:00:00';

-- Insured persons and their registrations ------------------------------------------------------

-- Holders: two to six with each employer (basis A, self-employed B), some with a second job of
-- half the hours; the registrations of three employers end with the employer.
create temp table d_nosilac as
select h.*, pg_temp.jmbg(h.rodjen, (h.n * 7 % 480)::int + case when h.musko then 0 else 500 end) as jmbg,
       pg_temp.izbor(case when h.musko then i.m else i.z end, h.n, 2) as ime, pg_temp.izbor(i.prezime, h.n, 3) as prezime,
       pg_temp.izbor(i.ulica, h.n, 5) || ' ' || (1 + h.n % 90) as ulica,
       case when h.kraj < date '2026-01-01' then '7' else '1' end as status, h.pocetak + time '10:00' as sysdatum,
       h.pocetak + 2 as prijava, h.kraj + 3 as odjava
from (select row_number() over (order by o.i, h) as n, o.i as obv_i, o.obv_id, o.zip_id, o.vrsta,
             greatest(o.pocetak, date '2018-01-01') + (h * 97 % 400) as pocetak,
             case when o.i in (8, 17, 26) then date '2023-06-30'
                  when (o.i + h) % 13 = 0 then date '2024-12-31' end as kraj,
             date '1958-01-01' + ((o.i * 7 + h * 3) * 431 % 15000) as rodjen, (o.i + h) % 3 <> 0 as musko
      from d_obveznik o cross join generate_series(1, 2 + o.i % 5) h) h
cross join imena i;

-- Family members: a spouse for most, up to three children (born by mid-2025), with the holder's
-- surname, street and time of entry; the members' basis is the holder's with O appended; children
-- over fifteen need a certificate. A member whose number an earlier one has is not entered again.
create temp table d_clan as
select c.*, pg_temp.jmbg(c.rodjen, (c.m * 11 % 480)::int + case when c.musko then 0 else 500 end) as jmbg,
       pg_temp.izbor(case when c.musko then i.m else i.z end, c.m, 8) as ime,
       case when c.kraj < date '2026-01-01' then '7' else '2' end as status, c.pocetak + 2 as prijava, c.kraj + 3 as odjava
from (select n.n * 10 + c as m, n.obv_i, n.jmbg as nosilac, n.obv_id, n.zip_id, n.pocetak, n.kraj, n.vrsta,
             n.musko as nosilac_musko, n.ime as nosilac_ime, n.prezime, n.ulica, n.sysdatum,
             case when c = 0 then 1 else 3 end as srodstvo,
             least(case when c = 0 then n.rodjen + (n.n % 7 - 3) * 365
                        else greatest(n.rodjen + 365 * (24 + c * 3), date '2000-01-01') + (n.n * c * 41 % 2000) end,
                   date '2025-06-30') as rodjen,
             case when c = 0 then not n.musko else (n.n + c) % 2 = 0 end as musko
      from d_nosilac n
      cross join generate_series(0, 3) c
      where (c = 0 and n.n % 4 <> 0) or (c > 0 and c <= n.n % 4)) c
cross join imena i;

-- Detached workers: eight holders of the first employers sent to a partner country.
create temp table d_upuceni as
select k, pg_temp.jmbg(date '1970-03-01' + k * 611, 300 + k) as jmbg, pg_temp.izbor(i.m, 500 + k, 2) as ime,
       pg_temp.izbor(i.prezime, 500 + k, 3) as prezime, date '1970-03-01' + k * 611 as rodjen,
       pg_temp.izbor(i.ulica, k, 5) || ' ' || k as ulica, '1' as status,
       timestamp '2024-04-01 10:00:00' + k * interval '9 days' as sysdatum, date '2024-04-01' + k * 9 as prijava
from generate_series(1, 8) k cross join imena i;

-- Foreign insured persons: six insured with the partner institutions who live here, the two last
-- with a family member; and six family members of persons employed abroad.
create temp table d_ino_osoba as
select v.*, timestamp '2025-02-01 09:00:00' + v.k * interval '5 days' as sysdatum
from (values (1, 'DE7700112233', 'Hans', 'Müller', date '1961-07-01', 'M', '276', 'DE7700112233', '1'),
             (2, 'AT5511223344', 'Franz', 'Huber', date '1958-02-11', 'M', '040', 'AT5511223344', '1'),
             (3, 'HR4410203040', 'Ivana', 'Horvat', date '1966-09-23', 'Z', '191', 'HR4410203040', '1'),
             (4, 'SI3301020304', 'Janez', 'Novak', date '1955-12-05', 'M', '705', 'SI3301020304', '1'),
             (5, 'DE7700998877', 'Greta', 'Schmidt', date '1963-04-17', 'Z', '276', 'DE7700998877', '1'),
             (6, 'AT5599887766', 'Josef', 'Gruber', date '1960-10-30', 'M', '040', 'AT5599887766', '1'),
             (7, '0107964175004', 'Amra', 'Gruber', date '1964-07-01', 'Z', '070', null, '2'),
             (8, '1505959175000', 'Fadil', 'Schmidt', date '1959-05-15', 'M', '070', null, '2'))
     v(k, id, ime, prezime, rodjen, spol, drzava, inoid, status);
create temp table d_ino_prijava as
select v.*, date '2025-02-01' + v.k * 5 as prijava, timestamp '2025-02-01 09:00:00' + v.k * interval '5 days' as sysdatum
from (values (1, 'DE0000000001', 'DE7700112233', 'DE7700112233', 'PN', null),
             (2, 'AT0000000001', 'AT5511223344', 'AT5511223344', 'PA', null),
             (3, 'HR0000000001', 'HR4410203040', 'HR4410203040', 'PH', null),
             (4, 'SI0000000001', 'SI3301020304', 'SI3301020304', 'PS', null),
             (5, 'DE0000000001', 'DE7700998877', 'DE7700998877', 'PN', null),
             (6, 'AT0000000001', 'AT5599887766', 'AT5599887766', 'PA', null),
             (6, 'AT0000000001', 'AT5599887766', '0107964175004', 'PA', 1),
             (5, 'DE0000000001', 'DE7700998877', '1505959175000', 'PN', 1)) v(k, obv, nosilac, lice, osn, sro);
create temp table d_ino_clan as
select c.*, pg_temp.izbor(i.z, 700 + c.k, 2) as ime, pg_temp.izbor(i.prezime, 700 + c.k, 3) as prezime, '4' as status,
       timestamp '2025-05-05 09:00:00' + c.k * interval '3 days' as sysdatum, date '2025-05-05' + c.k * 3 as prijava
from (select k, pg_temp.jmbg(date '1975-01-10' + k * 1999, 520 + k) as jmbg, date '1975-01-10' + k * 1999 as rodjen,
             (array['DE0000000001', 'AT0000000001', 'HR0000000001', 'SI0000000001'])[1 + k % 4] as obv,
             (array['LN', 'LA', 'LH', 'LS'])[1 + k % 4] as osn
      from generate_series(1, 6) k) c
cross join imena i;

-- Sick lists: three foreign insured persons treated here, the first two with a family member,
-- who is registered from the list's day.
create temp table d_bolesnicki_list (lis_id, kasa, inoid, osn, potbroj, potdatum, pocosig, krajosig, dan, sysdatum,
                                     clan) as
values ('BL-2026-001', 'DE0000000001', 'DE7700112233', 'LN', 'E112-4471', date '2026-02-20', date '2026-03-01',
        date '2026-12-31', '01.03.2026', timestamp '2026-03-01 10:00:00', '0107964175004'),
       ('BL-2026-002', 'AT0000000001', 'AT5511223344', 'LA', 'E112-9902', date '2026-04-02', date '2026-04-10', null,
        '10.04.2026', timestamp '2026-04-10 10:00:00', '1505959175000'),
       ('BL-2025-017', 'HR0000000001', 'HR4410203040', 'LH', 'E112-0017', date '2025-09-01', date '2025-09-01',
        date '2025-12-31', '01.09.2025', timestamp '2025-09-01 10:00:00', null);

-- Quick registrations: a person of each of five cantons (the canton of the postcode), with the
-- canton's budget.
create temp table d_brza as
select b.k, b.zip_id, b.kan, pg_temp.jmbg(date '1990-06-01' + b.k * 233, 100 + b.k * 9) as jmbg,
       pg_temp.izbor(i.m, 900 + b.k, 2) as ime, pg_temp.izbor(i.prezime, 900 + b.k, 3) as prezime,
       date '1990-06-01' + b.k * 233 as rodjen, '1' as status,
       timestamp '2025-10-01 12:00:00' + b.k * interval '1 hour' as sysdatum
from (values (1, 9, '09'), (2, 18, '04'), (3, 27, '06'), (4, 36, '08'), (5, 45, '05')) b(k, zip_id, kan)
cross join imena i;

-- The bakery's workers: the assessment example.
create temp table d_pekar (id, ime, prezime, rodjen, spol, ulica, status, sysdatum) as
values ('0101985170009', 'Kemal', 'Lipović', date '1985-01-01', 'M', 'Ferhadija 12', '1', timestamp '2025-11-14 09:00:00'),
       ('0202990175005', 'Mersiha', 'Lipović', date '1990-02-02', 'Z', 'Ferhadija 12', '2', timestamp '2025-11-14 09:00:00'),
       ('0303979170009', 'Edo', 'Bajrić', date '1979-03-03', 'M', 'Logavina 5', '7', timestamp '2025-11-28 09:00:00'),
       ('0404988175008', 'Dina', 'Kapetanović', date '1988-04-04', 'Z', 'Kovači 3', '1', timestamp '2026-01-29 09:00:00');
create temp table d_pekar_prijava (nosilac, lice, prijava, pocetak, kraj, odjava, broj, sati, sro, status, osn, sysdatum,
                                   atribut2) as
values ('0101985170009', '0101985170009', date '2025-11-14', date '2025-11-15', null::date, null::date, 'L-001', 40, null,
        1, 'A', timestamp '2025-11-14 09:00:00', null),
       ('0101985170009', '0202990175005', date '2025-11-14', date '2025-11-15', null, null, 'L-001', null, 1, 2, 'AO',
        timestamp '2025-11-14 09:00:00', 'NE'),
       ('0303979170009', '0303979170009', date '2025-11-28', date '2025-12-01', date '2026-01-10', date '2026-01-12',
        'L-002', 40, null, 1, 'A', timestamp '2026-01-12 09:00:00', null),
       ('0404988175008', '0404988175008', date '2026-01-29', date '2026-02-01', null, null, 'L-003', 40, null, 1, 'B',
        timestamp '2026-01-29 09:00:00', null);

-- Journals -------------------------------------------------------------------------------------

-- Every payer's registration.
insert into developer.obveznici_promjene (obv_promid, obv_stari_id, obv_novi_id, obv_vrstapromjene, obv_stari_rb,
                                          obv_opispromjene, sysdatum, korisnik)
select row_number() over (order by u.obv_id), u.obv_id, u.obv_id, '10', null, 'PRIJAVA OBVEZNIKA : ', u.sysdatum, u.korisnik
from d_unos_obveznika u;

-- What the persons' entry and registrations wrote into the person journal: every person (the
-- first of those with one number), every registration, and the end of those of a person whose
-- insurance ended.
create temp view d_osoba (osig_id, ime, prezime, status, sysdatum) as
select distinct on (o.osig_id) o.osig_id, o.ime, o.prezime, o.status, o.sysdatum
from (select 1 as red, n.n as rb, n.jmbg as osig_id, n.ime, n.prezime, n.status, n.sysdatum from d_nosilac n
      union all select 2, c.m, c.jmbg, c.ime, c.prezime, c.status, c.sysdatum from d_clan c
      union all select 3, u.k, u.jmbg, u.ime, u.prezime, u.status, u.sysdatum from d_upuceni u
      union all select 4, v.k, v.id, v.ime, v.prezime, v.status, v.sysdatum from d_ino_osoba v
      union all select 5, c.k, c.jmbg, c.ime, c.prezime, c.status, c.sysdatum from d_ino_clan c
      union all select 6, b.k, b.jmbg, b.ime, b.prezime, b.status, b.sysdatum from d_brza b
      union all select 7, 0, p.id, p.ime, p.prezime, p.status, p.sysdatum from d_pekar p) o
order by o.osig_id, o.red, o.rb;
create temp view d_prijava (lice, nosilac, obv, prijava, odjava) as
select n.jmbg, n.jmbg, n.obv_id, n.prijava::timestamp, n.odjava::timestamp from d_nosilac n
union all select c.jmbg, c.nosilac, c.obv_id, c.prijava, c.odjava from d_clan c
union all select u.jmbg, u.jmbg, o.obv_id, u.prijava, null from d_upuceni u join d_obveznik o on o.i = u.k
union all select v.lice, v.nosilac, v.obv, v.prijava, null from d_ino_prijava v
union all select c.jmbg, c.jmbg, c.obv, c.prijava, null from d_ino_clan c
union all select l.clan, l.inoid, l.kasa, to_date(l.dan, 'DD.MM.YYYY'), null from d_bolesnicki_list l where l.clan is not null
union all select b.jmbg, b.jmbg, b.kan || '11111111111', b.sysdatum, null from d_brza b
union all select p.lice, p.nosilac, '4200000000999', p.prijava, p.odjava from d_pekar_prijava p;

insert into developer.osiguranici_promjene (osig_promjena_id, osig_stari_id, osig_novi_id, osig_vrstapromjene,
                                            osig_opispromjene, osig_ime, osig_prezime, sysdatum, korisnik)
select row_number() over (order by x.sysdatum, x.osig_id, x.vrsta), x.osig_id, x.osig_id, x.vrsta, x.opis, o.ime,
       o.prezime, x.sysdatum, 'OPERATER'
from (select t.lice as osig_id, '10' as vrsta, 'PRIJAVA (nosioc: ' || t.nosilac || '; obveznik: ' || t.obv || ')' as opis,
             t.prijava + time '09:00' as sysdatum
      from d_prijava t
      union all
      select p.osig_id, '01', 'KREIRANJE I UNOS NOVOG SLOGA', p.sysdatum from d_osoba p
      union all
      select p.osig_id, '02', 'OSIG STATUS = ''7''', t.odjava + time '12:00'
      from d_osoba p join d_prijava t on t.lice = p.osig_id
      where p.status = '7' and t.odjava is not null) x
join d_osoba o on o.osig_id = x.osig_id;

-- Payers' places and rows ------------------------------------------------------------------------

-- Where the employers are: the municipality of their postcode, and as their organisational unit
-- the canton's office where there is one.
alter table d_obveznik add column opc text, add column orgjed text;
update d_obveznik d
set opc = z.opcine_opc_id,
    orgjed = coalesce((select orgjed_id from developer.orgjedinice where orgjed_id = '1' || o.kantoni_kan_id || '00'), '10000')
from developer.zip z join developer.opcine o on o.opc_id = z.opcine_opc_id
where z.zip_id = d.zip_id;

insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, obv_ulicaibr, zip_zip_id, drzave_drz_id,
                                 djelatnosti_dje_id, vrsteobv_vob_id, orgjedinice_orgjed_id, obv_zirorn,
                                 obv_imapromjene, obv_status, obv_mzzo, telefon, opc_id, broj_zaposlenih, korisnik,
                                 sysdatum)
select o.obv_id, substr(o.obv_id, 1, 10), o.naziv, upper(substr(o.naziv, 1, 16)),
       pg_temp.izbor((select ulica from imena), o.i, 1) || ' ' || (1 + o.i % 60), o.zip_id, '070', o.djelatnost, o.vrsta,
       o.orgjed, '-', '0', '1', '0', '0' || (30 + o.i % 9) || ' ' || (200 + o.i * 17 % 700) || ' ' || (100 + o.i * 31 % 900),
       o.opc, 5 + o.i * 13 % 240, u.korisnik, u.sysdatum
from d_obveznik o join d_unos_obveznika u using (obv_id);

insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, drzave_drz_id, djelatnosti_dje_id,
                                 vrsteobv_vob_id, orgjedinice_orgjed_id, obv_zirorn, obv_imapromjene, obv_status,
                                 obv_mzzo, korisnik, sysdatum)
select u.obv_id, substr(u.obv_id, 1, 10), coalesce('Budžet - ' || k.kan_naziv, 'Budžet Federacije'),
       coalesce(upper(substr(k.kan_naziv, 1, 16)), 'BUDŽET FBIH'), '070', '84300', 'BUD', '10000', '-', '0', '1', '0',
       u.korisnik, u.sysdatum
from d_budzet b join d_unos_obveznika u using (obv_id) left join developer.kantoni k on k.kan_id = b.kan;

insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, obv_ulicaibr, drzave_drz_id, djelatnosti_dje_id,
                                 vrsteobv_vob_id, orgjedinice_orgjed_id, obv_zirorn, obv_imapromjene, obv_status,
                                 obv_mzzo, atribut1, korisnik, sysdatum)
select v.obv_id, v.obv_rb, v.naziv, v.skrn, v.ulica, v.drzava, '66030', 'IOS', '10000', '-', '0', '1', '0', v.grad, u.korisnik,
       u.sysdatum
from d_ino_obveznik v join d_unos_obveznika u using (obv_id);

insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, obv_ulicaibr, zip_zip_id, drzave_drz_id,
                                 djelatnosti_dje_id, vrsteobv_vob_id, orgjedinice_orgjed_id, obv_zirorn,
                                 obv_imapromjene, obv_status, obv_mzzo, opc_id, broj_zaposlenih, korisnik, sysdatum)
select u.obv_id, '4200000000', 'Pekara Lipa d.o.o.', 'PEKARA LIPA', 'Ferhadija 12', 1, '070', '10710', 'PRL', '10900', '-',
       '0', '1', '0', '065', 3, u.korisnik, u.sysdatum
from d_unos_obveznika u where u.obv_id = '4200000000999';

-- Activity periods: every payer from its start; four employers closed and one re-registered.
insert into developer.trajanja_obveznika (tra_obv_id, obveznici_obv_id, tra_obv_rb, tra_obv_prijavadatum,
                                          tra_obv_pocdatum, tra_obv_odjavadatum, tra_obv_krajdatum, korisnik, sysdatum)
select row_number() over (order by o.obv_id), o.obv_id, o.obv_rb, o.sysdatum::date, o.sysdatum::date,
       case when d.i in (8, 17, 26) then date '2023-06-30' end, case when d.i in (8, 17, 26) then date '2023-06-30' end,
       o.korisnik, o.sysdatum
from developer.obveznici o left join d_obveznik d on d.obv_id = o.obv_id;

-- Accounts: each employer's at its bank, the number beginning with the bank's code.
insert into developer.obvtransracuni (obvtr_id, obvtr_racun, obvtr_vrsta, obvtr_opis, banke_ban_id, obveznici_obv_id,
                                      sysdatum, korisnik)
select o.i, o.banka || lpad((o.i * 104729 % 10000000)::text, 7, '0') || lpad((o.i * 31)::text, 6, '0'), '0',
       'Glavni račun', o.banka, o.obv_id, o.pocetak, 'OPERATER'
from d_obveznik o;

-- Insured persons' rows --------------------------------------------------------------------------

insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_imeroditelja, osig_datrodjenja, osig_spol,
                                   drzave_drz_id, zip_zip_id, osig_ulicaibr, osig_status, osig_imapromjene,
                                   orgjedinice_orgjed_id, zanimanja_zan_id, strucne_spreme_id, korisnik, sysdatum)
select n.jmbg, n.ime, n.prezime, pg_temp.izbor(i.m, n.n, 4), n.rodjen, case when n.musko then 'M' else 'Z' end, '070',
       n.zip_id, n.ulica, n.status, '0', o.orgjed, pg_temp.izbor(array['2221', '2222', '3231', '4115', '7122', '9132'], n.n, 6),
       1 + pg_temp.broj(n.n, 7, 8), 'OPERATER', n.sysdatum
from d_nosilac n join d_obveznik o on o.i = n.obv_i cross join imena i;

insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
                                           tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum,
                                           tra_osig_odjavadatum, tra_osig_brojprijave, tra_osig_brojodjave,
                                           tra_osig_brojradsati, statusosig_sta_id, osnovezdro_osn_id,
                                           orgjedinice_orgjed_id, korisnik_prijava, korisnik_odjava, sysdatum, atribut1,
                                           bruto_placa)
select n.obv_id, n.jmbg, n.jmbg, n.prijava, n.pocetak, n.kraj, n.odjava, lpad((n.n * 3)::text, 5, '0'),
       case when n.kraj is not null then lpad((n.n * 3 + 1)::text, 5, '0') end, case when n.n % 10 = 0 then 20 else 40 end,
       1, case when n.vrsta = 'SAM' then 'B' else 'A' end, o.orgjed, 'OPERATER',
       case when n.kraj is not null then 'OPERATER' end, coalesce(n.odjava, n.prijava) + time '11:30',
       'BH OSIGURANO LICE', 1200 + n.n * 37 % 1800
from d_nosilac n join d_obveznik o on o.i = n.obv_i;

insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_imeroditelja, osig_datrodjenja, osig_spol,
                                   drzave_drz_id, zip_zip_id, osig_ulicaibr, osig_status, osig_imapromjene,
                                   orgjedinice_orgjed_id, korisnik, sysdatum)
select c.jmbg, c.ime, c.prezime, case when c.srodstvo = 3 then c.nosilac_ime end, c.rodjen,
       case when c.musko then 'M' else 'Z' end, '070', c.zip_id, c.ulica, c.status, '0', o.orgjed, 'OPERATER', c.sysdatum
from d_clan c join d_obveznik o on o.i = c.obv_i
order by c.m
on conflict do nothing;

insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
                                           tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum,
                                           tra_osig_odjavadatum, tra_osig_brojprijave, srodstva_sro_id,
                                           statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id,
                                           korisnik_prijava, korisnik_odjava, sysdatum, atribut1, atribut2)
select c.obv_id, c.nosilac, c.jmbg, c.prijava, c.pocetak, c.kraj, c.odjava, t.tra_osig_brojprijave, c.srodstvo, 2,
       case when c.vrsta = 'SAM' then 'BO' else 'AO' end, o.orgjed, 'OPERATER',
       case when c.kraj is not null then 'OPERATER' end, t.sysdatum, 'BH OSIGURANO LICE',
       case when c.srodstvo = 3 and c.rodjen < date '2011-01-01' then 'DA' else 'NE' end
from d_clan c
join d_obveznik o on o.i = c.obv_i
join developer.trajanje_osiguranja t on t.osiguranici_osig_lice = c.nosilac and t.obveznici_obv_id = c.obv_id
on conflict do nothing;

-- The detached workers, with the foreign institution, the employer abroad and its address.
insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_spol, drzave_drz_id,
                                   zip_zip_id, osig_ulicaibr, osig_status, osig_imapromjene, orgjedinice_orgjed_id,
                                   korisnik, sysdatum)
select u.jmbg, u.ime, u.prezime, u.rodjen, 'M', '070', 1 + u.k * 5 % 47, u.ulica, u.status, '0', '10900', 'OPERATER',
       u.sysdatum
from d_upuceni u;
insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
                                           tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum,
                                           tra_osig_brojprijave, tra_osig_brojradsati, statusosig_sta_id,
                                           osnovezdro_osn_id, orgjedinice_orgjed_id, korisnik_prijava, sysdatum,
                                           atribut1, atribut3, atribut4, atribut5, atribut6, atribut7)
select o.obv_id, u.jmbg, u.jmbg, u.prijava, date '2024-04-15' + u.k * 9, date '2026-12-31', 'Z' || lpad(u.k::text, 4, '0'),
       40, 1, z.osn, '10900', 'OPERATER', u.sysdatum, 'BH OSIGURANO LICE', z.institucija, z.poslodavac, z.adresa,
       case when u.k = 8 then 'Keizersgracht 10' end, case when u.k = 8 then 'Amsterdam' end
from d_upuceni u
join d_obveznik o on o.i = u.k
join (values (1, 'ZN', 'DE0000000001', 'Bauunternehmen Huber GmbH', 'Leopoldstraße 4, München'),
             (2, 'ZA', 'AT0000000001', 'Porr Bau GmbH', 'Absberggasse 47, Wien'),
             (3, 'ZH', 'HR0000000001', 'Konstruktor d.d.', 'Vukovarska 10, Zagreb'),
             (4, 'ZS', 'SI0000000001', 'Gorenje d.o.o.', 'Partizanska 12, Velenje'),
             (5, 'ZN', 'DE0000000001', 'Siemens AG', 'Werner-von-Siemens-Str. 1, München'),
             (6, 'ZH', 'HR0000000001', 'Končar d.d.', 'Fallerovo šetalište 22, Zagreb'),
             (7, 'VA', 'AT0000000001', 'Einzelunternehmen Begić', 'Mariahilfer Str. 1, Wien'),
             (8, 'ZO', 'DE0000000001', 'Bouwbedrijf Jansen BV', 'Damrak 1, Amsterdam')) z(k, osn, institucija, poslodavac, adresa)
  on z.k = u.k;

-- The foreign insured persons and the family members of persons employed abroad.
insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_spol, drzave_drz_id,
                                   zip_zip_id, osig_ulicaibr, osig_status, osig_imapromjene, orgjedinice_orgjed_id,
                                   osig_inoid, korisnik, sysdatum)
select v.id, v.ime, v.prezime, v.rodjen, v.spol, v.drzava, 1 + v.k * 3 % 47, 'Obala Kulina bana ' || v.k, v.status, '0',
       '10900', v.inoid, 'OPERATER', v.sysdatum
from d_ino_osoba v;
insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
                                           tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_brojprijave,
                                           srodstva_sro_id, statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id,
                                           korisnik_prijava, sysdatum, atribut1, atribut2)
select v.obv, v.nosilac, v.lice, v.prijava, date '2025-02-01', 'INO-' || v.k, v.sro, case when v.sro is null then 1 else 2 end,
       v.osn, '10900', 'OPERATER', v.sysdatum, 'INO OSIGURANO LICE', case when v.sro is not null then 'NE' end
from d_ino_prijava v;

insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_spol, drzave_drz_id,
                                   zip_zip_id, osig_ulicaibr, osig_status, osig_imapromjene, orgjedinice_orgjed_id,
                                   korisnik, sysdatum)
select c.jmbg, c.ime, c.prezime, c.rodjen, 'Z', '070', 1 + c.k * 11 % 47,
       pg_temp.izbor(i.ulica, 700 + c.k, 5) || ' ' || c.k, c.status, '0', '10300', 'OPERATER', c.sysdatum
from d_ino_clan c cross join imena i;
insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
                                           tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_brojprijave,
                                           statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id,
                                           korisnik_prijava, sysdatum, atribut1)
select c.obv, c.jmbg, c.jmbg, c.prijava, date '2025-05-01', 'CP-' || c.k, 4, c.osn, '10300', 'OPERATER', c.sysdatum,
       'CLAN PORODICE ZAPOSLENOG U INO'
from d_ino_clan c;

-- The sick lists and their family members' registrations.
insert into developer.bolesnickilist (lis_id, krank_kasa_id, osiguranici_osig_inoid, osnovezdro_osn_id, lis_potbroj,
                                      lis_potdatum, lis_pocosigdatum, lis_krajosigdatum, lis_status, atribut1, atribut2,
                                      sysdatum, korisnik)
select l.lis_id, l.kasa, l.inoid, l.osn, l.potbroj, l.potdatum, l.pocosig, l.krajosig, '1', 'LICE S BOLESNICKIM LISTOM', l.dan,
       l.sysdatum, 'OPERATER'
from d_bolesnicki_list l;
update developer.bolesnickilist set atribut3 = '31.12.2025' where lis_id = 'BL-2025-017';
insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
                                           tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum,
                                           tra_osig_brojprijave, srodstva_sro_id, statusosig_sta_id, osnovezdro_osn_id,
                                           orgjedinice_orgjed_id, korisnik_prijava, sysdatum, atribut1, atribut2)
select l.kasa, l.inoid, l.clan, to_date(l.dan, 'DD.MM.YYYY'), l.pocosig, l.krajosig, l.lis_id, 1, 4,
       coalesce((select osn_id from developer.osnovezdro where osn_id = l.osn || 'O'), l.osn), '10900', 'OPERATER',
       l.sysdatum, 'LICE S BOLESNICKIM LISTOM', 'NE'
from d_bolesnicki_list l
where l.clan is not null;

-- The quick registrations.
insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_spol, drzave_drz_id,
                                   zip_zip_id, osig_ulicaibr, osig_status, osig_imapromjene, orgjedinice_orgjed_id,
                                   atribut3, korisnik, sysdatum)
select b.jmbg, b.ime, b.prezime, b.rodjen, 'M', '070', b.zip_id, 'Brza prijava ' || b.k, b.status, '1', '10000',
       'Prenesen iz druge baze', 'OPERATER', b.sysdatum
from d_brza b;
insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
                                           tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_brojradsati,
                                           statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id,
                                           korisnik_prijava, sysdatum, atribut1)
select b.kan || '11111111111', b.jmbg, b.jmbg, b.sysdatum, date '2017-01-01', 40.0, 1, 'A', '10000', 'OPERATER', b.sysdatum,
       'BH OSIGURANO LICE'
from d_brza b;

-- The bakery's workers.
insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, osig_spol, drzave_drz_id,
                                   zip_zip_id, osig_ulicaibr, osig_status, osig_imapromjene, orgjedinice_orgjed_id,
                                   korisnik, sysdatum)
select p.id, p.ime, p.prezime, p.rodjen, p.spol, '070', 1, p.ulica, p.status, '0', '10900', 'OPERATER', p.sysdatum
from d_pekar p;
insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice,
                                           tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_krajosigdatum,
                                           tra_osig_odjavadatum, tra_osig_brojprijave, tra_osig_brojradsati,
                                           srodstva_sro_id, statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id,
                                           korisnik_prijava, sysdatum, atribut1, atribut2)
select '4200000000999', p.nosilac, p.lice, p.prijava, p.pocetak, p.kraj, p.odjava, p.broj, p.sati, p.sro, p.status, p.osn,
       '10900', 'OPERATER', p.sysdatum, 'BH OSIGURANO LICE', p.atribut2
from d_pekar_prijava p;

-- Cards with their validations, certificates of older children, contributions per person.
insert into developer.legitimacije (leg_id, osiguranici_osig_id, leg_izdav_datum, leg_prestanakdatum, leg_status,
                                    korisnik, sysdatum)
select 'ZL-' || lpad(row_number() over (order by p.osig_id)::text, 6, '0'), p.osig_id,
       date '2019-01-15' + pg_temp.broj(hashtext(p.osig_id), 1, 2000), null, '1', 'OPERATER', timestamp '2019-01-15 09:00:00'
from developer.osiguranici p
where pg_temp.broj(hashtext(p.osig_id), 2, 10) < 6 and p.osig_inoid is null;
insert into developer.ovjerelegitimacija (ovj_id, legitimacije_leg_id, ovj_ovjeradatum, sysdatum)
select row_number() over (order by l.leg_id, v), l.leg_id, l.leg_izdav_datum + v * 365 + 364, l.leg_izdav_datum + v * 365
from developer.legitimacije l cross join generate_series(0, 2) v
where l.leg_izdav_datum + v * 365 < date '2026-12-01';

insert into developer.studpotvrde (stu_id, osiguranici_osig_id, stu_potbroj, vrstepot_potv_id, stu_pocdatum,
                                   stu_krajdatum, stu_status, sysdatum, korisnik, stu_poslovnica)
select row_number() over (order by t.osiguranici_osig_lice), t.osiguranici_osig_lice,
       'SP-' || lpad(row_number() over (order by t.osiguranici_osig_lice)::text, 5, '0'), 'BA', date '2025-10-01',
       date '2026-09-30', '1', timestamp '2025-10-01 10:00:00', 'OPERATER', t.orgjedinice_orgjed_id
from developer.trajanje_osiguranja t where t.atribut2 = 'DA';

insert into developer.uplate_po_osiguranicima (obveznici_obv_id, osiguranici_osig_id, porezni_period, isplata_za_mjesec,
                                               isplata_za_godinu, datum_isplate, iznos_doprinosa, iznos_doprinosa_obv,
                                               korisnik, sysdatum)
select t.obveznici_obv_id, t.osiguranici_osig_lice, lpad(m::text, 2, '0') || '.2026', lpad(m::text, 2, '0'), '2026',
       make_date(2026, m, 10) + interval '1 month', round(t.bruto_placa * 0.125, 2), round(t.bruto_placa * 0.04, 2),
       'IMPORT', make_date(2026, m, 20) + interval '1 month'
from developer.trajanje_osiguranja t cross join generate_series(1, 9) m
where t.bruto_placa is not null and t.tra_osig_krajosigdatum is null and t.tra_osig_pocosigdatum < date '2026-01-01'
union all
select '4299999999999', '0909909170001', '05.2026', '05', '2026', date '2026-06-10', 61.25, 19.60, 'IMPORT',
       date '2026-06-20';

insert into developer.uplate_obveznika (id, obveznici_obv_id, datum_podnosenja_prijave, porezni_period, ukupni_prihod,
                                        iznos_doprinosa, iznos_dodatnih_doprinosa, barkod, obveznik_uplate, korisnik,
                                        sysdatum)
select row_number() over (order by u.obveznici_obv_id, u.porezni_period), u.obveznici_obv_id, min(u.datum_isplate),
       u.porezni_period, round(sum(u.iznos_doprinosa) / 0.125, 2), sum(u.iznos_doprinosa), 0,
       '1023' || lpad((row_number() over (order by u.obveznici_obv_id, u.porezni_period))::text, 6, '0'), o.obv_naziv,
       'IMPORT', min(u.sysdatum)
from developer.uplate_po_osiguranicima u join developer.obveznici o on o.obv_id = u.obveznici_obv_id
group by u.obveznici_obv_id, u.porezni_period, o.obv_naziv;

-- Health care ----------------------------------------------------------------------------------

-- Institutions: a health centre, a hospital and pharmacies in some municipalities; the code is
-- the municipality, the kind and an ordinal.
insert into developer.zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id, opcine_opc_id,
                                   zdru_maticnibroj, zdru_ulicaibr, zip_zip_id, zdru_tel, djelatnosti_dje_id,
                                   zdru_status, korisnik, sysdatum)
select v.opc || lpad(v.vrsta::text, 2, '0') || lpad(v.rb::text, 2, '0'), v.orgjed, v.naziv, v.vrsta, v.opc,
       '42001' || lpad((v.vrsta * 1000 + v.rb * 10 + v.opc::int)::text, 8, '0'), v.ulica, v.zip,
       '033 ' || (200 + v.rb * 11) || ' ' || (100 + v.vrsta * 7), '851', '1', 'OPERATER', timestamp '2024-01-02 08:00:00'
from (values ('065', 1, 1, 'JU Dom zdravlja Kantona Sarajevo - Centar', 'Vrazova 11', 1, '10900'),
             ('069', 1, 1, 'JU Dom zdravlja Novi Grad', 'Bulevar Meše Selimovića 1', 3, '10900'),
             ('065', 4, 1, 'Klinički centar Univerziteta u Sarajevu', 'Bolnička 25', 1, '10900'),
             ('065', 2, 1, 'Opća bolnica Prim. dr. Abdulah Nakaš', 'Kranjčevićeva 12', 1, '10900'),
             ('065', 5, 1, 'JU Apoteke Sarajevo - Centar', 'Titova 9', 1, '10900'),
             ('069', 5, 1, 'JU Apoteke Sarajevo - Novi Grad', 'Džemala Bijedića 40', 3, '10900'),
             ('067', 5, 1, 'Apoteka Ilidža', 'Mala aleja 7', 5, '10900'),
             ('023', 1, 1, 'JZU Dom zdravlja Tuzla', 'Albina Herljevića 1', 10, '10300'),
             ('023', 4, 1, 'JZU Univerzitetski klinički centar Tuzla', 'Trnovac bb', 10, '10300'),
             ('023', 5, 1, 'Apoteka Tuzla', 'Trg slobode 3', 10, '10300'),
             ('035', 3, 1, 'Kantonalna bolnica Zenica', 'Crkvice 67', 18, '10400'),
             ('056', 4, 1, 'Sveučilišna klinička bolnica Mostar', 'Kralja Tvrtka bb', 30, '10700'),
             ('056', 5, 1, 'Ljekarna Mostar', 'Kralja Zvonimira 4', 30, '10700'),
             ('065', 10, 1, 'Privatna ordinacija Dr. Kovač', 'Ćemaluša 2', 1, '10900')) v(opc, vrsta, rb, naziv, ulica, zip, orgjed);

insert into developer.zdrutransracuni (zdrutr_id, zdrutr_racun, zdrutr_vrsta, zdrutr_opis, banke_ban_id,
                                       zdrustanove_zdru_id, sysdatum, korisnik)
select row_number() over (order by z.zdru_id), b.ban || lpad((row_number() over (order by z.zdru_id) * 7331)::text, 13, '0'),
       '0', 'Račun za uplate zavoda', b.ban, z.zdru_id, z.sysdatum, 'OPERATER'
from developer.zdrustanove z
cross join lateral (select pg_temp.izbor(array['161', '102', '141', '154'], hashtext(z.zdru_id), 1) as ban) b;

-- Doctors of the health centres and hospitals: municipality, institution kind, category and an
-- ordinal.
insert into developer.lijecnici (lijec_id, lijec_status, lijec_jmbg, lijec_imeprezime, zdrustanove_zdru_id,
                                 zanimanja_zan_id, odjeljenja_odj_id, lijec_brtelefona, korisnik, sysdatum)
select substr(z.zdru_id, 1, 5) || c || lpad(r::text, 3, '0'), '1',
       pg_temp.jmbg(date '1965-01-01' + ((z.zi * 10 + c * 2 + r) * 571 % 9000)::int, (200 + z.zi * 4 + c * 2 + r)::int),
       pg_temp.izbor(i.prezime, z.zi * 10 + c * 2 + r, 11) || ' ' ||
       pg_temp.izbor(case when r = 1 then i.m else i.z end, z.zi * 10 + c * 2 + r, 12),
       z.zdru_id, case when c = 2 then '2221' end, case when c = 2 then 1 + z.zi % 16 end, '033 ' || (300 + z.zi * 4 + c * 2 + r),
       'OPERATER', timestamp '2024-01-05 08:00:00'
from (select zdru_id, row_number() over (order by zdru_id) as zi from developer.zdrustanove
      where vrstaust_vust_id in (1, 2, 3, 4, 10)) z
cross join generate_series(1, 2) c cross join generate_series(1, 2) r cross join imena i;

-- Commissions of the Sarajevo office and their members.
insert into developer.lijtim (ltim_id, ltim_status, ltim_opis, specijalnosti_spe_id, orgjedinice_orgjed_id, korisnik,
                              sysdatum)
select '10900' || lpad(s.spe_id::text, 2, '0'), '1', s.spe_naziv_b || ' - Sarajevo', s.spe_id, '10900', 'OPERATER',
       timestamp '2024-01-05 08:00:00'
from developer.specijalnosti s where s.spe_id <= 4;
insert into developer.lijecnici_lijtim (lij_tim_id, lijtim_ltim_id, ltim_jmbgclana, ltim_nazivclana, lij_tim_pocdatum,
                                        lij_tim_krajdatum, korisnik, sysdatum)
select row_number() over (order by t.ltim_id, l.lijec_id), t.ltim_id, l.lijec_jmbg, l.lijec_imeprezime, date '2024-01-05',
       null, 'OPERATER', timestamp '2024-01-05 08:00:00'
from developer.lijtim t
join lateral (select * from developer.lijecnici l where l.zdrustanove_zdru_id like '065%'
              order by l.lijec_id offset (t.specijalnosti_spe_id - 1) limit 3) l on true;

-- Chosen family doctors of the Sarajevo persons.
insert into developer.obiteljska (obi_id, osiguranici_osig_id, obi_izdav_datum, obi_prestanakdatum, obi_status,
                                  sysdatum, korisnik, lijecnici_lijec_id)
select 'OM-' || lpad(row_number() over (order by p.osig_id)::text, 6, '0'), p.osig_id, date '2024-02-01', null, '1',
       timestamp '2024-02-01 09:00:00', 'OPERATER',
       (select l.lijec_id from developer.lijecnici l where l.zdrustanove_zdru_id = '0650101' order by l.lijec_id
        offset pg_temp.broj(hashtext(p.osig_id), 3, 2) limit 1)
from developer.osiguranici p where p.orgjedinice_orgjed_id = '10900' and p.osig_inoid is null and p.osig_status <> '7';

-- Approvals of the commissions: treatment abroad, in another institution, orthopaedic aids,
-- treatment in another canton; one deleted.
insert into developer.potvrde (pot_id, pot_broj, pot_izdavdatum, lijtim_ltim_id, vrstepot_potv_id, atribut1, atribut2,
                               atribut3, atribut4, osiguranici_osig_id, bolesti_bol_id, zdrustanove_zdru_id,
                               drzave_drz_id, ortpomagala_pom_id, pot_status, korisnik, sysdatum)
select k, 'POT-2026-' || lpad(k::text, 4, '0'), date '2026-01-10' + k * 6, '10900' || lpad((1 + k % 4)::text, 2, '0'),
       v.vrsta, (select min(lijec_id) from developer.lijecnici), 'U-' || (1000 + k), 'DA', null, p.osig_id,
       pg_temp.izbor(array['I10', 'E11.9', 'M54.5', 'J45.0', 'K80', 'S72.0'], k, 13),
       case when v.vrsta in ('AB', 'AJ') then '0650401' end, case when v.vrsta = 'AA' then '276' else '070' end,
       case when v.vrsta = 'AC' then 1 + k % 14 end, case when k = 7 then 0 else 1 end, 'OPERATER',
       timestamp '2026-01-10 09:00:00' + k * interval '6 days'
from generate_series(1, 36) k
cross join lateral (select (array['AA', 'AB', 'AC', 'AJ', 'AC', 'AB'])[1 + k % 6] as vrsta) v
join lateral (select osig_id from developer.osiguranici where osig_inoid is null and osig_status in ('1', '2')
              order by osig_id offset k * 7 limit 1) p on true;

-- Sick leave: notes of doctors, refunds of the older notes; two leaves closed.
insert into developer.bolovanja (osiguranici_osig_id, bolov_prvidan, obveznici_obv_id, orgjedinice_orgjed_id,
                                 bolov_zadnjidan, bolov_zakljuceno, bolov_status, sysdatum, korisnik)
select n.jmbg, date '2026-01-12' + k * 17, n.obv_id, o.orgjed, case when k <= 2 then date '2026-01-12' + k * 17 + 59 end,
       case when k <= 2 then '1' else '0' end, '1', timestamp '2026-01-13 09:00:00' + k * interval '17 days', 'OPERATER'
from generate_series(1, 12) k join d_nosilac n on n.n = k * 11 join d_obveznik o on o.i = n.obv_i where n.kraj is null;
insert into developer.bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan, bolst_zadnjidan,
                                        bolst_brojdoznake, bolst_datumdoznake, atribut1, lijecnici_lijec_id,
                                        bolesti_bol_id, uzroknesposob_uzr_id, bolst_imaref, bolst_status, sysdatum,
                                        korisnik)
select b.osiguranici_osig_id, b.bolov_prvidan, b.bolov_prvidan + d * 30, b.bolov_prvidan + d * 30 + 29,
       'DOZ-' || to_char(b.bolov_prvidan, 'YYMMDD') || '-' || d, b.bolov_prvidan + d * 30, b.bolov_prvidan + d * 30 + 2,
       (select min(lijec_id) from developer.lijecnici where zdrustanove_zdru_id = '0650101'),
       pg_temp.izbor(array['J18', 'M54.5', 'I21', 'S72.0', 'F32'], hashtext(b.osiguranici_osig_id), d),
       1 + pg_temp.broj(hashtext(b.osiguranici_osig_id), d, 10), case when d = 0 and b.bolov_zakljuceno = '1' then 'D' else 'N' end,
       '1', date_trunc('day', b.sysdatum) + d * interval '30 days', 'OPERATER'
from developer.bolovanja b cross join generate_series(0, 1) d;
insert into developer.refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan, bolst_brojdoznake,
                                      ref_poboldatum, ref_krajboldatum, ref_iznosisplate, atribut1, ref_osnovica,
                                      ref_brojsati, ref_postotaknaknade, ref_iznosnaknade, ref_nacinplac,
                                      ref_isplatadatum, atribut2, ref_status, sysdatum, korisnik)
select s.osiguranici_osig_id, s.bolovanja_bolov_prvidan, s.bolst_prvidan, s.bolst_brojdoznake, s.bolst_prvidan,
       s.bolst_zadnjidan, 1000, '176', 1000 / 176.0, 160, u.uzr_postotak, round(160 * (1000 / 176.0) * u.uzr_postotak / 100, 2),
       'V', s.bolst_zadnjidan + 20, 'DA', '1', s.sysdatum + interval '21 days', 'OPERATER'
from developer.bolovanja_stavke s join developer.uzroknesposob u on u.uzr_id = s.uzroknesposob_uzr_id
where s.bolst_imaref = 'D';

insert into developer.ostalitroskovi (tro_id, osiguranici_osig_id, vrstetroskova_trov_id, tro_datum, tro_iznos,
                                      tro_opis, tro_status, sysdatum, korisnik)
select k, p.osig_id, 1 + k % 11, date '2026-02-03' + k * 9, 20 + k * 13.4, 'Naknada ' || k, 1,
       timestamp '2026-02-03 10:00:00' + k * interval '9 days', 'OPERATER'
from generate_series(1, 10) k
join lateral (select osig_id from developer.osiguranici where osig_status = '1' order by osig_id offset k * 13 limit 1) p on true;

-- General certificates of persons and payers, and cash-benefit decisions with their payments.
insert into developer.opstepotvrde (opp_potbroj, opp_izdavdatum, vrstepot_potv_id, opp_komitent, opp_vrstakom, opp_opis,
                                    opp_pocdatum, opp_krajdatum, opp_status, atribut1, atribut2, atribut3, sysdatum,
                                    korisnik)
select 'C-2026-' || lpad(k::text, 3, '0'), date '2026-02-01' + k * 11, case when k % 3 = 0 then 'CB' else 'CA' end,
       case when k % 4 = 0 then o.obv_id else p.osig_id end, case when k % 4 = 0 then '0' else '1' end,
       case when k % 3 = 0 then 'Potvrda o uplaćenim doprinosima' else 'Potvrda o zdravstvenom osiguranju' end,
       date '2026-01-01', date '2026-12-31', 1, null, null, null, timestamp '2026-02-01 11:00:00' + k * interval '11 days',
       'OPERATER'
from generate_series(1, 12) k
join d_obveznik o on o.i = k
join lateral (select osig_id from developer.osiguranici where osig_status = '1' order by osig_id offset k * 5 limit 1) p on true
union all
select 'N-2026-' || lpad(k::text, 3, '0'), date '2026-03-01' + k * 20, (array['NA', 'NB', 'NC'])[1 + k % 3], p.osig_id, '1',
       'NOVČANA POMOĆ', date '2026-03-01', date '2026-12-31', 1, case when k = 5 then '0' else '1' end,
       'čl. ' || (10 + k % 3) || '.', case when k = 5 then null else (200 + k * 50) || ',00' end,
       timestamp '2026-03-01 11:00:00' + k * interval '20 days', 'OPERATER'
from generate_series(1, 6) k
join lateral (select osig_id from developer.osiguranici where osig_status in ('1', '2')
              order by osig_id offset 40 + k * 9 limit 1) p on true;
insert into developer.novcanepomoci (opstepotvrde_opp_potbroj, datum, iznos, napomena, korisnik, atribut1)
select o.opp_potbroj, o.opp_izdavdatum + r * 30, round(o.atribut3_iznos / 2, 2), r || '. rata', 'OPERATER',
       to_char(o.opp_izdavdatum + r * 30, 'DD.MM.YYYY')
from (select opp_potbroj, opp_izdavdatum, replace(atribut3, ',', '.')::numeric as atribut3_iznos from developer.opstepotvrde
      where opp_potbroj like 'N-%' and atribut1 = '1') o
cross join generate_series(1, 2) r;

-- Invoices and bookkeeping ---------------------------------------------------------------------

insert into developer.komitenti (kom_id, kom_opis, kom_adresa, kom_grad, drzave_drz_id, kom_brtelefona, kom_status,
                                 sysdatum, korisnik)
values ('K00001', 'Ortopedija Sarajevo d.o.o.', 'Zmaja od Bosne 8', 'Sarajevo', '070', '033 650 100', '1', date '2024-01-02', null),
       ('K00002', 'Medicom d.o.o.', 'Gradačačka 9', 'Sarajevo', '070', '033 711 200', '1', date '2024-01-02', null),
       ('K00003', 'Otto Bock Adria', 'Dobrinjska 4', 'Sarajevo', '070', '033 460 900', '1', date '2024-01-02', null),
       ('K00004', 'Klinikum rechts der Isar', 'Ismaninger Str. 22', 'München', '276', '+49 89 4140 0', '1', date '2024-01-02', null),
       ('K00005', 'AKH Wien', 'Währinger Gürtel 18-20', 'Wien', '040', '+43 1 40400', '1', date '2024-01-02', null),
       ('K00006', 'KBC Zagreb', 'Kišpatićeva 12', 'Zagreb', '191', '+385 1 2388 888', '1', date '2024-01-02', null),
       ('K00007', 'Univerzitetski klinični center Ljubljana', 'Zaloška 2', 'Ljubljana', '705', '+386 1 522 50 50', '1',
        date '2024-01-02', null),
       ('K00008', 'Elektroprivreda BiH d.d.', 'Vilsonovo šetalište 15', 'Sarajevo', '070', '033 751 000', '1', date '2024-01-02', null),
       ('K00009', 'Štamparija Fojnica', 'Kralja Tvrtka 8', 'Fojnica', '070', '030 547 100', '0', date '2024-01-02', null);
insert into developer.komtransracuni (komtr_id, komtr_racun, komtr_vrsta, komtr_opis, banke_ban_id, komitenti_kom_id,
                                      sysdatum, korisnik)
select row_number() over (order by k.kom_id),
       case when k.drzave_drz_id = '070' then b.ban || lpad((row_number() over (order by k.kom_id) * 91373)::text, 13, '0')
            else '199' || lpad((row_number() over (order by k.kom_id) * 91373)::text, 13, '0') end,
       case when k.drzave_drz_id = '070' then '0' else '1' end,
       case when k.drzave_drz_id = '070' then 'Račun u KM' else 'Devizni račun' end,
       case when k.drzave_drz_id = '070' then b.ban else '199' end, k.kom_id, timestamp '2024-01-02 08:00:00', 'OPERATER'
from developer.komitenti k cross join lateral (select pg_temp.izbor(array['161', '102', '141'], hashtext(k.kom_id), 2) as ban) b;

-- Document headers: every kind, in KM or in the currency of the foreign ones; the approved
-- ones' amounts equal their items, the first pharmacy invoice is cancelled as well.
create temp table d_dok (dok_id, vrsta, broj, datum, komitent, valuta, kurs, likvidiran, storno) as
select row_number() over (order by v.vrsta, v.rb)::int, v.vrsta, v.vrsta || '-2026-' || lpad(v.rb::text, 3, '0'),
       date '2026-02-05' + v.rb * 23 + ascii(v.vrsta) % 5, v.komitent, v.valuta, v.kurs, v.likvidiran, v.storno
from (values ('BA', 1, '0650501', 4, 1.0, 1, 'Y'), ('BA', 2, '0690501', 4, 1.0, 1, 'N'), ('BA', 3, '0230501', 4, 1.0, 0, 'N'),
             ('BB', 1, '0650101', 4, 1.0, 1, 'N'), ('BB', 2, '0690101', 4, 1.0, 0, 'N'),
             ('BD', 1, '0230401', 4, 1.0, 0, 'N'), ('BC', 1, 'K00001', 4, 1.0, 1, 'N'), ('BC', 2, 'K00003', 4, 1.0, 0, 'N'),
             ('BF', 1, 'K00004', 1, 1.955830, 0, 'N'), ('BF', 2, 'K00006', 1, 1.955830, 1, 'N'),
             ('BH', 1, 'K00005', 1, 1.955830, 0, 'N'), ('BI', 1, 'K00007', 1, 1.955830, 0, 'N'),
             ('BG', 1, 'K00008', 4, 1.0, 0, 'N'), ('CA', 1, 'K00002', 4, 1.0, 1, 'N'), ('CA', 2, 'K00008', 4, 1.0, 0, 'N'),
             ('DD', 1, null, 4, 1.0, 0, 'N'), ('GA', 1, '0650101', 4, 1.0, 0, 'N'), ('GA', 2, '0230101', 4, 1.0, 1, 'N'))
     v(vrsta, rb, komitent, valuta, kurs, likvidiran, storno);
update d_dok d set komitent = (select osiguranici_osig_id from developer.potvrde where vrstepot_potv_id = 'AB' order by pot_id limit 1)
where d.vrsta = 'DD';

insert into developer.dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, dok_dospjecedatum,
                                 dok_knjizenjedatum, dok_opis, valute_val_id, dok_kurs, orgjedinice_org_id,
                                 komitenti_kom_id, dok_transracun, dok_iznos, dok_iznosdev, dok_likvidiran, dok_storno,
                                 atribut1, atribut2, atribut3, sysdatum, korisnik)
select d.dok_id, d.broj, d.vrsta, d.datum, d.datum + 30, d.datum + 2, 'Demo dokument ' || d.broj, d.valuta, d.kurs, '10900',
       d.komitent, coalesce((select min(zdrutr_racun) from developer.zdrutransracuni where zdrustanove_zdru_id = d.komitent),
                            (select min(komtr_racun) from developer.komtransracuni where komitenti_kom_id = d.komitent)),
       0, 0, d.likvidiran, d.storno, case when d.vrsta in ('BH', 'BI') then '1,955830' end,
       case when d.vrsta in ('BH', 'BI') then '1,955830' end, case when d.vrsta in ('BH', 'BI') then '1,955830' end,
       d.datum + 2 + time '10:00', 'OPERATER'
from d_dok d;

-- Prescriptions (pharmacies and the refund): the fund pays the share of the price with margin
-- and tax, less the participation, to five fenings.
insert into developer.recepti (rec_id, dokumenti_dok_id, zdrustanove_zdru_id, rec_izdavlijekdatum, lijecnici_lijec_id,
                               rec_broj, rec_serija, rec_izdavdatum, osiguranici_osig_id, bolesti_bol_id,
                               lijekovi_atcid, lijekovi_lij_id, rec_kol, rec_cijenalij, rec_placazavod,
                               rec_participacija, rec_marza, rec_porez, rec_cijena, rec_status, rec_storno, sysdatum,
                               korisnik)
select row_number() over (order by d.dok_id, r), d.dok_id, case when d.vrsta = 'BA' then d.komitent end, d.datum - r,
       (select min(lijec_id) from developer.lijecnici where lijec_id like '065011%'), 'R' || d.dok_id || lpad(r::text, 4, '0'), 'A',
       d.datum - r - 2, p.osig_id, pg_temp.izbor(array['I10', 'E11.9', 'J45.0', 'J06', 'K29'], d.dok_id * 10 + r, 14),
       l.lij_atcid, l.lij_id, 1 + r % 2, l.lij_cijena, coalesce(l.lij_placazavod, 100), coalesce(l.lij_participacija, 0), 10,
       coalesce(l.lij_porez, 17),
       greatest(round(((1 + r % 2) * l.lij_cijena * 1.10 * (1 + coalesce(l.lij_porez, 17) / 100)
                       * coalesce(l.lij_placazavod, 100) / 100 - coalesce(l.lij_participacija, 0)) * 20) / 20, 0),
       '1', case when d.storno = 'Y' then 'Y' end, d.datum + 2 + time '10:00', 'OPERATER'
from d_dok d
cross join generate_series(1, 6) r
join lateral (select * from developer.lijekovi where lij_id <> '000' and lij_cijena is not null order by lij_atcid, lij_id
              offset (d.dok_id + r) % 10 limit 1) l on true
join lateral (select osig_id from developer.osiguranici where osig_status in ('1', '2') and osig_inoid is null
              order by osig_id offset d.dok_id * 9 + r limit 1) p on true
where d.vrsta = 'BA' or (d.vrsta = 'DD' and r <= 2);
update developer.recepti r set osiguranici_osig_id = d.komitent from d_dok d where d.dok_id = r.dokumenti_dok_id and d.vrsta = 'DD';

-- Referrals (services and medicines of the institutions, the other canton's and the refund):
-- the service's points times the point's value.
insert into developer.uputnice (upu_id, dokumenti_dok_id, upu_vrsta, zdrustanove_zdru_id, upu_pocdatum,
                                lijecnici_lijec_id, upu_potbroj, upu_izdavdatum, osiguranici_osig_id, bolesti_bol_id,
                                zdrusluge_usl_id, upu_kol, upu_cijena, upu_participacija, upu_placazavod, upu_status,
                                atribut1, atribut2, sysdatum, korisnik)
select row_number() over (order by d.dok_id, r), d.dok_id, 0, case when d.vrsta = 'DD' then null else d.komitent end,
       d.datum - r * 2, (select min(lijec_id) from developer.lijecnici where zdrustanove_zdru_id = d.komitent),
       case when d.vrsta = 'BD' then (select pot_broj from developer.potvrde where vrstepot_potv_id = 'AJ'
                                      order by pot_id offset r limit 1)
            when d.vrsta = 'DD' then (select pot_broj from developer.potvrde where vrstepot_potv_id = 'AB'
                                      order by pot_id limit 1) end,
       d.datum - r * 2 - 5, p.osig_id, pg_temp.izbor(array['I10', 'M54.5', 'J18', 'E11.9'], d.dok_id * 10 + r, 15), s.zdrusl_id,
       1 + r % 3, s.vrijednost, s.vrijednost, (1 + r % 3) * s.vrijednost, '1',
       case when d.vrsta in ('BB', 'BD') then d.vrsta end, case when d.vrsta = 'BD' then (1 + r % 16)::text end,
       d.datum + 2 + time '10:00', 'OPERATER'
from d_dok d
cross join generate_series(1, 5) r
join lateral (select z.zdrusl_id, round(z.zdrusl_brbodova * b.bod_vri, 2) as vrijednost
              from developer.zdrusluge z join developer.bodovi b on b.bod_id = z.bodovi_bod_id where length(z.zdrusl_id) = 6
              order by z.zdrusl_id offset (d.dok_id + r) % 13 limit 1) s on true
join lateral (select osig_id from developer.osiguranici where osig_status in ('1', '2') and osig_inoid is null
              order by osig_id offset d.dok_id * 5 + r limit 1) p on true
where d.vrsta in ('BB', 'BD') or (d.vrsta = 'DD' and r <= 2);
update developer.uputnice u set osiguranici_osig_id = d.komitent from d_dok d where d.dok_id = u.dokumenti_dok_id and d.vrsta = 'DD';

-- Medical aids of the approvals for aids: the approved amount less the patient's participation.
insert into developer.izdatapomagala (ipom_id, dokumenti_dok_id, komitenti_kom_id, ipom_izdavpomagdat, ipom_potbroj,
                                      ipom_izdavpotvrdedat, lijecnici_lijec_id, osiguranici_osig_id, bolesti_bol_id,
                                      ortpomagala_pom_id, atribut1, atribut3, atribut4, ipom_kol, ipom_cijena,
                                      ipom_placazavod, ipom_status, sysdatum, korisnik)
select row_number() over (order by d.dok_id, p.pot_id), d.dok_id, case when d.vrsta = 'DD' then 'K00001' else d.komitent end,
       p.pot_izdavdatum + 10, p.pot_broj, p.pot_izdavdatum, p.atribut1, p.osiguranici_osig_id, p.bolesti_bol_id,
       p.ortpomagala_pom_id, to_char(o.pom_participacija, 'FM9999990D00'), '10', p.atribut4, 1, o.pom_participacija,
       round(o.pom_participacija * 0.9, 2), '1', d.datum + 2 + time '10:00', 'OPERATER'
from d_dok d
join lateral (select * from developer.potvrde where vrstepot_potv_id = 'AC' and pot_status = 1 order by pot_id
              offset case d.vrsta when 'BC' then (d.dok_id % 2) * 3 else 0 end limit 3) p on true
join developer.ortpomagala o on o.pom_id = p.ortpomagala_pom_id
where d.vrsta = 'BC';

-- Treatment abroad in euro: the amount in the currency and in KM at the document's rate.
insert into developer.inouputnice (upu_id, dokumenti_dok_id, komitenti_kom_id, upu_pocdatum, upu_potbroj,
                                   upu_izdavdatum, osiguranici_osig_id, bolesti_bol_id, upu_vrsta, zdrusluge_usl_id,
                                   upu_kol, upu_cijena, upu_participacija, upu_iznosdev, upu_placazavod, upu_kurs,
                                   valute_val_id, upu_status, atribut1, atribut2, atribut3, atribut4, sysdatum,
                                   korisnik)
select row_number() over (order by d.dok_id, r), d.dok_id, d.komitent, d.datum - r * 3,
       case when d.vrsta <> 'BH' then (select pot_broj from developer.potvrde where vrstepot_potv_id = 'AA'
                                       order by pot_id offset r limit 1) end,
       d.datum - r * 3 - 20, p.osiguranici_osig_id, p.bolesti_bol_id, 0, '301101', r, 150 + r * 25, 150 + r * 25,
       r * (150 + r * 25), round(r * (150 + r * 25) * d.kurs, 2), d.kurs, 1,
       case when d.vrsta in ('BH', 'BI') then (r % 3)::text else '1' end,
       case when d.vrsta in ('BH', 'BI') then '1,955830' end, case when d.vrsta in ('BH', 'BI') then '1,955830' end,
       case when d.vrsta in ('BH', 'BI') then '1,955830' end, case when d.vrsta = 'BH' then 'Z000' || r end,
       d.datum + 2 + time '10:00', 'OPERATER'
from d_dok d
cross join generate_series(1, 3) r
join lateral (select * from developer.potvrde where vrstepot_potv_id = 'AA' order by pot_id offset r limit 1) p on true
where d.vrsta in ('BF', 'BH', 'BI');

insert into developer.izlfakture_stavke (izl_id, dokumenti_dok_id, izl_opis, izl_jedmjere, izl_kol, izl_cijenajed,
                                         izl_cijenaukupno, izl_status, korisnik, sysdatum)
select row_number() over (order by d.dok_id, r), d.dok_id,
       (array['Duplikat zdravstvene legitimacije', 'Markica za ovjeru', 'Izdavanje uvjerenja', 'Električna energija',
              'Štampanje obrazaca'])[1 + (d.dok_id + r) % 5], 'kom', r * 2, 2.50 * r, r * 2 * 2.50 * r, 1, 'OPERATER',
       d.datum + 2 + time '10:00'
from d_dok d cross join generate_series(1, 3) r where d.vrsta in ('BG', 'CA');

insert into developer.ugovorstavke (ugo_stavke_id, dokumenti_dok_id, zdrusluge_zdrusl_id, ugo_brojusluga,
                                    ugo_brojosiglica, ugo_cijena, ugo_status, korisnik, sysdatum)
select row_number() over (order by d.dok_id, s.zdrusl_id), d.dok_id, s.zdrusl_id, 100 * s.n, 40 * s.n,
       round(100 * s.n * s.zdrusl_brbodova * 0.55, 2), '1', 'OPERATER', d.datum + 2 + time '10:00'
from d_dok d
cross join lateral (select zdrusl_id, zdrusl_brbodova, row_number() over (order by zdrusl_id) as n from developer.zdrusluge
                    where length(zdrusl_id) = 6 and zdrusl_id like '10%') s
where d.vrsta = 'GA';

-- The headers' amounts: what their items add up to (the unapproved ones a little off, as typed).
update developer.dokumenti d
set dok_iznos = round(s.iznos + case when d.dok_likvidiran = 0 and d.dok_id % 3 = 0 then 10 else 0 end, 2),
    dok_iznosdev = s.iznosdev
from (select dokumenti_dok_id as dok_id, sum(rec_cijena) as iznos, 0 as iznosdev from developer.recepti group by 1
      union all select dokumenti_dok_id, sum(upu_placazavod), 0 from developer.uputnice group by 1
      union all select dokumenti_dok_id, sum(ipom_placazavod), 0 from developer.izdatapomagala group by 1
      union all select dokumenti_dok_id, sum(upu_placazavod), sum(upu_iznosdev) from developer.inouputnice group by 1
      union all select dokumenti_dok_id, sum(izl_cijenaukupno), 0 from developer.izlfakture_stavke group by 1
      union all select dokumenti_dok_id, sum(ugo_cijena), 0 from developer.ugovorstavke group by 1) s
where s.dok_id = d.dok_id and d.vrstedok_dokv_id <> 'DD';
update developer.dokumenti d
set dok_iznos = (select coalesce(sum(rec_cijena), 0) from developer.recepti where dokumenti_dok_id = d.dok_id)
                + (select coalesce(sum(upu_placazavod), 0) from developer.uputnice where dokumenti_dok_id = d.dok_id)
where d.vrstedok_dokv_id = 'DD';

insert into developer.kontosint (kont_id, kont_opis, kont_status, sysdatum)
values ('431', 'Troškovi zdravstvenih usluga', 1, date '2024-01-02'), ('432', 'Troškovi lijekova na recept', 1, date '2024-01-02'),
       ('433', 'Troškovi ortopedskih pomagala', 1, date '2024-01-02'),
       ('434', 'Troškovi liječenja u inostranstvu', 1, date '2024-01-02'), ('211', 'Dobavljači u zemlji', 1, date '2024-01-02'),
       ('212', 'Dobavljači u inostranstvu', 1, date '2024-01-02'), ('711', 'Prihodi od doprinosa', 1, date '2024-01-02');
insert into developer.konvrpet (konp_id, konp_opis, konp_status, sysdatum)
values ('100', 'Primarna zdravstvena zaštita', 1, date '2024-01-02'), ('200', 'Bolnička zdravstvena zaštita', 1, date '2024-01-02'),
       ('300', 'Lijekovi', 1, date '2024-01-02'), ('400', 'Pomagala', 1, date '2024-01-02'),
       ('500', 'Inostranstvo', 1, date '2024-01-02'), ('900', 'Ostalo', 1, date '2024-01-02');
insert into developer.uparivanja (upa_id, vrstedok_dokv_id, kontosint_ksin_id, kontovrpet_konp_id, upa_upis, sysdatum)
select row_number() over (order by v.vrsta, v.upis), v.vrsta, v.konto, v.analitika, v.upis, date '2024-01-02'
from (values ('BA', '432', '300', 0), ('BA', '211', '300', 1), ('BB', '431', '100', 0), ('BB', '211', '100', 1),
             ('BD', '431', '200', 0), ('BD', '211', '200', 1), ('BC', '433', '400', 0), ('BC', '211', '400', 1),
             ('BF', '434', '500', 0), ('BF', '212', '500', 1)) v(vrsta, konto, analitika, upis);
insert into developer.autoknjizenja (auto_id, vrstedok_dokv_id, auto_pot, auto_dug, sysdatum)
select row_number() over (order by p.vrstedok_dokv_id), p.vrstedok_dokv_id, p.kontosint_ksin_id || p.kontovrpet_konp_id,
       d.kontosint_ksin_id || d.kontovrpet_konp_id, timestamp '2024-01-02 09:00:00'
from developer.uparivanja p join developer.uparivanja d on d.vrstedok_dokv_id = p.vrstedok_dokv_id and d.upa_upis = 0
where p.upa_upis = 1;

-- Contributions ----------------------------------------------------------------------------------

-- The monthly contribution owed for an insured person, per basis: the minimum bases.
insert into developer.osnovice (osnovica_god, osnovica_mjes, osnovezdro_osn_id, osnovica_iznos, osnovica_napom,
                                atribut1, osnovica_status, sysdatum)
select g::text, lpad(m::text, 2, '0'), b.osn, case when g = 2025 then b.iznos2025 else b.iznos2026 end,
       'Minimalna osnovica ' || g, 'DEVELOPER', '1', make_date(g, 1, 2) + time '08:00'
from generate_series(2025, 2026) g cross join generate_series(1, 12) m
cross join (values ('A', 52.50, 55.00), ('B', 45.00, 47.50), ('C', 20.00, 21.00), ('D', 15.00, 15.00), ('E', 30.00, 31.50))
           b(osn, iznos2025, iznos2026);

-- Statements of the fund's account in Sarajevo made from the monthly RAS files: each employer's
-- contribution for the month before (some pay less, some nothing in some months).
insert into developer.izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo,
                                  izv_iznospot, izv_iznosdug, izv_pocbilkon, izv_zavbilkon, izv_brojstavki, izv_brojpot,
                                  izv_brojdug, korisnici_kor_username, valute_val_id, kurs_kurs_id, izv_likvidiran,
                                  izv_status, izv_zakljucen, ras_izvod, izv_izras, korisnik, sysdatum)
select m, 'BAN' || lpad(extract(doy from make_date(2026, m, 15))::text, 3, '0') || '26.ras', make_date(2026, m, 15),
       '10900', '1020500000098851', 0, 0, 0, 0, 0, 0, 0, 'OPERATER', 4, 1, 0, 1, case when m < 9 then 1 else 0 end, '1', 'D',
       'OPERATER', make_date(2026, m, 16) + time '09:00'
from generate_series(1, 10) m;
insert into developer.izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_transracunkom,
                                    stav_opis, stav_iznospot, stav_iznosdug, stav_periodod, stav_perioddo,
                                    stav_pozivnabroj, opcine_opc_id, vrsteprihoda_prv_id, budzorg_budz_id, stav_izras,
                                    atribut1, stav_zakljucen, stav_id_korekcije, korisnik, sysdatum)
select row_number() over (order by h.izv_id, o.i), h.izv_id, 'AA', o.obv_id, r.obvtr_racun, 'Doprinos za zdravstvo',
       round(c.broj * 55.00 * case when o.i % 7 = 0 then 0.8 else 1 end, 2), 0,
       (h.izv_izvoddatum - interval '1 month')::date - extract(day from h.izv_izvoddatum)::int + 1,
       h.izv_izvoddatum::date - extract(day from h.izv_izvoddatum)::int, lpad(o.i::text, 10, '0'), o.opc, '712111', null, 'D',
       'NE', case when h.izv_zakljucen = 1 then '1' else '0' end, '', 'OPERATER', h.sysdatum
from developer.izvod_head h
cross join d_obveznik o
join developer.obvtransracuni r on r.obveznici_obv_id = o.obv_id
join lateral (select count(*) as broj from developer.trajanje_osiguranja t
              where t.obveznici_obv_id = o.obv_id and t.osiguranici_osig_lice = t.osiguranici_nosiocosig
                and t.tra_osig_krajosigdatum is null) c on c.broj > 0
where (o.i + extract(month from h.izv_izvoddatum)::int) % 10 <> 0;
update developer.izvod_stavke set stav_id_korekcije = stav_id || '10900';
update developer.izvod_head h set izv_iznospot = s.iznos, izv_brojstavki = s.broj, izv_brojpot = s.broj
from (select izvod_head_izv_id, sum(stav_iznospot) as iznos, count(*) as broj from developer.izvod_stavke group by 1) s
where s.izvod_head_izv_id = h.izv_id;
update developer.izvod_head h
set izv_pocbilkon = coalesce((select sum(izv_iznospot) from developer.izvod_head p where p.izv_id < h.izv_id), 0),
    izv_zavbilkon = (select sum(izv_iznospot) from developer.izvod_head p where p.izv_id <= h.izv_id);

-- A statement typed in, from the unit's other account: a transfer to an institution and a refund
-- to a person, of the kinds the window for typed-in statements gives them.
insert into developer.izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo,
                                  izv_iznospot, izv_iznosdug, izv_pocbilkon, izv_zavbilkon, izv_brojstavki, izv_brojpot,
                                  izv_brojdug, korisnici_kor_username, valute_val_id, kurs_kurs_id, izv_likvidiran,
                                  izv_status, izv_zakljucen, ras_izvod, izv_izras, korisnik, sysdatum)
select 11, '112', date '2026-10-20', '10900', '1830000210012563', 0, 1850.00, 0, -1850.00, 2, 0, 2, 'OPERATER', 4, 1, 0, 1, 0,
       '0', 'N', 'OPERATER', timestamp '2026-10-20 12:00:00';
insert into developer.izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_transracunkom,
                                    stav_opis, stav_iznospot, stav_iznosdug, stav_pozivnabrojr, stav_izras,
                                    stav_zakljucen, stav_id_korekcije, korisnik, sysdatum)
select (select max(stav_id) from developer.izvod_stavke) + v.n, 11, v.vrsta, v.kom, v.racun, v.opis, 0, v.iznos, v.poziv, 'N', '0', '',
       'OPERATER', timestamp '2026-10-20 12:00:00'
from (values (1, 'EA', '0650101', (select min(zdrutr_racun) from developer.zdrutransracuni where zdrustanove_zdru_id = '0650101'),
              'Plaćanje fakture BB-2026-001', 1800.00, 'BB-2026-001'),
             (2, 'EE', (select min(osig_id) from developer.osiguranici where osig_status = '1'), null, 'Refundacija troškova', 50.00,
              'DD-2026-001')) v(n, vrsta, kom, racun, opis, iznos, poziv);
update developer.izvod_stavke set stav_id_korekcije = stav_id || '10900' where izvod_head_izv_id = 11;

-- A payment file imported for review (a payment of an unknown payer flagged), and the disputed
-- payments of an earlier file.
insert into developer.ras_file_t (rast_datotekaime, rast_tipzapisa, rast_banke_id, rast_kantoni_id, rast_iznosukupno,
                                  rast_brojsumzapisa, rast_komentar, sysdatum, rast_mijenjan, rast_greska)
values ('BAN31426.ras', 'T', '161', '09', 498.75, 2, 'automatski unos', timestamp '2026-11-10 08:30:00', 0, 0);
insert into developer.ras_file_s (ras_file_t_rast_datotekaime, rass_redbroj, rass_tipzapisa, rass_opcine_id,
                                  rass_vrsteprihoda_id, rass_iznosukupno, rass_brojdetzapisa, sysdatum, rass_greska)
values ('BAN31426.ras', 1, 'S', '065', '712111', 440.00, 2, timestamp '2026-11-10 08:30:00', 0),
       ('BAN31426.ras', 2, 'S', '069', '712132', 58.75, 1, timestamp '2026-11-10 08:30:00', 0);
insert into developer.ras_file_p (ras_file_t_rast_datotekaime, ras_file_s_rassredbroj, rasp_redbroj, rasp_tipzapisa,
                                  rasp_posiljaoc_id, rasp_uputnibrojtrans, rasp_obveznici_id, rasp_pocetakdatum,
                                  rasp_krajdatum, rasp_uplatadatum, rasp_uplataiznos, rasp_transracunpos,
                                  rasp_uplatniracun, rasp_vrstauplate, rasp_budzetskaorg, rasp_posiljaocime,
                                  rasp_pozivnabroj, rasp_importovan, sysdatum, rasp_mijenjan, rasp_greska)
select 'BAN31426.ras', v.s, v.p, 'P', lpad(v.p::text, 12, '0'), '2026110900000' || v.s || v.p, o.obv_id, date '2026-10-01',
       date '2026-10-31', date '2026-11-09', v.iznos, r.obvtr_racun, '1020500000098851', '1', null, o.naziv,
       lpad(v.p::text, 10, '0'), '0', timestamp '2026-11-10 08:30:00', 0, 0
from (values (1, 1, 1, 220.00), (1, 2, 2, 220.00), (2, 1, 3, 58.75)) v(s, p, i, iznos)
join d_obveznik o on o.i = v.i join developer.obvtransracuni r on r.obveznici_obv_id = o.obv_id;
insert into developer.ras_file_p (ras_file_t_rast_datotekaime, ras_file_s_rassredbroj, rasp_redbroj, rasp_tipzapisa,
                                  rasp_posiljaoc_id, rasp_uputnibrojtrans, rasp_obveznici_id, rasp_pocetakdatum,
                                  rasp_krajdatum, rasp_uplatadatum, rasp_uplataiznos, rasp_transracunpos,
                                  rasp_uplatniracun, rasp_vrstauplate, rasp_posiljaocime, rasp_pozivnabroj,
                                  rasp_importovan, sysdatum, rasp_mijenjan, rasp_greska)
values ('BAN31426.ras', 1, 3, 'P', '000000000099', '2026110900000199', '4299999999999', date '2026-10-01', date '2026-10-31',
        date '2026-11-09', 0, '0000000000000000', '1020500000098851', '1', 'Zanatska radnja Novi', '0000000099', '0',
        timestamp '2026-11-10 08:30:00', 0, 1);
update developer.ras_file_s set rass_brojdetzapisa = 3 where ras_file_t_rast_datotekaime = 'BAN31426.ras' and rass_redbroj = 1;

insert into developer.ras_sporno_head (izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo, izv_iznosdug,
                                       izv_iznospot, izv_brojdug, izv_brojpot, izv_brojstavki, korisnici_kor_username,
                                       valute_val_id, kurs_kurs_id, izv_likvidiran, izv_status, sysdatum)
values ('BAN28826.ras', date '2026-10-15', '10900', '1020500000098851', 0, 77.50, 0, 0, 0, 'OPERATER', 4, 1, 0, 1,
        timestamp '2026-10-16 09:00:00');
insert into developer.ras_sporno_stavke (stav_id, rassp_head_izv_broj, vrstedok_dokv_id, stav_transracunkom,
                                         komitenti_kom_id, stav_iznosdug, stav_iznospot, stav_periodod, stav_perioddo,
                                         stav_pozivnabroj, opcine_opc_id, vrsteprihoda_id, budzorg_budz_id,
                                         drzave_drz_id, stav_kurs, stav_nazivobv, sysdatum, korisnik)
values (1, 'BAN28826.ras', 'AA', '0000000000000000', '4288888888888', 0, 45.00, date '2026-09-01', date '2026-09-30',
        '0000000001', '065', '712111', null, '070', 1, 'Obrt Sunce', timestamp '2026-10-16 09:00:00', 'OPERATER'),
       (2, 'BAN28826.ras', 'AA', '1990000000000001', '4277777777777', 0, 32.50, date '2026-09-01', date '2026-09-30',
        '0000000002', '069', '712111', '9999999', '070', 1, 'Frizerski salon Ena', timestamp '2026-10-16 09:00:00',
        'OPERATER');

-- Indicators -----------------------------------------------------------------------------------

insert into developer.vrsteindikatora (indv_id, indv_naziv, indv_stavka, indv_sqlupit, indv_tvrij, indv_status,
                                       korisnik, sysdatum)
values (1, 'Osigurana lica', 'Ukupno aktivnih', 'select count(*) from sviosiguranici where osig_status in (''1'', ''2'', ''4'')',
        null, '1', 'DEVELOPER', timestamp '2026-01-05 08:00:00'),
       (2, 'Osigurana lica', 'Nosioci osiguranja', 'select count(*) from osiguranici where osig_status = ''1''', null, '1',
        'DEVELOPER', timestamp '2026-01-05 08:00:00'),
       (3, 'Obveznici', 'Aktivni obveznici', 'select count(*) from obveznici where obv_status = ''1''', null, '1', 'DEVELOPER',
        timestamp '2026-01-05 08:00:00'),
       (4, 'Uplate doprinosa', 'Ukupno u godini',
        'select sum(stav_iznospot) from izvod_stavke where vrstedok_dokv_id = ''AA'' and stav_periodod >= trunc(sysdate, ''YYYY'')',
        null, '1', 'DEVELOPER', timestamp '2026-01-05 08:00:00');
insert into developer.indikatori (ind_id, orgjedinice_org_id, vrsteindikatora_indv_id, ind_vrijednost, ind_datum,
                                  ind_status, sysdatum)
select row_number() over (order by d, v.indv_id), '10900', v.indv_id, v.vrijednost, d, '1', d + time '07:00'
from (values (1, '310'), (2, '150'), (3, '55'), (4, '41250,00')) v(indv_id, vrijednost)
cross join (values (date '2026-09-30'), (date '2026-10-31')) x(d);
update developer.vrsteindikatora v set indv_tvrij = i.ind_vrijednost
from developer.indikatori i where i.vrsteindikatora_indv_id = v.indv_id and i.ind_datum = date '2026-10-31';

-- The keys drawn next come after the demo's.
select setval('developer.s_osiguranici_promjene', (select max(osig_promjena_id) from developer.osiguranici_promjene)::bigint),
       setval('developer.s_ovjerelegitimacija', (select max(ovj_id) from developer.ovjerelegitimacija)::bigint),
       setval('developer.s_studpotvrde', (select max(stu_id) from developer.studpotvrde)::bigint),
       setval('developer.s_obveznici_promjene', (select max(obv_promid) from developer.obveznici_promjene)::bigint),
       setval('developer.s_trajanje_obveznika', (select max(tra_obv_id) from developer.trajanja_obveznika)::bigint),
       setval('developer.s_obvtransracuni', (select max(obvtr_id) from developer.obvtransracuni)::bigint),
       setval('developer.s_ras_sporno_stavke', (select max(stav_id) from developer.ras_sporno_stavke)::bigint),
       setval('developer.s_izvod_head', (select max(izv_id) from developer.izvod_head)::bigint),
       setval('developer.s_izvod_stavke', (select max(stav_id) from developer.izvod_stavke)::bigint),
       setval('developer.s_zdrutransracuni', (select max(zdrutr_id) from developer.zdrutransracuni)::bigint),
       setval('developer.s_lijecnici_lijtim', (select max(lij_tim_id) from developer.lijecnici_lijtim)::bigint),
       setval('developer.s_potvrde', (select max(pot_id) from developer.potvrde)::bigint),
       setval('developer.s_ostalitroskovi', (select max(tro_id) from developer.ostalitroskovi)::bigint),
       setval('developer.s_komtransracuni', (select max(komtr_id) from developer.komtransracuni)::bigint),
       setval('developer.s_dokumenti', (select max(dok_id) from developer.dokumenti)::bigint),
       setval('developer.s_uputnice', (select max(upu_id) from developer.uputnice)::bigint),
       setval('developer.s_recepti', (select max(rec_id) from developer.recepti)::bigint),
       setval('developer.s_izdatapomagala', (select max(ipom_id) from developer.izdatapomagala)::bigint),
       setval('developer.s_inouputnice', (select max(upu_id) from developer.inouputnice)::bigint),
       setval('developer.s_izlfakture_stavke', (select max(izl_id) from developer.izlfakture_stavke)::bigint),
       setval('developer.s_ugovorstavke', (select max(ugo_stavke_id) from developer.ugovorstavke)::bigint),
       setval('developer.s_uparivanja', (select max(upa_id) from developer.uparivanja)::bigint),
       setval('developer.s_autoknjizenja', (select max(auto_id) from developer.autoknjizenja)::bigint),
       setval('developer.s_vrsteindikatora', (select max(indv_id) from developer.vrsteindikatora)::bigint),
       setval('developer.s_indikatori', (select max(ind_id) from developer.indikatori)::bigint);

-- The assessments of the registrations above.
call developer.zaduzenje();

commit;
