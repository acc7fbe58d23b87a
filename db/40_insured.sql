-- Insured persons: the persons, their registrations (insurance periods), the change journal of a
-- person, sick lists, health insurance cards and their validations, certificates, the chosen
-- family doctor, the pending family members of a registration being entered, and the
-- contribution payments per insured person that the tax office's files bring. The links to
-- payers, doctors and institutions come with those tables (50_payers.sql, 60_healthcare.sql).

set search_path = oracle, pg_catalog, pg_temp;

-- A person, keyed by the 13-digit personal number (JMBG) or, for a foreign insured person, the
-- identifier the foreign institution gave.
create table if not exists developer.osiguranici (
  osig_id varchar(13) constraint osig_pk primary key,
  osig_ime varchar(30),
  osig_prezime varchar(40),
  osig_imeroditelja varchar(30),
  osig_djevprezime varchar(40),
  osig_datrodjenja oracle.date,
  osig_spol varchar(1),               -- "M", "Z"; "?" when the number does not tell
  drzave_drz_id varchar(3) constraint osig_drz_fk references developer.drzave (drz_id),
  zip_zip_id numeric(3) constraint osig_zip_fk references developer.zip (zip_id),
  osig_ulicaibr varchar(100),
  -- 1 holder, 2 family member, 4 holder abroad or with a sick list, 7 last registration ended;
  -- 3 and 6 are set outside the program and hide the person from the look-ups
  osig_status varchar(1),
  osig_imapromjene varchar(1),
  orgjedinice_orgjed_id varchar(10) constraint osig_orgjed_fk references developer.orgjedinice (orgjed_id),
  zanimanja_zan_id varchar(8) constraint osig_zan_fk references developer.zanimanja (zan_id),
  strucne_spreme_id numeric(2) constraint osig_ss_fk references developer.strucne_spreme (id),
  osig_napomena varchar(200),
  atribut1 varchar(200),              -- second note
  atribut3 varchar(200),              -- note of the quick registration
  osig_inoid varchar(13),             -- the person's number with the foreign insurance
  lib varchar(20),                    -- personal identification number (OIB/LIB)
  kontakt_adresa_ulica varchar(100),
  kontakt_adresa_broj varchar(10),    -- postal number of the contact address
  kontakt_adresa_mjesto varchar(60),
  email varchar(100),                 -- telephone and e-mail
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists osig_prezime_i on developer.osiguranici (upper(osig_prezime), upper(osig_ime));
create index if not exists osig_inoid_i on developer.osiguranici (osig_inoid);
-- The person pick looks persons up by the beginning of the surname (any case) and of the
-- personal number: prefix matches need the pattern operator classes under the ICU collation.
create index if not exists osig_prezime_uzorak_i on developer.osiguranici (upper(osig_prezime) text_pattern_ops);
create index if not exists osig_id_uzorak_i on developer.osiguranici (osig_id varchar_pattern_ops);

-- Registration rows. One registration is the rows that share holder, payer and date received;
-- atribut1 tells its kind. A person is registered only once with one payer on one date received.
create table if not exists developer.trajanje_osiguranja (
  obveznici_obv_id varchar(13) not null,
  osiguranici_nosiocosig varchar(13) not null constraint tra_nosioc_fk references developer.osiguranici (osig_id),
  -- the person of the row; empty on old rows of the holder
  osiguranici_osig_lice varchar(13) constraint tra_lice_fk references developer.osiguranici (osig_id),
  tra_osig_prijavadatum oracle.date not null,   -- date received (the quick registration writes a time)
  tra_osig_pocosigdatum oracle.date,
  tra_osig_krajosigdatum oracle.date,           -- empty: open-ended
  tra_osig_odjavadatum oracle.date,
  tra_osig_brojprijave varchar(20),             -- also a sick list's number
  tra_osig_brojodjave varchar(20),
  tra_osig_brojradsati numeric(9, 3) constraint tra_sati_ck check (tra_osig_brojradsati >= 0),
  srodstva_sro_id numeric(2) constraint tra_sro_fk references developer.srodstva (sro_id),
  statusosig_sta_id numeric(2) constraint tra_sta_fk references developer.statusosig (sta_id),
  osnovezdro_osn_id varchar(5) constraint tra_osn_fk references developer.osnovezdro (osn_id),
  orgjedinice_orgjed_id varchar(10) constraint tra_orgjed_fk references developer.orgjedinice (orgjed_id),
  korisnik_prijava varchar(30),
  korisnik_promjena varchar(30),
  korisnik_odjava varchar(30),
  sysdatum oracle.date,
  atribut1 varchar(30),    -- kind: BH OSIGURANO LICE, INO OSIGURANO LICE, CLAN PORODICE ZAPOSLENOG U INO,
                           -- LICE S BOLESNICKIM LISTOM
  atribut2 varchar(2),     -- DA/NE: the member needs a certificate
  atribut3 varchar(13),    -- detached worker: the foreign insurance institution (a payer)
  atribut4 varchar(150),   -- detached worker: the employer abroad
  atribut5 varchar(150),   -- its address
  atribut6 varchar(100),   -- street and number abroad
  atribut7 varchar(100),   -- city of residence abroad
  -- what the tax office's registration brings (JS 3110)
  zanimanja_zan_id varchar(8),
  strucne_spreme_id numeric(2),
  opc_id varchar(4),       -- municipality of the contribution payer
  bruto_placa numeric(20, 2),
  rjesenje_broj varchar(30),
  rjesenje_datum oracle.date
);
create unique index if not exists tra_prijava_uk on developer.trajanje_osiguranja
  (coalesce(osiguranici_osig_lice, osiguranici_nosiocosig), obveznici_obv_id, tra_osig_prijavadatum);
create index if not exists tra_registracija_i on developer.trajanje_osiguranja
  (osiguranici_nosiocosig, obveznici_obv_id, tra_osig_prijavadatum);
create index if not exists tra_lice_i on developer.trajanje_osiguranja (osiguranici_osig_lice);
-- The registration pick finds a person's rows by the beginning of the personal number.
create index if not exists tra_lice_uzorak_i on developer.trajanje_osiguranja
  (osiguranici_osig_lice varchar_pattern_ops);
-- The same pick compares the kind in capitals. Without statistics on that expression the planner
-- takes one row in two hundred to be of the kind asked for, plans the first digits of a number
-- as a handful of rows, and reads every row of those digits before it shows the first. Analysed
-- once when made, so that a database made before plans with them at once.
do $$ begin
  if not exists (select from pg_statistic_ext where stxname = 'tra_vrsta_st'
                 and stxnamespace = 'developer'::regnamespace) then
    create statistics developer.tra_vrsta_st on (upper(atribut1)) from developer.trajanje_osiguranja;
    analyze developer.trajanje_osiguranja;
  end if;
end $$;
create index if not exists tra_obv_i on developer.trajanje_osiguranja (obveznici_obv_id);
create index if not exists tra_sysdatum_i on developer.trajanje_osiguranja (sysdatum);

-- The keys of the person's change journal (41_insured_journal_superuser.sql).
create sequence if not exists developer.s_osiguranici_promjene;

-- A sick list: a person insured abroad who is treated here on the foreign institution's account.
-- Its family members are registration rows of kind LICE S BOLESNICKIM LISTOM under the same
-- holder, institution and date received.
create table if not exists developer.bolesnickilist (
  lis_id varchar(20) constraint lis_pk primary key,
  krank_kasa_id varchar(13) not null,          -- the foreign institution, a payer
  osiguranici_osig_inoid varchar(13) not null constraint lis_osig_fk references developer.osiguranici (osig_id),
  osnovezdro_osn_id varchar(5) constraint lis_osn_fk references developer.osnovezdro (osn_id),
  lis_potbroj varchar(20),
  lis_potdatum oracle.date,
  lis_pocosigdatum oracle.date,
  lis_krajosigdatum oracle.date,
  lis_status varchar(1),
  atribut1 varchar(30),                        -- LICE S BOLESNICKIM LISTOM
  atribut2 varchar(10),                        -- date of registration, "dd.mm.yyyy"
  atribut3 varchar(10),                        -- date of deregistration, "dd.mm.yyyy"
  sysdatum oracle.date,
  korisnik varchar(30)
);
create index if not exists lis_osig_i on developer.bolesnickilist (osiguranici_osig_inoid, krank_kasa_id);

-- Health insurance cards and their validations.
create table if not exists developer.legitimacije (
  leg_id varchar(20) constraint leg_pk primary key,
  osiguranici_osig_id varchar(13) not null constraint leg_osig_fk references developer.osiguranici (osig_id),
  leg_izdav_datum oracle.date,
  leg_prestanakdatum oracle.date,
  leg_status varchar(1),
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists leg_osig_i on developer.legitimacije (osiguranici_osig_id);

-- A card's validations are deleted with it, by the program, before the card.
create table if not exists developer.ovjerelegitimacija (
  ovj_id numeric(10) constraint ovj_pk primary key,
  legitimacije_leg_id varchar(20) not null constraint ovj_leg_fk references developer.legitimacije (leg_id),
  ovj_ovjeradatum oracle.date,        -- the validation holds until this date
  sysdatum oracle.date
);
create index if not exists ovj_leg_i on developer.ovjerelegitimacija (legitimacije_leg_id);
create sequence if not exists developer.s_ovjerelegitimacija;

-- Contributions paid per insured person, from the tax office's monthly files. Rows may name
-- persons and payers unknown here: the window of unpaired payments looks for exactly those.
create table if not exists developer.uplate_po_osiguranicima (
  obveznici_obv_id varchar(13),
  osiguranici_osig_id varchar(13),
  porezni_period varchar(25),
  isplata_za_mjesec varchar(32),
  isplata_za_godinu varchar(32),
  datum_isplate oracle.date,
  iznos_doprinosa numeric(20, 2),
  iznos_doprinosa_obv numeric(20, 2),
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists upo_osig_i on developer.uplate_po_osiguranicima (osiguranici_osig_id);
create index if not exists upo_obv_i on developer.uplate_po_osiguranicima (obveznici_obv_id);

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
create unique index if not exists cla_jmbg_uk on developer.clanovi_privremeni (upper(korisnik), cla_jmbg);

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
do $$ begin
  perform zepik_oci.add_constraint('developer.studpotvrde', 'stu_osig_fk',
                                  'foreign key (osiguranici_osig_id) references developer.osiguranici (osig_id)');
end $$;

-- Family-medicine records, as the program's own schema update creates them. The link to the
-- doctor comes with the doctors (60_healthcare.sql).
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
do $$ begin
  perform zepik_oci.add_constraint('developer.obiteljska', 'obi_osig_fk',
                                  'foreign key (osiguranici_osig_id) references developer.osiguranici (osig_id)');
end $$;

-- Every insured person with each of his registration rows and sick lists (one row per row; a
-- person without any, once): the search over all insured persons.
create or replace view developer.sviosiguranici as
select o.osig_id, o.osig_inoid, o.osig_prezime, o.osig_ime,
       r.obveznici_obv_id, r.osig_nosioc, coalesce(r.orgjedinice_orgjed_id, o.orgjedinice_orgjed_id) as orgjedinice_orgjed_id,
       r.osig_pocosigdatum, r.osig_krajosigdatum, r.srodstva_sro_id, o.osig_status, r.osnovezdro_osn_id,
       coalesce(r.sysdatum, o.sysdatum) as sysdatum, coalesce(r.korisnik, o.korisnik) as korisnik
from developer.osiguranici o
left join (
  select coalesce(t.osiguranici_osig_lice, t.osiguranici_nosiocosig) as osig_id, t.obveznici_obv_id,
         t.osiguranici_nosiocosig as osig_nosioc, t.orgjedinice_orgjed_id, t.tra_osig_pocosigdatum as osig_pocosigdatum,
         t.tra_osig_krajosigdatum as osig_krajosigdatum, t.srodstva_sro_id, t.osnovezdro_osn_id, t.sysdatum,
         coalesce(t.korisnik_promjena, t.korisnik_prijava) as korisnik
  from developer.trajanje_osiguranja t
  union all
  select l.osiguranici_osig_inoid, l.krank_kasa_id, l.osiguranici_osig_inoid, null, l.lis_pocosigdatum,
         l.lis_krajosigdatum, null, l.osnovezdro_osn_id, l.sysdatum, l.korisnik
  from developer.bolesnickilist l
) r on r.osig_id = o.osig_id;

-- Owner, rights and the names the query wizard shows. Registrations are ended, not deleted; a card is deleted together with its validations; certificates
-- and records are closed, not deleted; the payments per person come from outside.
do $$ begin
  perform zepik_oci.business_table(t.name::regclass, t.caption, t.rights) from (values
    ('developer.osiguranici', 'Osigurana lica', 'select, insert, update'),
    ('developer.trajanje_osiguranja', 'Prijave i trajanje osiguranja', 'select, insert, update'),
    ('developer.bolesnickilist', 'Bolesnički listovi', 'select, insert, update'),
    ('developer.legitimacije', 'Zdravstvene legitimacije', 'select, insert, update, delete'),
    ('developer.ovjerelegitimacija', 'Ovjere zdravstvenih legitimacija', 'select, insert, update, delete'),
    ('developer.uplate_po_osiguranicima', 'Uplate doprinosa po osiguranicima (MIP)', 'select'),
    ('developer.clanovi_privremeni', 'Članovi porodice u pripremi prijave', 'select, insert, update, delete'),
    ('developer.studpotvrde', 'Potvrde osiguranika', 'select, insert, update'),
    ('developer.obiteljska', 'Obiteljska medicina', 'select, insert, update'),
    ('developer.sviosiguranici', 'Sva osigurana lica', 'select')
  ) t(name, caption, rights);
end $$;
do $$ begin
  perform zepik_oci.business_sequence(s::regclass)
  from unnest(array['developer.s_osiguranici_promjene', 'developer.s_ovjerelegitimacija', 'developer.s_studpotvrde']) s;
end $$;

-- The family-medicine records also for the regional registers' role.
grant delete, insert, update on developer.obiteljska to "BAZNIREG_OPSTI";
