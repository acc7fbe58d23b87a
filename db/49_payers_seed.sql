-- The code-list rows the payers' windows rely on (50_payers.sql); rows that exist are left
-- alone.

set search_path = oracle, pg_catalog, pg_temp;

-- Codes the payer windows write themselves: a payer started from a payment file has activity
-- "00" and kind "NN"; a foreign institution activity "66030", from the older classification
-- (66 insurance) that the activity list carries beside the current one.
insert into developer.djelatnosti (dje_id, dje_naziv_b, dje_naziv_h, dje_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('00', 'Djelatnost nije određena', 'Djelatnost nije određena', '1'),
  ('66', 'Osiguranje i penzijski fondovi, osim obaveznog socijalnog osiguranja',
         'Osiguranje i mirovinski fondovi, osim obveznog socijalnog osiguranja', '1'),
  ('660', 'Osiguranje i penzijski fondovi, osim obaveznog socijalnog osiguranja',
          'Osiguranje i mirovinski fondovi, osim obveznog socijalnog osiguranja', '1'),
  ('66030', 'Ostalo osiguranje', 'Ostalo osiguranje', '1')
) v on conflict do nothing;

insert into developer.vrsteobv (vob_id, vob_naziv_b, vob_naziv_h, vob_status, korisnik, sysdatum)
values ('NN', 'Nerazvrstani obveznik', 'Nerazvrstani obveznik', '1', 'DEVELOPER', timestamp '2024-01-02 08:00:00')
on conflict do nothing;
