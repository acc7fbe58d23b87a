// The windows of health care as their descriptions give them: what the clerk may change in a new
// row and in an edited one, what only shows, what Tab passes by, and what each key does. One row
// a control or a key (tests/kontrole/README.md).
#include "tests/kontrole/kontrole.h"

namespace {

using namespace kontrole;
using enum TUcinak;

// A name beside a code, or another box that only shows.
TKontrola prikaz(const char *ime, const char *naslov, const char *izvor)
{
    // Nikad expects the box to refuse changes in a new row and in an edited one alike. Everything
    // not named here keeps TKontrola's default, so a box that only shows but also has a starting
    // value, a condition or a place outside Tab is written out in full, as the dbeOrgJed rows with
    // Novi "10101" are. For example, prikaz("EKomitent", ..., "DSPotvrde") expects EKomitent to
    // show something of the DSPotvrde row and never to take typing. The initializers have to
    // follow the order in which the struct declares its members, or the code does not compile.
    return {.Ime = ime, .Naslov = naslov, .Mijenja = Nikad, .Izvor = izvor};
}

// F9 in the code opens its pick (or the calendar) while the row is in that state.
TTipka f9(const char *fokus, const char *dijalog, const char *opis, TStanja u = Unos, const char *uvjet = "")
{
    // The target is the class of the window that should open. Without further arguments the key is
    // tried in state Unos and for a row of any kind; a condition can be given only after the
    // state, as it is the last parameter. One box may have several rows told apart by their
    // condition: DBEOsigid of TOpstPotForm opens TPregledosigForm with "opp_vrstakom=1" and
    // TPregledobvForm with "opp_vrstakom=0". The picks of an already stored record pass Pregled,
    // since they choose the row to show and not a value for the row being entered.
    return {.Tipka = "F9", .Opis = opis, .Ucinak = Dijalog, .Cilj = dijalog, .Fokus = fokus, .U = u, .Uvjet = uvjet};
}

// F9 in the code opens nothing while the row is in that state (the pick button it presses acts
// only in another state, or for another kind).
TTipka f9Nista(const char *fokus, const char *opis, TStanja u, const char *uvjet = "", const char *razlog = "")
{
    // The state has no default here, because a key that does nothing says something only together
    // with the state it was pressed in. Most of these rows are the counterpart of an f9 row:
    // DBEUstanova opens its pick for kind AA and nothing for AC, both in Unos. `razlog` records
    // why the expectation departs from the window's description, as ZaVrstu does for the three
    // boxes ruled by the kind. The condition and the reason are neighbouring strings, so swapping
    // them would still compile; a reason without a condition needs an empty string before it.
    return {.Tipka = "F9",
            .Opis = opis,
            .Ucinak = Nista,
            .Cilj = "",
            .Fokus = fokus,
            .U = u,
            .Uvjet = uvjet,
            .Razlog = razlog};
}

// The approvals' description lets each pick act whenever the row is edited, and F9 presses a
// pick button also while the kind keeps it disabled: the kind's rule holds.
const char *const ZaVrstu = "the description's pick acts for any kind while the row is edited, filling a field the "
                            "kind says may not be filled";

// F2 presses the filter toggle of a browse (its Tag 999), or leaves it alone.
TTipka f2(bool pritisne = true)
{
    // One flag chooses both the wording and the expected state of the button, so the two cannot
    // disagree. Unlike f9Nista, the negative case still names its target: it expects spbtnFilter
    // to be there and not pressed. The wording for false mentions a Tag of 3, so f2(false) suits
    // just the windows whose toggle carries that Tag, here TPregledBolForm and TPregledRefForm.
    // The membership window has a toggle of the same name, but its key is F8 pressed in
    // editVrijednost, so that row is written out by itself.
    return {.Tipka = "F2",
            .Opis = pritisne ? "the filter toggle" : "not the filter toggle (its Tag is 3)",
            .Ucinak = pritisne ? Pritisnuto : Nepritisnuto,
            .Cilj = "spbtnFilter"};
}

// The navigator's key (F6 insert, F5 edit; with Shift for the navigator of Tag 1) leaves the
// focus on the box the window names.
TTipka fokus(const char *tipka, const char *kontrola, const char *opis)
{
    // Fokus is here the expected effect, and the box goes into Cilj, where the focus should end.
    // The member .Fokus of other rows is something else: the box in which the key is pressed. No
    // state and no starting box are set, so keys that need one, such as Alt+J while editing or Tab
    // in a grid, have their own full rows. For example, fokus("F5", "dbdeKraj", ...) expects
    // editing a membership to begin at the end date, the commission and the personal number being
    // open to change only in a new row.
    return {.Tipka = tipka, .Opis = opis, .Ucinak = Fokus, .Cilj = kontrola};
}

// Every date box that opens a calendar names this one class, so a renamed calendar window is
// changed in one place. The rows using it check that F9 opens the calendar, and say nothing of the
// date then chosen.
const char *const Kalendar = "TKalendarForm";

// The membership's description lets the picks beside the commission and the person act while
// editing, where it makes both boxes read-only.
const char *const PickNaIzmjeni = "the description's picks act while editing too, which would change a field it makes "
                                  "read-only once the membership is stored";

// The browses' grids only show.
const TKontrola Tabela{.Ime = "DBGrid1", .Naslov = "the grid", .Mijenja = Nikad};

// Where the menu does not lead straight to a window, its entry names the window opened first and
// the step from there: Button2 for the payments, Alt+T for the memberships, F9 in DBEBrPotvrde for
// the pick lists. A control may stand twice with conditions that complete each other. In
// TIzdPotvrdeForm each of the twelve kinds listed is in exactly one of a box's two lists: AK lets
// the clerk fill DBEUstanova and DBEPomagalo but not DBEDrzava. A new kind therefore has to be put
// in one list for each of the three boxes. Windows that only browse are limited to Pregled.
const std::vector<TProzor> Prozori = {
    {.Klasa = "TIzdPotvrdeForm",
     .Meni = {"Med. e&videncije", "&Medicinska odobrenja"},
     .Kontrole =
         {
             {.Ime = "DBEBrPotvrde", .Naslov = "Broj potvrde *"},
             {.Ime = "DBEDatum", .Naslov = "Datum izdavanja potvrde"},
             {.Ime = "DBLCBVrsta", .Naslov = "Vrsta odobrenja *"},
             {.Ime = "DBCBOdobren", .Naslov = "Odobren", .Novi = "NE"},
             {.Ime = "DBEOsigid", .Naslov = "JMBG *"},
             {.Ime = "DBEBolest", .Naslov = "Dijagnoza"},
             {.Ime = "DBELijTim", .Naslov = "Ljekarska komisija *"},
             {.Ime = "DBELjekar", .Naslov = "Ljekar"},
             {.Ime = "DBEBrUputnice", .Naslov = "Broj uputnice / potvrde"},
             // By kind; a field the kind does not let the clerk fill is read-only and out of Tab.
             {.Ime = "DBEUstanova", .Naslov = "Ustanova", .Uvjet = "vrstepot_potv_id=AA,AB,AD,AE,AF,AG,AH,AI,AJ,AK"},
             {.Ime = "DBEUstanova",
              .Naslov = "Ustanova",
              .Mijenja = Nikad,
              .Uvjet = "vrstepot_potv_id=AC,AX,",
              .VanTaba = true},
             {.Ime = "DBEDrzava", .Naslov = "Država", .Uvjet = "vrstepot_potv_id=AA,AJ", .Novi = "070"},
             {.Ime = "DBEDrzava",
              .Naslov = "Država",
              .Mijenja = Nikad,
              .Uvjet = "vrstepot_potv_id=AB,AC,AD,AE,AF,AG,AH,AI,AK,AX,",
              .VanTaba = true},
             {.Ime = "DBEPomagalo", .Naslov = "Pomagalo", .Uvjet = "vrstepot_potv_id=AC,AK"},
             {.Ime = "DBEPomagalo",
              .Naslov = "Pomagalo",
              .Mijenja = Nikad,
              .Uvjet = "vrstepot_potv_id=AA,AB,AD,AE,AF,AG,AH,AI,AJ,AX,",
              .VanTaba = true},
             {.Ime = "DBENapomena", .Naslov = "Napomena"},
         },
     .Tipke =
         {
             fokus("F6", "DBEBrPotvrde", "Insert: the focus goes to the approval number first"),
             f9("DBEBrPotvrde", "TPotvrdePregledForm", "Izbor iz već unesenih potvrda: PotvrdaIzbor", Pregled),
             f9("DBEDatum", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBEOsigid", "TPregledosigForm", "OsiguraniciIzbor"),
             f9("DBEBolest", "TDijagnozeForm", "DijagnozeIzbor"),
             f9("DBELijTim", "TLijeTimForm", "LjekarskeKomisijeIzbor"),
             f9("DBELjekar", "TPregLijecnikaForm", "LijecniciIzbor"),
             f9("DBEUstanova", "TPregZdrUstForm", "ZdravstveneUstanoveIzbor", Unos, "vrstepot_potv_id=AA"),
             f9("DBEDrzava", "Tdrzavaform", "DrzaveIzbor, the only way to the country of kind AB", Unos,
                "vrstepot_potv_id=AB"),
             f9("DBEPomagalo", "TPomagalaForm", "PomagalaIzbor", Unos, "vrstepot_potv_id=AC"),
             f9Nista("DBEBrPotvrde", "Izbor iz već unesenih potvrda only while browsing", Unos),
             f9Nista("DBEOsigid", "a pick acts only while the row is edited or inserted", Pregled),
             f9Nista("DBEUstanova", "no institution for kind AC", Unos, "vrstepot_potv_id=AC", ZaVrstu),
             f9Nista("DBEDrzava", "no country for kind AD", Izmjena, "vrstepot_potv_id=AD", ZaVrstu),
             f9Nista("DBEPomagalo", "no aid for kind AA", Unos, "vrstepot_potv_id=AA", ZaVrstu),
         }},

    {.Klasa = "TOpstPotForm",
     .Meni = {"Med. e&videncije", "Opste &potvrde"},
     .Kontrole =
         {
             {.Ime = "DBEBrPotvrde", .Naslov = "Broj potvrde *"},
             {.Ime = "DBEDatum", .Naslov = "Datum izdavanja potvrde *"},
             {.Ime = "DBLookupComboBox1", .Naslov = "Vrsta potvrde *", .Novi = "CC"},
             {.Ime = "DBRadioGroup1", .Naslov = "Potvrda se izdaje za : ", .Novi = "1"},
             {.Ime = "DBEOsigid", .Naslov = "Komitent *"},
             prikaz("EKomitent", "Komitent: the holder's name", "DSPotvrde"),
             {.Ime = "DBEOpis", .Naslov = "Svrha potvrde", .Novi = "Markica"},
             {.Ime = "DBEPocDatum", .Naslov = "Period od:"},
             {.Ime = "DBEdit1", .Naslov = "Period do:"},
         },
     .Tipke =
         {
             fokus("F6", "DBEBrPotvrde", "Insert: the focus goes to the number"),
             f9("DBEBrPotvrde", "TPregledOpsteForm", "Izbor iz već unesenih potvrda: OpstePotvrdeIzbor", Pregled),
             f9("DBEDatum", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBEOsigid", "TPregledosigForm", "OsiguraniciIzbor for a natural person", Unos, "opp_vrstakom=1"),
             f9("DBEOsigid", "TPregledobvForm", "ObvezniciIzbor for a legal person", Unos, "opp_vrstakom=0"),
             f9("DBEPocDatum", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBEdit1", Kalendar, "Kalendar: IzaberiDatum"),
             f9Nista("DBEBrPotvrde", "Izbor iz već unesenih potvrda only while browsing", Unos),
             f9Nista("DBEOsigid", "the holder's pick only while editing", Pregled),
         }},

    {.Klasa = "TNovcanePomociForm",
     .Meni = {"Prihodi-rashodi", "Novčane pomoći"},
     .Kontrole =
         {
             {.Ime = "DBEBrPotvrde", .Naslov = "Broj rješenja *"},
             {.Ime = "DBEDatum", .Naslov = "Datum rješenja *"},
             {.Ime = "DBLookupComboBox1", .Naslov = "Vrsta pomoći *", .Novi = "NA"},
             {.Ime = "DBEOsigid", .Naslov = "Osigurano lice *"},
             prikaz("EKomitent", "Osigurano lice: the person's name", "DSPotvrde"),
             {.Ime = "RadioGroup1", .Naslov = "Odobreno", .Novi = "1", .Izvor = "DSPotvrde", .Polje = "atribut1"},
             {.Ime = "DBLCBClanak", .Naslov = "Članak pravilnika"},
             {.Ime = "DBEIznos", .Naslov = "Odobrena sredstva, KM"},
             {.Ime = "DBEOpis", .Naslov = "Napomena: ", .Novi = "NOVČANA POMOĆ"},
             {.Ime = "DBEPocDatum", .Naslov = "Period od:"},
             {.Ime = "DBEdit1", .Naslov = "Period do:"},
             prikaz("EUkupno", "Ukupan iznos isplata", "DSPotvrde"),
         },
     .Tipke =
         {
             fokus("F6", "DBEBrPotvrde", "Insert: the focus goes to the number"),
             f9("DBEBrPotvrde", "TPregledPomociForm", "Izbor iz već unesenih potvrda: NovcanePomociIzbor", Pregled),
             f9("DBEBrPotvrde", "TPregledPomociForm", "NovcanePomociIzbor at any state"),
             f9("DBEDatum", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBEOsigid", "TPregledosigForm", "OsiguraniciIzbor"),
             f9("DBEPocDatum", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBEdit1", Kalendar, "Kalendar: IzaberiDatum"),
         }},

    {.Klasa = "TNovcane_pomoci_FRM",
     .Meni = {"Prihodi-rashodi", "Novčane pomoći"},
     .Dugme = "Button2",
     // Typing in a box starts editing the current payment.
     .Kontrole =
         {
             {.Ime = "DBEBroj", .Naslov = "Broj rješenja", .Mijenja = Nikad},
             {.Ime = "DBEDatum", .Naslov = "Datum isplate", .Mijenja = Uvijek},
             {.Ime = "DBEIznos", .Naslov = "Iznos isplate", .Mijenja = Uvijek},
             {.Ime = "DBENapomena", .Naslov = "Napomena", .Mijenja = Uvijek},
         },
     .Tipke = {fokus("F6", "DBEIznos", "Insert: the focus goes to the amount")}},

    {.Klasa = "TOstTrosForm",
     .Meni = {"Prihodi-rashodi", "Ostale pomoci i &nadoknade"},
     .Kontrole =
         {
             {.Ime = "JMBGOsiguranika", .Naslov = "JMBG *"},
             prikaz("Edit3", "JMBG *: the person's name", "DSOstTrosk"),
             {.Ime = "DBESifVrst", .Naslov = "Vrsta naknade *"},
             prikaz("Edit1", "Vrsta naknade: its name", "DSOstTrosk"),
             {.Ime = "DBEDatIsplate", .Naslov = "Datum isplate *"},
             {.Ime = "DBEIznos", .Naslov = "Iznos naknade *"},
             {.Ime = "DBEdit6", .Naslov = "Tekstualni opis"},
         },
     .Tipke =
         {
             f9("JMBGOsiguranika", "TPregledosigForm", "OsiguraniciIzbor"),
             f9("DBESifVrst", "TVrsteTroskovaForm", "VrsteTroskovaIzbor"),
             f9("DBEDatIsplate", Kalendar, "Kalendar: IzaberiDatum"),
             f9Nista("JMBGOsiguranika", "a pick only while the row is edited or inserted", Pregled),
         }},

    {.Klasa = "TBolovanjeForm",
     .Meni = {"Med. e&videncije", "&Bolovanja - doznake"},
     // An open sick leave: a closed one is never edited.
     .Red = "BOLOV_ZAKLJUCENO=0",
     .Kontrole =
         {
             {.Ime = "DBESifOrgJed", .Naslov = "Organizaciona jedinica"},
             prikaz("DBENazivOrgJed", "Organizaciona jedinica: its name", "DSBolovanja"),
             {.Ime = "DBEdit1", .Naslov = "Obveznik"},
             prikaz("DBENazivObv", "Obveznik: its name", "DSBolovanja"),
             prikaz("DBEDjelatnost", "Šifra djelatnosti", "DSBolovanja"),
             {.Ime = "DBEMaticnibroj", .Naslov = "JMBG osiguranika"},
             prikaz("DBEImePrezime", "JMBG osiguranika: the person's name", "DSBolovanja"),
             prikaz("DBEDatRodjenja", "Datum rođenja", "DSBolovanja"),
             prikaz("DBEAdresa", "Adresa", "DSBolovanja"),
             {.Ime = "DBEPrviDanDoz", .Naslov = "Prvi dan bolovanja "},
             {.Ime = "DBEZadDanDoz", .Naslov = "Zadnji dan bolovanja", .Mijenja = Nikad},
             {.Ime = "DBCheckBox1", .Naslov = "Bolovanje zaključeno", .Mijenja = Nikad, .Novi = "0"},
             {.Ime = "DBEBrDoznake", .Naslov = "Broj doznake"},
             {.Ime = "DBCheckBox2", .Naslov = "Refundacija unesena", .Mijenja = Nikad, .Novi = "N"},
             {.Ime = "DBEDatDoznake", .Naslov = "Datum doznake"},
             {.Ime = "DBEDatZaprimanja", .Naslov = "Datum zaprim. u podr.ured"},
             {.Ime = "DBESifLijecnika", .Naslov = "Liječnik"},
             prikaz("DBEImeLijec", "Liječnik: the doctor's name", "DSBolovStavke"),
             prikaz("DBEUstanova", "Ustanova", "DSBolovStavke"),
             {.Ime = "DBESifBol", .Naslov = "Dijagnoza"},
             prikaz("DBENazBol", "Dijagnoza: its name", "DSBolovStavke"),
             {.Ime = "DBESifUzroka", .Naslov = "Uzrok spriječenosti na rad"},
             prikaz("DBENazUzroka", "Uzrok spriječenosti na rad: its name", "DSBolovStavke"),
             {.Ime = "DBEDatPoc", .Naslov = "Prvi dan po doznaci"},
             {.Ime = "DBEDatKraja", .Naslov = "Zadnji dan po doznaci"},
             {.Ime = "DBGrid1", .Naslov = "the notes' grid", .Mijenja = Nikad, .VanTaba = true},
         },
     .Tipke =
         {
             fokus("Shift+F6", "DBEBrDoznake", "the notes' Insert: the focus goes to the note number"),
             f9("DBESifOrgJed", "Tpregledorgjedform", "IzaberiOrgJedinicu"),
             f9("DBEdit1", "TPregledobvForm", "ObvezniciIzbor"),
             f9("DBEMaticnibroj", "TPregledOsigLicaForm", "OsiguraniciObveznikaIzbor"),
             f9("DBEPrviDanDoz", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBEBrDoznake", "TPregledBolForm", "Izbor već unesenog bolovanja: BolovanjaIzbor", Pregled),
             f9("DBEDatDoznake", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBEDatZaprimanja", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBESifLijecnika", "TPregLijecnikaForm", "LijecniciIzbor"),
             f9("DBESifBol", "TDijagnozeForm", "DijagnozeIzbor"),
             f9("DBESifUzroka", "TUzrokNesposobForm", "UzrociNesposobnostiIzbor"),
             f9("DBEDatPoc", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBEDatKraja", Kalendar, "Kalendar: IzaberiDatum"),
             f9Nista("DBEBrDoznake", "Izbor već unesenog bolovanja only while both browse", Unos),
             f9Nista("DBEMaticnibroj", "a pick only while its data set is edited or inserted", Pregled),
         }},

    {.Klasa = "TRefundacijaForm",
     .Meni = {"Prihodi-rashodi", "&Refundacije bolovanja"},
     .Kontrole =
         {
             {.Ime = "EObveznik", .Naslov = "Obveznik", .Mijenja = Nikad, .Izvor = "DSRefundacija"},
             prikaz("DBENazivObveznika", "Obveznik: its name", "DSRefundacija"),
             {.Ime = "DBEJMBG", .Naslov = "Osiguranik", .Mijenja = Nikad},
             prikaz("DBEImeOsiguranika", "Osiguranik: the person's name", "DSRefundacija"),
             {.Ime = "DBEBrDoznake", .Naslov = "Broj doznake", .Mijenja = Nikad},
             prikaz("DBEDatDoznake", "Datum doznake", "DSRefundacija"),
             {.Ime = "DBEdit4", .Naslov = "Prvi dan bolovanja", .Mijenja = Nikad},
             {.Ime = "DBEdit2", .Naslov = "Prvi dan po doznaci", .Mijenja = Nikad},
             prikaz("DBEZadnjiDanDoznake", "Zadnji dan po doznaci", "DSRefundacija"),
             prikaz("DBEdit11", "Uzrok nesp.", "DSRefundacija"),
             prikaz("DBENazivUzroka", "Uzrok nesp.: its name", "DSRefundacija"),
             {.Ime = "DBEdit16", .Naslov = "Iznos plate"},
             {.Ime = "DBEdit17", .Naslov = "Broj radnih sati"},
             {.Ime = "DBEdit5", .Naslov = "Prvi dan (koji se refundira)"},
             {.Ime = "DBEdit6", .Naslov = "Zadnji dan (koji se refundira)"},
             {.Ime = "DBEdit7", .Naslov = "Broj sati"},
             {.Ime = "DBEdit8", .Naslov = "Osnovica sata"},
             {.Ime = "DBEdit9", .Naslov = "Postotak naknade"},
             {.Ime = "DBEdit10", .Naslov = "Iznos naknade", .Mijenja = Nikad},
             {.Ime = "DBEdit14", .Naslov = "Datum isplate"},
             {.Ime = "DBRadioGroup1", .Naslov = "Način plaćanja"},
             {.Ime = "DBCheckBox1", .Naslov = "Refundacija isplaćena"},
         },
     .Tipke =
         {
             f9("DBEdit5", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBEdit6", Kalendar, "Kalendar: IzaberiDatum"),
             f9("DBEdit14", Kalendar, "Kalendar: IzaberiDatum"),
             f9Nista("DBEdit5", "a calendar only while the refund is edited or inserted", Pregled),
         }},

    {.Klasa = "Tzdusta",
     .Meni = {"Matične evidencije", "&Zdravstvene ustanove"},
     .Kontrole =
         {
             {.Ime = "dbeSifra", .Naslov = "Šifra *", .Mijenja = Nikad},
             {.Ime = "dbcbStatus", .Naslov = "Slog aktivan", .Novi = "1"},
             {.Ime = "dbeNaziv", .Naslov = "Naziv *"},
             {.Ime = "dbeVrsta", .Naslov = "Vrsta ustanove *"},
             {.Ime = "dbeOpcina", .Naslov = "Općina *"},
             {.Ime = "dbeMaticniBroj", .Naslov = "Matični/poreski broj"},
             {.Ime = "dbeUlica", .Naslov = "Ulica i broj"},
             {.Ime = "editZIPkod", .Naslov = "Mjesto", .Upis = "77000", .Izvor = "DSZdrUst", .Polje = "ZIP_ZIP_ID"},
             {.Ime = "dbeTelefon", .Naslov = "Telefon"},
             {.Ime = "dbeDjelatnost", .Naslov = "Djelatnost", .Novi = "851"},
             {.Ime = "dbeOrgJed", .Naslov = "Org. jedinica *", .Mijenja = Nikad, .Novi = "10101"},
             {.Ime = "dbeKorisnik", .Naslov = "Operater", .Mijenja = Nikad},
         },
     .Tipke =
         {
             fokus("F6", "dbeNaziv", "inserting: the focus on the name"),
             fokus("F5", "dbeNaziv", "editing: the focus on the name"),
             {.Tipka = "Alt+T",
              .Opis = "Evidencija trans.računa zdravstvenih ustanova",
              .Ucinak = Dijalog,
              .Cilj = "TTRZdrUstForm"},
             f9("dbeSifra", "TPregZdrUstForm", "ZdravstveneUstanoveIzbor", Pregled),
             f9Nista("dbeSifra", "the institution pick only while browsing", Izmjena),
             f9Nista("dbeOrgJed", "the unit never changes here", Izmjena),
             {.Tipka = "Alt+T",
              .Opis = "the accounts only while not editing",
              .Ucinak = Nista,
              .Cilj = "",
              .U = Izmjena},
             f9("dbeVrsta", "TVrstUstanForm", "VrstaUstanoveIzbor"),
             f9("dbeOpcina", "TopcineForm", "OpcineIzbor"),
             f9("editZIPkod", "TZipForm", "ZipKodoviIzbor"),
             f9("dbeDjelatnost", "TDjelatnostiForm", "DjelatnostiIzbor"),
         }},

    {.Klasa = "Tlijecnici",
     .Meni = {"Matične evidencije", "L&jekari"},
     .Kontrole =
         {
             {.Ime = "dbeSifra", .Naslov = "Šifra *", .Mijenja = Nikad},
             {.Ime = "dbcbStatus", .Naslov = "Slog aktivan", .Novi = "1"},
             {.Ime = "cmbKategorija",
              .Naslov = "Specijalnost * (the code's category)",
              .Mijenja = Unos,
              .Izvor = "DSLijecnici",
              .Polje = "LIJEC_ID"},
             {.Ime = "dbeJMBG", .Naslov = "&JMBG"},
             {.Ime = "dbeImePrezime", .Naslov = "Prezime i ime *"},
             {.Ime = "dbeUstanova", .Naslov = "Zdravstvena ustanova *"},
             {.Ime = "dbeZanimanje", .Naslov = "Specijalnost"},
             {.Ime = "dbeOdjel", .Naslov = "Odjel"},
             {.Ime = "dbeTelefon", .Naslov = "Telefon"},
             {.Ime = "dbeOpis", .Naslov = "Opis"},
             {.Ime = "dbeKorisnik", .Naslov = "Operater", .Mijenja = Nikad, .Novi = "OPERATER"},
         },
     .Tipke =
         {
             {.Tipka = "Alt+J",
              .Opis = "the label \"&JMBG\" leads to its box",
              .Ucinak = Fokus,
              .Cilj = "dbeJMBG",
              .U = Izmjena},
             {.Tipka = "Alt+T",
              .Opis = "Evidencija podataka o ljekarima u komisijama",
              .Ucinak = Dijalog,
              .Cilj = "TLijecnikKomisijaForm"},
             f9("dbeSifra", "TPregLijecnikaForm", "LijecniciIzbor", Pregled),
             f9("dbeUstanova", "TPregZdrUstForm", "ZdravstveneUstanoveIzbor"),
             f9("dbeZanimanje", "TZanimanjaForm", "ZanimanjaIzbor"),
             f9("dbeOdjel", "TOdjeljenjaForm", "OdjeljenjaIzbor"),
             f9Nista("dbeSifra", "the doctor pick only while browsing", Izmjena),
             f9Nista("dbeUstanova", "the institution's pick only while editing", Pregled),
         }},

    {.Klasa = "TLijecnikKomisijaForm",
     .Meni = {"Matične evidencije", "L&jekari"},
     .Tipka = "Alt+T",
     .Kontrole =
         {
             {.Ime = "dbeKomisija", .Naslov = "Šifra komisije *", .Mijenja = Unos},
             {.Ime = "dbeJMBG", .Naslov = "JMBG člana *", .Mijenja = Unos},
             // The member's name is typed only for a number that names no person and no doctor.
             {.Ime = "dbeNazivClana", .Naslov = "the member's name", .Uvjet = "LTIM_JMBGCLANA=0000000000000"},
             {.Ime = "dbdePocetak", .Naslov = "Početak angažovanja *"},
             {.Ime = "dbdeKraj", .Naslov = "Kraj angažovanja"},
         },
     .Tipke =
         {
             fokus("F6", "dbeKomisija", "on insert the focus goes to the commission"),
             fokus("F5", "dbdeKraj", "on edit the focus goes to the end date"),
             {.Tipka = "F8",
              .Opis = "the filter toggle \"Pregled po određenom polju\"",
              .Ucinak = Pritisnuto,
              .Cilj = "spbtnFilter",
              .Fokus = "editVrijednost"},
             f9("dbeKomisija", "TLijeTimForm", "LjekarskeKomisijeIzbor"),
             f9("dbeJMBG", "TPregledosigForm", "OsiguraniciIzbor"),
             f9("dbdePocetak", Kalendar, "Kalendar: IzaberiDatum"),
             f9("dbdeKraj", Kalendar, "Kalendar: IzaberiDatum"),
             {.Tipka = "F9",
              .Opis = "on edit the commission is read-only",
              .Ucinak = Nista,
              .Cilj = "",
              .Fokus = "dbeKomisija",
              .U = Izmjena,
              .Razlog = PickNaIzmjeni},
             {.Tipka = "F9",
              .Opis = "on edit the personal number is read-only",
              .Ucinak = Nista,
              .Cilj = "",
              .Fokus = "dbeJMBG",
              .U = Izmjena,
              .Razlog = PickNaIzmjeni},
         }},

    {.Klasa = "TLijtim",
     .Meni = {"Matične evidencije", "Lj&ekarske komisije"},
     .Kontrole =
         {
             {.Ime = "dbeSifra", .Naslov = "Šifra komisije *", .Mijenja = Nikad},
             {.Ime = "dbcbStatus", .Naslov = "Status sloga", .Novi = "1"},
             {.Ime = "dbeOpis", .Naslov = "Opis komisije *"},
             {.Ime = "dbeVrsta", .Naslov = "Vrsta komisije *", .Mijenja = Unos},
             {.Ime = "dbeOrgJed", .Naslov = "Organizaciona jedinica *", .Mijenja = Nikad, .Novi = "10101"},
             {.Ime = "dbeKorisnik", .Naslov = "Operater", .Mijenja = Nikad},
         },
     .Tipke =
         {
             fokus("F6", "dbeVrsta", "on insert the focus goes to the kind"),
             fokus("F5", "dbeOpis", "on edit the focus goes to the description"),
             f9("dbeSifra", "TLijeTimForm", "LjekarskeKomisijeIzbor", Pregled),
             f9("dbeVrsta", "TSpecijalnostiForm", "SpecijalnostiIzbor"),
             {.Tipka = "F9",
              .Opis = "the kind is read-only after insert",
              .Ucinak = Nista,
              .Cilj = "",
              .Fokus = "dbeVrsta",
              .U = Izmjena,
              .Razlog = "the description's pick beside the kind acts while editing, which would change the kind "
                        "that the stored code was composed of"},
             {.Tipka = "Alt+K", .Opis = "Clanovi &komisije", .Ucinak = Vidljivo, .Cilj = "ClanoviPanel"},
             {.Tipka = "Alt+T",
              .Opis = "Evidencija podataka o ljekarima u komisijama, on the members panel Alt+K showed",
              .Ucinak = Dijalog,
              .Cilj = "TLijecnikKomisijaForm"},
         }},

    {.Klasa = "TReceptiPregledForm",
     .Meni = {"Med. e&videncije", "Pregled &recepata"},
     .Stanja = Pregled,
     .Kontrole = {Tabela},
     .Tipke = {f2()}},
    {.Klasa = "TUputnicePregledForm",
     .Meni = {"Med. e&videncije", "Pregled &uputnica"},
     .Stanja = Pregled,
     .Kontrole = {Tabela},
     .Tipke = {f2()}},
    {.Klasa = "TPregPomForm",
     .Meni = {"Med. e&videncije", "Pregled p&omagala"},
     .Stanja = Pregled,
     .Kontrole = {Tabela},
     .Tipke = {f2()}},
    {.Klasa = "TPotvrdePregled1Form",
     .Meni = {"Med. e&videncije", "Pregled potvrda"},
     .Stanja = Pregled,
     .Tipke = {f2()}},
    // The pick lists the entry windows open with F9 in the number.
    {.Klasa = "TPotvrdePregledForm",
     .Meni = {"Med. e&videncije", "&Medicinska odobrenja"},
     .Tipka = "F9",
     .Fokus = "DBEBrPotvrde",
     .Stanja = Pregled,
     .Kontrole = {Tabela},
     .Tipke = {f2()}},
    {.Klasa = "TPregledOpsteForm",
     .Meni = {"Med. e&videncije", "Opste &potvrde"},
     .Tipka = "F9",
     .Fokus = "DBEBrPotvrde",
     .Stanja = Pregled,
     .Kontrole = {Tabela},
     .Tipke = {f2(),
               {.Tipka = "Tab",
                .Opis = "Tab in the grid moves to the next control, \"Prihvati\"",
                .Ucinak = Fokus,
                .Cilj = "btnOK",
                .Fokus = "DBGrid1"}}},
    {.Klasa = "TPregledPomociForm",
     .Meni = {"Prihodi-rashodi", "Novčane pomoći"},
     .Tipka = "F9",
     .Fokus = "DBEBrPotvrde",
     .Stanja = Pregled,
     .Kontrole = {Tabela},
     .Tipke = {f2()}},

    {.Klasa = "TPregledBolForm",
     .Meni = {"Med. e&videncije", "Pregled bolovanja"},
     .Stanja = Pregled,
     .Tipke = {f2(false)}},
    {.Klasa = "TPregledRefForm",
     .Meni = {"Med. e&videncije", "Pregled refundacija bolovanja"},
     .Stanja = Pregled,
     .Kontrole = {Tabela},
     .Tipke = {f2(false)}},
};

}  // namespace

// Hands the whole table to the shared checks under the name Zdravstvo, so a window, a control or a
// key is added as a row of Prozori and needs no test code of its own. It has to stand below the
// table, which it names, and in the same source file, because the unnamed namespace keeps Prozori
// from being seen elsewhere. The helpers and constants used in the rows are defined above the
// table for a like reason: Tabela is copied into the entries while the table is being built, so it
// must be initialized first.
KONTROLE_PROZORA(Zdravstvo, Prozori);
