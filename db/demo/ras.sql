-- The lines of the demo's RAS payment file, as the bank sends it (fixed columns, CR LF): the
-- November contributions of the Sarajevo employers of the demo data, per municipality, and one
-- payment of a payer the fund does not know. Amounts are in hundredths.
set search_path = oracle, pg_catalog, pg_temp;
with uplata as (
  select o.opc_id, o.obv_id, o.obv_naziv, r.obvtr_racun, 5500 * c.broj as iznos, null::text as budzorg
  from developer.obveznici o
  join developer.obvtransracuni r on r.obveznici_obv_id = o.obv_id
  join lateral (select count(*) as broj from developer.trajanje_osiguranja t
                where t.obveznici_obv_id = o.obv_id and t.osiguranici_osig_lice = t.osiguranici_nosiocosig
                  and t.tra_osig_krajosigdatum is null) c on c.broj > 0
  where o.orgjedinice_orgjed_id = '10900' and o.vrsteobv_vob_id <> 'IOS' and o.obv_id like '42%'
    and o.opc_id is not null
  union all
  select '065', '4299999999999', 'Zanatska radnja Novi', '0000000000000000', 5500, null
),
p as (
  select u.*, dense_rank() over (order by u.opc_id) as s, row_number() over (partition by u.opc_id order by u.obv_id) as n
  from uplata u
),
s as (
  select s, opc_id, sum(iznos) as iznos, count(*) as broj from p group by s, opc_id
)
select linija || chr(13)
from (
  select 0 as s, 0 as n, 'T161 09' || lpad(sum(iznos)::text, 20, '0') || lpad(count(*)::text, 5, '0') as linija from s
  union all
  select s, 0, 'S' || rpad(opc_id, 3) || '712111' || lpad(iznos::text, 20, '0') || lpad(broj::text, 5, '0') from s
  union all
  select s, n, 'P' || lpad((s * 100 + n)::text, 12, '0') || '2026120400' || lpad((s * 1000 + n)::text, 6, '0')
         || rpad(obv_id, 13) || '20261101' || '20261130' || '20261204' || lpad(iznos::text, 20, '0')
         || rpad(obvtr_racun, 16) || '1020500000098851' || '1' || rpad(coalesce(budzorg, ''), 7)
         || rpad(obv_naziv, 100) || lpad((s * 1000 + n)::text, 10, '0')
  from p
) l
order by s, n;
