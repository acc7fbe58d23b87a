-- Invoices and bookkeeping: clients and their accounts, business documents (invoices, contracts,
-- refunds of treatment costs) with the item tables of their kinds, the chart of accounts, the
-- pairing of document kinds with accounts and the automatic-posting scheme.
--
-- Amounts are exact: a line's amount to the cent, unit prices to 0,0001 (medicine prices are
-- kept so), rates of exchange to six decimals.

set search_path = oracle, pg_catalog, pg_temp;

-- The other party of most invoices.
create table if not exists developer.komitenti (
  kom_id varchar(13) constraint kom_pk primary key,
  kom_opis varchar(150),
  kom_adresa varchar(100),
  kom_grad varchar(60),
  drzave_drz_id varchar(3) constraint kom_drz_fk references developer.drzave (drz_id),
  kom_brtelefona varchar(30),
  kom_status varchar(1) default '1',
  sysdatum oracle.date,
  korisnik varchar(30)
);

create table if not exists developer.komtransracuni (
  komtr_id numeric(10) constraint komtr_pk primary key,
  komtr_racun varchar(16) not null constraint komtr_racun_ck check (komtr_racun ~ '^[0-9]+$'),
  komtr_vrsta varchar(1) default '0' not null,  -- 0 KM, 1 foreign currency
  komtr_opis varchar(100),
  banke_ban_id varchar(3) constraint komtr_ban_fk references developer.banke (ban_id),
  komitenti_kom_id varchar(13) not null constraint komtr_kom_fk references developer.komitenti (kom_id),
  sysdatum oracle.date,
  korisnik varchar(30),
  constraint komtr_racun_uk unique (komitenti_kom_id, komtr_racun)
);
create sequence if not exists developer.s_komtransracuni;

-- The fund's own accounts carry a description like the others.
alter table developer.zavtransracuni add column if not exists zavtr_opis varchar(100);

-- Document kinds under one name as well, for the lists that show a single one: the Bosnian name,
-- kept with it on every write (zepik_oci.vrstedok_naziv; the rows written before take it in
-- 71_finance_seed.sql).
alter table developer.vrstedok add column if not exists dokv_naziv varchar(100);
do $$
begin
  if not exists (select from pg_trigger where tgrelid = 'developer.vrstedok'::regclass and tgname = 'dokv_naziv') then
    create trigger dokv_naziv before insert or update on developer.vrstedok
      for each row execute function zepik_oci.vrstedok_naziv();
  end if;
end $$;

-- A business document: its kind (vrstedok) says which item table holds its items. The other
-- party is an institution, a client or an insured person by the kind, so it has no foreign key.
create table if not exists developer.dokumenti (
  dok_id numeric(10) constraint dok_pk primary key,
  dok_broj varchar(20),
  vrstedok_dokv_id varchar(2) not null constraint dok_dokv_fk references developer.vrstedok (dokv_id),
  dok_dokdatum oracle.date,
  dok_dospjecedatum oracle.date,
  dok_knjizenjedatum oracle.date,
  dok_opis varchar(200),
  valute_val_id numeric(4) constraint dok_val_fk references developer.valute (val_id),
  dok_kurs numeric(20, 6),            -- KM for one unit of the currency
  orgjedinice_org_id varchar(10) constraint dok_orgjed_fk references developer.orgjedinice (orgjed_id),
  komitenti_kom_id varchar(13),
  dok_transracun varchar(16),
  dok_iznos numeric(20, 2),           -- KM
  dok_iznosdev numeric(20, 2),        -- in the document's currency
  dok_likvidiran numeric(1) default 0, -- 1: approved for payment
  dok_storno varchar(1) default 'N',  -- Y: cancelled
  atribut1 varchar(20),               -- rates of the detached workers' and children's invoices
  atribut2 varchar(20),
  atribut3 varchar(20),
  sysdatum oracle.date,
  korisnik varchar(30)
);
create index if not exists dok_vrsta_i on developer.dokumenti (vrstedok_dokv_id);
create index if not exists dok_kom_i on developer.dokumenti (komitenti_kom_id);
create sequence if not exists developer.s_dokumenti;

-- Items are deleted by the program before their document, never with it.

-- Services and medicines of referrals (kinds BB, BD, DD).
create table if not exists developer.uputnice (
  upu_id numeric(10) constraint upu_pk primary key,
  dokumenti_dok_id numeric(10) not null constraint upu_dok_fk references developer.dokumenti (dok_id),
  upu_vrsta numeric(1),               -- 0 service, 1 medicine
  zdrustanove_zdru_id varchar(7) constraint upu_zdru_fk references developer.zdrustanove (zdru_id),
  upu_pocdatum oracle.date,
  lijecnici_lijec_id varchar(9) constraint upu_lijec_fk references developer.lijecnici (lijec_id),
  upu_potbroj varchar(20),            -- the approval's number
  upu_izdavdatum oracle.date,
  osiguranici_osig_id varchar(13) constraint upu_osig_fk references developer.osiguranici (osig_id),
  bolesti_bol_id varchar(5) constraint upu_bol_fk references developer.bolesti (bol_id),
  zdrusluge_usl_id varchar(6) constraint upu_usl_fk references developer.zdrusluge (zdrusl_id),
  lijekovi_atcid varchar(7),
  lijekovi_lij_id varchar(3),
  upu_kol numeric(12, 3),
  upu_cijena numeric(20, 4),
  upu_participacija numeric(20, 4),   -- what the fund pays per unit
  upu_placazavod numeric(20, 2),
  upu_status varchar(1),
  upu_storno varchar(1),
  atribut1 varchar(2),                -- BB or BD
  atribut2 varchar(30),               -- BD: the department
  atribut4 varchar(150),              -- BD: note
  lijtim_ltim_id varchar(12) constraint upu_ltim_fk references developer.lijtim (ltim_id),
  sysdatum oracle.date,
  korisnik varchar(30),
  constraint upu_lij_fk foreign key (lijekovi_atcid, lijekovi_lij_id) references developer.lijekovi (lij_atcid, lij_id)
);
create index if not exists upu_dok_i on developer.uputnice (dokumenti_dok_id);
create index if not exists upu_osig_i on developer.uputnice (osiguranici_osig_id);
create index if not exists upu_potbroj_i on developer.uputnice (upu_potbroj);
create sequence if not exists developer.s_uputnice;

-- Prescriptions (kinds BA, DD).
create table if not exists developer.recepti (
  rec_id numeric(10) constraint rec_pk primary key,
  dokumenti_dok_id numeric(10) not null constraint rec_dok_fk references developer.dokumenti (dok_id),
  zdrustanove_zdru_id varchar(7) constraint rec_zdru_fk references developer.zdrustanove (zdru_id),
  rec_izdavlijekdatum oracle.date,
  lijecnici_lijec_id varchar(9) constraint rec_lijec_fk references developer.lijecnici (lijec_id),
  rec_broj varchar(16),
  rec_serija varchar(10),
  rec_izdavdatum oracle.date,
  osiguranici_osig_id varchar(13) constraint rec_osig_fk references developer.osiguranici (osig_id),
  bolesti_bol_id varchar(5) constraint rec_bol_fk references developer.bolesti (bol_id),
  lijekovi_atcid varchar(7),
  lijekovi_lij_id varchar(3),
  rec_kol numeric(12, 3),
  rec_cijenalij numeric(20, 4),
  rec_placazavod numeric(7, 2),       -- the fund's share in percent
  rec_participacija numeric(20, 2),
  rec_marza numeric(7, 2),            -- percent
  rec_porez numeric(7, 2),            -- percent
  rec_cijena numeric(20, 2),          -- what the fund pays
  rec_status varchar(1),
  rec_storno varchar(1),
  sysdatum oracle.date,
  korisnik varchar(30),
  constraint rec_lij_fk foreign key (lijekovi_atcid, lijekovi_lij_id) references developer.lijekovi (lij_atcid, lij_id)
);
create index if not exists rec_dok_i on developer.recepti (dokumenti_dok_id);
create index if not exists rec_osig_i on developer.recepti (osiguranici_osig_id);
create sequence if not exists developer.s_recepti;

-- Medical aids issued (kinds BC, DD).
create table if not exists developer.izdatapomagala (
  ipom_id numeric(10) constraint ipom_pk primary key,
  dokumenti_dok_id numeric(10) not null constraint ipom_dok_fk references developer.dokumenti (dok_id),
  komitenti_kom_id varchar(13) constraint ipom_kom_fk references developer.komitenti (kom_id),
  ipom_izdavpomagdat oracle.date,
  ipom_potbroj varchar(20),
  ipom_izdavpotvrdedat oracle.date,
  lijecnici_lijec_id varchar(9) constraint ipom_lijec_fk references developer.lijecnici (lijec_id),
  osiguranici_osig_id varchar(13) constraint ipom_osig_fk references developer.osiguranici (osig_id),
  bolesti_bol_id varchar(5) constraint ipom_bol_fk references developer.bolesti (bol_id),
  ortpomagala_pom_id numeric(10) constraint ipom_pom_fk references developer.ortpomagala (pom_id),
  atribut1 varchar(20),               -- the actual amount, as typed
  atribut3 varchar(10),               -- the patient's participation in percent, as typed
  atribut4 varchar(150),
  ipom_kol numeric(12, 3),
  ipom_cijena numeric(20, 4),         -- approved amount per unit
  ipom_placazavod numeric(20, 2),
  ipom_status varchar(1),
  ipom_storno varchar(1),
  sysdatum oracle.date,
  korisnik varchar(30)
);
create index if not exists ipom_dok_i on developer.izdatapomagala (dokumenti_dok_id);
create index if not exists ipom_osig_i on developer.izdatapomagala (osiguranici_osig_id);
create index if not exists ipom_potbroj_i on developer.izdatapomagala (ipom_potbroj);
create sequence if not exists developer.s_izdatapomagala;

-- Treatment abroad, in a foreign currency (kinds BF, BH, BI).
create table if not exists developer.inouputnice (
  upu_id numeric(10) constraint inoupu_pk primary key,
  dokumenti_dok_id numeric(10) not null constraint inoupu_dok_fk references developer.dokumenti (dok_id),
  komitenti_kom_id varchar(13) constraint inoupu_kom_fk references developer.komitenti (kom_id),
  upu_pocdatum oracle.date,
  upu_potbroj varchar(20),
  upu_izdavdatum oracle.date,
  osiguranici_osig_id varchar(13) constraint inoupu_osig_fk references developer.osiguranici (osig_id),
  bolesti_bol_id varchar(5) constraint inoupu_bol_fk references developer.bolesti (bol_id),
  lijecnici_lijec_id varchar(9),
  upu_vrsta numeric(1),
  zdrusluge_usl_id varchar(6) constraint inoupu_usl_fk references developer.zdrusluge (zdrusl_id),
  lijekovi_atcid varchar(7),
  lijekovi_lij_id varchar(3),
  upu_kol numeric(12, 3),
  upu_cijena numeric(20, 4),
  upu_participacija numeric(20, 4),
  upu_iznosdev numeric(20, 2),
  upu_placazavod numeric(20, 2),      -- KM
  upu_kurs numeric(20, 6),
  valute_val_id numeric(4) constraint inoupu_val_fk references developer.valute (val_id),
  upu_status varchar(1),              -- BH, BI: 0 accepted, 1 disputed, 2 paid
  upu_storno varchar(1),
  atribut1 varchar(20),               -- rates
  atribut2 varchar(20),
  atribut3 varchar(20),
  atribut4 varchar(20),               -- BH: the worker's registration number
  lijtim_ltim_id varchar(12) constraint inoupu_ltim_fk references developer.lijtim (ltim_id),
  sysdatum oracle.date,
  korisnik varchar(30),
  constraint inoupu_lij_fk foreign key (lijekovi_atcid, lijekovi_lij_id) references developer.lijekovi (lij_atcid, lij_id)
);
create index if not exists inoupu_dok_i on developer.inouputnice (dokumenti_dok_id);
create index if not exists inoupu_osig_i on developer.inouputnice (osiguranici_osig_id);
create sequence if not exists developer.s_inouputnice;

-- Lines of outgoing and other incoming invoices (kinds CA, BG).
create table if not exists developer.izlfakture_stavke (
  izl_id numeric(10) constraint izl_pk primary key,
  dokumenti_dok_id numeric(10) not null constraint izl_dok_fk references developer.dokumenti (dok_id),
  izl_opis varchar(200),
  izl_jedmjere varchar(10),
  izl_kol numeric(12, 3),
  izl_cijenajed numeric(20, 4),
  izl_cijenaukupno numeric(20, 2),
  izl_status numeric(1),
  izl_storno varchar(1),
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists izl_dok_i on developer.izlfakture_stavke (dokumenti_dok_id);
create sequence if not exists developer.s_izlfakture_stavke;

-- Services of a contract with an institution (kind GA).
create table if not exists developer.ugovorstavke (
  ugo_stavke_id numeric(10) constraint ugo_pk primary key,
  dokumenti_dok_id numeric(10) not null constraint ugo_dok_fk references developer.dokumenti (dok_id),
  zdrusluge_zdrusl_id varchar(6) constraint ugo_usl_fk references developer.zdrusluge (zdrusl_id),
  ugo_brojusluga numeric(12, 3),
  ugo_brojosiglica numeric(10),
  ugo_cijena numeric(20, 2),
  ugo_status varchar(1),
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists ugo_dok_i on developer.ugovorstavke (dokumenti_dok_id);
create sequence if not exists developer.s_ugovorstavke;

-- The chart of accounts: synthetic and analytic accounts.
create table if not exists developer.kontosint (
  kont_id varchar(10) constraint kont_pk primary key,
  kont_opis varchar(200),
  kont_status numeric(1) default 1,
  sysdatum oracle.date
);

create table if not exists developer.konvrpet (
  konp_id varchar(10) constraint konp_pk primary key,
  konp_opis varchar(200),
  konp_status numeric(1) default 1,
  sysdatum oracle.date
);

-- Which accounts a document kind is posted to, on the credit (upa_upis 1) or debit (0) side.
create table if not exists developer.uparivanja (
  upa_id numeric(10) constraint upa_pk primary key,
  vrstedok_dokv_id varchar(2) constraint upa_dokv_fk references developer.vrstedok (dokv_id),
  kontosint_ksin_id varchar(10) constraint upa_kont_fk references developer.kontosint (kont_id),
  kontovrpet_konp_id varchar(10) constraint upa_konp_fk references developer.konvrpet (konp_id),
  upa_upis numeric(1),
  sysdatum oracle.date
);
create sequence if not exists developer.s_uparivanja;

-- The automatic-posting scheme: a document kind's credit and debit account, each the synthetic
-- code followed by the analytic one.
create table if not exists developer.autoknjizenja (
  auto_id numeric(10) constraint auto_pk primary key,
  vrstedok_dokv_id varchar(2) constraint auto_dokv_fk references developer.vrstedok (dokv_id),
  auto_pot varchar(20),
  auto_dug varchar(20),
  sysdatum oracle.date
);
create sequence if not exists developer.s_autoknjizenja;

-- Owner, rights and the names the query wizard shows. Clients are deactivated, not deleted;
-- documents are deleted with their items, which go first.
do $$ begin
  perform zepik_oci.business_table(t.name::regclass, t.caption, t.rights) from (values
    ('developer.komitenti', 'Komitenti', 'select, insert, update'),
    ('developer.komtransracuni', 'Transakcijski računi komitenata', 'select, insert, update, delete'),
    ('developer.dokumenti', 'Poslovni dokumenti (fakture, ugovori, refundacije)', 'select, insert, update, delete'),
    ('developer.uputnice', 'Stavke faktura - uputnice', 'select, insert, update, delete'),
    ('developer.recepti', 'Stavke faktura - recepti', 'select, insert, update, delete'),
    ('developer.izdatapomagala', 'Stavke faktura - izdata pomagala', 'select, insert, update, delete'),
    ('developer.inouputnice', 'Stavke faktura - ino uputnice', 'select, insert, update, delete'),
    ('developer.izlfakture_stavke', 'Stavke izlaznih i ostalih faktura', 'select, insert, update, delete'),
    ('developer.ugovorstavke', 'Stavke ugovora', 'select, insert, update, delete'),
    ('developer.kontosint', 'Sintetička konta', 'select, insert, update, delete'),
    ('developer.konvrpet', 'Analitička konta', 'select, insert, update, delete'),
    ('developer.uparivanja', 'Uparivanje konta', 'select, insert, update, delete'),
    ('developer.autoknjizenja', 'Šema automatskog knjiženja', 'select, insert, update, delete')
  ) t(name, caption, rights);
end $$;
do $$ begin
  perform zepik_oci.business_sequence(s::regclass)
  from unnest(array['developer.s_komtransracuni', 'developer.s_dokumenti', 'developer.s_uputnice',
                    'developer.s_recepti', 'developer.s_izdatapomagala', 'developer.s_inouputnice',
                    'developer.s_izlfakture_stavke', 'developer.s_ugovorstavke', 'developer.s_uparivanja',
                    'developer.s_autoknjizenja']) s;
end $$;
