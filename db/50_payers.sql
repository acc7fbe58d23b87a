-- Contribution payers and payments: the payers (foreign insurance institutions among them) with
-- their change journal, activity periods and accounts, the RAS payment files as imported and
-- their disputed payments, the bank statements, the minimum contribution bases and the
-- assessments computed from them, and the payers' own monthly returns. Money is exact numeric.

set search_path = oracle, pg_catalog, pg_temp;

-- A payer, or a foreign insurance institution (kind IOS).
create table if not exists developer.obveznici (
  obv_id varchar(13) constraint obv_pk primary key,
  obv_rb varchar(13),                 -- registration number
  obv_naziv varchar(150),
  obv_skrn varchar(16),
  obv_ulicaibr varchar(100),
  zip_zip_id numeric(3) constraint obv_zip_fk references developer.zip (zip_id),
  drzave_drz_id varchar(3) constraint obv_drz_fk references developer.drzave (drz_id),
  djelatnosti_dje_id varchar(5) constraint obv_dje_fk references developer.djelatnosti (dje_id),
  vrsteobv_vob_id varchar(3) constraint obv_vob_fk references developer.vrsteobv (vob_id),
  orgjedinice_orgjed_id varchar(10) constraint obv_orgjed_fk references developer.orgjedinice (orgjed_id),
  obv_zirorn varchar(30),
  obv_imapromjene varchar(1),         -- 1: re-registered under a new number
  obv_status varchar(1) default '1',
  obv_mzzo varchar(1) default '0',    -- 1: started from a payment file
  telefon varchar(30),
  atribut1 varchar(150),              -- a foreign institution's city; the payer card's control note
  opc_id varchar(4),                  -- the following come from the tax office's register
  naselje varchar(60),
  datum_djelatnosti oracle.date,
  broj_zaposlenih numeric(7),
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists obv_naziv_i on developer.obveznici (upper(obv_naziv));
create index if not exists obv_vob_i on developer.obveznici (vrsteobv_vob_id);

-- The keys of the payer's change journal (51_payers_journal_superuser.sql).
create sequence if not exists developer.s_obveznici_promjene;

-- A payer's activity periods.
create table if not exists developer.trajanja_obveznika (
  tra_obv_id numeric(10) constraint tra_obv_pk primary key,
  obveznici_obv_id varchar(13) not null constraint tra_obv_obv_fk references developer.obveznici (obv_id),
  tra_obv_rb varchar(13),
  tra_obv_prijavadatum oracle.date,
  tra_obv_pocdatum oracle.date,
  tra_obv_odjavadatum oracle.date,
  tra_obv_krajdatum oracle.date,      -- empty: open
  korisnik varchar(30),
  sysdatum oracle.date,
  constraint tra_obv_prijava_uk unique (obveznici_obv_id, tra_obv_prijavadatum)
);
create sequence if not exists developer.s_trajanje_obveznika;
do $$ begin
  perform zepik_oci.sequence_key('developer.trajanja_obveznika', 'tra_obv_id', 'developer.s_trajanje_obveznika');
end $$;

-- A payer's transaction accounts: sixteen digits, the bank's code first.
create table if not exists developer.obvtransracuni (
  obvtr_id numeric(10) constraint obvtr_pk primary key,
  obvtr_racun varchar(16) not null constraint obvtr_racun_ck check (obvtr_racun ~ '^[0-9]+$'),
  obvtr_vrsta varchar(1) default '0' not null,  -- 0 KM, 1 foreign currency
  obvtr_opis varchar(100),
  banke_ban_id varchar(3) constraint obvtr_ban_fk references developer.banke (ban_id),
  obveznici_obv_id varchar(13) not null constraint obvtr_obv_fk references developer.obveznici (obv_id),
  sysdatum oracle.date,
  korisnik varchar(30),
  constraint obvtr_racun_uk unique (obveznici_obv_id, obvtr_racun)
);
create sequence if not exists developer.s_obvtransracuni;

-- A RAS payment file as imported: its total (T), a total per municipality and revenue kind (S)
-- and the payments (P). The rows keep what the file says, also codes unknown here, which are
-- flagged (greska 1; 2 after a correction); deleting a file deletes its rows.
create table if not exists developer.ras_file_t (
  rast_datotekaime varchar(12) constraint rast_pk primary key,  -- the file key
  rast_tipzapisa varchar(1),
  rast_banke_id varchar(3),
  rast_kantoni_id varchar(2),
  rast_iznosukupno numeric(20, 2),
  rast_brojsumzapisa numeric(5),
  rast_komentar varchar(100),
  sysdatum oracle.date,
  rast_mijenjan numeric(1),
  rast_greska numeric(1)
);

create table if not exists developer.ras_file_s (
  ras_file_t_rast_datotekaime varchar(12) not null
    constraint rass_t_fk references developer.ras_file_t (rast_datotekaime) on delete cascade,
  rass_redbroj numeric(5) not null,
  rass_tipzapisa varchar(1),
  rass_opcine_id varchar(3),
  rass_vrsteprihoda_id varchar(6),
  rass_iznosukupno numeric(20, 2),
  rass_brojdetzapisa numeric(5),
  sysdatum oracle.date,
  rass_greska numeric(1),
  constraint rass_pk primary key (ras_file_t_rast_datotekaime, rass_redbroj)
);

create table if not exists developer.ras_file_p (
  ras_file_t_rast_datotekaime varchar(12) not null,
  ras_file_s_rassredbroj numeric(5) not null,
  rasp_redbroj numeric(6) not null,
  rasp_tipzapisa varchar(1),
  rasp_posiljaoc_id varchar(12),
  rasp_uputnibrojtrans varchar(16),
  rasp_obveznici_id varchar(13),
  rasp_pocetakdatum oracle.date,
  rasp_krajdatum oracle.date,
  rasp_uplatadatum oracle.date,
  rasp_uplataiznos numeric(20, 2),
  rasp_transracunpos varchar(16),     -- sixteen zeros: no account
  rasp_uplatniracun varchar(16),
  rasp_vrstauplate varchar(1),
  rasp_budzetskaorg varchar(7),
  rasp_posiljaocime varchar(100),
  rasp_pozivnabroj varchar(10),
  rasp_importovan varchar(1),
  sysdatum oracle.date,
  rasp_mijenjan numeric(1),
  rasp_greska numeric(1),
  constraint rasp_pk primary key (ras_file_t_rast_datotekaime, ras_file_s_rassredbroj, rasp_redbroj),
  constraint rasp_s_fk foreign key (ras_file_t_rast_datotekaime, ras_file_s_rassredbroj)
    references developer.ras_file_s (ras_file_t_rast_datotekaime, rass_redbroj) on delete cascade
);
create index if not exists rasp_obv_i on developer.ras_file_p (rasp_obveznici_id);

-- The payments of a RAS file that could not be booked, under a header per file.
create table if not exists developer.ras_sporno_head (
  izv_broj varchar(12) constraint rassp_head_pk primary key,   -- the file key
  izv_id numeric(10),
  izv_izvoddatum oracle.date,
  orgjedinice_orgjed_id varchar(10),
  izv_transracunzzo varchar(16),
  izv_iznosdug numeric(20, 2),
  izv_iznospot numeric(20, 2),
  izv_brojdug numeric(6),
  izv_brojpot numeric(6),
  izv_brojstavki numeric(6),
  korisnici_kor_username varchar(30),
  valute_val_id numeric(4),
  kurs_kurs_id numeric(4),
  izv_likvidiran numeric(1),
  izv_status numeric(1),
  sysdatum oracle.date,
  korisnik varchar(30)
);

create table if not exists developer.ras_sporno_stavke (
  stav_id numeric(10) constraint rassp_stav_pk primary key,
  rassp_head_izv_broj varchar(12) not null
    constraint rassp_head_fk references developer.ras_sporno_head (izv_broj) on delete cascade,
  izvod_head_izv_id numeric(10),
  vrstedok_dokv_id varchar(3),
  stav_transracunkom varchar(16),
  komitenti_kom_id varchar(13),
  stav_iznosdug numeric(20, 2),
  stav_iznospot numeric(20, 2),
  stav_periodod oracle.date,
  stav_perioddo oracle.date,
  stav_pozivnabroj varchar(16),
  opcine_opc_id varchar(4),
  vrsteprihoda_id varchar(6),
  budzorg_budz_id varchar(7),
  drzave_drz_id varchar(3),
  stav_kurs numeric(20, 6),
  stav_nazivobv varchar(100),
  sysdatum oracle.date,
  korisnik varchar(30)
);
create index if not exists rassp_head_i on developer.ras_sporno_stavke (rassp_head_izv_broj);
create sequence if not exists developer.s_ras_sporno_stavke;

-- Bank statements of the fund's accounts: made from RAS files (ras_izvod 1) or typed in (0).
create table if not exists developer.izvod_head (
  izv_id numeric(10) constraint izv_pk primary key,
  izv_broj varchar(20),               -- the typed number, or a RAS file's key
  izv_izvoddatum oracle.date,
  orgjedinice_orgjed_id varchar(10) constraint izv_orgjed_fk references developer.orgjedinice (orgjed_id),
  izv_transracunzzo varchar(16),      -- the fund's account (zavtransracuni)
  izv_iznospot numeric(20, 2),
  izv_iznosdug numeric(20, 2),
  izv_pocbilkon numeric(20, 2),       -- balance before and after
  izv_zavbilkon numeric(20, 2),
  izv_brojstavki numeric(6),
  izv_brojpot numeric(6),
  izv_brojdug numeric(6),
  korisnici_kor_username varchar(30),
  valute_val_id numeric(4) constraint izv_val_fk references developer.valute (val_id),
  kurs_kurs_id numeric(4),
  izv_likvidiran numeric(1),
  izv_status numeric(1),
  izv_zakljucen numeric(1),           -- 0 open, 1 liquidated, 2 corrected after liquidation
  ras_izvod varchar(1),
  izv_izras varchar(1),               -- D made from a RAS file, N typed in
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists izv_broj_i on developer.izvod_head (izv_broj, izv_transracunzzo);
create sequence if not exists developer.s_izvod_head;

-- The items of a statement; the client is a payer, institution, unit, insured person or client
-- by the item's kind, so it has no foreign key.
create table if not exists developer.izvod_stavke (
  stav_id numeric(10) constraint stav_pk primary key,
  izvod_head_izv_id numeric(10) not null constraint stav_izv_fk references developer.izvod_head (izv_id),
  vrstedok_dokv_id varchar(3) constraint stav_dokv_fk references developer.vrstedok (dokv_id),
  komitenti_kom_id varchar(13),
  stav_transracunkom varchar(16),
  stav_opis varchar(32),
  stav_iznospot numeric(20, 2),
  stav_iznosdug numeric(20, 2),
  stav_periodod oracle.date,
  stav_perioddo oracle.date,
  stav_pozivnabroj varchar(16),
  stav_pozivnabrojr varchar(16),
  opcine_opc_id varchar(4),
  vrsteprihoda_prv_id varchar(6),
  budzorg_budz_id varchar(7),
  stav_izras varchar(1),
  atribut1 varchar(2),                -- DA: cancelled by a counter-entry (and the counter-entry)
  stav_zakljucen varchar(1),
  stav_id_korekcije varchar(20),
  dokumenti_dok_id numeric(10),
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists stav_izv_i on developer.izvod_stavke (izvod_head_izv_id);
create index if not exists stav_kom_i on developer.izvod_stavke (komitenti_kom_id);
create sequence if not exists developer.s_izvod_stavke;

-- Minimum contribution bases: the monthly contribution owed for an insured person of a basis.
create table if not exists developer.osnovice (
  osnovica_god varchar(4) not null constraint osnovica_god_ck
    check (osnovica_god ~ '^[0-9]{4}$' and osnovica_god between '1900' and '2050'),
  osnovica_mjes varchar(2) not null constraint osnovica_mjes_ck check (osnovica_mjes ~ '^(0[1-9]|1[0-2])$'),
  osnovezdro_osn_id varchar(5) not null constraint osnovica_osn_fk references developer.osnovezdro (osn_id),
  osnovica_iznos numeric(20, 2) constraint osnovica_iznos_ck check (osnovica_iznos >= 0),
  osnovica_napom varchar(50),
  atribut1 varchar(30),               -- the operator who saved the row last
  osnovica_status varchar(1),
  sysdatum oracle.date,
  constraint osnovica_pk primary key (osnovica_god, osnovica_mjes, osnovezdro_osn_id)
);

-- The assessments: what each payer owes per year, month and insurance basis, as the assessment
-- run computes it from the registrations and the minimum bases.
create table if not exists developer.dug (
  dug_obveznik varchar(13) not null constraint dug_obv_fk references developer.obveznici (obv_id),
  dug_godina varchar(4) not null,
  dug_mjesec varchar(2) not null,
  dug_osnov varchar(5) not null,
  dug_iznos numeric(20, 2) not null,
  constraint dug_pk primary key (dug_obveznik, dug_godina, dug_mjesec, dug_osnov)
);

-- The payers' monthly returns to the tax office (form MIP-1023), filled from its files.
create table if not exists developer.uplate_obveznika (
  id numeric(10) constraint uplobv_pk primary key,
  obveznici_obv_id varchar(13),
  datum_podnosenja_prijave oracle.date,
  porezni_period varchar(25),
  ukupni_prihod numeric(20, 2),
  iznos_doprinosa numeric(20, 2),
  iznos_dodatnih_doprinosa numeric(20, 2),
  barkod varchar(30),                 -- serial number of the return form
  obveznik_uplate varchar(150),
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists uplobv_obv_i on developer.uplate_obveznika (obveznici_obv_id);

-- The payers of the registrations and sick lists (40_insured.sql).
do $$ begin
  perform zepik_oci.add_constraint('developer.trajanje_osiguranja', 'tra_obv_fk',
                                  'foreign key (obveznici_obv_id) references developer.obveznici (obv_id)');
end $$;
do $$ begin
  perform zepik_oci.add_constraint('developer.bolesnickilist', 'lis_obv_fk',
                                  'foreign key (krank_kasa_id) references developer.obveznici (obv_id)');
end $$;

-- Every payer with each of its activity periods (a payer without one, once): the search over
-- all payers. Its registration and deregistration are those of the period.
create or replace view developer.sviobveznici as
select o.obv_id as obvu_id, coalesce(t.tra_obv_rb, o.obv_rb) as obvu_rb, o.obv_naziv as obvu_naziv,
       o.obv_skrn as obvu_skrn, o.vrsteobv_vob_id, o.orgjedinice_orgjed_id,
       t.tra_obv_prijavadatum as obvu_pocdatum, t.tra_obv_odjavadatum as obvu_krajdatum,
       coalesce(t.sysdatum, o.sysdatum) as sysdatum, coalesce(t.korisnik, o.korisnik) as korisnik
from developer.obveznici o
left join developer.trajanja_obveznika t on t.obveznici_obv_id = o.obv_id;

-- The assessment run: every registration row of a basis that has a minimum base for a month
-- owes that base for the month when its insurance covers any day of it (an empty start counts
-- as started, an empty end as open); the assessments are computed afresh from all of them.
create or replace procedure developer.zaduzenje()
  language plpgsql as $$
begin
  delete from developer.dug;
  insert into developer.dug (dug_obveznik, dug_godina, dug_mjesec, dug_osnov, dug_iznos)
  select t.obveznici_obv_id, b.osnovica_god, b.osnovica_mjes, b.osnovezdro_osn_id, sum(b.osnovica_iznos)
  from developer.osnovice b
  cross join lateral (select make_date(b.osnovica_god::int, b.osnovica_mjes::int, 1) as prvi) m
  join developer.trajanje_osiguranja t
    on t.osnovezdro_osn_id = b.osnovezdro_osn_id
   and coalesce(t.tra_osig_pocosigdatum, '-infinity') < m.prvi + interval '1 month'
   and coalesce(t.tra_osig_krajosigdatum, 'infinity') >= m.prvi
  where b.osnovica_iznos is not null and b.osnovica_status = '1'
  group by t.obveznici_obv_id, b.osnovica_god, b.osnovica_mjes, b.osnovezdro_osn_id;
end $$;
-- Only the schema owner starts the run.
revoke all on procedure developer.zaduzenje() from public;

-- Owner, rights and the names the query wizard shows. Periods are ended, not deleted; a RAS file
-- and a statement may be deleted (with their rows); the bases and the assessment run belong to the
-- schema owner; the returns come from outside.
do $$ begin
  perform zepik_oci.business_table(t.name::regclass, t.caption, t.rights) from (values
    ('developer.obveznici', 'Obveznici uplate doprinosa', 'select, insert, update'),
    ('developer.trajanja_obveznika', 'Prijave i odjave obveznika', 'select, insert, update'),
    ('developer.obvtransracuni', 'Transakcijski računi obveznika', 'select, insert, update, delete'),
    ('developer.ras_file_t', 'RAS datoteke - zbirni zapis', 'select, insert, update, delete'),
    ('developer.ras_file_s', 'RAS datoteke - sumarni zapisi', 'select, insert, update, delete'),
    ('developer.ras_file_p', 'RAS datoteke - uplate', 'select, insert, update, delete'),
    ('developer.ras_sporno_head', 'Sporne uplate doprinosa - zaglavlja', 'select, insert, update, delete'),
    ('developer.ras_sporno_stavke', 'Sporne uplate doprinosa', 'select, insert, update, delete'),
    ('developer.izvod_head', 'Izvodi - zaglavlja', 'select, insert, update, delete'),
    ('developer.izvod_stavke', 'Izvodi - stavke', 'select, insert, update, delete'),
    ('developer.osnovice', 'Minimalne osnovice doprinosa', 'select'),
    ('developer.dug', 'Zaduženja obveznika', 'select'),
    ('developer.uplate_obveznika', 'Prijave obveznika poreskoj upravi (MIP-1023)', 'select'),
    ('developer.sviobveznici', 'Svi obveznici', 'select')
  ) t(name, caption, rights);
end $$;
do $$ begin
  perform zepik_oci.business_sequence(s::regclass)
  from unnest(array['developer.s_obveznici_promjene', 'developer.s_trajanje_obveznika', 'developer.s_obvtransracuni',
                    'developer.s_ras_sporno_stavke', 'developer.s_izvod_head', 'developer.s_izvod_stavke']) s;
end $$;
