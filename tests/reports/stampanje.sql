-- The runner's tests: rows a stored report reads, and a unit of a canton whose name is stored with
-- the ending "I(A)".
set search_path = developer, oracle, pg_catalog, public;

create table developer.izvtest (
  ime varchar(30),
  opcina varchar(30),
  iznos numeric(10, 2),
  datum oracle.date,
  sysdatum oracle.date
);
grant select on developer.izvtest to "OSNOVNA";

insert into developer.izvtest (ime, opcina, iznos, datum, sysdatum)
values ('O''NEIL', 'Centar', 10, '2026-03-01', '2026-03-10 08:00:00'),
       ('ANA', 'Centar', 20, '2026-03-02', '2026-03-31 17:45:00'),
       ('EDO', 'Tuzla', 30, '2026-04-01', '2026-04-01 00:00:00'),
       ('ZANA', 'Tuzla', 40, '2026-03-15', '2026-02-28 23:59:00');

insert into developer.kantoni (kan_id, kan_naziv, kan_pozivnabroj, kan_status, korisnik, sysdatum)
values ('99', 'PROBNI(A)', '099', '1', 'DEVELOPER', '2026-01-02 08:00:00');
insert into developer.opcine (opc_id, opc_naziv, kantoni_kan_id, opc_status, korisnik, sysdatum)
values ('999', 'Probna', '99', '1', 'DEVELOPER', '2026-01-02 08:00:00');
insert into developer.orgjedinice (orgjed_id, orgjed_naziv, orgjed_skrn, opcine_opc_id, orgjed_status, sysdatum, korisnik)
values ('99900', 'Probni ured', 'PU Probni', '999', '1', '2026-01-02 08:00:00', 'DEVELOPER');
