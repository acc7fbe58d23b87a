-- The code lists: one small table per list, of one shape: a column prefix per table, the code,
-- the name (bilingual lists a Bosnian _b and a Croatian _h one), the list's own columns, the
-- active flag "1"/"0", korisnik (who saved the row last) and sysdatum (when). Rows are
-- deactivated, never deleted, so the operators get no DELETE right on them.

set search_path = oracle, pg_catalog, pg_temp;

create table if not exists developer.statusosig (
  sta_id numeric(2) primary key,
  sta_naziv_b varchar(100),
  sta_naziv_h varchar(100),
  sta_status varchar(1) default '1' not null check (sta_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.srodstva (
  sro_id numeric(2) primary key,
  sro_naziv_b varchar(100),
  sro_naziv_h varchar(100),
  sro_status varchar(1) default '1' not null check (sro_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.osnovezdro (
  osn_id varchar(5) primary key,
  osn_naziv_b varchar(100),
  osn_naziv_h varchar(100),
  osn_status varchar(1) default '1' not null check (osn_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.vrsteobv (
  vob_id varchar(3) primary key,
  vob_naziv_b varchar(100),
  vob_naziv_h varchar(100),
  vob_status varchar(1) default '1' not null check (vob_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.vrstaust (
  vust_id numeric(2) primary key,
  vust_naziv_b varchar(100),
  vust_naziv_h varchar(100),
  vust_status varchar(1) default '1' not null check (vust_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.vrsteprihoda (
  prv_id varchar(6) primary key,
  prv_opis_b varchar(100),
  prv_opis_h varchar(100),
  prv_javni varchar(1) default '1' check (prv_javni in ('0', '1')),   -- public revenue
  prv_status varchar(1) default '1' not null check (prv_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.vrstedok (
  dokv_id varchar(2) primary key,
  dokv_naziv_b varchar(100),
  dokv_naziv_h varchar(100),
  vrsteprihoda_id varchar(6) references developer.vrsteprihoda (prv_id),
  dokv_status varchar(1) default '1' not null check (dokv_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.bodovi (
  bod_id varchar(3) primary key,
  bod_opis_b varchar(100),
  bod_opis_h varchar(100),
  bod_vri numeric(12, 4),   -- value of one point in KM
  bod_status varchar(1) default '1' not null check (bod_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.banke (
  ban_id varchar(3) primary key,   -- the first three digits of the bank's account numbers
  ban_naziv varchar(100),
  ban_status varchar(1) default '1' not null check (ban_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.esencijalnost (
  ese_id varchar(2) primary key,
  ese_opis_b varchar(100),
  ese_opis_h varchar(100),
  ese_skrn varchar(5),
  ese_status varchar(1) default '1' not null check (ese_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.nacinprimjene (
  nacp_id varchar(3) primary key,
  nacp_opis_b varchar(100),
  nacp_opis_h varchar(100),
  nacp_status varchar(1) default '1' not null check (nacp_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.vrstepot (
  potv_id varchar(2) primary key,
  potv_naziv_b varchar(100),
  potv_naziv_h varchar(100),
  potv_status varchar(1) default '1' not null check (potv_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.budzorg (
  budz_id varchar(7) primary key,
  budz_vrsta_b varchar(100),
  budz_vrsta_h varchar(100),
  budz_status varchar(1) default '1' not null check (budz_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.vrstetroskova (
  trov_id numeric(3) primary key,
  trov_opis_b varchar(100),
  trov_opis_h varchar(100),
  trov_status varchar(1) default '1' not null check (trov_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.odjeljenja (
  odj_id numeric(2) primary key,
  odj_naziv_b varchar(100),
  odj_naziv_h varchar(100),
  odj_status varchar(1) default '1' not null check (odj_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

-- The qualifications keep the older shape: no prefix and no active flag.
create table if not exists developer.strucne_spreme (
  id numeric(2) primary key,
  sifra varchar(5),
  naziv varchar(100),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.drzave (
  drz_id varchar(3) primary key,
  drz_naziv varchar(100),
  drz_kod_a2 varchar(2),
  drz_kod_a3 varchar(3),
  drz_status varchar(1) default '1' not null check (drz_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.kantoni (
  kan_id varchar(2) primary key,
  kan_naziv varchar(100),
  kan_pozivnabroj varchar(5),   -- telephone dialling code, digits
  kan_status varchar(1) default '1' not null check (kan_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.opcine (
  opc_id varchar(4) primary key,
  opc_naziv varchar(100),
  kantoni_kan_id varchar(2) references developer.kantoni (kan_id),
  opc_status varchar(1) default '1' not null check (opc_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.zip (
  zip_id numeric(3) primary key,
  zip_kod varchar(5),        -- postal number; several places may share one
  zip_posta varchar(100),    -- name of the place
  opcine_opc_id varchar(4) references developer.opcine (opc_id),
  zip_entitet varchar(1) default '1' check (zip_entitet in ('0', '1')),   -- the place lies in the entity
  zip_status varchar(1) default '1' not null check (zip_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists zip_kod_idx on developer.zip (zip_kod);

create table if not exists developer.valute (
  val_id numeric(4) primary key,
  val_naziv varchar(100),
  val_skrn varchar(3),
  val_status varchar(1) default '1' not null check (val_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.proizlijekova (
  pro_id numeric(3) primary key,
  pro_naziv varchar(100),
  pro_status varchar(1) default '1' not null check (pro_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.obliklijeka (
  obl_id varchar(3) primary key,
  obl_opis_b varchar(100),
  obl_opis_h varchar(100),
  obl_status varchar(1) default '1' not null check (obl_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.grupebol (
  gbol_id varchar(5) primary key,
  gbol_naziv_b varchar(200),
  gbol_naziv_h varchar(200),
  gbol_opseg varchar(30),   -- the range of diagnosis codes, free text
  gbol_status varchar(1) default '1' not null check (gbol_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.bolesti (
  bol_id varchar(5) primary key check (length(bol_id) in (3, 5)),
  grupebol_gbol_id varchar(5) references developer.grupebol (gbol_id),
  bol_naziv_b varchar(200),
  bol_naziv_h varchar(200),
  bol_domen varchar(100),
  bol_napomena varchar(255),     -- one line each, as the diagnosis window edits them
  bol_ukljucuje varchar(255),
  bol_iskljucuje varchar(255),
  bol_status varchar(1) default '1' not null check (bol_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

-- Databases made when the diagnosis notes were longer than a line take the line's width; only
-- those, since a column's new type has every check on it run again over the table's rows.
do $$
begin
  if exists (select from pg_catalog.pg_attribute where attrelid = 'developer.bolesti'::regclass
             and attname in ('bol_napomena', 'bol_ukljucuje', 'bol_iskljucuje')
             and format_type(atttypid, atttypmod) <> 'character varying(255)') then
    alter table developer.bolesti alter column bol_napomena type varchar(255),
      alter column bol_ukljucuje type varchar(255), alter column bol_iskljucuje type varchar(255);
  end if;
end $$;

create table if not exists developer.specijalnosti (
  spe_id numeric(3) primary key,
  spe_naziv_b varchar(100),
  spe_naziv_h varchar(100),
  spe_status varchar(1) default '1' not null check (spe_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.ortpomagala (
  pom_id numeric(10) primary key,
  pom_naziv_b varchar(100),
  pom_naziv_h varchar(100),
  pom_trajanje numeric(4),            -- months of use
  atribut1 varchar(30),               -- quantity
  pom_participacija numeric(12, 2),   -- the fund's participation in KM
  pom_status varchar(1) default '1' not null check (pom_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.uzroknesposob (
  uzr_id numeric(5) primary key,
  uzr_opis_b varchar(100),
  uzr_opis_h varchar(100),
  uzr_postotak numeric(5, 2),   -- percentage of compensation
  atribut1 varchar(30),         -- the day of incapacity from which the compensation is refunded
  uzr_status varchar(1) default '1' not null check (uzr_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

-- The hierarchical lists carry their level in the length of the code: no parent column.
create table if not exists developer.djelatnosti (
  dje_id varchar(5) primary key,
  dje_naziv_b varchar(200),
  dje_naziv_h varchar(200),
  dje_status varchar(1) default '1' not null check (dje_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.zanimanja (
  zan_id varchar(8) primary key,
  zan_naziv_b varchar(200),
  zan_naziv_h varchar(200),
  zan_status varchar(1) default '1' not null check (zan_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.zdrusluge (
  zdrusl_id varchar(6) primary key,
  zdrusl_nazivb varchar(200),
  zdrusl_nazivh varchar(200),
  zdrusl_grupa numeric(1),
  zdrusl_napomena numeric(3),
  zdrusl_brbodova numeric(7) check (zdrusl_brbodova >= 0),
  bodovi_bod_id varchar(3) references developer.bodovi (bod_id),
  zdrusl_status varchar(1) default '1' not null check (zdrusl_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date
);

-- A medicine is its ATC code and a supplementary code; the group rows of the ATC tree have "000".
create table if not exists developer.lijekovi (
  lij_atcid varchar(7) not null,
  lij_id varchar(3) not null,
  lij_nazivg varchar(100),
  lij_nazivz varchar(100),
  proizlijekova_pro_id numeric(3) references developer.proizlijekova (pro_id),
  obliklijeka_obl_id varchar(3) references developer.obliklijeka (obl_id),
  lij_jacina varchar(50),
  lij_pakovanje varchar(50),
  nacinprimjene_nacp_id varchar(3) references developer.nacinprimjene (nacp_id),
  lij_odobrenje varchar(1),
  lij_brojodobrenja varchar(30),
  lij_odobdatum oracle.date,
  lij_narecept varchar(1) check (lij_narecept in ('0', '1')),
  lij_maxkol numeric(6),
  esencijalnost_ese_id varchar(2) references developer.esencijalnost (ese_id),
  lij_brbodova numeric(10, 2),
  bodovi_bod_id varchar(3) references developer.bodovi (bod_id),
  lij_cijena numeric(14, 4),
  lij_marza numeric(5, 2),
  lij_porez numeric(5, 2),
  lij_participacija numeric(8, 2),
  lij_placazavod numeric(5, 2),
  lij_napomena varchar(200),
  lij_status varchar(1) default '1' not null check (lij_status in ('0', '1')),
  korisnik varchar(30),
  sysdatum oracle.date,
  primary key (lij_atcid, lij_id)
);

-- Rights and the names the query wizard shows.
do $$
declare
  t record;
begin
  for t in select * from (values
      ('statusosig', 'Statusi osiguranika'), ('srodstva', 'Srodstva sa nosiocem osiguranja'),
      ('osnovezdro', 'Osnovi osiguranja'), ('vrsteobv', 'Vrste obveznika'),
      ('vrstaust', 'Vrste zdravstvenih ustanova'), ('vrsteprihoda', 'Vrste prihoda'),
      ('vrstedok', 'Vrste dokumenata'), ('bodovi', 'Vrste i vrijednosti bodova'), ('banke', 'Banke'),
      ('esencijalnost', 'Esencijalnost lijekova'), ('nacinprimjene', 'Načini primjene lijekova'),
      ('vrstepot', 'Vrste potvrda i odobrenja'), ('budzorg', 'Budžetske organizacije'),
      ('vrstetroskova', 'Vrste troškova'), ('odjeljenja', 'Odjeljenja'),
      ('strucne_spreme', 'Stručne spreme'), ('drzave', 'Države'), ('kantoni', 'Kantoni/županije'),
      ('opcine', 'Općine'), ('zip', 'Poštanski brojevi i mjesta'), ('valute', 'Valute'),
      ('proizlijekova', 'Proizvođači lijekova'), ('obliklijeka', 'Oblici lijekova'),
      ('grupebol', 'Grupe bolesti'), ('bolesti', 'Dijagnoze (bolesti)'),
      ('specijalnosti', 'Vrste ljekarskih komisija'), ('ortpomagala', 'Ortopedska pomagala'),
      ('uzroknesposob', 'Uzroci nesposobnosti za rad'), ('djelatnosti', 'Djelatnosti'),
      ('zanimanja', 'Zanimanja'), ('zdrusluge', 'Nomenklatura zdravstvenih usluga'), ('lijekovi', 'Lijekovi')
    ) v(name, caption) loop
    execute format('comment on table developer.%I is %L', t.name, t.caption);
    execute format('grant select, insert, update on developer.%I to "OSNOVNA"', t.name);
  end loop;
end $$;
