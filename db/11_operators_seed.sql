-- The operators' rows of the program's own logins (10_operators.sql); rows that exist are left
-- alone.

set search_path = oracle, pg_catalog, pg_temp;

insert into developer.korisnici (kor_username, kor_prezimeime, kor_jezik, kor_pismo, kor_napomena, kor_opcije1,
                                 korisnik, sysdatum)
values ('DEVELOPER', 'Vlasnik šeme', 0, 0, 'Vlasnik šeme i administrator baze', repeat('1', 200), 'DEVELOPER',
        timestamp '2024-01-02 08:00:00'),
       ('ADMIN', 'Administrator sistema', 0, 0, 'Administrator operatera i prava', repeat('1', 200), 'DEVELOPER',
        timestamp '2024-01-02 08:00:00'),
       ('OPERATER', 'Amra Hodžić', 0, 0, 'Demo operater', repeat('1', 200), 'DEVELOPER',
        timestamp '2024-01-02 08:00:00')
on conflict do nothing;
