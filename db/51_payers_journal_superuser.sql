-- The change journal of a payer: rows are only added, each dated by its writer (sysdatum),
-- stamped by the server with who wrote it and when (korisnik, upisano), and keyed from the schema
-- owner's sequence (50_payers.sql). It is VLASNIK_DNEVNIKA's, not the schema owner's (see
-- zepik_oci.journal_table), and so made here.

set search_path = oracle, pg_catalog, pg_temp;

create table if not exists developer.obveznici_promjene (
  obv_promid numeric(10) constraint obv_promjena_pk primary key,
  obv_stari_id varchar(13),
  obv_novi_id varchar(13),
  obv_vrstapromjene varchar(2),
  obv_stari_rb varchar(13),
  obv_opispromjene varchar(4000),
  sysdatum oracle.date,
  korisnik varchar(30),
  upisano oracle.date
);
do $$ begin
  perform zepik_oci.journal_table('developer.obveznici_promjene', array['obv_stari_id', 'obv_novi_id'],
                                  'Promjene podataka o obveznicima');
  perform zepik_oci.sequence_key('developer.obveznici_promjene', 'obv_promid', 'developer.s_obveznici_promjene');
end $$;
create index if not exists obv_promjena_novi_i on developer.obveznici_promjene (obv_novi_id);
