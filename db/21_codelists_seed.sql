-- The code lists' starting contents: the fund's own lists (statuses, relationships, insurance
-- bases, document kinds) and public classifications (countries, currencies, the cantons and
-- municipalities of the Federation, ICD-10 chapters, ATC groups). Rows that exist are left alone.

set search_path = oracle, pg_catalog, pg_temp;

insert into developer.statusosig (sta_id, sta_naziv_b, sta_naziv_h, sta_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'Nosilac osiguranja', 'Nositelj osiguranja', '1'),
  (2, 'Član porodice', 'Član obitelji', '1'),
  (3, 'Umrlo lice', 'Umrla osoba', '1'),
  (4, 'Osigurano lice po posebnom osnovu', 'Osigurana osoba po posebnoj osnovi', '1'),
  (5, 'Korisnik penzije', 'Umirovljenik', '1'),
  (6, 'Brisano iz evidencije', 'Brisana iz evidencije', '1'),
  (7, 'Odjavljeno lice', 'Odjavljena osoba', '1'),
  (8, 'Privremeno neosigurano lice', 'Privremeno neosigurana osoba', '0')
) v on conflict do nothing;

insert into developer.srodstva (sro_id, sro_naziv_b, sro_naziv_h, sro_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'Bračni drug', 'Bračni drug', '1'),
  (2, 'Vanbračni partner', 'Izvanbračni partner', '1'),
  (3, 'Dijete rođeno u braku ili van braka', 'Dijete rođeno u braku ili izvan braka', '1'),
  (4, 'Usvojeno dijete', 'Posvojeno dijete', '1'),
  (5, 'Pastorče', 'Pastorak', '1'),
  (6, 'Dijete uzeto na izdržavanje', 'Dijete uzeto na uzdržavanje', '1'),
  (7, 'Unuče', 'Unuk', '1'),
  (8, 'Otac', 'Otac', '1'),
  (9, 'Majka', 'Majka', '1'),
  (10, 'Očuh', 'Očuh', '1'),
  (11, 'Maćeha', 'Maćeha', '1'),
  (12, 'Usvojilac', 'Posvojitelj', '1'),
  (13, 'Brat', 'Brat', '1'),
  (14, 'Sestra', 'Sestra', '1'),
  (15, 'Djed', 'Djed', '0'),
  (16, 'Nana', 'Baka', '0')
) v on conflict do nothing;

-- Insurance bases. The bases of the bilateral agreements are "Z" (worker sent abroad by a domestic
-- employer) or "V" (self-employed person working abroad) and the partner country's letter; the
-- family members' basis is the holder's with "O" appended. "P" bases are foreign insured
-- persons, "L" bases family members of persons employed abroad.
insert into developer.osnovezdro (osn_id, osn_naziv_b, osn_naziv_h, osn_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('A', 'Radni odnos', 'Radni odnos', '1'),
  ('AO', 'Članovi porodice zaposlenog', 'Članovi obitelji zaposlenika', '1'),
  ('B', 'Samostalna djelatnost', 'Samostalna djelatnost', '1'),
  ('BO', 'Članovi porodice samostalnog privrednika', 'Članovi obitelji samostalnog obrtnika', '1'),
  ('C', 'Korisnik penzije', 'Korisnik mirovine', '1'),
  ('CO', 'Članovi porodice korisnika penzije', 'Članovi obitelji korisnika mirovine', '1'),
  ('D', 'Nezaposleno lice prijavljeno službi za zapošljavanje',
        'Nezaposlena osoba prijavljena službi za zapošljavanje', '1'),
  ('DO', 'Članovi porodice nezaposlenog lica', 'Članovi obitelji nezaposlene osobe', '1'),
  ('E', 'Poljoprivrednik', 'Poljoprivrednik', '1'),
  ('EO', 'Članovi porodice poljoprivrednika', 'Članovi obitelji poljoprivrednika', '1'),
  ('F', 'Redovni učenik ili student', 'Redoviti učenik ili student', '1'),
  ('G', 'Korisnik socijalne pomoći', 'Korisnik socijalne skrbi', '1'),
  ('NO', 'Lice bez osnova osiguranja', 'Osoba bez osnove osiguranja', '1')
) v on conflict do nothing;

insert into developer.osnovezdro (osn_id, osn_naziv_b, osn_naziv_h, osn_status, korisnik, sysdatum)
select k.prefix || c.letter || m.suffix,
       k.naziv_b || ' - ' || c.naziv_b || m.naziv_b,
       k.naziv_h || ' - ' || c.naziv_h || m.naziv_h,
       '1', 'DEVELOPER', timestamp '2024-01-02 08:00:00'
from (values ('H', 'Hrvatska', 'Hrvatska'), ('N', 'Njemačka', 'Njemačka'), ('I', 'Italija', 'Italija'),
             ('B', 'Belgija', 'Belgija'), ('S', 'Slovenija', 'Slovenija'), ('A', 'Austrija', 'Austrija'),
             ('G', 'Crna Gora', 'Crna Gora'), ('J', 'Srbija', 'Srbija'), ('O', 'Holandija', 'Nizozemska'),
             ('T', 'Turska', 'Turska')) c(letter, naziv_b, naziv_h)
cross join (values ('Z', 'Upućeni radnik', 'Upućeni radnik'),
                   ('V', 'Samostalni djelatnik na radu u inostranstvu', 'Samostalni djelatnik na radu u inozemstvu'),
                   ('P', 'Ino osiguranik', 'Inozemni osiguranik'),
                   ('L', 'Članovi porodice lica zaposlenog u inostranstvu',
                         'Članovi obitelji osobe zaposlene u inozemstvu')) k(prefix, naziv_b, naziv_h)
cross join (values ('', '', ''), ('O', ' (članovi porodice)', ' (članovi obitelji)')) m(suffix, naziv_b, naziv_h)
where k.prefix in ('Z', 'V') or (k.prefix in ('P', 'L') and m.suffix = '' and c.letter <> 'O')
union all
select 'ZC' || m.suffix, 'Upućeni radnik - Hrvatska i Belgija' || m.naziv_b,
       'Upućeni radnik - Hrvatska i Belgija' || m.naziv_h, '1', 'DEVELOPER', timestamp '2024-01-02 08:00:00'
from (values ('', '', ''), ('O', ' (članovi porodice)', ' (članovi obitelji)')) m(suffix, naziv_b, naziv_h)
on conflict do nothing;

insert into developer.vrsteobv (vob_id, vob_naziv_b, vob_naziv_h, vob_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('PRL', 'Pravno lice', 'Pravna osoba', '1'),
  ('SAM', 'Samostalni privrednik', 'Samostalni obrtnik', '1'),
  ('FIZ', 'Fizičko lice', 'Fizička osoba', '1'),
  ('BUD', 'Budžetski korisnik', 'Proračunski korisnik', '1'),
  ('ZAP', 'Služba za zapošljavanje', 'Služba za zapošljavanje', '1'),
  ('PIO', 'Zavod za penzijsko i invalidsko osiguranje', 'Zavod za mirovinsko i invalidsko osiguranje', '1'),
  ('SOC', 'Centar za socijalni rad', 'Centar za socijalnu skrb', '1'),
  ('POL', 'Poljoprivrednik', 'Poljoprivrednik', '1'),
  ('IOS', 'Inostrana osiguravajuća institucija', 'Inozemna osiguravajuća institucija', '1')
) v on conflict do nothing;

insert into developer.vrstaust (vust_id, vust_naziv_b, vust_naziv_h, vust_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'Dom zdravlja', 'Dom zdravlja', '1'),
  (2, 'Opća bolnica', 'Opća bolnica', '1'),
  (3, 'Kantonalna bolnica', 'Županijska bolnica', '1'),
  (4, 'Klinički centar', 'Klinički bolnički centar', '1'),
  (5, 'Apoteka', 'Ljekarna', '1'),
  (6, 'Specijalna bolnica', 'Specijalna bolnica', '1'),
  (7, 'Zavod za javno zdravstvo', 'Zavod za javno zdravstvo', '1'),
  (8, 'Zavod za transfuzijsku medicinu', 'Zavod za transfuzijsku medicinu', '1'),
  (9, 'Banjsko lječilište', 'Toplice', '1'),
  (10, 'Privatna ordinacija', 'Privatna ordinacija', '1'),
  (11, 'Inostrana zdravstvena ustanova', 'Inozemna zdravstvena ustanova', '1')
) v on conflict do nothing;

-- Kind 5 is the pharmacy, as the institutions' codes and the pharmacies' invoices have it;
-- databases seeded with 5 and 6 the other way round are put right.
update developer.vrstaust v set vust_naziv_b = n.naziv_b, vust_naziv_h = n.naziv_h
from (values (5, 'Apoteka', 'Ljekarna'), (6, 'Specijalna bolnica', 'Specijalna bolnica')) n(id, naziv_b, naziv_h)
where v.vust_id = n.id and v.vust_naziv_b in ('Apoteka', 'Specijalna bolnica') and v.vust_naziv_b <> n.naziv_b;

insert into developer.vrsteprihoda (prv_id, prv_opis_b, prv_opis_h, prv_javni, prv_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('712111', 'Doprinos za zdravstveno osiguranje iz plaće', 'Doprinos za zdravstveno osiguranje iz plaće', '1', '1'),
  ('712112', 'Doprinos za zdravstveno osiguranje na plaću', 'Doprinos za zdravstveno osiguranje na plaću', '1', '1'),
  ('712113', 'Doprinos za zdravstveno osiguranje - samostalna djelatnost',
             'Doprinos za zdravstveno osiguranje - samostalna djelatnost', '1', '1'),
  ('712114', 'Doprinos za zdravstveno osiguranje - poljoprivrednici',
             'Doprinos za zdravstveno osiguranje - poljoprivrednici', '1', '1'),
  ('712115', 'Doprinos za zdravstveno osiguranje - korisnici penzija',
             'Doprinos za zdravstveno osiguranje - korisnici mirovina', '1', '1'),
  ('712116', 'Doprinos za zdravstveno osiguranje - nezaposlena lica',
             'Doprinos za zdravstveno osiguranje - nezaposlene osobe', '1', '1'),
  ('712117', 'Doprinos za zdravstveno osiguranje - lica na dobrovoljnom osiguranju',
             'Doprinos za zdravstveno osiguranje - osobe na dobrovoljnom osiguranju', '1', '1'),
  ('722581', 'Participacija osiguranih lica', 'Sudjelovanje osiguranih osoba', '0', '1'),
  ('722631', 'Prihodi od refundacija ino zavoda', 'Prihodi od refundacija inozemnih zavoda', '0', '1'),
  ('732111', 'Donacije', 'Donacije', '0', '1'),
  ('741111', 'Transferi iz budžeta', 'Transferi iz proračuna', '1', '1')
) v on conflict do nothing;

insert into developer.vrstedok (dokv_id, dokv_naziv_b, dokv_naziv_h, vrsteprihoda_id, dokv_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('AA', 'Uplata doprinosa (RAS izvod)', 'Uplata doprinosa (RAS izvod)', '712111', '1'),
  ('AB', 'RAS izvod - zdravstvena ustanova', 'RAS izvod - zdravstvena ustanova', null, '1'),
  ('AC', 'RAS izvod - organizaciona jedinica', 'RAS izvod - organizacijska jedinica', null, '1'),
  ('AD', 'RAS izvod - osigurano lice', 'RAS izvod - osigurana osoba', null, '1'),
  ('AE', 'RAS izvod - ostali komitenti', 'RAS izvod - ostali komitenti', null, '1'),
  ('EA', 'Izvod - obveznik', 'Izvod - obveznik', null, '1'),
  ('EB', 'Izvod - zdravstvena ustanova', 'Izvod - zdravstvena ustanova', null, '1'),
  ('EC', 'Izvod - organizaciona jedinica', 'Izvod - organizacijska jedinica', null, '1'),
  ('ED', 'Izvod - osigurano lice', 'Izvod - osigurana osoba', null, '1'),
  ('EE', 'Izvod - ostali komitenti', 'Izvod - ostali komitenti', null, '1'),
  ('EF', 'Izvod - prenos između računa zavoda', 'Izvod - prijenos između računa zavoda', null, '1'),
  ('BA', 'Faktura iz apoteke', 'Račun iz ljekarne', null, '1'),
  ('BB', 'Faktura iz zdravstvene ustanove - unutar kantona', 'Račun zdravstvene ustanove - unutar županije', null, '1'),
  ('BC', 'Faktura za pomagala', 'Račun za pomagala', null, '1'),
  ('BD', 'Faktura iz zdravstvene ustanove - drugi kanton', 'Račun zdravstvene ustanove - druga županija', null, '1'),
  ('BF', 'Faktura iz ino-zdravstvene ustanove', 'Račun inozemne zdravstvene ustanove', null, '1'),
  ('BG', 'Ostale ulazne fakture', 'Ostali ulazni računi', null, '1'),
  ('BH', 'Faktura za detaširane radnike', 'Račun za upućene radnike', null, '1'),
  ('BI', 'Troškovi liječenja djece u inostranstvu', 'Troškovi liječenja djece u inozemstvu', null, '1'),
  ('CA', 'Izlazne fakture', 'Izlazni računi', null, '1'),
  ('DD', 'Refundacija troškova liječenja', 'Povrat troškova liječenja', null, '1'),
  ('GA', 'Ugovor sa zdravstvenom ustanovom', 'Ugovor sa zdravstvenom ustanovom', null, '1')
) v on conflict do nothing;

insert into developer.bodovi (bod_id, bod_opis_b, bod_opis_h, bod_vri, bod_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('1', 'Bod primarne zdravstvene zaštite', 'Bod primarne zdravstvene zaštite', 0.55, '1'),
  ('2', 'Bod specijalističko-konsultativne zaštite', 'Bod specijalističko-konzilijarne zaštite', 0.60, '1'),
  ('3', 'Bod bolničke zdravstvene zaštite', 'Bod bolničke zdravstvene zaštite', 0.50, '1'),
  ('4', 'Bod stomatološke zaštite', 'Bod stomatološke zaštite', 0.45, '1'),
  ('5', 'Bod za lijekove', 'Bod za lijekove', 1.00, '1'),
  ('6', 'Bod laboratorijske dijagnostike', 'Bod laboratorijske dijagnostike', 0.40, '1'),
  ('7', 'Bod po cjenovniku iz 2015. godine', 'Bod po cjeniku iz 2015. godine', 0.35, '0')
) v on conflict do nothing;

insert into developer.banke (ban_id, ban_naziv, ban_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('101', 'Centralna banka Bosne i Hercegovine', '1'),
  ('102', 'Union banka d.d. Sarajevo', '1'),
  ('132', 'NLB Banka d.d. Sarajevo', '1'),
  ('134', 'ASA Banka d.d. Sarajevo', '1'),
  ('141', 'BBI Banka d.d. Sarajevo', '1'),
  ('154', 'Intesa Sanpaolo Banka d.d. Bosna i Hercegovina', '1'),
  ('161', 'Raiffeisen Bank d.d. Bosna i Hercegovina', '1'),
  ('183', 'Privredna banka Sarajevo d.d.', '1'),
  ('186', 'Ziraat Bank BH d.d. Sarajevo', '1'),
  ('194', 'ProCredit Bank d.d. Sarajevo', '1'),
  ('199', 'Sparkasse Bank d.d. Bosna i Hercegovina', '1'),
  ('306', 'Addiko Bank d.d. Sarajevo', '1'),
  ('338', 'UniCredit Bank d.d. Mostar', '1'),
  ('189', 'Vakufska banka d.d. Sarajevo', '0')
) v on conflict do nothing;

insert into developer.esencijalnost (ese_id, ese_opis_b, ese_opis_h, ese_skrn, ese_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('1', 'Esencijalna lista lijekova A', 'Osnovna lista lijekova A', 'A', '1'),
  ('2', 'Esencijalna lista lijekova B', 'Dopunska lista lijekova B', 'B', '1'),
  ('3', 'Bolnička lista lijekova', 'Bolnička lista lijekova', 'H', '1'),
  ('4', 'Lijek po posebnom odobrenju', 'Lijek po posebnom odobrenju', 'P', '1'),
  ('5', 'Lijek van esencijalne liste', 'Lijek izvan liste lijekova', 'N', '1')
) v on conflict do nothing;

insert into developer.nacinprimjene (nacp_id, nacp_opis_b, nacp_opis_h, nacp_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('1', 'Oralno', 'Peroralno', '1'),
  ('2', 'Intravenski', 'Intravenski', '1'),
  ('3', 'Intramuskularno', 'Intramuskularno', '1'),
  ('4', 'Supkutano', 'Potkožno', '1'),
  ('5', 'Rektalno', 'Rektalno', '1'),
  ('6', 'Lokalno na kožu', 'Lokalno na kožu', '1'),
  ('7', 'Inhalacijski', 'Inhalacijski', '1'),
  ('8', 'U oko', 'U oko', '1'),
  ('9', 'U nos', 'U nos', '1'),
  ('10', 'Sublingvalno', 'Podjezično', '1'),
  ('11', 'Vaginalno', 'Rodnica', '1'),
  ('12', 'Transdermalno', 'Transdermalno', '1')
) v on conflict do nothing;

insert into developer.vrstepot (potv_id, potv_naziv_b, potv_naziv_h, potv_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('AA', 'Odobrenje za liječenje u inostranstvu', 'Odobrenje za liječenje u inozemstvu', '1'),
  ('AB', 'Odobrenje za liječenje u zdravstvenoj ustanovi', 'Odobrenje za liječenje u zdravstvenoj ustanovi', '1'),
  ('AC', 'Odobrenje za ortopedsko pomagalo', 'Odobrenje za ortopedsko pomagalo', '1'),
  ('AG', 'Odobrenje za liječenje djece u inostranstvu', 'Odobrenje za liječenje djece u inozemstvu', '1'),
  ('AJ', 'Odobrenje za liječenje u drugom kantonu', 'Odobrenje za liječenje u drugoj županiji', '1'),
  ('CA', 'Potvrda o zdravstvenom osiguranju', 'Potvrda o zdravstvenom osiguranju', '1'),
  ('CB', 'Potvrda o uplaćenim doprinosima', 'Potvrda o uplaćenim doprinosima', '1'),
  ('CC', 'Markica za ovjeru zdravstvene legitimacije', 'Markica za ovjeru zdravstvene iskaznice', '1'),
  ('NA', 'Rješenje o jednokratnoj novčanoj pomoći', 'Rješenje o jednokratnoj novčanoj pomoći', '1'),
  ('NB', 'Rješenje o naknadi putnih troškova', 'Rješenje o naknadi putnih troškova', '1'),
  ('NC', 'Rješenje o naknadi pogrebnih troškova', 'Rješenje o naknadi pogrebnih troškova', '1')
) v on conflict do nothing;

insert into developer.budzorg (budz_id, budz_vrsta_b, budz_vrsta_h, budz_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('0000000', 'Nije budžetski korisnik', 'Nije proračunski korisnik', '1'),
  ('1101001', 'Federalni budžetski korisnik', 'Federalni proračunski korisnik', '1'),
  ('2101001', 'Kantonalni budžetski korisnik', 'Županijski proračunski korisnik', '1'),
  ('3101001', 'Općinski budžetski korisnik', 'Općinski proračunski korisnik', '1'),
  ('4101001', 'Javno preduzeće', 'Javno poduzeće', '1'),
  ('5101001', 'Vanbudžetski fond', 'Izvanproračunski fond', '1')
) v on conflict do nothing;

insert into developer.vrstetroskova (trov_id, trov_opis_b, trov_opis_h, trov_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'Primarna zdravstvena zaštita', 'Primarna zdravstvena zaštita', '1'),
  (2, 'Specijalističko-konsultativna zaštita', 'Specijalističko-konzilijarna zaštita', '1'),
  (3, 'Bolnička zdravstvena zaštita', 'Bolnička zdravstvena zaštita', '1'),
  (4, 'Lijekovi na recept', 'Lijekovi na recept', '1'),
  (5, 'Ortopedska pomagala', 'Ortopedska pomagala', '1'),
  (6, 'Liječenje u inostranstvu', 'Liječenje u inozemstvu', '1'),
  (7, 'Naknada plaće za vrijeme bolovanja', 'Naknada plaće za vrijeme bolovanja', '1'),
  (8, 'Putni troškovi', 'Putni troškovi', '1'),
  (9, 'Refundacija troškova liječenja', 'Povrat troškova liječenja', '1'),
  (10, 'Plaće zaposlenih u zavodu', 'Plaće zaposlenih u zavodu', '1'),
  (11, 'Materijalni troškovi zavoda', 'Materijalni troškovi zavoda', '1')
) v on conflict do nothing;

insert into developer.odjeljenja (odj_id, odj_naziv_b, odj_naziv_h, odj_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'Interno odjeljenje', 'Interni odjel', '1'),
  (2, 'Hirurgija', 'Kirurgija', '1'),
  (3, 'Pedijatrija', 'Pedijatrija', '1'),
  (4, 'Ginekologija i akušerstvo', 'Ginekologija i porodništvo', '1'),
  (5, 'Neurologija', 'Neurologija', '1'),
  (6, 'Psihijatrija', 'Psihijatrija', '1'),
  (7, 'Infektologija', 'Infektologija', '1'),
  (8, 'Ortopedija', 'Ortopedija', '1'),
  (9, 'Oftalmologija', 'Oftalmologija', '1'),
  (10, 'Otorinolaringologija', 'Otorinolaringologija', '1'),
  (11, 'Dermatovenerologija', 'Dermatovenerologija', '1'),
  (12, 'Onkologija', 'Onkologija', '1'),
  (13, 'Urologija', 'Urologija', '1'),
  (14, 'Kardiologija', 'Kardiologija', '1'),
  (15, 'Pulmologija', 'Pulmologija', '1'),
  (16, 'Porodična medicina', 'Obiteljska medicina', '1')
) v on conflict do nothing;

insert into developer.strucne_spreme (id, sifra, naziv, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'NK', 'Nekvalifikovani radnik'),
  (2, 'PK', 'Polukvalifikovani radnik'),
  (3, 'KV', 'Kvalifikovani radnik'),
  (4, 'VKV', 'Visokokvalifikovani radnik'),
  (5, 'NSS', 'Niža stručna sprema'),
  (6, 'SSS', 'Srednja stručna sprema'),
  (7, 'VŠS', 'Viša stručna sprema'),
  (8, 'VSS', 'Visoka stručna sprema'),
  (9, 'MR', 'Magistar nauka'),
  (10, 'DR', 'Doktor nauka')
) v on conflict do nothing;

-- Countries by their ISO 3166 numeric code, with the two- and three-letter marks.
insert into developer.drzave (drz_id, drz_naziv, drz_kod_a2, drz_kod_a3, drz_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('070', 'Bosna i Hercegovina', 'BA', 'BIH', '1'),
  ('191', 'Hrvatska', 'HR', 'HRV', '1'),
  ('688', 'Srbija', 'RS', 'SRB', '1'),
  ('499', 'Crna Gora', 'ME', 'MNE', '1'),
  ('705', 'Slovenija', 'SI', 'SVN', '1'),
  ('807', 'Sjeverna Makedonija', 'MK', 'MKD', '1'),
  ('008', 'Albanija', 'AL', 'ALB', '1'),
  ('276', 'Njemačka', 'DE', 'DEU', '1'),
  ('040', 'Austrija', 'AT', 'AUT', '1'),
  ('756', 'Švicarska', 'CH', 'CHE', '1'),
  ('380', 'Italija', 'IT', 'ITA', '1'),
  ('056', 'Belgija', 'BE', 'BEL', '1'),
  ('528', 'Holandija', 'NL', 'NLD', '1'),
  ('442', 'Luksemburg', 'LU', 'LUX', '1'),
  ('250', 'Francuska', 'FR', 'FRA', '1'),
  ('724', 'Španija', 'ES', 'ESP', '1'),
  ('620', 'Portugal', 'PT', 'PRT', '1'),
  ('826', 'Ujedinjeno Kraljevstvo', 'GB', 'GBR', '1'),
  ('372', 'Irska', 'IE', 'IRL', '1'),
  ('752', 'Švedska', 'SE', 'SWE', '1'),
  ('578', 'Norveška', 'NO', 'NOR', '1'),
  ('208', 'Danska', 'DK', 'DNK', '1'),
  ('246', 'Finska', 'FI', 'FIN', '1'),
  ('348', 'Mađarska', 'HU', 'HUN', '1'),
  ('203', 'Češka', 'CZ', 'CZE', '1'),
  ('703', 'Slovačka', 'SK', 'SVK', '1'),
  ('616', 'Poljska', 'PL', 'POL', '1'),
  ('642', 'Rumunija', 'RO', 'ROU', '1'),
  ('100', 'Bugarska', 'BG', 'BGR', '1'),
  ('300', 'Grčka', 'GR', 'GRC', '1'),
  ('792', 'Turska', 'TR', 'TUR', '1'),
  ('643', 'Ruska Federacija', 'RU', 'RUS', '1'),
  ('840', 'Sjedinjene Američke Države', 'US', 'USA', '1'),
  ('124', 'Kanada', 'CA', 'CAN', '1'),
  ('036', 'Australija', 'AU', 'AUS', '1'),
  ('891', 'Srbija i Crna Gora', 'CS', 'SCG', '0')
) v on conflict do nothing;

-- The ten cantons of the Federation with their telephone dialling codes.
insert into developer.kantoni (kan_id, kan_naziv, kan_pozivnabroj, kan_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('01', 'Unsko-sanski kanton', '037', '1'),
  ('02', 'Posavski kanton', '031', '1'),
  ('03', 'Tuzlanski kanton', '035', '1'),
  ('04', 'Zeničko-dobojski kanton', '032', '1'),
  ('05', 'Bosansko-podrinjski kanton Goražde', '038', '1'),
  ('06', 'Srednjobosanski kanton', '030', '1'),
  ('07', 'Hercegovačko-neretvanski kanton', '036', '1'),
  ('08', 'Zapadnohercegovački kanton', '039', '1'),
  ('09', 'Kanton Sarajevo', '033', '1'),
  ('10', 'Kanton 10', '034', '1')
) v on conflict do nothing;

-- The municipalities of the Federation, numbered with three digits canton after canton (the width
-- the payment files and the institutions' and doctors' codes give a municipality).
insert into developer.opcine (opc_id, opc_naziv, kantoni_kan_id, opc_status, korisnik, sysdatum)
select lpad(row_number() over (order by k.kan, m.n)::text, 3, '0'), m.naziv, k.kan, '1', 'DEVELOPER',
       timestamp '2024-01-02 08:00:00'
from (values
  ('01', array['Bihać', 'Bosanska Krupa', 'Bosanski Petrovac', 'Bužim', 'Cazin', 'Ključ', 'Sanski Most',
               'Velika Kladuša']),
  ('02', array['Domaljevac-Šamac', 'Odžak', 'Orašje']),
  ('03', array['Banovići', 'Čelić', 'Doboj Istok', 'Gračanica', 'Gradačac', 'Kalesija', 'Kladanj', 'Lukavac',
               'Sapna', 'Srebrenik', 'Teočak', 'Tuzla', 'Živinice']),
  ('04', array['Breza', 'Doboj Jug', 'Kakanj', 'Maglaj', 'Olovo', 'Tešanj', 'Usora', 'Vareš', 'Visoko',
               'Zavidovići', 'Zenica', 'Žepče']),
  ('05', array['Foča-Ustikolina', 'Goražde', 'Pale-Prača']),
  ('06', array['Bugojno', 'Busovača', 'Dobretići', 'Donji Vakuf', 'Fojnica', 'Gornji Vakuf-Uskoplje', 'Jajce',
               'Kiseljak', 'Kreševo', 'Novi Travnik', 'Travnik', 'Vitez']),
  ('07', array['Čapljina', 'Čitluk', 'Jablanica', 'Konjic', 'Mostar', 'Neum', 'Prozor-Rama', 'Ravno', 'Stolac']),
  ('08', array['Grude', 'Ljubuški', 'Posušje', 'Široki Brijeg']),
  ('09', array['Centar Sarajevo', 'Hadžići', 'Ilidža', 'Ilijaš', 'Novi Grad Sarajevo', 'Novo Sarajevo',
               'Stari Grad Sarajevo', 'Trnovo', 'Vogošća']),
  ('10', array['Bosansko Grahovo', 'Drvar', 'Glamoč', 'Kupres', 'Livno', 'Tomislavgrad'])
) k(kan, opcine)
cross join lateral unnest(k.opcine) with ordinality as m(naziv, n)
on conflict do nothing;

insert into developer.zip (zip_id, zip_kod, zip_posta, opcine_opc_id, zip_entitet, zip_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, '71000', 'Sarajevo', '065', '1', '1'),
  (2, '71000', 'Sarajevo - Novo Sarajevo', '070', '1', '1'),
  (3, '71000', 'Sarajevo - Novi Grad', '069', '1', '1'),
  (4, '71000', 'Sarajevo - Stari Grad', '071', '1', '1'),
  (5, '71210', 'Ilidža', '067', '1', '1'),
  (6, '71240', 'Hadžići', '066', '1', '1'),
  (7, '71380', 'Ilijaš', '068', '1', '1'),
  (8, '71320', 'Vogošća', '073', '1', '1'),
  (9, '71220', 'Trnovo', '072', '1', '1'),
  (10, '75000', 'Tuzla', '023', '1', '1'),
  (11, '75300', 'Lukavac', '019', '1', '1'),
  (12, '75320', 'Gračanica', '015', '1', '1'),
  (13, '75350', 'Srebrenik', '021', '1', '1'),
  (14, '75270', 'Živinice', '024', '1', '1'),
  (15, '75260', 'Kalesija', '017', '1', '1'),
  (16, '76250', 'Gradačac', '016', '1', '1'),
  (17, '75290', 'Banovići', '012', '1', '1'),
  (18, '72000', 'Zenica', '035', '1', '1'),
  (19, '72240', 'Kakanj', '027', '1', '1'),
  (20, '71300', 'Visoko', '033', '1', '1'),
  (21, '72220', 'Zavidovići', '034', '1', '1'),
  (22, '74260', 'Tešanj', '030', '1', '1'),
  (23, '74250', 'Maglaj', '028', '1', '1'),
  (24, '72270', 'Travnik', '050', '1', '1'),
  (25, '72250', 'Vitez', '051', '1', '1'),
  (26, '72290', 'Novi Travnik', '049', '1', '1'),
  (27, '70230', 'Bugojno', '040', '1', '1'),
  (28, '70101', 'Jajce', '046', '1', '1'),
  (29, '71250', 'Kiseljak', '047', '1', '1'),
  (30, '88000', 'Mostar', '056', '1', '1'),
  (31, '88300', 'Čapljina', '052', '1', '1'),
  (32, '88260', 'Čitluk', '053', '1', '1'),
  (33, '88400', 'Konjic', '055', '1', '1'),
  (34, '88390', 'Neum', '057', '1', '1'),
  (35, '88420', 'Jablanica', '054', '1', '1'),
  (36, '88220', 'Široki Brijeg', '064', '1', '1'),
  (37, '88320', 'Ljubuški', '062', '1', '1'),
  (38, '88240', 'Posušje', '063', '1', '1'),
  (39, '88340', 'Grude', '061', '1', '1'),
  (40, '77000', 'Bihać', '001', '1', '1'),
  (41, '77220', 'Cazin', '005', '1', '1'),
  (42, '77230', 'Velika Kladuša', '008', '1', '1'),
  (43, '79260', 'Sanski Most', '007', '1', '1'),
  (44, '76270', 'Orašje', '011', '1', '1'),
  (45, '73000', 'Goražde', '038', '1', '1'),
  (46, '80101', 'Livno', '075', '1', '1'),
  (47, '80240', 'Tomislavgrad', '076', '1', '1'),
  (48, '71001', 'Sarajevo - stari poštanski broj', '065', '1', '0')
) v on conflict do nothing;

-- Databases seeded when a municipality's code was the canton's code and a number (four digits)
-- move to the three-digit codes: what refers to an old code takes the new one of the same
-- municipality, and the old row goes.
do $$
declare
  m record;
  f record;
begin
  for m in select o.opc_id as old, n.opc_id as new
           from developer.opcine o
           join developer.opcine n on n.opc_naziv = o.opc_naziv and n.kantoni_kan_id = o.kantoni_kan_id
                                  and n.opc_id ~ '^[0-9]{3}$'
           where o.opc_id ~ '^[0-9]{4}$' and substr(o.opc_id, 1, 2) = o.kantoni_kan_id loop
    for f in select c.conrelid::regclass as tab, a.attname as col
             from pg_constraint c
             join pg_attribute a on a.attrelid = c.conrelid and a.attnum = c.conkey[1]
             where c.contype = 'f' and c.confrelid = 'developer.opcine'::regclass loop
      execute format('update %s set %I = $1 where %I = $2', f.tab, f.col, f.col) using m.new, m.old;
    end loop;
    delete from developer.opcine where opc_id = m.old;
  end loop;
end $$;

-- Currencies; code 4 is the convertible mark, the currency of the fund's books.
insert into developer.valute (val_id, val_naziv, val_skrn, val_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'Euro', 'EUR', '1'),
  (2, 'Američki dolar', 'USD', '1'),
  (3, 'Švicarski franak', 'CHF', '1'),
  (4, 'Konvertibilna marka', 'KM', '1'),
  (5, 'Hrvatska kuna', 'HRK', '0'),
  (6, 'Srpski dinar', 'RSD', '1'),
  (7, 'Britanska funta', 'GBP', '1'),
  (8, 'Švedska kruna', 'SEK', '1'),
  (9, 'Norveška kruna', 'NOK', '1'),
  (10, 'Danska kruna', 'DKK', '1'),
  (11, 'Turska lira', 'TRY', '1'),
  (12, 'Kanadski dolar', 'CAD', '1'),
  (13, 'Australijski dolar', 'AUD', '1'),
  (14, 'Češka kruna', 'CZK', '1'),
  (15, 'Mađarska forinta', 'HUF', '1'),
  (16, 'Njemačka marka', 'DEM', '0')
) v on conflict do nothing;

insert into developer.proizlijekova (pro_id, pro_naziv, pro_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'Bosnalijek d.d. Sarajevo', '1'),
  (2, 'Hemofarm a.d. Vršac', '1'),
  (3, 'Pliva Hrvatska d.o.o. Zagreb', '1'),
  (4, 'Krka d.d. Novo mesto', '1'),
  (5, 'Lek d.d. Ljubljana', '1'),
  (6, 'Galenika a.d. Beograd', '1'),
  (7, 'Belupo d.d. Koprivnica', '1'),
  (8, 'Alkaloid AD Skopje', '1'),
  (9, 'Farmavita d.o.o. Sarajevo', '1'),
  (10, 'Pfizer Inc.', '1'),
  (11, 'Novartis Pharma AG', '1'),
  (12, 'Sanofi S.A.', '1'),
  (13, 'F. Hoffmann-La Roche AG', '1'),
  (14, 'Zada Pharmaceuticals d.o.o. Lukavac', '1')
) v on conflict do nothing;

insert into developer.obliklijeka (obl_id, obl_opis_b, obl_opis_h, obl_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('1', 'Tableta', 'Tableta', '1'),
  ('2', 'Film tableta', 'Filmom obložena tableta', '1'),
  ('3', 'Kapsula', 'Kapsula', '1'),
  ('4', 'Sirup', 'Sirup', '1'),
  ('5', 'Prašak za oralnu suspenziju', 'Prašak za oralnu suspenziju', '1'),
  ('6', 'Kapi za oči', 'Kapi za oko', '1'),
  ('7', 'Mast', 'Mast', '1'),
  ('8', 'Krema', 'Krema', '1'),
  ('9', 'Rastvor za injekciju', 'Otopina za injekciju', '1'),
  ('10', 'Čepić', 'Čepić', '1'),
  ('11', 'Gel', 'Gel', '1'),
  ('12', 'Sprej za inhalaciju', 'Stlačeni inhalat', '1'),
  ('13', 'Transdermalni flaster', 'Transdermalni flaster', '1')
) v on conflict do nothing;

-- Disease groups: the chapters of ICD-10.
insert into developer.grupebol (gbol_id, gbol_naziv_b, gbol_naziv_h, gbol_opseg, gbol_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('I', 'Zarazne i parazitarne bolesti', 'Zarazne i parazitarne bolesti', 'A00-B99', '1'),
  ('II', 'Neoplazme', 'Novotvorine', 'C00-D48', '1'),
  ('III', 'Bolesti krvi i krvotvornih organa i poremećaji imuniteta',
          'Bolesti krvi i krvotvornog sustava te poremećaji imunološkog sustava', 'D50-D89', '1'),
  ('IV', 'Endokrine, nutritivne i metaboličke bolesti', 'Endokrine bolesti, bolesti prehrane i metabolizma',
         'E00-E90', '1'),
  ('V', 'Duševni poremećaji i poremećaji ponašanja', 'Mentalni poremećaji i poremećaji ponašanja', 'F00-F99', '1'),
  ('VI', 'Bolesti nervnog sistema', 'Bolesti živčanog sustava', 'G00-G99', '1'),
  ('VII', 'Bolesti oka i pripadajućih struktura', 'Bolesti oka i očnih adneksa', 'H00-H59', '1'),
  ('VIII', 'Bolesti uha i mastoidnog nastavka', 'Bolesti uha i mastoidnog nastavka', 'H60-H95', '1'),
  ('IX', 'Bolesti cirkulatornog sistema', 'Bolesti cirkulacijskog sustava', 'I00-I99', '1'),
  ('X', 'Bolesti respiratornog sistema', 'Bolesti dišnog sustava', 'J00-J99', '1'),
  ('XI', 'Bolesti probavnog sistema', 'Bolesti probavnog sustava', 'K00-K93', '1'),
  ('XII', 'Bolesti kože i potkožnog tkiva', 'Bolesti kože i potkožnog tkiva', 'L00-L99', '1'),
  ('XIII', 'Bolesti mišićno-koštanog sistema i vezivnog tkiva',
           'Bolesti mišićno-koštanog sustava i vezivnog tkiva', 'M00-M99', '1'),
  ('XIV', 'Bolesti genitourinarnog sistema', 'Bolesti genitourinarnog sustava', 'N00-N99', '1'),
  ('XV', 'Trudnoća, porođaj i babinje', 'Trudnoća, porođaj i babinje', 'O00-O99', '1'),
  ('XVI', 'Određena stanja nastala u perinatalnom periodu', 'Određena stanja nastala u perinatalnom razdoblju',
          'P00-P96', '1'),
  ('XVII', 'Urođene malformacije, deformacije i hromosomske abnormalnosti',
           'Prirođene malformacije, deformacije i kromosomske abnormalnosti', 'Q00-Q99', '1'),
  ('XVIII', 'Simptomi, znaci i abnormalni klinički i laboratorijski nalazi',
            'Simptomi, znakovi i abnormalni klinički i laboratorijski nalazi', 'R00-R99', '1'),
  ('XIX', 'Povrede, trovanja i druge posljedice vanjskih uzroka',
          'Ozljede, otrovanja i druge posljedice vanjskih uzroka', 'S00-T98', '1'),
  ('XX', 'Vanjski uzroci morbiditeta i mortaliteta', 'Vanjski uzroci pobola i smrtnosti', 'V01-Y98', '1'),
  ('XXI', 'Faktori koji utiču na zdravstveno stanje i kontakt sa zdravstvenom službom',
          'Čimbenici koji utječu na stanje zdravlja i kontakt sa zdravstvenom službom', 'Z00-Z99', '1'),
  ('XXII', 'Šifre za posebne namjene', 'Šifre za posebne namjene', 'U00-U99', '1')
) v on conflict do nothing;

insert into developer.bolesti (bol_id, grupebol_gbol_id, bol_naziv_b, bol_naziv_h, bol_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('A09', 'I', 'Proljev i gastroenteritis vjerovatno infektivnog porijekla',
              'Proljev i gastroenteritis vjerojatno infektivnog podrijetla', '1'),
  ('B01', 'I', 'Varičela (vodene kozice)', 'Varičela (vodene kozice)', '1'),
  ('C34', 'II', 'Maligna neoplazma bronha i pluća', 'Zloćudna novotvorina dušnica i pluća', '1'),
  ('C50', 'II', 'Maligna neoplazma dojke', 'Zloćudna novotvorina dojke', '1'),
  ('D50', 'III', 'Anemija zbog nedostatka željeza', 'Anemija zbog nedostatka željeza', '1'),
  ('E10', 'IV', 'Dijabetes melitus ovisan o insulinu', 'Dijabetes melitus ovisan o inzulinu', '1'),
  ('E11', 'IV', 'Dijabetes melitus neovisan o insulinu', 'Dijabetes melitus neovisan o inzulinu', '1'),
  ('E11.9', 'IV', 'Dijabetes melitus neovisan o insulinu bez komplikacija',
                  'Dijabetes melitus neovisan o inzulinu bez komplikacija', '1'),
  ('E66', 'IV', 'Gojaznost', 'Pretilost', '1'),
  ('F32', 'V', 'Depresivna epizoda', 'Depresivna epizoda', '1'),
  ('F41', 'V', 'Drugi anksiozni poremećaji', 'Drugi anksiozni poremećaji', '1'),
  ('G40', 'VI', 'Epilepsija', 'Epilepsija', '1'),
  ('G43', 'VI', 'Migrena', 'Migrena', '1'),
  ('H25', 'VII', 'Senilna katarakta', 'Senilna mrena', '1'),
  ('H66', 'VIII', 'Gnojna i nespecifična upala srednjeg uha', 'Gnojna i nespecificirana upala srednjeg uha', '1'),
  ('I10', 'IX', 'Esencijalna (primarna) hipertenzija', 'Esencijalna (primarna) hipertenzija', '1'),
  ('I21', 'IX', 'Akutni infarkt miokarda', 'Akutni infarkt miokarda', '1'),
  ('I25', 'IX', 'Hronična ishemična bolest srca', 'Kronična ishemična bolest srca', '1'),
  ('I48', 'IX', 'Atrijalna fibrilacija i undulacija', 'Fibrilacija i undulacija atrija', '1'),
  ('I63', 'IX', 'Moždani infarkt', 'Cerebralni infarkt', '1'),
  ('J06', 'X', 'Akutne infekcije gornjih disajnih puteva', 'Akutne infekcije gornjeg dišnog sustava', '1'),
  ('J18', 'X', 'Upala pluća, uzročnik nespecificiran', 'Pneumonija, nespecificirani uzročnik', '1'),
  ('J44', 'X', 'Druga hronična opstruktivna bolest pluća', 'Druga kronična opstruktivna plućna bolest', '1'),
  ('J45', 'X', 'Astma', 'Astma', '1'),
  ('J45.0', 'X', 'Pretežno alergijska astma', 'Pretežno alergijska astma', '1'),
  ('K29', 'XI', 'Gastritis i duodenitis', 'Gastritis i duodenitis', '1'),
  ('K35', 'XI', 'Akutna upala slijepog crijeva', 'Akutna upala crvuljka', '1'),
  ('K80', 'XI', 'Kamen u žučnoj kesi', 'Žučni kamenci', '1'),
  ('L40', 'XII', 'Psorijaza', 'Psorijaza', '1'),
  ('M17', 'XIII', 'Artroza koljena', 'Gonartroza', '1'),
  ('M54', 'XIII', 'Bol u leđima', 'Bol u leđima', '1'),
  ('M54.5', 'XIII', 'Bol u donjem dijelu leđa', 'Križobolja', '1'),
  ('N18', 'XIV', 'Hronična bubrežna insuficijencija', 'Kronična bubrežna insuficijencija', '1'),
  ('N39.0', 'XIV', 'Infekcija mokraćnog sistema, lokalizacija nespecificirana',
                   'Infekcija mokraćnog sustava, nespecificirane lokalizacije', '1'),
  ('O80', 'XV', 'Spontani porođaj jednog djeteta', 'Spontani porođaj jednog djeteta', '1'),
  ('R50', 'XVIII', 'Groznica nepoznatog porijekla', 'Vrućica nepoznatog podrijetla', '1'),
  ('S72.0', 'XIX', 'Prijelom vrata butne kosti', 'Prijelom vrata bedrene kosti', '1'),
  ('Z00.0', 'XXI', 'Opći medicinski pregled', 'Opći medicinski pregled', '1'),
  ('U07.1', 'XXII', 'COVID-19, virus dokazan', 'COVID-19, virus dokazan', '1'),
  ('A15', 'I', 'Tuberkuloza organa za disanje, bakteriološki i histološki potvrđena',
              'Tuberkuloza dišnog sustava, bakteriološki i histološki potvrđena', '0')
) v on conflict do nothing;

-- Diagnoses with what they include and exclude, as the classification's notes give them.
insert into developer.bolesti (bol_id, grupebol_gbol_id, bol_naziv_b, bol_naziv_h, bol_domen, bol_napomena,
                               bol_ukljucuje, bol_iskljucuje, bol_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('J20', 'X', 'Akutni bronhitis', 'Akutni bronhitis', 'Pulmologija', null,
   'Akutni traheobronhitis; bronhitis akutni i subakutni', 'Bronhitis bez oznake akutni ili hronični (J40)', '1'),
  ('E11.2', 'IV', 'Dijabetes melitus neovisan o insulinu s bubrežnim komplikacijama',
   'Dijabetes melitus neovisan o inzulinu s bubrežnim komplikacijama', 'Interna medicina',
   'Uz šifru navesti i stadij bubrežne bolesti', 'Dijabetička nefropatija', null, '1'),
  ('I20', 'IX', 'Angina pektoris', 'Angina pektoris', 'Kardiologija', null, 'Nestabilna angina',
   'Postinfarktna angina (I23.7)', '1'),
  ('K21', 'XI', 'Gastroezofagealna refluksna bolest', 'Gastroezofagealna refluksna bolest', 'Gastroenterologija',
   null, 'Refluksni ezofagitis', null, '1'),
  ('F43', 'V', 'Reakcija na težak stres i poremećaji prilagođavanja',
   'Reakcija na teški stres i poremećaji prilagodbe', 'Psihijatrija',
   'Bolovanje duže od 30 dana odobrava ljekarska komisija', 'Posttraumatski stresni poremećaj', null, '1')
) v on conflict do nothing;

insert into developer.specijalnosti (spe_id, spe_naziv_b, spe_naziv_h, spe_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'Prvostepena ljekarska komisija', 'Prvostupanjsko liječničko povjerenstvo', '1'),
  (2, 'Drugostepena ljekarska komisija', 'Drugostupanjsko liječničko povjerenstvo', '1'),
  (3, 'Komisija za ortopedska pomagala', 'Povjerenstvo za ortopedska pomagala', '1'),
  (4, 'Komisija za liječenje u inostranstvu', 'Povjerenstvo za liječenje u inozemstvu', '1'),
  (5, 'Komisija za ocjenu privremene nesposobnosti za rad', 'Povjerenstvo za ocjenu privremene nesposobnosti za rad',
      '1'),
  (6, 'Komisija za lijekove', 'Povjerenstvo za lijekove', '1'),
  (7, 'Komisija za banjsko liječenje', 'Povjerenstvo za toplično liječenje', '1')
) v on conflict do nothing;

insert into developer.ortpomagala (pom_id, pom_naziv_b, pom_naziv_h, pom_trajanje, atribut1, pom_participacija,
                                   pom_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'Ortopedske cipele', 'Ortopedske cipele', 12, '1 par', 120.00, '1'),
  (2, 'Podlaktične štake', 'Podlaktične štake', 60, '1 par', 40.00, '1'),
  (3, 'Invalidska kolica, standardna', 'Invalidska kolica, standardna', 60, '1 kom', 600.00, '1'),
  (4, 'Slušni aparat', 'Slušni aparat', 60, '1 kom', 700.00, '1'),
  (5, 'Naočale za daljinu', 'Naočale za daljinu', 24, '1 kom', 40.00, '1'),
  (6, 'Potkoljenična proteza', 'Potkoljenična proteza', 36, '1 kom', 3500.00, '1'),
  (7, 'Ortoza za koljeno', 'Ortoza za koljeno', 24, '1 kom', 150.00, '1'),
  (8, 'Lumbalni pojas', 'Lumbalni pojas', 12, '1 kom', 50.00, '1'),
  (9, 'Urinarni kateter', 'Urinarni kateter', 1, '30 kom', 45.00, '1'),
  (10, 'Stoma vrećice', 'Stoma vrećice', 1, '30 kom', 90.00, '1'),
  (11, 'Antidekubitalni madrac', 'Antidekubitalni madrac', 36, '1 kom', 200.00, '1'),
  (12, 'Hodalica', 'Hodalica', 60, '1 kom', 90.00, '1'),
  (13, 'Aparat za mjerenje šećera u krvi', 'Glukometar', 36, '1 kom', 60.00, '1'),
  (14, 'Trake za aparat za mjerenje šećera', 'Test-trake za glukometar', 1, '50 kom', 25.00, '1')
) v on conflict do nothing;

insert into developer.uzroknesposob (uzr_id, uzr_opis_b, uzr_opis_h, uzr_postotak, atribut1, uzr_status, korisnik,
                                     sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  (1, 'Bolest', 'Bolest', 80, '43', '1'),
  (2, 'Povreda na radu', 'Ozljeda na radu', 100, '1', '1'),
  (3, 'Profesionalna bolest', 'Profesionalna bolest', 100, '1', '1'),
  (4, 'Povreda van rada', 'Ozljeda izvan rada', 80, '43', '1'),
  (5, 'Komplikacije u trudnoći', 'Komplikacije u trudnoći', 100, '43', '1'),
  (6, 'Njega oboljelog člana porodice', 'Njega oboljelog člana obitelji', 80, '1', '1'),
  (7, 'Izolacija kao kliconoše', 'Izolacija kao kliconoše', 80, '43', '1'),
  (8, 'Dobrovoljno davanje organa', 'Dobrovoljno darivanje organa', 100, '1', '1'),
  (9, 'Dobrovoljno davanje krvi', 'Dobrovoljno darivanje krvi', 100, '1', '1'),
  (10, 'Pratnja bolesnika upućenog na liječenje', 'Pratnja bolesnika upućenog na liječenje', 80, '1', '1')
) v on conflict do nothing;

-- Activities: division (2 digits), group (3) and class (5), as in the classification of activities.
insert into developer.djelatnosti (dje_id, dje_naziv_b, dje_naziv_h, dje_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('01', 'Biljna i stočarska proizvodnja i lov', 'Biljna i stočarska proizvodnja i lov', '1'),
  ('011', 'Uzgoj jednogodišnjih usjeva', 'Uzgoj jednogodišnjih usjeva', '1'),
  ('01110', 'Uzgoj žitarica, mahunarki i uljarica', 'Uzgoj žitarica, mahunarki i uljarica', '1'),
  ('01130', 'Uzgoj povrća, dinja i lubenica', 'Uzgoj povrća, dinja i lubenica', '1'),
  ('014', 'Uzgoj stoke', 'Uzgoj stoke', '1'),
  ('01410', 'Uzgoj muznih krava', 'Uzgoj muznih krava', '1'),
  ('10', 'Proizvodnja prehrambenih proizvoda', 'Proizvodnja prehrambenih proizvoda', '1'),
  ('107', 'Proizvodnja pekarskih proizvoda i tjestenine', 'Proizvodnja pekarskih proizvoda i tjestenine', '1'),
  ('10710', 'Proizvodnja hljeba i svježih peciva', 'Proizvodnja kruha i svježih peciva', '1'),
  ('41', 'Gradnja zgrada', 'Gradnja zgrada', '1'),
  ('412', 'Gradnja stambenih i nestambenih zgrada', 'Gradnja stambenih i nestambenih zgrada', '1'),
  ('41200', 'Gradnja stambenih i nestambenih zgrada', 'Gradnja stambenih i nestambenih zgrada', '1'),
  ('47', 'Trgovina na malo', 'Trgovina na malo', '1'),
  ('471', 'Trgovina na malo u nespecijalizovanim prodavnicama',
          'Trgovina na malo u nespecijaliziranim prodavaonicama', '1'),
  ('47110', 'Trgovina na malo pretežno hranom, pićima i duhanskim proizvodima',
            'Trgovina na malo pretežno hranom, pićima i duhanskim proizvodima', '1'),
  ('477', 'Trgovina na malo ostalom robom', 'Trgovina na malo ostalom robom', '1'),
  ('47730', 'Apoteke', 'Ljekarne', '1'),
  ('49', 'Kopneni prevoz', 'Kopneni prijevoz', '1'),
  ('494', 'Cestovni prevoz robe', 'Cestovni prijevoz robe', '1'),
  ('49410', 'Cestovni prevoz robe', 'Cestovni prijevoz robe', '1'),
  ('62', 'Računarsko programiranje i savjetovanje', 'Računalno programiranje i savjetovanje', '1'),
  ('620', 'Računarsko programiranje i savjetovanje', 'Računalno programiranje i savjetovanje', '1'),
  ('62010', 'Računarsko programiranje', 'Računalno programiranje', '1'),
  ('84', 'Javna uprava i odbrana; obavezno socijalno osiguranje', 'Javna uprava i obrana; obvezno socijalno osiguranje',
         '1'),
  ('843', 'Obavezno socijalno osiguranje', 'Obvezno socijalno osiguranje', '1'),
  ('84300', 'Obavezno socijalno osiguranje', 'Obvezno socijalno osiguranje', '1'),
  ('85', 'Obrazovanje', 'Obrazovanje', '1'),
  ('852', 'Osnovno obrazovanje', 'Osnovno obrazovanje', '1'),
  ('85200', 'Osnovno obrazovanje', 'Osnovno obrazovanje', '1'),
  ('86', 'Djelatnosti zdravstvene zaštite', 'Djelatnosti zdravstvene zaštite', '1'),
  ('861', 'Djelatnosti bolnica', 'Djelatnosti bolnica', '1'),
  ('86100', 'Djelatnosti bolnica', 'Djelatnosti bolnica', '1'),
  ('862', 'Medicinska i stomatološka praksa', 'Medicinska i stomatološka praksa', '1'),
  ('86210', 'Opća medicinska praksa', 'Opća medicinska praksa', '1'),
  ('86220', 'Specijalistička medicinska praksa', 'Specijalistička medicinska praksa', '1'),
  ('86230', 'Stomatološka praksa', 'Stomatološka praksa', '1'),
  -- the older classification the fund's units (753) and the health institutions (851) were
  -- registered under, kept beside the current one
  ('75', 'Javna uprava i odbrana; obavezno socijalno osiguranje', 'Javna uprava i obrana; obvezno socijalno osiguranje',
         '1'),
  ('753', 'Obavezno socijalno osiguranje', 'Obvezno socijalno osiguranje', '1'),
  ('75300', 'Obavezno socijalno osiguranje', 'Obvezno socijalno osiguranje', '1'),
  ('851', 'Djelatnosti zdravstvene zaštite', 'Djelatnosti zdravstvene zaštite', '1'),
  ('85110', 'Djelatnosti bolnica', 'Djelatnosti bolnica', '1'),
  ('85120', 'Djelatnosti medicinske prakse', 'Djelatnosti medicinske prakse', '1'),
  ('85130', 'Djelatnosti stomatološke prakse', 'Djelatnosti stomatološke prakse', '1'),
  ('85140', 'Ostale djelatnosti zdravstvene zaštite', 'Ostale djelatnosti zdravstvene zaštite', '1')
) v on conflict do nothing;

-- Occupations: four levels of the classification of occupations and the occupations themselves
-- (the unit group, a point and a number).
insert into developer.zanimanja (zan_id, zan_naziv_b, zan_naziv_h, zan_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('2', 'Stručnjaci', 'Stručnjaci', '1'),
  ('22', 'Stručnjaci prirodnih nauka i zdravstva', 'Stručnjaci prirodnih znanosti i zdravstva', '1'),
  ('222', 'Zdravstveni stručnjaci', 'Zdravstveni stručnjaci', '1'),
  ('2221', 'Doktori medicine', 'Liječnici', '1'),
  ('2221.01', 'Doktor medicine', 'Doktor medicine', '1'),
  ('2221.02', 'Specijalista porodične medicine', 'Specijalist obiteljske medicine', '1'),
  ('2222', 'Doktori stomatologije', 'Doktori dentalne medicine', '1'),
  ('2222.01', 'Doktor stomatologije', 'Doktor dentalne medicine', '1'),
  ('2224', 'Farmaceuti', 'Farmaceuti', '1'),
  ('2224.01', 'Magistar farmacije', 'Magistar farmacije', '1'),
  ('3', 'Tehničari i stručni saradnici', 'Tehničari i stručni suradnici', '1'),
  ('32', 'Saradnici u zdravstvu', 'Suradnici u zdravstvu', '1'),
  ('323', 'Medicinske sestre i babice', 'Medicinske sestre i primalje', '1'),
  ('3231', 'Medicinske sestre-tehničari', 'Medicinske sestre-tehničari', '1'),
  ('3231.01', 'Medicinska sestra-tehničar', 'Medicinska sestra-tehničar', '1'),
  ('4', 'Administrativni službenici', 'Administrativni službenici', '1'),
  ('41', 'Uredski službenici', 'Uredski službenici', '1'),
  ('411', 'Sekretari i daktilografi', 'Tajnici i daktilografi', '1'),
  ('4115', 'Sekretari', 'Tajnici', '1'),
  ('4115.01', 'Sekretar', 'Tajnik', '1'),
  ('7', 'Zanatlije', 'Obrtnici', '1'),
  ('71', 'Građevinski radnici', 'Građevinski radnici', '1'),
  ('712', 'Radnici na gradnji zgrada', 'Radnici na gradnji zgrada', '1'),
  ('7122', 'Zidari', 'Zidari', '1'),
  ('7122.01', 'Zidar', 'Zidar', '1'),
  ('7122.011', 'Zidar-fasader', 'Zidar-fasader', '1'),
  ('9', 'Jednostavna zanimanja', 'Jednostavna zanimanja', '1'),
  ('91', 'Pomoćni radnici u uslugama', 'Pomoćni radnici u uslugama', '1'),
  ('913', 'Pomoćni radnici u domaćinstvu i čistači', 'Pomoćni radnici u kućanstvu i čistači', '1'),
  ('9132', 'Čistači u uredima i ustanovama', 'Čistači u uredima i ustanovama', '1'),
  ('9132.01', 'Čistačica', 'Čistačica', '1')
) v on conflict do nothing;

insert into developer.zdrusluge (zdrusl_id, zdrusl_nazivb, zdrusl_nazivh, zdrusl_grupa, zdrusl_brbodova, bodovi_bod_id,
                                 zdrusl_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('1', 'Primarna zdravstvena zaštita', 'Primarna zdravstvena zaštita', 1, null::numeric, null, '1'),
  ('101', 'Porodična medicina', 'Obiteljska medicina', 1, null, null, '1'),
  ('1011', 'Pregledi', 'Pregledi', 1, null, null, '1'),
  ('101101', 'Prvi pregled u ambulanti porodične medicine', 'Prvi pregled u ambulanti obiteljske medicine', 1, 20,
             '1', '1'),
  ('101102', 'Kontrolni pregled', 'Kontrolni pregled', 1, 12, '1', '1'),
  ('101103', 'Kućna posjeta', 'Kućni posjet', 1, 30, '1', '1'),
  ('1012', 'Intervencije', 'Intervencije', 1, null, null, '1'),
  ('101201', 'Previjanje rane', 'Previjanje rane', 1, 8, '1', '1'),
  ('101202', 'Intramuskularna injekcija', 'Intramuskularna injekcija', 1, 4, '1', '1'),
  -- a group whose services are not split out yet: the level boxes list those of 101 under it
  ('1013', 'Preventivni pregledi', 'Preventivni pregledi', 1, null, null, '1'),
  ('2', 'Specijalističko-konsultativna zaštita', 'Specijalističko-konzilijarna zaštita', 2, null, null, '1'),
  ('201', 'Interna medicina', 'Interna medicina', 2, null, null, '1'),
  ('2011', 'Pregledi', 'Pregledi', 2, null, null, '1'),
  ('201101', 'Specijalistički pregled internista', 'Specijalistički pregled internista', 2, 35, '2', '1'),
  ('201102', 'Snimanje i očitavanje EKG-a', 'Snimanje i očitanje EKG-a', 2, 15, '2', '1'),
  ('202', 'Radiologija', 'Radiologija', 2, null, null, '1'),
  ('2021', 'Radiološka dijagnostika', 'Radiološka dijagnostika', 2, null, null, '1'),
  ('202101', 'Rendgenski snimak pluća', 'Rendgenska snimka pluća', 2, 25, '2', '1'),
  ('202102', 'Ultrazvuk abdomena', 'Ultrazvuk abdomena', 2, 40, '2', '1'),
  ('3', 'Bolnička zdravstvena zaštita', 'Bolnička zdravstvena zaštita', 3, null, null, '1'),
  ('301', 'Bolnička njega', 'Bolnička njega', 3, null, null, '1'),
  ('3011', 'Bolnički dani', 'Bolnički dani', 3, null, null, '1'),
  ('301101', 'Bolnički dan - interno odjeljenje', 'Bolnički dan - interni odjel', 3, 60, '3', '1'),
  ('301102', 'Bolnički dan - hirurgija', 'Bolnički dan - kirurgija', 3, 70, '3', '1'),
  ('4', 'Stomatološka zaštita', 'Stomatološka zaštita', 4, null, null, '1'),
  ('401', 'Konzervativna stomatologija', 'Konzervativna stomatologija', 4, null, null, '1'),
  ('4011', 'Liječenje zuba', 'Liječenje zuba', 4, null, null, '1'),
  ('401101', 'Kompozitni ispun', 'Kompozitni ispun', 4, 25, '4', '1'),
  ('401102', 'Vađenje zuba', 'Vađenje zuba', 4, 15, '4', '1')
) v on conflict do nothing;

-- Medicines in the ATC tree: group rows (supplementary code "000") and medicines under them.
insert into developer.lijekovi (lij_atcid, lij_id, lij_nazivg, lij_nazivz, proizlijekova_pro_id, obliklijeka_obl_id,
                                lij_jacina, lij_pakovanje, nacinprimjene_nacp_id, lij_narecept, esencijalnost_ese_id,
                                lij_cijena, lij_porez, lij_participacija, lij_placazavod, lij_status, korisnik,
                                sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('A', '000', 'Probavni sistem i metabolizam', null, null::numeric, null, null, null, null, null, null,
        null::numeric, null::numeric, null::numeric, null::numeric, '1'),
  ('A02', '000', 'Lijekovi za poremećaje kiselosti', null, null, null, null, null, null, null, null, null, null, null,
          null, '1'),
  -- a group with no medicines on the list yet: the level boxes list those of A02 under it
  ('A02BA', '000', 'Antagonisti H2 receptora', null, null, null, null, null, null, null, null, null, null, null, null,
            '1'),
  ('A02BC', '000', 'Inhibitori protonske pumpe', null, null, null, null, null, null, null, null, null, null, null, null,
            '1'),
  ('A02BC01', '001', 'Omeprazol', 'Omeprazol Bosnalijek', 1, '3', '20 mg', '14 kapsula', '1', '1', '1', 6.50, 0, 1,
              80, '1'),
  ('A02BC02', '001', 'Pantoprazol', 'Nolpaza', 4, '1', '40 mg', '28 tableta', '1', '1', '2', 14.20, 0, 2, 50, '1'),
  ('A10', '000', 'Lijekovi za liječenje šećerne bolesti', null, null, null, null, null, null, null, null, null, null,
          null, null, '1'),
  ('A10BA', '000', 'Bigvanidi', null, null, null, null, null, null, null, null, null, null, null, null, '1'),
  ('A10BA02', '001', 'Metformin', 'Metformin Hemofarm', 2, '2', '850 mg', '30 tableta', '1', '1', '1', 4.80, 0, 0,
              100, '1'),
  ('C', '000', 'Kardiovaskularni sistem', null, null, null, null, null, null, null, null, null, null, null, null, '1'),
  ('C09', '000', 'Lijekovi s djelovanjem na renin-angiotenzin sistem', null, null, null, null, null, null, null, null,
          null, null, null, null, '1'),
  ('C09AA', '000', 'ACE inhibitori', null, null, null, null, null, null, null, null, null, null, null, null, '1'),
  ('C09AA02', '001', 'Enalapril', 'Enap', 4, '1', '10 mg', '20 tableta', '1', '1', '1', 3.90, 0, 1, 80, '1'),
  ('C09AA05', '001', 'Ramipril', 'Ramipril Alkaloid', 8, '1', '5 mg', '28 tableta', '1', '1', '1', 5.60, 0, 1, 80, '1'),
  ('C10', '000', 'Lijekovi za smanjenje masnoća u krvi', null, null, null, null, null, null, null, null, null, null,
          null, null, '1'),
  ('C10AA', '000', 'Inhibitori HMG CoA reduktaze', null, null, null, null, null, null, null, null, null, null, null,
            null, '1'),
  ('C10AA05', '001', 'Atorvastatin', 'Atoris', 4, '2', '20 mg', '30 tableta', '1', '1', '2', 11.40, 0, 2, 50, '1'),
  ('J', '000', 'Antiinfektivni lijekovi za sistemsku primjenu', null, null, null, null, null, null, null, null, null,
        null, null, null, '1'),
  ('J01', '000', 'Antibakterijski lijekovi za sistemsku primjenu', null, null, null, null, null, null, null, null,
          null, null, null, null, '1'),
  ('J01CA', '000', 'Penicilini proširenog spektra', null, null, null, null, null, null, null, null, null, null, null,
            null, '1'),
  ('J01CA04', '001', 'Amoksicilin', 'Amoksicilin Bosnalijek', 1, '3', '500 mg', '16 kapsula', '1', '1', '1', 4.20, 0,
              1, 80, '1'),
  ('J01CA04', '002', 'Amoksicilin', 'Amoksicilin Hemofarm', 2, '5', '250 mg/5 ml', '100 ml', '1', '1', '1', 5.10, 0,
              1, 80, '1'),
  ('N', '000', 'Nervni sistem', null, null, null, null, null, null, null, null, null, null, null, null, '1'),
  ('N02', '000', 'Analgetici', null, null, null, null, null, null, null, null, null, null, null, null, '1'),
  ('N02BE', '000', 'Anilidi', null, null, null, null, null, null, null, null, null, null, null, null, '1'),
  ('N02BE01', '001', 'Paracetamol', 'Paracetamol Farmavita', 9, '1', '500 mg', '20 tableta', '1', '0', '5', 2.30,
              17, null, null, '1'),
  ('R', '000', 'Respiratorni sistem', null, null, null, null, null, null, null, null, null, null, null, null, '1'),
  ('R03', '000', 'Lijekovi za opstruktivne bolesti disajnih puteva', null, null, null, null, null, null, null, null,
          null, null, null, null, '1'),
  ('R03AC', '000', 'Selektivni agonisti beta-2 adrenergičkih receptora', null, null, null, null, null, null, null,
            null, null, null, null, null, '1'),
  ('R03AC02', '001', 'Salbutamol', 'Salbutamol inhaler', 3, '12', '100 mcg/dozi', '200 doza', '7', '1', '1', 7.80, 0,
              1, 80, '1')
) v on conflict do nothing;

-- Medicines priced by points of the medicines' point type.
insert into developer.lijekovi (lij_atcid, lij_id, lij_nazivg, lij_nazivz, proizlijekova_pro_id, obliklijeka_obl_id,
                                lij_jacina, lij_pakovanje, nacinprimjene_nacp_id, lij_narecept, esencijalnost_ese_id,
                                lij_brbodova, bodovi_bod_id, lij_cijena, lij_porez, lij_participacija, lij_placazavod,
                                lij_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('N02BE01', '002', 'Paracetamol', 'Paracetamol sirup', 9, '4', '120 mg/5 ml', '100 ml', '1', '0', '5', 4.0, '5',
              4.0, 17.0, null::numeric, null::numeric, '1'),
  ('C09AA02', '002', 'Enalapril', 'Enalapril Hemofarm', 2, '1', '5 mg', '20 tableta', '1', '1', '1', 3.0, '5', 3.0,
              0.0, 1.0, 80.0, '1')
) v on conflict do nothing;
