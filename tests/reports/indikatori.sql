-- Indicator kinds and values of the indicator tests. Each test that generates works on kinds of
-- an indicator name of its own and in a unit of its own, so that the once-a-day rule of one test
-- never meets another's values.
set search_path = developer, oracle, pg_catalog, public;

-- The list: "Obveznici" and "OBVEZNICI" differ only in case; the latest value of kind 102 is a
-- tie of two units on one day.
insert into vrsteindikatora (indv_id, indv_naziv, indv_stavka, indv_sqlupit, indv_tvrij, indv_status, korisnik,
                             sysdatum)
values (101, 'Obveznici', 'Aktivni', 'select 7 from dual', '7', '1', 'DEVELOPER', '2026-01-05 08:00:00'),
       (102, 'OBVEZNICI', 'Ugašeni', 'select 3 from dual', '4', '1', 'DEVELOPER', '2026-01-05 08:00:00'),
       (103, 'Osigurana lica', 'Ukupno', 'select 310 from dual', '310', '1', 'DEVELOPER', '2026-01-05 08:00:00');
insert into indikatori (ind_id, orgjedinice_org_id, vrsteindikatora_indv_id, ind_vrijednost, ind_datum, ind_status,
                        sysdatum)
values (1, '10100', 101, '5', '2026-09-30', '1', '2026-09-30 07:00:00'),
       (2, '10100', 101, '7', '2026-10-31', '1', '2026-10-31 07:00:00'),
       (3, '10100', 102, '3', '2026-10-31', '1', '2026-10-31 07:00:00'),
       (4, '10300', 102, '4', '2026-10-31', '1', '2026-10-31 07:05:00'),
       (5, '10300', 103, '310', '2026-09-30', '1', '2026-09-30 07:00:00');

-- The generation: four items of "Generisanje", the third inactive; each knows its value.
insert into vrsteindikatora (indv_id, indv_naziv, indv_stavka, indv_sqlupit, indv_tvrij, indv_status, korisnik,
                             sysdatum)
values (201, 'Generisanje', 'Prva', 'select count(*) from vrsteindikatora where indv_naziv = ''Generisanje''', 'stara 1',
        '1', 'DEVELOPER', '2026-01-05 08:00:00'),
       (202, 'Generisanje', 'Druga', 'select ''dva'' from dual', 'stara 2', '1', 'DEVELOPER', '2026-01-05 08:00:00'),
       (203, 'Generisanje', 'Treća', 'select 3 from dual where 1 = 1', 'stara 3', '0', 'DEVELOPER',
        '2026-01-05 08:00:00'),
       (204, 'Generisanje', 'Četvrta', 'select max(indv_id) from vrsteindikatora where indv_id < 300', 'stara 4', '1',
        'DEVELOPER', '2026-01-05 08:00:00');

-- A failing second kind.
insert into vrsteindikatora (indv_id, indv_naziv, indv_stavka, indv_sqlupit, indv_tvrij, indv_status, korisnik,
                             sysdatum)
values (301, 'Greška', 'Ispravna', 'select 1 from dual', 'stara', '1', 'DEVELOPER', '2026-01-05 08:00:00'),
       (302, 'Greška', 'Neispravna', 'select nepostojeca_kolona from dual', 'stara', '1', 'DEVELOPER',
        '2026-01-05 08:00:00');

select setval('s_vrsteindikatora', 1000), setval('s_indikatori', 1000);

-- A function that writes, callable from a query.
create function developer.ukloni_vrstu() returns integer language sql as
  $$ delete from developer.vrsteindikatora where indv_id = 101 returning 1 $$;
grant execute on function developer.ukloni_vrstu() to "OSNOVNA";

-- An operator who may change the kinds but not add them, and one with no right on the values.
do $$ begin
  if exists (select from pg_roles where rolname = 'IND_IZMJENA') then
    drop owned by "IND_IZMJENA"; drop role "IND_IZMJENA";
  end if;
end $$;
call sys.ora_create_user('IND_IZMJENA', 'IND_IZMJENA', 'USERS', null, false);
grant select, update on developer.vrsteindikatora to "IND_IZMJENA";
grant select on developer.indikatori to "IND_IZMJENA";
