-- The operators' table korisnici: the program's own data about each operator (full name, unit,
-- language, script, menu-rights mask). The roles are made before (09_roles_superuser.sql).

set search_path = oracle, pg_catalog, pg_temp;

create table if not exists developer.korisnici (
  kor_username varchar(30) primary key check (kor_username = upper(kor_username)),
  kor_prezimeime varchar(60),
  orgjedinice_orgjed_id varchar(10),
  kor_jezik numeric(1),
  kor_pismo numeric(1),
  kor_napomena varchar(200),
  kor_opcije1 varchar(200),   -- menu-rights mask: character n is "1" when the item with Tag n is allowed
  korisnik varchar(30),
  sysdatum oracle.date
);
comment on table developer.korisnici is 'Operateri programa';

-- Every operator reads the own row at login; only administrators change the table.
grant select on developer.korisnici to "OSNOVNA";
grant select, insert, update, delete on developer.korisnici to "ADMIN";

