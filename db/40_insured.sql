-- Insured persons: so far the tables whose shape the start-up schema checks look at, the
-- pending family members of a registration, the student certificates and the family-medicine
-- records. Their links to the insured persons and the doctors come with those tables.

-- The family members of the registration an operator is entering or changing, one list per
-- operator (matched on upper(korisnik)), emptied when the registration is accepted.
create table if not exists developer.clanovi_privremeni (
  cla_jmbg varchar(13),
  cla_ime varchar(30),
  cla_prezime varchar(40),
  srodstva_sro_id numeric(2) references developer.srodstva (sro_id),
  cla_od oracle.date,                -- start of insurance
  cla_do oracle.date,                -- end of insurance
  -- 0 a person not yet in osiguranici, 1 taken over from the registration being changed,
  -- 2 a known person new to this registration
  cla_status varchar(1) check (cla_status in ('0', '1', '2')),
  potvrda varchar(2) check (potvrda in ('DA', 'NE')),
  korisnik varchar(30),
  rowid_trajanja varchar(18)         -- the member's trajanje_osiguranja row, when taken over
);
create index if not exists cla_korisnik_i on developer.clanovi_privremeni (upper(korisnik));

-- Certificates (student and others) of an insured person.
create table if not exists developer.studpotvrde (
  stu_id numeric(10) primary key,
  osiguranici_osig_id varchar(13),
  stu_potbroj varchar(20) unique,
  vrstepot_potv_id varchar(2) references developer.vrstepot (potv_id),
  stu_pocdatum oracle.date,
  stu_krajdatum oracle.date,
  stu_status varchar(1) default '1' check (stu_status in ('0', '1')),
  sysdatum oracle.date,
  korisnik varchar(30),
  stu_poslovnica varchar(5)          -- the operator's organisational unit
);
create index if not exists stu_osig_fk_i on developer.studpotvrde (osiguranici_osig_id);
create sequence if not exists developer.s_studpotvrde;

-- Family-medicine records, as the program's own schema update creates them.
create table if not exists developer.obiteljska (
  obi_id varchar(10) not null constraint obi_pk primary key,
  osiguranici_osig_id varchar(13),
  obi_izdav_datum oracle.date,
  obi_prestanakdatum oracle.date,
  obi_status varchar(1) not null,
  sysdatum oracle.date not null,
  korisnik varchar(30),
  atribut1 varchar(50),
  atribut2 varchar(50),
  atribut3 varchar(50),
  atribut4 varchar(150),
  atribut5 varchar(150),
  lijecnici_lijec_id varchar(9) not null
);
create index if not exists obi_osig_fk_i on developer.obiteljska (osiguranici_osig_id);
insert into sys.ora_synonyms values ('PUBLIC', 'OBITELJSKA', 'DEVELOPER', 'OBITELJSKA') on conflict do nothing;

-- Owner, rights and the names the query wizard shows. The operators empty their own list of
-- pending members; certificates and records are closed, not deleted.
do $$
declare
  t record;
begin
  for t in select * from (values
      ('clanovi_privremeni', 'Članovi porodice u pripremi prijave', 'select, insert, update, delete'),
      ('studpotvrde', 'Potvrde osiguranika', 'select, insert, update'),
      ('obiteljska', 'Obiteljska medicina', 'select, insert, update')
    ) v(name, caption, rights) loop
    execute format('alter table developer.%I owner to "DEVELOPER"', t.name);
    execute format('comment on table developer.%I is %L', t.name, t.caption);
    execute format('grant %s on developer.%I to "OSNOVNA"', t.rights, t.name);
  end loop;
end $$;
alter sequence developer.s_studpotvrde owner to "DEVELOPER";
grant usage, select on sequence developer.s_studpotvrde to "OSNOVNA";
grant delete, insert, update on developer.obiteljska to "ADMIN" with grant option;
