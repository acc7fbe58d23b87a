// The started program's exception handler: what the data-access layer shows and what escapes a
// window reaches the clerk (an Oracle error in the layer's error dialog, any other in the
// program's error box) and the log, never standard error alone.
#include "program.h"

#include "codelists/StatOsig.h"
#include "dataaccess/OciErrorFrm.h"
#include "dataaccess/OciShowException.h"
#include "platform/db/dataset.h"
#include "platform/dbui/db_edits.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "tests/programdb/programclient.h"
#include "tests/programdb/programdb.h"

#include <gtest/gtest.h>

namespace {

// Answers every showing of the Oracle error dialog with OK and keeps the messages shown; each
// showing is saved as a screenshot named after the case.
class OracleDialogAnswers {
public:
    explicit OracleDialogAnswers(const std::string &name)
    {
        TOciErrorFrm *dialog = OciErrorFrm();
        if (!dialog)
            return;
        dialog->OnShow = [this, dialog, name](TObject *) {
            shown.push_back(dialog->ErrorText->Caption());
            testkit::pump();
            testkit::screenshot(dialog, name + "-" + std::to_string(shown.size()));
            dialog->OKBtn->Click();
        };
    }
    ~OracleDialogAnswers()
    {
        if (OciErrorFrm())
            OciErrorFrm()->OnShow = nullptr;
    }
    std::vector<String> shown;
};

int occurrences(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(ExceptionHandler, WhatTheLayerShowsReachesTheDialogOrTheErrorBoxAndTheLog)
{
    ASSERT_TRUE(startedProgram());
    ASSERT_NE(OciErrorFrm(), nullptr) << "the session's connect installed the Oracle error dialog";

    EOCINativeError oracle("ORA-20000: Obračun je zaključen");
    oracle.AddError(20000, "ORA-20000: Obračun je zaključen");
    EDatabaseError other("NOE171/UPS - Slog je u međuvremenu obrisao drugi korisnik");
    OracleDialogAnswers dialog("handler-layer-error");
    testkit::DialogScript boxes;
    boxes.answer(mrOk);
    testing::internal::CaptureStderr();
    ShowOCIException(oracle);
    ShowOCIException(other);
    const std::string standardError = testing::internal::GetCapturedStderr();

    EXPECT_EQ(dialog.shown, std::vector<String>{"ORA-20000: Obračun je zaključen"});
    ASSERT_EQ(boxes.requests().size(), 1u) << "the other error in the program's error box";
    EXPECT_EQ(boxes.requests()[0].text, "NOE171/UPS - Slog je u međuvremenu obrisao drugi korisnik.");
    EXPECT_EQ(boxes.requests()[0].caption, "Zdravstveno osiguranje u Dolmark");
    EXPECT_EQ(boxes.requests()[0].type, mtError);
    EXPECT_EQ(standardError.find("ORA-20000"), std::string::npos) << standardError;
    EXPECT_EQ(standardError.find("NOE171"), std::string::npos) << standardError;
    const std::string log = programdb::tekstLoga();
    EXPECT_EQ(occurrences(log, "(Greska: ORA-20000: Obračun je zaključen)"), 1) << log;
    EXPECT_EQ(occurrences(log, "(Greska: NOE171/UPS - Slog je u međuvremenu obrisao drugi korisnik)"), 1) << log;
}

// A code list's save that a trigger refuses: the server's message in the dialog, and the window
// still in insert with what the clerk typed, so that once the server takes it the same save
// goes through.
TEST(ExceptionHandler, ARefusedSaveLeavesTheRowAsTyped)
{
    ASSERT_TRUE(startedProgram());
    const std::string database = programclient::client();
    testkit::execSql(database, "create or replace function developer.statusosig_zakljucan() returns trigger"
                               " language plpgsql as $$ begin raise exception 'Šifarnik statusa je zaključan';"
                               " end $$;"
                               "create trigger statusosig_zakljucan before insert or update on developer.statusosig"
                               " for each row execute function developer.statusosig_zakljucan()");
    ASSERT_TRUE(StatusOsiguranikaAzuriranje());
    TStatusosigForm *f = StatusosigForm;
    const auto click = [f](TNavigateBtn button) {
        Application->SafeCall(f->DBNavigator1, [&] { f->DBNavigator1->BtnClick(button); });
    };
    testkit::pump();
    click(nbInsert);
    f->SifraEdBox->SetText("47");
    f->NazivBosanskiEdBox->SetText("Status na čekanju");
    f->NAzivHrvatskiEdBox->SetText("Status na čekanju (hr)");

    {
        OracleDialogAnswers dialog("handler-refused-save");
        testkit::DialogScript boxes;
        click(nbPost);
        ASSERT_EQ(dialog.shown.size(), 1u);
        EXPECT_NE(Pos("Šifarnik statusa je zaključan", dialog.shown[0]), 0) << dialog.shown[0].toUtf8();
        EXPECT_EQ(boxes.requests().size(), 0u) << "the dialog alone";
    }
    EXPECT_EQ(f->Upit()->State(), dsInsert);
    EXPECT_EQ(f->SifraEdBox->Text(), "47");
    EXPECT_EQ(f->NazivBosanskiEdBox->Text(), "Status na čekanju");
    EXPECT_EQ(f->NAzivHrvatskiEdBox->Text(), "Status na čekanju (hr)");
    EXPECT_EQ(testkit::scalarSql(database, "select count(*) from developer.statusosig where sta_id = 47"), "0");

    testkit::execSql(database, "drop trigger statusosig_zakljucan on developer.statusosig");
    click(nbPost);
    EXPECT_EQ(f->Upit()->State(), dsBrowse);
    EXPECT_EQ(testkit::scalarSql(database, "select sta_naziv_b || ' / ' || sta_naziv_h from developer.statusosig"
                                           " where sta_id = 47"),
              "Status na čekanju / Status na čekanju (hr)");
    f->Close();
    testkit::pump();
}

}  // namespace
