#pragma once
// What the agreement forms' tests share: the fixture's database, a form printed over the real
// print query as the print window prints it, and the texts of its pages.
#include "../programdb/programdb.h"
#include "../reportengine/commands.h"

#include "dataaccess/OciQuery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"
#include "reportengine/repDBDS.h"
#include "reportengine/repDevice.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repExport.h"
#include "reportengine/repPage.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repReport.h"
#include "reports/UpitiZaPrint.h"
#include "reports/obrasci/Obrasci.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace obrascitest {

// The partner countries in their menu's order.
inline constexpr TClanica SveClanice[] = {
    TClanica::Hrvatska, TClanica::Njemacka, TClanica::Italija, TClanica::Belgija,   TClanica::Slovenija,
    TClanica::Austrija, TClanica::CrnaGora, TClanica::Srbija,  TClanica::Holandija, TClanica::Turska};

const char *const Obveznik = "4209300000001";  // every country's lone holder and family holder
const char *const DrugiObveznik = "4209300000002";

inline void spoji()
{
    static const bool spojeno = [] {
        const std::string &baza = programdb::spoji("obrasci");
        testkit::execSql(baza, programdb::izvornaDatoteka("tests/reports/upitizaprint.sql"));
        testkit::execSql(baza, programdb::izvornaDatoteka("tests/reports/obrasci.sql"));
        testkit::execSql(baza, programdb::izvornaDatoteka("tests/reports/obrasci2.sql"));
        return true;
    }();
    (void)spojeno;
}

inline std::filesystem::path izlaz()
{
    const std::filesystem::path folder =
        std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "obrasci";
    std::filesystem::create_directories(folder);
    return folder;
}

// The texts as the build copies them beside the program.
inline String folderTekstova() { return String(std::getenv("ZEPIK_BINARY_DIR")) + "/app/obrasci/"; }

const TUstanova Ustanova{"ROROV ORIRODAZADUD OZUDEZIVOD I DEVOVEROZOVO DOLMARK", "Titova 1, 71000 Sarajevo",
                         "033 111 222", "033 111 223", "obrasci@zavod.ba"};

inline const TOpisObrasca &opis(TClanica clanica, const char *oznaka)
{
    for (const TOpisObrasca &o : ObrasciClanice(clanica))
        if (std::string(o.Oznaka) == oznaka)
            return o;
    throw std::logic_error(std::string("no form ") + oznaka);
}

inline bool odjavni(const TOpisObrasca &o)
{
    for (const TTraka *t : {&o.Glava, &o.Clanovi, &o.Kraj})
        for (const TPolje &p : t->Polja)
            if (std::string(p.Kolona) == "ODJAVA")
                return true;
    return false;
}

struct Tekst {
    int lijevo, gore;
    std::string tekst;
};

struct Strana {
    int broj;  // within the form where the form numbers its own pages
    std::vector<Tekst> tekstovi;

    bool ima(const std::string &t) const
    {
        for (const Tekst &x : tekstovi)
            if (x.tekst == t)
                return true;
        return false;
    }
};

// The print query the window binds for the scope and the form's date kind; the Montenegrin
// diplomats' form has queries of its own.
inline int brojUpita(TClanica clanica, const TOpisObrasca &opis, bool svi, bool odjava)
{
    if (clanica == TClanica::CrnaGora && std::string(opis.Izvjestaj) == "repReport4")
        return svi ? 5 : 6;
    return (svi ? 2 : 1) + (odjava ? 2 : 0);
}

// One form printed as the print window prints it: the query of the scope and the form's date
// kind, bound and opened, under the window's pipeline.
struct Stampa {
    Stampa(TClanica clanica, const TOpisObrasca &opis, const char *obveznik, const std::string &nosilac = "",
           const String &folder = folderTekstova())
    {
        spoji();
        const bool odjava = odjavni(opis);
        upit.reset(NoviUpitZaPrint(nullptr, clanica, brojUpita(clanica, opis, nosilac.empty(), odjava)));
        upit->ParamByName("paramOBVEZNIK")->SetAsString(obveznik);
        if (odjava)
            upit->ParamByName("paramODJAVA")->SetAsDateTime(EncodeDate(2026, 9, 30));
        else
            upit->ParamByName("paramPRIJAVA")->SetAsDateTime(EncodeDate(2026, 3, 2));
        if (!nosilac.empty())
            upit->ParamByName("paramNOSIOC")->SetAsString(String(nosilac));
        upit->Open();
        izvor.SetDataSet(upit.get());
        pipeline.SetDataSource(&izvor);
        report.reset(NapraviObrazac(nullptr, opis, &pipeline, Ustanova, folder));
        stranice.OnReceivePage = [this](TObject *, TRepPage *page) {
            if (page->Calculating)
                return;
            Strana s{page->PageNo, {}};
            for (int i = 0; i < page->DrawCommandCount(); ++i)
                if (auto *t = dynamic_cast<TRepDrawText *>(page->DrawCommands(i)))
                    s.tekstovi.push_back({t->Left, t->Top, t->Text.toUtf8()});
            strane.push_back(s);
        };
        stranice.SetPublisher(report->Publisher());
    }

    void stampaj() { report->Produce(); }

    // Prints into a PDF (and page 1 as a PNG beside it); answers the PDF's file.
    std::string pdf(const std::string &ime)
    {
        const std::filesystem::path file = izlaz() / (ime + ".pdf");
        TRepExportDevice pdf(nullptr);
        pdf.SetResolution(report->GetPrinter()->GetPixelsPerInch().Y);
        pdf.SetFileName(String(file.string()));
        pdf.SetPublisher(report->Publisher());
        stampaj();
        pdf.SetPublisher(nullptr);
        runCommand("pdftoppm -png -singlefile -r 60 -f 1 -l 1 " + file.string() + " " + (izlaz() / ime).string());
        return file.string();
    }

    // The pages on which the text prints.
    std::vector<int> straneSa(const std::string &t) const
    {
        std::vector<int> s;
        for (size_t i = 0; i < strane.size(); ++i)
            if (strane[i].ima(t))
                s.push_back(int(i) + 1);
        return s;
    }

    std::unique_ptr<TOCIQuery> upit;
    TDataSource izvor;
    TRepDSPipeline pipeline{nullptr};
    std::unique_ptr<TRepReport> report;
    TRepDevice stranice{nullptr};
    std::vector<Strana> strane;
};

inline std::string ime(std::string oznaka)
{
    for (char &c : oznaka)
        if (c == '/' || c == ' ')
            c = '-';
    return oznaka;
}

// The holders of a country in the fixture: the family holder (entered first) and the lone one.
inline std::string porodica(int kk)
{
    return "93" + std::string(kk < 10 ? "0" : "") + std::to_string(kk) + "200000000";
}
inline std::string samac(int kk) { return "93" + std::string(kk < 10 ? "0" : "") + std::to_string(kk) + "100000000"; }

// The member lines printed on a page: the texts at the left of the form's member surname.
inline std::vector<std::string> clanovi(const Strana &strana, const TOpisObrasca &o)
{
    const int lijevo = (10 + o.Clanovi.Polja.at(0).Lijevo) * 1000;
    std::vector<std::string> c;
    for (const Tekst &t : strana.tekstovi)
        if (t.lijevo == lijevo)
            c.push_back(t.tekst);
    return c;
}

}  // namespace obrascitest
