-- The fund's organisational units and their transaction accounts.
--
-- A unit's code has five digits and tells its level: the federal unit ends in "0000", a
-- cantonal unit in "00" (its first three digits are the canton's), and a municipal unit carries
-- its canton's first three digits. A unit also names the Oracle server of its site (address,
-- user, domain, telephone). Units are deactivated, never deleted.

set search_path = oracle, pg_catalog, pg_temp;

create table if not exists developer.orgjedinice (
  orgjed_id varchar(10) primary key,
  orgjed_naziv varchar(100) not null,
  orgjed_skrn varchar(30),
  orgjed_maticnibroj varchar(13),     -- registration or tax number
  orgjed_ulicaibr varchar(100),       -- street and number
  zip_zip_id numeric(3) references developer.zip (zip_id),
  orgjed_brtelefona varchar(30),      -- telephone of the address
  opcine_opc_id varchar(4) references developer.opcine (opc_id),
  djelatnosti_dje_id varchar(5) references developer.djelatnosti (dje_id),
  orgjed_status varchar(1) default '1' not null check (orgjed_status in ('0', '1')),
  orgjed_ip_adresa varchar(39),       -- the unit's Oracle server
  orgjed_user_name varchar(30),
  orgjed_domain varchar(60),
  orgjed_tel varchar(30) check (orgjed_tel ~ '^[0-9,]*$'),
  sysdatum oracle.date,
  korisnik varchar(30)
);

create table if not exists developer.zavtransracuni (
  zavtr_id numeric(10) primary key,
  zavtr_racun varchar(16) not null unique check (zavtr_racun ~ '^[0-9]+$'),
  zavtr_vrsta varchar(1) default '0' not null,
  banke_ban_id varchar(3) references developer.banke (ban_id),
  orgjedinice_orgjed_id varchar(10) not null references developer.orgjedinice (orgjed_id),
  sysdatum oracle.date,
  korisnik varchar(30)
);
create index if not exists zavtransracuni_orgjed_idx on developer.zavtransracuni (orgjedinice_orgjed_id);

-- The seeded accounts stay below the first value the account editor draws.
create sequence if not exists developer.s_zavtransracuni start with 100;

comment on table developer.orgjedinice is 'Organizacione jedinice';
comment on table developer.zavtransracuni is 'Transakcijski računi organizacionih jedinica';
grant select, insert, update on developer.orgjedinice to "OSNOVNA";
grant select, insert, update, delete on developer.zavtransracuni to "OSNOVNA";
grant usage, select on sequence developer.s_zavtransracuni to "OSNOVNA";

