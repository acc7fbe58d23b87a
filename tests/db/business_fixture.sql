-- A few rows in every business table, linked as the program links them: a domestic holder with
-- a family member, a foreign insured person with a sick list, a payer and a foreign institution,
-- a RAS file, a bank statement, an institution with a doctor and a commission, a sick leave with
-- notes and a refund, an invoice of each kind with its items, the chart of accounts and an
-- indicator. A second sick leave, note and summary record stand without rows below them.
set search_path = developer, oracle, pg_catalog, public;

insert into obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, obv_ulicaibr, zip_zip_id, drzave_drz_id,
                       djelatnosti_dje_id, vrsteobv_vob_id, orgjedinice_orgjed_id, obv_zirorn, obv_imapromjene,
                       obv_status, obv_mzzo, telefon, broj_zaposlenih, korisnik, sysdatum)
values ('4200000000001', '4200000000', 'Bosnalijek d.d.', 'BOSNALIJEK', 'Jukićeva 53', 1, '070', '86210', 'PRL',
        '10900', '-', '0', '1', '0', '033 254 400', 12, 'OPERATER', '2024-01-10 09:00:00'),
       ('DE0000000001', 'DE0000000001', 'AOK Bayern', 'AOK', 'Carl-Wery-Str. 28', null, '276', '66030', 'IOS',
        '10900', '-', '0', '1', '0', null, null, 'OPERATER', '2024-01-10 09:00:00');
update obveznici set atribut1 = 'München' where obv_id = 'DE0000000001';

insert into trajanja_obveznika (obveznici_obv_id, tra_obv_rb, tra_obv_prijavadatum, tra_obv_pocdatum, korisnik, sysdatum)
values ('4200000000001', '4200000000', '2020-01-02', '2020-01-01', 'OPERATER', '2020-01-02 10:00:00');
insert into obveznici_promjene (obv_stari_id, obv_novi_id, obv_vrstapromjene, obv_opispromjene, sysdatum, korisnik)
values ('4200000000001', '4200000000001', '10', 'PRIJAVA OBVEZNIKA : ', '2020-01-02 10:00:00', 'OPERATER');
insert into obvtransracuni (obvtr_id, obvtr_racun, obvtr_vrsta, banke_ban_id, obveznici_obv_id, sysdatum, korisnik)
values (1, '1610000055550001', '0', '161', '4200000000001', '2020-01-02 10:00:00', 'OPERATER');

insert into osiguranici (osig_id, osig_ime, osig_prezime, osig_imeroditelja, osig_datrodjenja, osig_spol,
                         drzave_drz_id, zip_zip_id, osig_ulicaibr, osig_status, osig_imapromjene,
                         orgjedinice_orgjed_id, korisnik, sysdatum)
values ('1505980170011', 'Emir', 'Hadžić', 'Safet', '1980-05-15', 'M', '070', 1, 'Titova 10', '1', '0', '10900',
        'OPERATER', '2024-01-10 09:00:00'),
       ('0203010175003', 'Lejla', 'Hadžić', 'Emir', '2001-03-02', 'Z', '070', 1, 'Titova 10', '2', '0', '10900',
        'OPERATER', '2024-01-10 09:00:00'),
       ('DE7700112233', 'Hans', 'Müller', null, '1975-07-01', 'M', '276', null, 'Hauptstraße 1', '4', '0', '10900',
        'OPERATER', '2024-01-10 09:00:00');
update osiguranici set osig_inoid = 'DE7700112233' where osig_id = 'DE7700112233';

insert into trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, osiguranici_osig_lice, tra_osig_prijavadatum,
                                 tra_osig_pocosigdatum, tra_osig_brojprijave, tra_osig_brojradsati, srodstva_sro_id,
                                 statusosig_sta_id, osnovezdro_osn_id, orgjedinice_orgjed_id, korisnik_prijava, sysdatum,
                                 atribut1, atribut2)
values ('4200000000001', '1505980170011', '1505980170011', '2024-01-10', '2024-01-01', '00101', 40, null, 1, 'A', '10900',
        'OPERATER', '2024-01-10 09:00:00', 'BH OSIGURANO LICE', null),
       ('4200000000001', '1505980170011', '0203010175003', '2024-01-10', '2024-01-01', '00101', null, 3, 2, 'AO', '10900',
        'OPERATER', '2024-01-10 09:00:00', 'BH OSIGURANO LICE', 'DA'),
       ('DE0000000001', 'DE7700112233', 'DE7700112233', '2024-02-01', '2024-02-01', 'L-77', null, null, 1, 'PN', '10900',
        'OPERATER', '2024-02-01 09:00:00', 'INO OSIGURANO LICE', null);
insert into osiguranici_promjene (osig_stari_id, osig_novi_id, osig_vrstapromjene, osig_opispromjene, osig_ime,
                                  osig_prezime, sysdatum, korisnik, osig_promjena_id)
values ('1505980170011', '1505980170011', '01', 'KREIRANJE I UNOS NOVOG SLOGA', 'Emir', 'Hadžić',
        '2024-01-10 09:00:00', 'OPERATER', nextval('s_osiguranici_promjene'));
insert into bolesnickilist (lis_id, krank_kasa_id, osiguranici_osig_inoid, osnovezdro_osn_id, lis_pocosigdatum,
                            lis_status, atribut1, atribut2, sysdatum, korisnik)
values ('BL-1', 'DE0000000001', 'DE7700112233', 'LN', '2024-03-01', '1', 'LICE S BOLESNICKIM LISTOM', '01.03.2024',
        '2024-03-01 09:00:00', 'OPERATER');
insert into legitimacije (leg_id, osiguranici_osig_id, leg_izdav_datum, leg_status, korisnik, sysdatum)
values ('ZL-0001', '1505980170011', '2024-01-15', '1', 'OPERATER', '2024-01-15 09:00:00');
insert into ovjerelegitimacija (ovj_id, legitimacije_leg_id, ovj_ovjeradatum, sysdatum)
values (nextval('s_ovjerelegitimacija'), 'ZL-0001', '2024-12-31', '2024-01-15 09:00:00');
insert into studpotvrde (stu_id, osiguranici_osig_id, stu_potbroj, vrstepot_potv_id, stu_pocdatum, stu_status, sysdatum,
                         korisnik)
values (nextval('s_studpotvrde'), '0203010175003', 'SP-1', 'BA', '2024-01-01', '1', '2024-01-10 09:00:00', 'OPERATER');
insert into clanovi_privremeni (cla_jmbg, cla_ime, cla_prezime, srodstva_sro_id, cla_status, potvrda, korisnik)
values ('0203010175003', 'Lejla', 'Hadžić', 3, '1', 'DA', 'OPERATER');
insert into uplate_po_osiguranicima (obveznici_obv_id, osiguranici_osig_id, porezni_period, isplata_za_mjesec,
                                     isplata_za_godinu, datum_isplate, iznos_doprinosa, iznos_doprinosa_obv, sysdatum)
values ('4200000000001', '1505980170011', '01.2024', '01', '2024', '2024-02-10', 152.50, 48.80, '2024-02-20 08:00:00'),
       ('9999999999999', '0000000000000', '01.2024', '01', '2024', '2024-02-10', 10.00, 3.20, '2024-02-20 08:00:00');
insert into uplate_obveznika (id, obveznici_obv_id, datum_podnosenja_prijave, porezni_period, ukupni_prihod,
                              iznos_doprinosa, iznos_dodatnih_doprinosa, barkod, obveznik_uplate, sysdatum, korisnik)
values (1, '4200000000001', '2024-02-10', '01.2024', 1220.00, 152.50, 0, '1023000001', 'Bosnalijek d.d.',
        '2024-02-20 08:00:00', 'IMPORT');

insert into osnovice (osnovica_god, osnovica_mjes, osnovezdro_osn_id, osnovica_iznos, osnovica_napom, atribut1,
                      osnovica_status, sysdatum)
values ('2024', '01', 'A', 52.50, 'Minimalna osnovica', 'DEVELOPER', '1', '2024-01-02 08:00:00');
insert into dug (dug_obveznik, dug_godina, dug_mjesec, dug_osnov, dug_iznos) values ('4200000000001', '2024', '01', 'A', 52.50);

insert into ras_file_t (rast_datotekaime, rast_tipzapisa, rast_banke_id, rast_kantoni_id, rast_iznosukupno,
                        rast_brojsumzapisa, rast_komentar, sysdatum, rast_mijenjan, rast_greska)
values ('BAN03524.ras', 'T', '161', '09', 152.50, 2, 'automatski unos', '2024-02-05 08:00:00', 0, 0);
insert into ras_file_s (ras_file_t_rast_datotekaime, rass_redbroj, rass_tipzapisa, rass_opcine_id,
                        rass_vrsteprihoda_id, rass_iznosukupno, rass_brojdetzapisa, sysdatum, rass_greska)
values ('BAN03524.ras', 1, 'S', '065', '712111', 152.50, 1, '2024-02-05 08:00:00', 0),
       ('BAN03524.ras', 2, 'S', '065', '712132', 0, 0, '2024-02-05 08:00:00', 0);
insert into ras_file_p (ras_file_t_rast_datotekaime, ras_file_s_rassredbroj, rasp_redbroj, rasp_tipzapisa,
                        rasp_posiljaoc_id, rasp_uputnibrojtrans, rasp_obveznici_id, rasp_pocetakdatum, rasp_krajdatum,
                        rasp_uplatadatum, rasp_uplataiznos, rasp_transracunpos, rasp_uplatniracun, rasp_vrstauplate,
                        rasp_posiljaocime, rasp_pozivnabroj, rasp_importovan, sysdatum, rasp_mijenjan, rasp_greska)
values ('BAN03524.ras', 1, 1, 'P', '000000000001', '2024020400000001', '4200000000001', '2024-01-01', '2024-01-31',
        '2024-02-04', 152.50, '1610000055550001', '1020500000098851', '1', 'Bosnalijek d.d.', '0000000001', '0',
        '2024-02-05 08:00:00', 0, 0);
insert into ras_sporno_head (izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo, izv_iznosdug,
                             izv_iznospot, izv_brojdug, izv_brojpot, izv_brojstavki, korisnici_kor_username,
                             valute_val_id, kurs_kurs_id, izv_likvidiran, izv_status, sysdatum)
values ('BAN03424.ras', '2024-02-04', '10900', '1020500000098851', 0, 20.00, 0, 0, 0, 'OPERATER', 4, 1, 0, 1,
        '2024-02-05 08:00:00');
insert into ras_sporno_stavke (stav_id, rassp_head_izv_broj, vrstedok_dokv_id, stav_transracunkom, komitenti_kom_id,
                               stav_iznosdug, stav_iznospot, stav_periodod, stav_perioddo, opcine_opc_id,
                               vrsteprihoda_id, drzave_drz_id, stav_kurs, stav_nazivobv, sysdatum, korisnik)
values (nextval('s_ras_sporno_stavke'), 'BAN03424.ras', 'AA', '0000000000000000', '4299999999999', 0, 20.00,
        '2024-01-01', '2024-01-31', '065', '712111', '070', 1, 'Nepoznat obveznik', '2024-02-05 08:00:00', 'OPERATER');
insert into izvod_head (izv_id, izv_broj, izv_izvoddatum, orgjedinice_orgjed_id, izv_transracunzzo, izv_iznospot,
                        izv_iznosdug, izv_pocbilkon, izv_zavbilkon, izv_brojstavki, izv_brojpot, izv_brojdug,
                        korisnici_kor_username, valute_val_id, kurs_kurs_id, izv_likvidiran, izv_status, izv_zakljucen,
                        ras_izvod, izv_izras, korisnik, sysdatum)
values (nextval('s_izvod_head'), 'BAN03524.ras', '2024-02-04', '10900', '1020500000098851', 152.50, 0, 0, 152.50, 1, 1,
        0, 'OPERATER', 4, 1, 0, 1, 0, '1', 'D', 'OPERATER', '2024-02-05 09:00:00');
insert into izvod_stavke (stav_id, izvod_head_izv_id, vrstedok_dokv_id, komitenti_kom_id, stav_transracunkom,
                          stav_iznospot, stav_iznosdug, stav_periodod, stav_perioddo, stav_pozivnabroj, opcine_opc_id,
                          vrsteprihoda_prv_id, stav_izras, atribut1, stav_zakljucen, korisnik, sysdatum)
values (nextval('s_izvod_stavke'), currval('s_izvod_head'), 'AA', '4200000000001', '1610000055550001', 152.50, 0,
        '2024-01-01', '2024-01-31', '0000000001', '065', '712111', 'D', 'NE', '0', 'OPERATER', '2024-02-05 09:00:00');

insert into zdrustanove (zdru_id, orgjedinice_orgjed_id, zdru_naziv, vrstaust_vust_id, opcine_opc_id, zdru_maticnibroj,
                         zdru_ulicaibr, zip_zip_id, djelatnosti_dje_id, zdru_status, korisnik, sysdatum)
values ('0650501', '10900', 'Apoteke Sarajevo - Centar', 5, '065', '4200123450008', 'Titova 9', 1, '851', '1',
        'OPERATER', '2024-01-02 08:00:00'),
       ('0650101', '10900', 'Dom zdravlja Centar', 1, '065', '4200123460007', 'Vrazova 11', 1, '851', '1', 'OPERATER',
        '2024-01-02 08:00:00');
insert into zdrutransracuni (zdrutr_id, zdrutr_racun, zdrutr_vrsta, banke_ban_id, zdrustanove_zdru_id, sysdatum, korisnik)
values (nextval('s_zdrutransracuni'), '1610000011110002', '0', '161', '0650501', '2024-01-02 08:00:00', 'OPERATER');
insert into lijecnici (lijec_id, lijec_status, lijec_jmbg, lijec_imeprezime, zdrustanove_zdru_id, zanimanja_zan_id,
                       odjeljenja_odj_id, korisnik, sysdatum)
values ('065011001', '1', '2202970170001', 'Selma Kovač', '0650101', null, null, 'OPERATER', '2024-01-02 08:00:00');
insert into lijtim (ltim_id, ltim_status, ltim_opis, specijalnosti_spe_id, orgjedinice_orgjed_id, korisnik, sysdatum)
select '1090001', '1', 'Prvostepena ljekarska komisija', min(spe_id), '10900', 'OPERATER', '2024-01-02 08:00:00'
from specijalnosti;
insert into lijecnici_lijtim (lij_tim_id, lijtim_ltim_id, ltim_jmbgclana, ltim_nazivclana, lij_tim_pocdatum, korisnik,
                              sysdatum)
values (nextval('s_lijecnici_lijtim'), '1090001', '2202970170001', 'Kovač Selma', '2024-01-02', 'OPERATER',
        '2024-01-02 08:00:00');
insert into obiteljska (obi_id, osiguranici_osig_id, obi_izdav_datum, obi_status, sysdatum, korisnik, lijecnici_lijec_id)
values ('OM-1', '1505980170011', '2024-01-20', '1', '2024-01-20 09:00:00', 'OPERATER', '065011001');
insert into potvrde (pot_id, pot_broj, pot_izdavdatum, lijtim_ltim_id, vrstepot_potv_id, atribut3, osiguranici_osig_id,
                     bolesti_bol_id, zdrustanove_zdru_id, drzave_drz_id, ortpomagala_pom_id, pot_status, korisnik, sysdatum)
select nextval('s_potvrde'), 'POT-1', '2024-02-01', '1090001', 'AC', 'DA', '1505980170011', min(b.bol_id), null, '070',
       min(p.pom_id), 1, 'OPERATER', '2024-02-01 09:00:00'
from bolesti b, ortpomagala p;
insert into bolovanja (osiguranici_osig_id, bolov_prvidan, obveznici_obv_id, orgjedinice_orgjed_id, bolov_zakljuceno,
                       bolov_status, sysdatum, korisnik)
values ('1505980170011', '2024-02-05', '4200000000001', '10900', '0', '1', '2024-02-06 09:00:00', 'OPERATER'),
       ('1505980170011', '2024-06-03', '4200000000001', '10900', '0', '1', '2024-06-04 09:00:00', 'OPERATER');
insert into bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan, bolst_zadnjidan,
                              bolst_brojdoznake, bolst_datumdoznake, lijecnici_lijec_id, uzroknesposob_uzr_id,
                              bolst_imaref, bolst_status, sysdatum, korisnik)
select '1505980170011', '2024-02-05', d.prvi, d.zadnji, d.broj, d.prvi, '065011001', min(u.uzr_id), d.ref, '1',
       '2024-02-06', 'OPERATER'
from (values ('2024-02-05'::date, '2024-03-20'::date, 'D-1', 'D'), ('2024-03-21'::date, '2024-03-31'::date, 'D-2', 'N'))
     d(prvi, zadnji, broj, ref)
cross join uzroknesposob u
group by d.prvi, d.zadnji, d.broj, d.ref;
insert into refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan, bolst_brojdoznake,
                            ref_poboldatum, ref_krajboldatum, ref_iznosisplate, atribut1, ref_osnovica, ref_brojsati,
                            ref_postotaknaknade, ref_iznosnaknade, ref_nacinplac, atribut2, ref_status, sysdatum, korisnik)
values ('1505980170011', '2024-02-05', '2024-02-05', 'D-1', '2024-03-18', '2024-03-20', 1000.00, '176', 5.681818, 24,
        80, 109.09, 'V', 'NE', '1', '2024-03-25 09:00:00', 'OPERATER');
insert into ostalitroskovi (tro_id, osiguranici_osig_id, vrstetroskova_trov_id, tro_datum, tro_iznos, tro_opis,
                            tro_status, sysdatum, korisnik)
select nextval('s_ostalitroskovi'), '1505980170011', min(trov_id), '2024-03-01', 35.40, 'Putni troškovi', 1,
       '2024-03-01 09:00:00', 'OPERATER'
from vrstetroskova;
insert into opstepotvrde (opp_potbroj, opp_izdavdatum, vrstepot_potv_id, opp_komitent, opp_vrstakom, opp_opis,
                          opp_status, atribut1, atribut2, atribut3, sysdatum, korisnik)
values ('C-1', '2024-03-02', 'CA', '1505980170011', '1', 'Potvrda o osiguranju', 1, null, null, null,
        '2024-03-02 09:00:00', 'OPERATER'),
       ('N-1', '2024-03-03', 'NA', '1505980170011', '1', 'NOVČANA POMOĆ', 1, '1', 'čl. 12.', '300,00',
        '2024-03-03 09:00:00', 'OPERATER');
insert into novcanepomoci (opstepotvrde_opp_potbroj, datum, iznos, napomena, korisnik, atribut1)
values ('N-1', '2024-03-10', 300.00, 'Prva rata', 'OPERATER', '10.03.2024');

insert into komitenti (kom_id, kom_opis, kom_adresa, kom_grad, drzave_drz_id, kom_status, sysdatum)
values ('K0001', 'Ortopedija Sarajevo d.o.o.', 'Zmaja od Bosne 8', 'Sarajevo', '070', '1', '2024-01-02'),
       ('K0002', 'Klinikum München', 'Ismaninger Str. 22', 'München', '276', '1', '2024-01-02');
insert into komtransracuni (komtr_id, komtr_racun, komtr_vrsta, banke_ban_id, komitenti_kom_id, sysdatum, korisnik)
values (nextval('s_komtransracuni'), '1410010000001234', '0', '141', 'K0001', '2024-01-02 08:00:00', 'OPERATER');
insert into dokumenti (dok_id, dok_broj, vrstedok_dokv_id, dok_dokdatum, dok_knjizenjedatum, valute_val_id, dok_kurs,
                       orgjedinice_org_id, komitenti_kom_id, dok_iznos, dok_iznosdev, dok_likvidiran, dok_storno,
                       sysdatum, korisnik)
select nextval('s_dokumenti'), d.broj, d.vrsta, '2024-03-05', '2024-03-06', d.valuta, d.kurs, '10900', d.komitent,
       d.iznos, d.dev, 0, 'N', '2024-03-06 09:00:00', 'OPERATER'
from (values ('F-BA-1', 'BA', '0650501', 4, 1.0, 11.85, 0.0), ('F-BB-1', 'BB', '0650101', 4, 1.0, 37.20, 0.0),
             ('F-BC-1', 'BC', 'K0001', 4, 1.0, 180.00, 0.0), ('F-BF-1', 'BF', 'K0002', 1, 1.955830, 13.20, 6.75),
             ('F-CA-1', 'CA', 'K0001', 4, 1.0, 7.50, 0.0), ('U-GA-1', 'GA', '0650101', 4, 1.0, 1500.00, 0.0))
     d(broj, vrsta, komitent, valuta, kurs, iznos, dev)
order by d.broj;
insert into recepti (rec_id, dokumenti_dok_id, zdrustanove_zdru_id, rec_izdavlijekdatum, lijecnici_lijec_id, rec_broj,
                     rec_izdavdatum, osiguranici_osig_id, lijekovi_atcid, lijekovi_lij_id, rec_kol, rec_cijenalij,
                     rec_placazavod, rec_participacija, rec_marza, rec_porez, rec_cijena, rec_status, sysdatum, korisnik)
select nextval('s_recepti'), d.dok_id, '0650501', '2024-03-04', '065011001', 'R-0001', '2024-03-01', '1505980170011',
       'J01CA04', '001', 1, 10.00, 100, 0.50, 10, 17, 11.85, '1', '2024-03-06 09:00:00', 'OPERATER'
from dokumenti d where d.dok_broj = 'F-BA-1';
insert into uputnice (upu_id, dokumenti_dok_id, upu_vrsta, zdrustanove_zdru_id, upu_pocdatum, lijecnici_lijec_id,
                      upu_potbroj, osiguranici_osig_id, zdrusluge_usl_id, upu_kol, upu_cijena, upu_participacija,
                      upu_placazavod, upu_status, atribut1, sysdatum, korisnik)
select nextval('s_uputnice'), d.dok_id, 0, '0650101', '2024-03-02', '065011001', 'U-1', '1505980170011', '201101', 3,
       12.40, 12.40, 37.20, '1', 'BB', '2024-03-06 09:00:00', 'OPERATER'
from dokumenti d where d.dok_broj = 'F-BB-1';
insert into izdatapomagala (ipom_id, dokumenti_dok_id, komitenti_kom_id, ipom_izdavpomagdat, ipom_potbroj,
                            osiguranici_osig_id, ortpomagala_pom_id, ipom_kol, ipom_cijena, atribut3, ipom_placazavod,
                            ipom_status, sysdatum, korisnik)
select nextval('s_izdatapomagala'), d.dok_id, 'K0001', '2024-03-03', 'POT-1', '1505980170011', min(p.pom_id), 2, 100,
       '10', 180.00, '1', '2024-03-06 09:00:00', 'OPERATER'
from dokumenti d, ortpomagala p where d.dok_broj = 'F-BC-1' group by d.dok_id;
insert into inouputnice (upu_id, dokumenti_dok_id, komitenti_kom_id, upu_pocdatum, osiguranici_osig_id, upu_vrsta,
                         upu_kol, upu_cijena, upu_participacija, upu_iznosdev, upu_placazavod, upu_kurs, valute_val_id,
                         upu_status, sysdatum, korisnik)
select nextval('s_inouputnice'), d.dok_id, 'K0002', '2024-02-20', '1505980170011', 0, 1.5, 4.50, 4.50, 6.75, 13.20,
       1.955830, 1, '1', '2024-03-06 09:00:00', 'OPERATER'
from dokumenti d where d.dok_broj = 'F-BF-1';
insert into izlfakture_stavke (izl_id, dokumenti_dok_id, izl_opis, izl_jedmjere, izl_kol, izl_cijenajed,
                               izl_cijenaukupno, izl_status, korisnik, sysdatum)
select nextval('s_izlfakture_stavke'), d.dok_id, 'Duplikat legitimacije', 'kom', 3, 2.50, 7.50, 1, 'OPERATER',
       '2024-03-06 09:00:00'
from dokumenti d where d.dok_broj = 'F-CA-1';
insert into ugovorstavke (ugo_stavke_id, dokumenti_dok_id, zdrusluge_zdrusl_id, ugo_brojusluga, ugo_brojosiglica,
                          ugo_cijena, ugo_status, korisnik, sysdatum)
select nextval('s_ugovorstavke'), d.dok_id, '201101', 100, 80, 1500.00, '1', 'OPERATER', '2024-03-06 09:00:00'
from dokumenti d where d.dok_broj = 'U-GA-1';

insert into kontosint (kont_id, kont_opis, kont_status, sysdatum) values ('431', 'Troškovi zdravstvenih usluga', 1, '2024-01-02');
insert into konvrpet (konp_id, konp_opis, konp_status, sysdatum) values ('100', 'Primarna zdravstvena zaštita', 1, '2024-01-02');
insert into uparivanja (upa_id, vrstedok_dokv_id, kontosint_ksin_id, kontovrpet_konp_id, upa_upis, sysdatum)
values (nextval('s_uparivanja'), 'BB', '431', '100', 1, '2024-01-02');
insert into autoknjizenja (auto_id, vrstedok_dokv_id, auto_pot, auto_dug, sysdatum)
values (nextval('s_autoknjizenja'), 'BB', '431100', '431100', '2024-01-02 08:00:00');

insert into vrsteindikatora (indv_id, indv_naziv, indv_stavka, indv_sqlupit, indv_tvrij, indv_status, korisnik, sysdatum)
values (nextval('s_vrsteindikatora'), 'Broj osiguranih lica', 'Ukupno', 'select count(*) from osiguranici', '3', '1',
        'OPERATER', '2024-03-01 09:00:00');
insert into indikatori (ind_id, orgjedinice_org_id, vrsteindikatora_indv_id, ind_vrijednost, ind_datum, ind_status, sysdatum)
values (nextval('s_indikatori'), '10900', currval('s_vrsteindikatora'), '3', '2024-03-01', '1', '2024-03-01 09:00:00');
