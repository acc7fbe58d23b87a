// Each partner country's print queries as differences from the Croatian ones.

#include "reports/UpitiZaPrintOpis.h"

#include <initializer_list>

namespace {

using V = TVrstaRazlike;
using Razlike = std::vector<TRazlika>;

Razlike spoji(std::initializer_list<Razlike> dijelovi)
{
    Razlike sve;
    for (const Razlike &d : dijelovi)
        sve.insert(sve.end(), d.begin(), d.end());
    return sve;
}

// The bases of a country's letter: "Z" (worker sent abroad) and "V" (self-employed) on the
// holder's row, the same with "O" on his family members' rows.
std::vector<TOsnoveUpita> osnove(char slovo, const std::string &upiti = "1234")
{
    const std::string z = std::string("Z") + slovo, v = std::string("V") + slovo;
    return {{upiti, {z, v}, {z + "O", v + "O"}}};
}

// The employer abroad and its address under the country's names.
Razlike poslodavac(const std::string &uloge, const std::string &ime, const std::string &adresa)
{
    return {{uloge, V::Zamijeni, "HRV_POSLODAVAC", ime}, {uloge, V::Zamijeni, "HRV_ADRESA", adresa}};
}

// The foreign carrier of a deregistration under the country's names.
Razlike prevoznik(const std::string &uloge, const std::string &naziv, const std::string &ulica, const std::string &grad)
{
    return {{uloge, V::Zamijeni, "HRV_OBVEZNIK", naziv},
            {uloge, V::Zamijeni, "HRV_ULICA", ulica},
            {uloge, V::Zamijeni, "HRV_GRAD", grad}};
}

// Belgium and the forms made after it: the holder's postal code, the payer's ID and telephone;
// the deregistration forms print the registration date and no carrier.
const Razlike kaoBelgija = {
    {"1234", V::Dodaj, "", "POSTA", "Z.ZIP_kod"},
    {"1234", V::Dodaj, "", "JIB", "OBVEZNICI.OBV_ID"},
    {"1234", V::Dodaj, "", "TELEFON_OBVEZNIKA", "OBVEZNICI.TELEFON"},
    {"12", V::Dodaj, "", "POSTA_OBVEZNIKA", "Z1.ZIP_kod"},
    {"34", V::Izostavi, "HRV_OBVEZNIK"},
    {"34", V::Izostavi, "HRV_ULICA"},
    {"34", V::Izostavi, "HRV_GRAD"},
    {"34", V::Dodaj, "ODJAVA", "PRIJAVA", "T1.TRA_OSIG_PRIJAVADATUM"},
};

// The holder's street and place, printed on each member's row.
const Razlike kaoSlovenija = spoji({
    poslodavac("1234", "SLO_POSLODAVAC", "SLO_ADRESA"),
    prevoznik("3", "SLO_OBVEZNIK", "SLO_ULICA", "SLO_GRAD"),
    prevoznik("4", "HRV_OBVEZNIK", "SLO_ULICA", "SLO_GRAD"),
    {{"124", V::Dodaj, "", "CLAN_adresa", ClanovaVrijednost("O.OSIG_ULICAIBR || '  ' || Z.ZIP_POSTA")}},
});

// The length of the holder's insurance in whole months, as a word.
const std::string razlika =
    "DECODE(ROUND(MONTHS_BETWEEN(T1.TRA_OSIG_KRAJOSIGDATUM,T1.TRA_OSIG_POCOSIGDATUM),0),"
    "1,'JEDAN',2,'DVA',3,'TRI',4,'ČETIRI',5,'PET',6,'ŠEST',7,'SEDAM',8,'OSAM',9,'DEVET',10,'DESET',"
    "11,'JEDANAEST',12,'DVANAEST','#')";

// The member's day, month and year of birth, cut from the date written as "dd.mm.yyyy".
std::string dioRodjenja(int od, int duzina)
{
    return ClanovaVrijednost("SUBSTR(TO_CHAR(O1.OSIG_DATRODJENJA,'dd.mm.yyyy')," + std::to_string(od) + "," +
                             std::to_string(duzina) + ")");
}

const TOpisClanice hrvatska = {{{"1234", {"ZH", "VH"}, {"ZHO", "VHO", "ZC"}}}, {}};

const TOpisClanice njemacka = {osnove('N'), {}};

const TOpisClanice italija = {
    {{"1234", {"ZI"}, {"ZIO", "VI", "VIO"}}},
    {{"134", V::Zamijeni, "CLAN", "RAZLIKA", razlika}, {"2", V::Dodaj, "CLAN_PREZIME", "RAZLIKA", razlika}},
};

const TOpisClanice belgija = {
    {{"3", {"ZB", "VB"}, {"ZBO", "VBO", "ZC"}}, {"124", {"ZB", "VB"}, {"ZBO", "VBO"}}},
    spoji({poslodavac("234", "POSLODAVAC_BELGIJA", "ADRESA_BELGIJA"),
           {{"1", V::Dodaj, "", "POSLODAVAC_BELGIJA", "T1.ATRIBUT4"},
            {"1", V::Dodaj, "", "ADRESA_BELGIJA", "T1.ATRIBUT5"}},
           kaoBelgija}),
};

const TOpisClanice slovenija = {osnove('S'), kaoSlovenija};

const TOpisClanice austrija = {
    osnove('A'),
    spoji({poslodavac("12", "AUST_POSLODAVAC", "AUST_ADRESA"), poslodavac("34", "AU_POSLODAVAC", "AU_ADRESA"),
           prevoznik("34", "AU_OBVEZNIK", "AU_ULICA", "AU_GRAD")}),
};

// Queries 6 and 5 print the diplomats' form: self-employed persons only.
const TOpisClanice crnaGora = {
    {{"1234", {"ZG", "VG"}, {"ZGO", "VGO"}}, {"56", {"VG"}, {"VGO"}}},
    spoji({poslodavac("1234", "POSLODAVAC_CG", "ADRESA_CG"), kaoBelgija}),
};

const TOpisClanice srbija = {
    osnove('J'),
    spoji({poslodavac("1234", "POSLODAVAC_SRBIJA", "ADRESA_SRBIJA"),
           kaoBelgija,
           {{"4", V::Prazno, "POSLODAVAC_SRBIJA"},
            {"4", V::Prazno, "ADRESA_SRBIJA"},
            {"4", V::Prazno, "NOSIOC_ULICA"},
            {"4", V::Prazno, "OBVEZNICI_Ulica"},
            {"4", V::Prazno, "MJESTO_OBVEZNIKA"},
            {"4", V::Prazno, "TELEFON_OBVEZNIKA"}}}),
};

const TOpisClanice holandija = {
    osnove('O'),
    spoji({kaoSlovenija,
           {{"12", V::Dodaj, "", "ATRIBUT6", "T1.ATRIBUT6"},
            {"12", V::Dodaj, "", "ATRIBUT7", "T1.ATRIBUT7"},
            {"12", V::Dodaj, "", "CLAN_DAN", dioRodjenja(1, 2)},
            {"12", V::Dodaj, "", "CLAN_MJESEC", dioRodjenja(4, 2)},
            {"12", V::Dodaj, "", "CLAN_GODINA", dioRodjenja(7, 4)}}}),
};

const TOpisClanice turska = {
    osnove('T'),
    spoji({poslodavac("1234", "POSLODAVAC_TURSKA", "ADRESA_TURSKA"),
           kaoBelgija,
           {{"1234", V::Dodaj, "", "SRODSTVO", ClanovaVrijednost("S.SRO_NAZIV_B")},
            {"1234", V::Spoji, "", "SRODSTVA S", "T.SRODSTVA_SRO_ID = S.SRO_ID(+)"}}}),
};

}  // namespace

const TOpisClanice &OpisClanice(TClanica clanica)
{
    switch (clanica) {
    case TClanica::Hrvatska: return hrvatska;
    case TClanica::Njemacka: return njemacka;
    case TClanica::Italija: return italija;
    case TClanica::Belgija: return belgija;
    case TClanica::Slovenija: return slovenija;
    case TClanica::Austrija: return austrija;
    case TClanica::CrnaGora: return crnaGora;
    case TClanica::Srbija: return srbija;
    case TClanica::Holandija: return holandija;
    case TClanica::Turska: return turska;
    }
    return hrvatska;
}
