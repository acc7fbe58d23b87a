-- Health care and benefits: health institutions with their accounts, doctors, doctors'
-- commissions and their members, medical approvals, sick leave with the doctors' notes and the
-- refund of sick-leave pay, other compensations, general certificates and cash-benefit
-- decisions with their payments.

set search_path = oracle, pg_catalog, pg_temp;

-- A health institution; its code is the municipality (3), the kind (2) and an ordinal (2).
create table if not exists developer.zdrustanove (
  zdru_id varchar(7) constraint zdru_pk primary key,
  orgjedinice_orgjed_id varchar(10) constraint zdru_orgjed_fk references developer.orgjedinice (orgjed_id),
  zdru_naziv varchar(150),
  vrstaust_vust_id numeric(2) constraint zdru_vust_fk references developer.vrstaust (vust_id),
  opcine_opc_id varchar(4) constraint zdru_opc_fk references developer.opcine (opc_id),
  zdru_maticnibroj varchar(13),
  zdru_ulicaibr varchar(100),
  zip_zip_id numeric(3) constraint zdru_zip_fk references developer.zip (zip_id),
  zdru_tel varchar(30),
  djelatnosti_dje_id varchar(5) constraint zdru_dje_fk references developer.djelatnosti (dje_id),
  zdru_status varchar(1) default '1',
  korisnik varchar(30),
  sysdatum oracle.date
);

create table if not exists developer.zdrutransracuni (
  zdrutr_id numeric(10) constraint zdrutr_pk primary key,
  zdrutr_racun varchar(16) not null constraint zdrutr_racun_ck check (zdrutr_racun ~ '^[0-9]+$'),
  zdrutr_vrsta varchar(1) default '0' not null,  -- 0 KM, 1 foreign currency
  zdrutr_opis varchar(100),
  banke_ban_id varchar(3) constraint zdrutr_ban_fk references developer.banke (ban_id),
  zdrustanove_zdru_id varchar(7) not null constraint zdrutr_zdru_fk references developer.zdrustanove (zdru_id),
  sysdatum oracle.date,
  korisnik varchar(30),
  constraint zdrutr_racun_uk unique (zdrustanove_zdru_id, zdrutr_racun)
);
create sequence if not exists developer.s_zdrutransracuni;

-- A doctor; the code is the municipality (3), the institution kind (2), the category (1) and an
-- ordinal (3).
create table if not exists developer.lijecnici (
  lijec_id varchar(9) constraint lijec_pk primary key,
  lijec_status varchar(1) default '1',
  lijec_jmbg varchar(13),
  lijec_imeprezime varchar(100),
  zdrustanove_zdru_id varchar(7) constraint lijec_zdru_fk references developer.zdrustanove (zdru_id),
  zanimanja_zan_id varchar(8) constraint lijec_zan_fk references developer.zanimanja (zan_id),
  odjeljenja_odj_id numeric(2) constraint lijec_odj_fk references developer.odjeljenja (odj_id),
  lijec_brtelefona varchar(30),
  lijec_opis varchar(200),
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists lijec_jmbg_i on developer.lijecnici (lijec_jmbg);

-- A doctors' commission: the unit's code and the two-digit kind.
create table if not exists developer.lijtim (
  ltim_id varchar(12) constraint ltim_pk primary key,
  ltim_status varchar(1) default '1',
  ltim_opis varchar(150),
  specijalnosti_spe_id numeric(3) constraint ltim_spe_fk references developer.specijalnosti (spe_id),
  orgjedinice_orgjed_id varchar(10) constraint ltim_orgjed_fk references developer.orgjedinice (orgjed_id),
  korisnik varchar(30),
  sysdatum oracle.date
);

-- Members of a commission: a doctor or another person, by personal number.
create table if not exists developer.lijecnici_lijtim (
  lij_tim_id numeric(10) constraint lij_tim_pk primary key,
  lijtim_ltim_id varchar(12) not null constraint lij_tim_ltim_fk references developer.lijtim (ltim_id),
  ltim_jmbgclana varchar(13),
  ltim_nazivclana varchar(100),
  lij_tim_pocdatum oracle.date,
  lij_tim_krajdatum oracle.date,
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists lij_tim_clan_i on developer.lijecnici_lijtim (ltim_jmbgclana);
create sequence if not exists developer.s_lijecnici_lijtim;

-- Medical approvals issued by the commissions; items of invoices refer to them by number.
create table if not exists developer.potvrde (
  pot_id numeric(10) constraint pot_pk primary key,
  pot_broj varchar(20) not null constraint pot_broj_uk unique,
  pot_izdavdatum oracle.date,
  lijtim_ltim_id varchar(12) constraint pot_ltim_fk references developer.lijtim (ltim_id),
  vrstepot_potv_id varchar(2) constraint pot_potv_fk references developer.vrstepot (potv_id),
  atribut1 varchar(9),                -- doctor of the previous referral
  atribut2 varchar(30),               -- number of the previous referral or certificate
  atribut3 varchar(2),                -- DA: approved
  atribut4 varchar(150),
  osiguranici_osig_id varchar(13) constraint pot_osig_fk references developer.osiguranici (osig_id),
  bolesti_bol_id varchar(5) constraint pot_bol_fk references developer.bolesti (bol_id),
  zdrustanove_zdru_id varchar(7) constraint pot_zdru_fk references developer.zdrustanove (zdru_id),
  drzave_drz_id varchar(3) constraint pot_drz_fk references developer.drzave (drz_id),
  ortpomagala_pom_id numeric(10) constraint pot_pom_fk references developer.ortpomagala (pom_id),
  pot_status numeric(1) default 1,    -- 1 active, 0 deleted
  korisnik varchar(30),
  sysdatum oracle.date
);
create index if not exists pot_osig_i on developer.potvrde (osiguranici_osig_id);
create sequence if not exists developer.s_potvrde;

-- Sick leave of a person, from its first day, and the doctors' notes that make it up.
create table if not exists developer.bolovanja (
  osiguranici_osig_id varchar(13) not null constraint bolov_osig_fk references developer.osiguranici (osig_id),
  bolov_prvidan oracle.date not null,
  obveznici_obv_id varchar(13) constraint bolov_obv_fk references developer.obveznici (obv_id),
  orgjedinice_orgjed_id varchar(10) constraint bolov_orgjed_fk references developer.orgjedinice (orgjed_id),
  bolov_zadnjidan oracle.date,
  bolov_zakljuceno varchar(1) default '0',
  bolov_status varchar(1) default '1',
  sysdatum oracle.date,
  korisnik varchar(30),
  constraint bolov_pk primary key (osiguranici_osig_id, bolov_prvidan)
);

create table if not exists developer.bolovanja_stavke (
  osiguranici_osig_id varchar(13) not null constraint bolst_osig_fk references developer.osiguranici (osig_id),
  bolovanja_bolov_prvidan oracle.date not null,
  bolst_prvidan oracle.date not null,
  bolst_zadnjidan oracle.date,
  bolst_brojdoznake varchar(20),
  bolst_datumdoznake oracle.date,
  atribut1 oracle.date,               -- received by the branch office
  lijecnici_lijec_id varchar(9) constraint bolst_lijec_fk references developer.lijecnici (lijec_id),
  bolesti_bol_id varchar(5) constraint bolst_bol_fk references developer.bolesti (bol_id),
  uzroknesposob_uzr_id numeric(5) constraint bolst_uzr_fk references developer.uzroknesposob (uzr_id),
  bolst_imaref varchar(1) default 'N',  -- D: a refund is entered
  bolst_status varchar(1) default '1',
  sysdatum oracle.date,
  korisnik varchar(30),
  constraint bolst_pk primary key (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan),
  constraint bolst_bolov_fk foreign key (osiguranici_osig_id, bolovanja_bolov_prvidan)
    references developer.bolovanja (osiguranici_osig_id, bolov_prvidan)
);

-- The refund of sick-leave pay for one doctor's note.
create table if not exists developer.refundacijebol (
  osiguranici_osig_id varchar(13) not null constraint ref_osig_fk references developer.osiguranici (osig_id),
  bolovanja_bolov_prvidan oracle.date not null,
  bolst_prvidan oracle.date not null,
  bolst_brojdoznake varchar(20),
  ref_poboldatum oracle.date,
  ref_krajboldatum oracle.date,
  ref_iznosisplate numeric(20, 2),    -- the last pay before the sick leave
  atribut1 varchar(10),               -- its working hours, as typed
  ref_osnovica numeric(20, 6),        -- hourly base: pay / hours
  ref_brojsati numeric(9, 2),
  ref_postotaknaknade numeric(7, 2),
  ref_iznosnaknade numeric(20, 2),
  ref_nacinplac varchar(1),           -- G cash, V transfer
  ref_isplatadatum oracle.date,
  atribut2 varchar(2),                -- DA: paid
  ref_status varchar(1),
  dokumenti_dok_id numeric(10),
  sysdatum oracle.date,
  korisnik varchar(30),
  constraint ref_pk primary key (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan),
  constraint ref_bolst_fk foreign key (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan)
    references developer.bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan)
);

-- Other compensations paid to insured persons.
create table if not exists developer.ostalitroskovi (
  tro_id numeric(10) constraint tro_pk primary key,
  osiguranici_osig_id varchar(13) constraint tro_osig_fk references developer.osiguranici (osig_id),
  vrstetroskova_trov_id numeric(3) constraint tro_trov_fk references developer.vrstetroskova (trov_id),
  tro_datum oracle.date,
  tro_iznos numeric(20, 2),
  tro_opis varchar(200),
  tro_status numeric(1),
  sysdatum oracle.date,
  korisnik varchar(30)
);
create index if not exists tro_osig_i on developer.ostalitroskovi (osiguranici_osig_id);
create sequence if not exists developer.s_ostalitroskovi;

-- General certificates (kinds C...) and cash-benefit decisions (kinds N...). The holder is a
-- person (opp_vrstakom 1) or a payer (0).
create table if not exists developer.opstepotvrde (
  opp_potbroj varchar(20) constraint opp_pk primary key,
  opp_izdavdatum oracle.date,
  vrstepot_potv_id varchar(2) constraint opp_potv_fk references developer.vrstepot (potv_id),
  opp_komitent varchar(13),
  opp_vrstakom varchar(1),
  opp_opis varchar(200),
  opp_pocdatum oracle.date,
  opp_krajdatum oracle.date,
  opp_status numeric(1) default 1,    -- 1 active, 0 deleted
  atribut1 varchar(1),                -- decision approved: 1, 0
  atribut2 varchar(30),               -- article of the rulebook
  atribut3 varchar(20),               -- approved amount in KM, as typed
  sysdatum oracle.date,
  korisnik varchar(30)
);
create index if not exists opp_komitent_i on developer.opstepotvrde (opp_komitent);

-- Payments of a cash benefit.
create table if not exists developer.novcanepomoci (
  opstepotvrde_opp_potbroj varchar(20) not null constraint novp_opp_fk references developer.opstepotvrde (opp_potbroj),
  datum oracle.date,
  iznos numeric(20, 2),
  napomena varchar(200),
  korisnik varchar(30),
  atribut1 varchar(10)                -- date of entry, "dd.mm.yyyy"
);
create index if not exists novp_opp_i on developer.novcanepomoci (opstepotvrde_opp_potbroj);

-- The doctor of a family-medicine record (40_insured.sql).
do $$ begin
  perform zepik_oci.add_constraint('developer.obiteljska', 'obi_lijec_fk',
                                  'foreign key (lijecnici_lijec_id) references developer.lijecnici (lijec_id)');
end $$;

-- Owner, rights and the names the query wizard shows. Institutions, doctors and commissions
-- are deactivated, approvals and certificates deleted softly; accounts, memberships, sick leaves
-- with their notes and refunds, other compensations and benefit payments may be deleted.
do $$ begin
  perform zepik_oci.business_table(t.name::regclass, t.caption, t.rights) from (values
    ('developer.zdrustanove', 'Zdravstvene ustanove', 'select, insert, update'),
    ('developer.zdrutransracuni', 'Transakcijski računi zdravstvenih ustanova', 'select, insert, update, delete'),
    ('developer.lijecnici', 'Ljekari', 'select, insert, update'),
    ('developer.lijtim', 'Ljekarske komisije', 'select, insert, update'),
    ('developer.lijecnici_lijtim', 'Članovi ljekarskih komisija', 'select, insert, update, delete'),
    ('developer.potvrde', 'Medicinska odobrenja', 'select, insert, update'),
    ('developer.bolovanja', 'Bolovanja', 'select, insert, update, delete'),
    ('developer.bolovanja_stavke', 'Doznake bolovanja', 'select, insert, update, delete'),
    ('developer.refundacijebol', 'Refundacije naknade za bolovanje', 'select, insert, update, delete'),
    ('developer.ostalitroskovi', 'Ostale naknade osiguranicima', 'select, insert, update, delete'),
    ('developer.opstepotvrde', 'Opšte potvrde i rješenja o novčanim pomoćima', 'select, insert, update'),
    ('developer.novcanepomoci', 'Isplate novčanih pomoći', 'select, insert, update, delete')
  ) t(name, caption, rights);
end $$;
do $$ begin
  perform zepik_oci.business_sequence(s::regclass)
  from unnest(array['developer.s_zdrutransracuni', 'developer.s_lijecnici_lijtim', 'developer.s_potvrde',
                    'developer.s_ostalitroskovi']) s;
end $$;
