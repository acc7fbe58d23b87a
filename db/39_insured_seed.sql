-- The code-list rows the insured persons' windows rely on (40_insured.sql); rows that exist are
-- left alone.

set search_path = oracle, pg_catalog, pg_temp;

-- The kinds of certificate that the cards issue begin with "B".
insert into developer.vrstepot (potv_id, potv_naziv_b, potv_naziv_h, potv_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('BA', 'Potvrda o redovnom školovanju', 'Potvrda o redovitom školovanju', '1'),
  ('BB', 'Potvrda o nezaposlenosti', 'Potvrda o nezaposlenosti', '1'),
  ('BC', 'Potvrda o nesposobnosti za samostalan život i rad', 'Potvrda o nesposobnosti za samostalan život i rad', '1')
) v on conflict do nothing;
