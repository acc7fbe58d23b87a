-- The fund's organisational units and their transaction accounts (22_orgunits.sql); rows that
-- exist are left alone.

set search_path = oracle, pg_catalog, pg_temp;

-- New units take activity "753", compulsory social insurance in the older classification the
-- units were registered under; the activity list carries it beside the current one.
insert into developer.djelatnosti (dje_id, dje_naziv_b, dje_naziv_h, dje_status, korisnik, sysdatum)
select v.*, 'DEVELOPER', timestamp '2024-01-02 08:00:00' from (values
  ('75', 'Javna uprava i odbrana; obavezno socijalno osiguranje', 'Javna uprava i obrana; obvezno socijalno osiguranje',
         '1'),
  ('753', 'Obavezno socijalno osiguranje', 'Obvezno socijalno osiguranje', '1')
) v on conflict do nothing;

insert into developer.orgjedinice (orgjed_id, orgjed_naziv, orgjed_skrn, orgjed_maticnibroj, orgjed_ulicaibr,
                                   zip_zip_id, orgjed_brtelefona, opcine_opc_id, djelatnosti_dje_id, orgjed_status,
                                   orgjed_ip_adresa, orgjed_user_name, orgjed_domain, orgjed_tel, sysdatum, korisnik)
select v.id, v.naziv, v.skrn, '42000' || v.id || '009', v.ulica, v.zip, v.telefon, v.opcina, '753', v.status,
       v.ip, 'ZEPIK', 'zzo.ba', v.tel, timestamp '2024-01-02 08:00:00', 'DEVELOPER'
from (values
  ('10000', 'Zavod zdravstvenog osiguranja i reosiguranja Federacije', 'ZZOIR FBiH', 'Titova 7', 1,
   '033 250 100', '065', '1', '10.10.0.10', '033250110,033250111'),
  ('10100', 'Zavod zdravstvenog osiguranja Unsko-sanskog kantona', 'ZZO USK', 'Bosanska 14', 40,
   '037 228 100', '001', '1', '10.10.1.10', '037228110'),
  ('10101', 'Područni ured Bihać', 'PU Bihać', 'Bosanska 14', 40, '037 228 120', '001', '1', '10.10.1.20',
   '037228121'),
  ('10102', 'PODRUČNI URED CAZIN', 'PU Cazin', 'Trg izvora 3', 41, '037 514 300', '005', '1', '10.10.1.30',
   '037514301'),
  ('10103', 'Poslovnica Velika Kladuša', 'Posl. V.Kladuša', 'Ibrahima Mrzljaka 2', 42, '037 770 210', '008', '1',
   '10.10.1.40', '037770211'),
  ('10104', 'Područni ured Sanski Most', 'PU Sanski Most', 'Prijedorska 9', 43, '037 685 400', '007', '0',
   '10.10.1.50', '037685401'),
  ('10200', 'Zavod zdravstvenog osiguranja Posavskog kantona', 'ZZO PK', 'Treća ulica 16', 44, '031 712 050',
   '011', '1', '10.10.2.10', '031712051'),
  ('10300', 'Zavod zdravstvenog osiguranja Tuzlanskog kantona', 'ZZO TK', 'Fra Grge Martića 6', 10,
   '035 364 100', '023', '1', '10.10.3.10', '035364110,035364111'),
  ('10301', 'Područni ured Tuzla', 'PU Tuzla', 'Fra Grge Martića 6', 10, '035 364 150', '023', '1', '10.10.3.20',
   '035364151'),
  ('10302', 'Područni ured Lukavac', 'PU Lukavac', 'Patriotske lige 12', 11, '035 553 220', '019', '1',
   '10.10.3.30', '035553221'),
  ('10303', 'Ispostava Gračanica', 'Isp. Gračanica', 'Mehmedalije Tarabara 4', 12, '035 702 140', '015', '1',
   '10.10.3.40', '035702141'),
  ('10304', 'Područni ured Srebrenik', 'PU Srebrenik', 'Branilaca 25', 13, '035 644 310', '021', '0',
   '10.10.3.50', '035644311'),
  ('10400', 'Zavod zdravstvenog osiguranja Zeničko-dobojskog kantona', 'ZZO ZDK', 'Zmaja od Bosne 2', 18,
   '032 444 800', '035', '1', '10.10.4.10', '032444810'),
  ('10401', 'Područni ured Zenica', 'PU Zenica', 'Zmaja od Bosne 2', 18, '032 444 850', '035', '1',
   '10.10.4.20', '032444851'),
  ('10402', 'Područni ured Kakanj', 'PU Kakanj', 'Alije Izetbegovića 11', 19, '032 554 120', '027', '1',
   '10.10.4.30', '032554121'),
  ('10600', 'Zavod zdravstvenog osiguranja Srednjobosanskog kantona', 'ZZO SBK', 'Stanična 43', 26,
   '030 509 200', '049', '1', '10.10.6.10', '030509210'),
  ('10700', 'Zavod zdravstvenog osiguranja Hercegovačko-neretvanskog kantona', 'ZZO HNK', 'Kralja Tvrtka 9', 30,
   '036 312 500', '056', '1', '10.10.7.10', '036312510'),
  ('10701', 'Područni ured Mostar', 'PU Mostar', 'Kralja Tvrtka 9', 30, '036 312 550', '056', '1', '10.10.7.20',
   '036312551'),
  ('10702', 'Ispostava Konjic', 'Isp. Konjic', 'Trg državnosti 1', 33, '036 726 040', '055', '1', '10.10.7.30',
   '036726041'),
  ('10900', 'Zavod zdravstvenog osiguranja Kantona Sarajevo', 'ZZO KS', 'Dr. Fetaha Bećirbegovića 2', 1,
   '033 251 600', '065', '1', '10.10.9.10', '033251610,033251611'),
  ('10901', 'Područni ured Centar', 'PU Centar', 'Titova 36', 1, '033 251 650', '065', '1', '10.10.9.20',
   '033251651'),
  ('10902', 'Područni ured Novi Grad', 'PU Novi Grad', 'Bulevar Meše Selimovića 97', 3, '033 251 700', '069',
   '1', '10.10.9.30', '033251701'),
  ('10903', 'Poslovnica Ilidža', 'Posl. Ilidža', 'Mala aleja 20', 5, '033 251 750', '067', '1', '10.10.9.40',
   '033251751'),
  ('10904', 'Područni ured Stari Grad', 'PU Stari Grad', 'Mula Mustafe Bašeskije 38', 4, '033 251 800', '071',
   '0', '10.10.9.50', '033251801'),
  ('11000', 'Zavod zdravstvenog osiguranja Kantona 10', 'ZZO K10', 'Gabrijela Jurkića 13', 46, '034 200 300',
   '075', '1', '10.10.10.10', '034200310'),
  ('11001', 'Područni ured Tomislavgrad', 'PU Tomislavgrad', 'Mijata Tomića 8', 47, '034 352 100', '076', '1',
   '10.10.10.20', '034352101')
) v(id, naziv, skrn, ulica, zip, telefon, opcina, status, ip, tel)
on conflict do nothing;

insert into developer.zavtransracuni (zavtr_id, zavtr_racun, zavtr_vrsta, banke_ban_id, orgjedinice_orgjed_id,
                                      sysdatum, korisnik)
select v.*, 'DEVELOPER' from (values
  (1, '1020500000106698', '0', '102', '10000', timestamp '2024-01-02 08:00:00'),
  (2, '1610000012345678', '1', '161', '10000', timestamp '2024-03-15 10:30:00'),
  (3, '1410010012000156', '0', '141', '10100', timestamp '2024-01-02 08:00:00'),
  (4, '1321100300208853', '0', '132', '10300', timestamp '2024-01-02 08:00:00'),
  (5, '1990490000541200', '0', '199', '10300', timestamp '2024-06-01 09:00:00'),
  (6, '1540012000034521', '0', '154', '10400', timestamp '2024-01-02 08:00:00'),
  (7, '3380002210098745', '0', '338', '10700', timestamp '2024-01-02 08:00:00'),
  (8, '1020500000098851', '0', '102', '10900', timestamp '2024-01-02 08:00:00'),
  (9, '1830000210012563', '0', '183', '10900', timestamp '2024-09-20 12:00:00')
) v on conflict do nothing;
