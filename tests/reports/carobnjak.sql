-- The query wizard's persons: one found by the surname, one by the first name.
set search_path = developer, oracle, pg_catalog, public;

insert into osiguranici (osig_id, osig_ime, osig_prezime, korisnik, sysdatum)
values ('9000000000001', 'Amra', 'Čarobnjak', 'DEVELOPER', '2026-01-05 08:00:00'),
       ('9000000000002', 'Izraz', 'Upitović', 'DEVELOPER', '2026-01-05 08:00:00')
on conflict (osig_id) do nothing;
