-- Reports: the indicators, each kind computed by a stored SQL text per organisational unit and
-- day, and the values stored by each generation.

set search_path = oracle, pg_catalog, pg_temp;

create table if not exists developer.vrsteindikatora (
  indv_id numeric(10) constraint indv_pk primary key,
  indv_naziv varchar(100),            -- the indicator; its items share the name
  indv_stavka varchar(100),
  indv_sqlupit text,                  -- the value is the first column of its first row
  indv_tvrij varchar(100),            -- the value of the last generation
  indv_status varchar(1) default '1',
  korisnik varchar(30),
  sysdatum oracle.date
);
create sequence if not exists developer.s_vrsteindikatora;

create table if not exists developer.indikatori (
  ind_id numeric(10) constraint ind_pk primary key,
  orgjedinice_org_id varchar(10) constraint ind_orgjed_fk references developer.orgjedinice (orgjed_id),
  vrsteindikatora_indv_id numeric(10) not null constraint ind_indv_fk references developer.vrsteindikatora (indv_id),
  ind_vrijednost varchar(100),
  ind_datum oracle.date,
  ind_status varchar(1) default '1',
  sysdatum oracle.date
);
create index if not exists ind_indv_i on developer.indikatori (vrsteindikatora_indv_id, ind_datum);
-- A kind has one value a day in a unit: a second generation of the day fails with ORA-00001.
create unique index if not exists ind_dan_uk
  on developer.indikatori (orgjedinice_org_id, vrsteindikatora_indv_id, trunc(ind_datum));
create sequence if not exists developer.s_indikatori;

-- Kinds are deactivated, values only added.
do $$ begin
  perform zepik_oci.business_table(t.name::regclass, t.caption, t.rights) from (values
    ('developer.vrsteindikatora', 'Vrste indikatora', 'select, insert, update'),
    ('developer.indikatori', 'Vrijednosti indikatora', 'select, insert')
  ) t(name, caption, rights);
end $$;
do $$ begin
  perform zepik_oci.business_sequence(s::regclass)
  from unnest(array['developer.s_vrsteindikatora', 'developer.s_indikatori']) s;
end $$;
