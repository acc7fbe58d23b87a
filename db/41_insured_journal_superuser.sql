-- The change journal of a person: rows are only added, each dated by its writer (sysdatum) and
-- stamped by the server with who wrote it and when (korisnik, upisano). It is VLASNIK_DNEVNIKA's,
-- not the schema owner's (see zepik_oci.journal_table), and so made here; its keys come from the
-- schema owner's sequence (40_insured.sql).

set search_path = oracle, pg_catalog, pg_temp;

create table if not exists developer.osiguranici_promjene (
  osig_promjena_id numeric(10) constraint osig_promjena_pk primary key,
  osig_stari_id varchar(13),
  osig_novi_id varchar(13),
  osig_vrstapromjene varchar(2),      -- 01 creation, 02 change, 10 registration, 20 key change
  osig_opispromjene varchar(4000),
  osig_ime varchar(30),
  osig_prezime varchar(40),
  sysdatum oracle.date,
  korisnik varchar(30),
  upisano oracle.date
);
do $$ begin
  perform zepik_oci.journal_table('developer.osiguranici_promjene', array['osig_stari_id', 'osig_novi_id'],
                                  'Promjene podataka o osiguranim licima');
end $$;
create index if not exists osig_promjena_novi_i on developer.osiguranici_promjene (osig_novi_id, sysdatum);

-- The family-medicine records (40_insured.sql) are found also without their schema, as in Oracle.
insert into sys.ora_synonyms values ('PUBLIC', 'OBITELJSKA', 'DEVELOPER', 'OBITELJSKA') on conflict do nothing;
