// The print selection of each partner country: its title, caption, letter of the insurance bases
// and its kinds of form, with the report and print queries of each.
#include "reports/Izbor_za_print.h"

namespace {

using enum TDatumVrste;

// The trailing values of a row are positional (Fiksan, OdjavaBezBroja, AktivacijaBoji) and an
// omitted one keeps its default. The true, true of Njemacka thus means a fixed window whose
// deregistration list reads no number, still coloured on activation, while the single false of
// Srbija only makes it sizeable. Within a kind, the 0, 0 of YN 111 fill the query numbers so that
// true can reach PrijavaUOdjavi; BIH-SCG 111B has its own queries, 6 in Pojedinacni and 5 in Svi.
// The dashed kinds have no report, so they print nothing.
const TOpisIzboraZaPrint Opisi[] = {
    {TClanica::Hrvatska, "Stampa_izborFORM", "OBRASCI - HRVATSKA", "Izbor podataka za štampu", 'H',
     {{"BH/HR-1 (Prijava)", "BH/HR-1", Prijava, "repReport2"},
      {"BH/HR-4 (Prijava)", "BH/HR-4", Prijava, "repReport1"},
      {"BH/HR-6 (Odjava)", "BH/HR-6", Odjava, "repReport3"}}},
    {TClanica::Njemacka, "Stampa_izbor_njemFORM", "NJEMAČKA - OBRASCI", "Izbor podataka za štampu", 'N',
     {{"BH-1 (Prijava)", "BH-1", Prijava, "repReport2"},
      {"BH-6c (Prijava)", "BH-6c", Prijava, "repReport1"},
      {"BH-6d (Odjava)", "BH-6d", Odjava, "repReport3"}},
     true, true},
    {TClanica::Italija, "Stampa_izborItFORM", "OBRASCI - ITALIJA", "Izbor podataka za štampu", 'I',
     {{"It 1 (Prijava)", "It 1 (Prijava)", Prijava, "repReport2"},
      {"It 7 (Prijava)", "It 7 (Prijava)", Prijava, "repReport1"}}},
    {TClanica::Belgija, "Stampa_izborBeFORM", "OBRASCI - BELGIJA", "Izbor podataka za štampu", 'B',
     {{"BIH-BE 101", "BIH/BE-101", Prijava, "repReport2"},
      {"BIH-BE 128", "BIH-BE-128", Prijava, "repReport1"},
      {"BIH-BE 108 (odjava)", "BH/Belgija-108", Odjava, "repReport3"}}},
    {TClanica::Slovenija, "Stampa_izborSlFORM", "OBRASCI SLOVENIJA", "Izbor podataka za štampu", 'S',
     {{"-------------------------------", "", Prijava, nullptr},
      {"BH/Slov. 5 (Prijava)", "BH/SLO-5", Prijava, "repReport1"},
      {"BH/Slov. 6 (Odjava)", "BH/Slov. 6 (Odjava)", Odjava, "repReport3"}}},
    {TClanica::Austrija, "Stampa_IzborAuForm", "AUSTRIJA- OBRASCI", "Stampa_IzborAuForm", 'A',
     {{"BH/A 1 ", "BH-A1", Prijava, "repReport2"},
      {"BH/A 3 ", "BH-A3", Prijava, "repReport1"},
      {"-----------------------", "", Nista, nullptr}},
     false, true},
    {TClanica::CrnaGora, "Stampa_izborCGFORM", "OBRASCI - Crna Gora", "Stampa_izborCGFORM", 'G',
     {{"BIH-SCG 101", "BIH/SCG-101", Prijava, "repReport2"},
      {"BIH-SCG 111A", "BIH-SCG-111A", Prijava, "repReport1"},
      {"BIH-SCG 108 A(odjava)", "BH/SCG-108A", Odjava, "repReport3"},
      {"BIH-SCG 111B(diplomate)", "BIH-SCG-111B", Prijava, "repReport4", 6, 5}},
     false, false, false},
    {TClanica::Srbija, "Stampa_izborSrFORM", "OBRASCI - SRBIJA", "Stampa_izborSrFORM", 'J',
     {{"BIH-SRB 101", "BIH/SRB-101", Prijava, "repReport2"},
      {"BIH-SRB 111A", "BIH/SRB-111A", Prijava, "repReport1"},
      {"BIH-SRB 111B", "BIH/SRB-111B", Prijava, "repReport4"},
      {"BIH-SRB 108A (odjava)", "BH/SRB-108A", Odjava, "repReport3"}},
     false},
    {TClanica::Holandija, "Stampa_izborHolaFORM", "HOLANDIJA - OBRASCI", "Stampa_izborHolaFORM", 'O',
     {{"-------------------------------", "", Prijava, nullptr},
      {"BH/Holand. YN 101", "YN101", Prijava, "repReport1"},
      {"BH/Holand. YN 111", "YN111", Prijava, "repReport3", 0, 0, true}},
     false, false, false},
    {TClanica::Turska, "Stampa_izborTURform", "OBRASCI - TURSKA", "Stampa_izborTURform", 'T',
     {{"BH/TR 1", "BH/TR 1", Prijava, "repReport2"},
      {"BH/TR 4", "BH-TR 4", Prijava, "repReport1"},
      {"BH/TR 9 (odjava)", "BH/TR 9", Odjava, "repReport3"}},
     false},
};

}  // namespace

// The reference points into Opisi, which lasts until the program ends, so a window can keep it as
// opis_ without a copy. Opisi holds vectors and is built while the program starts, so a static
// initialiser in another source file must not rely on this call.
const TOpisIzboraZaPrint &OpisIzboraZaPrint(TClanica clanica)
{
    // Rows are found by Clanica and not by position, so they may be reordered as long as the
    // Hrvatska row stays first for the fallback below.
    for (const TOpisIzboraZaPrint &o : Opisi)
        if (o.Clanica == clanica)
            return o;
    // A country without a row gets the Hrvatska description instead of an error, so a new TClanica
    // value needs its own row.
    return Opisi[0];
}
