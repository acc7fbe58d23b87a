-- The code-list rows the health-care windows rely on (60_healthcare.sql); rows that exist are
-- left alone.

set search_path = oracle, pg_catalog, pg_temp;

-- New institutions take activity "851", health care in the older classification the
-- institutions were registered under; the activity list carries it beside the current one.
insert into developer.djelatnosti (dje_id, dje_naziv_b, dje_naziv_h, dje_status, korisnik, sysdatum)
values ('851', 'Djelatnosti zdravstvene zaštite', 'Djelatnosti zdravstvene zaštite', '1', 'DEVELOPER',
        timestamp '2024-01-02 08:00:00')
on conflict do nothing;

-- The kinds of medical approval whose fields the approval window sets apart.
insert into developer.vrstepot (potv_id, potv_naziv_b, potv_naziv_h, potv_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('AD', 'Odobrenje za banjsko liječenje', 'Odobrenje za toplično liječenje', '1'),
  ('AE', 'Odobrenje za stomatološko-protetsku pomoć', 'Odobrenje za stomatološko-protetsku pomoć', '1'),
  ('AF', 'Odobrenje za medicinsku rehabilitaciju', 'Odobrenje za medicinsku rehabilitaciju', '1'),
  ('AH', 'Odobrenje za liječenje van mjesta prebivališta', 'Odobrenje za liječenje izvan mjesta prebivališta', '1'),
  ('AI', 'Odobrenje za dijalizu', 'Odobrenje za dijalizu', '1'),
  ('AK', 'Odobrenje za pomagalo u zdravstvenoj ustanovi', 'Odobrenje za pomagalo u zdravstvenoj ustanovi', '1')
) v on conflict do nothing;
