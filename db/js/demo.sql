-- Demo persons of the second database: one insured in each of the units "101.." to "110.." and
-- in "11110", one of another unit, and one whose periods have all ended. Loaded once, into an
-- empty database.

set search_path = oracle, pg_catalog, pg_temp;

insert into developer.osiguranici (osig_id, osig_prezime, osig_ime, osig_djevprezime, osig_datrodjenja,
                                   osig_ulicaibr, zip_zip_id, orgjedinice_orgjed_id)
values
  ('0101980170005', 'Hodžić', 'Amir', null, date '1980-01-01', 'Titova 12', 1, '10100'),
  ('0202975175008', 'Kovačević', 'Lejla', 'Mehić', date '1975-02-02', 'Maršala Tita 3', 10, '10200'),
  ('0303985170005', 'Begić', 'Emir', null, date '1985-03-03', 'Zmaja od Bosne 40', 2, '10300'),
  ('0404990175008', 'Marić', 'Ivana', null, date '1990-04-04', 'Kralja Tvrtka 7', 3, '10400'),
  ('0505970170000', 'Softić', 'Senad', null, date '1970-05-05', 'Ferhadija 5', 4, '10500'),
  ('0606965175003', 'Jurić', 'Marija', 'Perić', date '1965-06-06', 'Kolodvorska 9', 5, '10600'),
  ('0707988170018', 'Delić', 'Haris', null, date '1988-07-07', 'Bulevar 21', 6, '10700'),
  ('0808992175009', 'Mujić', 'Amra', null, date '1992-08-08', 'Obala 14', 7, '10800'),
  ('0909960170006', 'Pašić', 'Nermin', null, date '1960-09-09', 'Alipašina 2', 8, '10900'),
  ('1010979175018', 'Tomić', 'Ana', null, date '1979-10-10', 'Splitska 11', 9, '11000'),
  ('1111983170005', 'Halilović', 'Edin', null, date '1983-11-11', 'Hamdije Kreševljakovića 6', 1, '11110'),
  ('1212987175002', 'Kurtović', 'Selma', null, date '1987-12-12', 'Skenderija 8', 2, '12000'),
  ('1301994170000', 'Omerović', 'Tarik', null, date '1994-01-13', 'Vrbanja 1', 3, '10500')
on conflict do nothing;

insert into developer.trajanje_osiguranja (osiguranici_osig_lice, tra_osig_pocosigdatum, tra_osig_krajosigdatum)
select osig_id, date '2015-01-01', null from developer.osiguranici where osig_id <> '1301994170000'
union all
select '1301994170000', date '2010-01-01', date '2014-12-31'
union all
select '1301994170000', date '2015-01-01', date '2020-06-30';
