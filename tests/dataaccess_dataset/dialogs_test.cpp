// The layer's dialogs under the offscreen platform: the error dialog with several error
// records, and the cancel dialog. Screenshots land in ZEPIK_SHOTS_DIR.
#include "datasettest.h"

#include "dataaccess/OciBreakFrm.h"
#include "dataaccess/OciDM.h"
#include "dataaccess/OciErrorFrm.h"
#include "dataaccess/OciLoginFrm.h"
#include "platform/core/registry.h"
#include "platform/testkit/uiapp.h"

namespace {

// The constructor's message makes no record of its own: the dialog reaches its end after the three
// added here. The last two share code 6512, so only their text tells them apart.
EOCINativeError threeRecords()
{
    EOCINativeError error("OCI_ERROR\r\nORA-00001: unique constraint (DEVELOPER.PK_OSIGURANICI) violated");
    error.AddError(1, "ORA-00001: unique constraint (DEVELOPER.PK_OSIGURANICI) violated");
    error.AddError(6512, "ORA-06512: at \"DEVELOPER.UNOS_OSIGURANIKA\", line 12");
    error.AddError(6512, "ORA-06512: at line 1");
    return error;
}

// All clicks happen inside OnShow, the last one on OK, so the dialog closes without a user and
// HandleException returns to the test.
TEST(ErrorDialog, StepsThroughTheRecordsAndNeverNests)
{
    testkit::uiApplication();
    std::vector<String> passedOn;
    // The handlers capture this test's locals: they go with the test however it ends, so a
    // failed assertion leaves nothing for the next test to call.
    struct Restore {
        // The order matters: RemoveErrorDialog puts the previous handler back, which is the lambda
        // below, and only then can it be cleared. As restore is declared after passedOn, it is
        // destroyed first, while the vector still exists.
        ~Restore()
        {
            RemoveErrorDialog();
            Application->OnException = nullptr;
        }
    } restore;
    // Set before InstallErrorDialog, so that this is the previous handler to which the dialog
    // passes what it does not show.
    Application->OnException = [&](TObject *, Exception &e) { passedOn.push_back(e.Message); };
    InstallErrorDialog();
    TOciErrorFrm *form = OciErrorFrm();
    ASSERT_NE(form, nullptr);

    // A nested dialog would run OnShow again and raise this to 2.
    int shown = 0;
    form->OnShow = [&](TObject *) {
        ++shown;
        EXPECT_EQ(form->ErrorText->Caption(),
                  "OCI_ERROR\r\nORA-00001: unique constraint (DEVELOPER.PK_OSIGURANICI) violated");
        EXPECT_FALSE(form->DetailsPanel->Visible());
        EXPECT_EQ(form->DetailsBtn->Caption(), "Detaljno >>");
        testkit::pump();
        testkit::screenshot(form, "oci_error_dialog");

        // Opens the details on the first record, so there is nothing to go back to yet.
        form->DetailsBtn->Click();
        EXPECT_EQ(form->DetailsBtn->Caption(), "<< Detaljno");
        EXPECT_FALSE(form->BackBtn->Enabled());
        EXPECT_TRUE(form->NextBtn->Enabled());
        // The code is padded to five digits, 1 to "00001" and 6512 to "06512"; the object is the
        // name in the parentheses of the message.
        EXPECT_EQ(form->NativeResult->Text(), "00001");
        EXPECT_EQ(form->ServerObject->Text(), "DEVELOPER.PK_OSIGURANICI");
        testkit::pump();
        testkit::screenshot(form, "oci_error_dialog_details");

        form->NextBtn->Click();
        // The name from the first record must not linger here. An ORA-06512 record leaves the
        // object empty even though its text names DEVELOPER.UNOS_OSIGURANIKA.
        EXPECT_EQ(form->NativeResult->Text(), "06512");
        EXPECT_EQ(form->ServerObject->Text(), "");
        form->NextBtn->Click();
        EXPECT_TRUE(form->BackBtn->Enabled());
        EXPECT_FALSE(form->NextBtn->Enabled());
        EXPECT_EQ(form->DbMessageText->Text(), "ORA-06512: at line 1");

        // a second Oracle error while the dialog is open goes to the previous handler
        EOCINativeError second("OCI_ERROR\r\nORA-00054: resource busy");
        // This call runs inside the outer HandleException, which is still showing the form.
        Application->HandleException(nullptr, second);
        form->OKBtn->Click();
    };
    EOCINativeError error = threeRecords();
    Application->HandleException(nullptr, error);
    EXPECT_EQ(shown, 1);
    // Only the second error is here; the first was shown by the dialog and not passed on.
    EXPECT_EQ(passedOn, std::vector<String>{"OCI_ERROR\r\nORA-00054: resource busy"});

    // other exceptions go past the dialog
    EDatabaseError plain("NOE171/UPS - Slog je u međuvremenu obrisao drugi korisnik");
    // An EDatabaseError that is no EOCINativeError: the count of shown dialogs stays at 1 and the
    // handler gets its second message.
    Application->HandleException(nullptr, plain);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(passedOn.size(), 2u);

    // Cleared while the form still exists: after RemoveErrorDialog OciErrorFrm() is null and the
    // form pointer must not be used.
    form->OnShow = nullptr;
    RemoveErrorDialog();
    EXPECT_EQ(OciErrorFrm(), nullptr);
    // The same error that opened the dialog before now goes straight to the handler, as its third
    // message.
    Application->HandleException(nullptr, error);
    EXPECT_EQ(passedOn.size(), 3u) << "the previous handler is back";
}

// Unlike the error dialog, this one does not wait for a button: ShowCancelDialog returns with the
// form visible. Hiding keeps the form, which is why it can still be asked for Visible afterwards.
TEST(CancelDialog, ShowsAndHides)
{
    testkit::uiApplication();
    ShowCancelDialog(&dataaccessdb::database());
    ASSERT_NE(OciBreakFrm(), nullptr);
    EXPECT_TRUE(OciBreakFrm()->Visible());
    EXPECT_EQ(OciBreakFrm()->BreakBtn->Caption(), "  Prekini !");
    testkit::pump();
    testkit::screenshot(OciBreakFrm(), "oci_cancel_dialog");
    HideCancelDialog();
    EXPECT_FALSE(OciBreakFrm()->Visible());
}

}  // namespace

namespace {

// Shows the same form four times: to save a profile, to load and delete it, for the new password,
// and for the login page again. Each OnShow ends with a button click that decides the result, true
// for OK and false for Cancel. Sizes taken in the first pass are compared in the later ones, so
// the order of the passes matters.
TEST(LoginDialog, KeepsAProfileWithoutThePassword)
{
    testkit::uiApplication();
    dataaccessdb::database();  // the test's private registry
    // Never connected in this test; it only carries the login values into the dialog and back out.
    TOCIDatabase db(nullptr);
    db.SetDatabaseName("DA3_LOGIN");
    db.SetUserName("scott");
    db.SetServerName("zepik");
    TOciLoginFrm *form = OciLoginFrm();
    // the buttons' distances from the bottom-right corner, and the form's height on the login page
    const auto distance = [&](TControl *button) {
        // With a client width of 400 and a button at 300, x is 100. It stays 100 when the form is
        // resized, as long as the button keeps to its corner.
        return TPoint{form->ClientWidth() - button->Left(), form->ClientHeight() - button->Top()};
    };
    const auto okDistance = [&] { return distance(form->btnOk); };
    const auto cancelDistance = [&] { return distance(form->btnCancel); };
    // A control's Top counts from its page, so the page's own Top is added to compare with the
    // buttons on the form: 10 + 200 + 25 gives 235. This holds only for direct children of the
    // page.
    const auto bottom = [](TControl *control, TControl *page) {
        return page->Top() + control->Top() + control->Height();
    };
    // Filled by the first OnShow and read by the later ones, so they live outside the handlers.
    int loginHeight = 0;
    TPoint okAt, cancelAt;
    form->OnShow = [&](TObject *) {
        loginHeight = form->ClientHeight();
        okAt = okDistance();
        cancelAt = cancelDistance();
        EXPECT_LE(form->tbshtLogin->Top() + form->tbshtLogin->Height(), form->btnOk->Top());
        EXPECT_LE(bottom(form->pnlProfile, form->tbshtLogin), form->btnOk->Top()) << "the last row shows whole";
        EXPECT_TRUE(form->tbshtLogin->Visible());
        EXPECT_FALSE(form->tbshtNewPassword->Visible());
        EXPECT_EQ(form->edtUserName->Text(), "scott");
        EXPECT_EQ(form->cmbbxAuthMode->Items()->Count(), 3);
        // Mixed case on purpose: the values must come back as typed, while the profile's name is
        // in upper case.
        form->edtUserName->SetText("Referent");
        form->edtPassword->SetText("tajna");
        form->cmbbxService->SetText("Zepik_Test");
        // Index 1 is read back below both as amSysDba and as the number 1 in the profile.
        form->cmbbxAuthMode->SetItemIndex(1);
        testkit::pump();
        testkit::screenshot(form, "oci_login_dialog");
        form->btnOk->Click();
    };
    ASSERT_TRUE(ShowLoginDialog(&db, true));
    EXPECT_EQ(db.GetUserName(), "Referent");
    EXPECT_EQ(db.GetPassword(), "tajna");
    EXPECT_EQ(db.GetServerName(), "Zepik_Test");
    EXPECT_EQ(db.GetAuthentMode(), amSysDba);

    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    // The key is named server, " - ", user, in upper case: "Zepik_Test" and "Referent" give
    // "ZEPIK_TEST - REFERENT".
    ASSERT_TRUE(registry.OpenKeyReadOnly(String(OCIProfilesKey) + "\\ZEPIK_TEST - REFERENT"));
    EXPECT_EQ(registry.ReadString("UserName"), "Referent");
    EXPECT_EQ(registry.ReadString("ServerName"), "Zepik_Test");
    EXPECT_EQ(registry.ReadInteger("AuthentMode"), 1);
    EXPECT_FALSE(registry.ValueExists("Password")) << "a profile never keeps the password";
    registry.CloseKey();

    // the profile comes back in the list, loads without a password, and can be deleted
    form->OnShow = [&](TObject *) {
        EXPECT_EQ(form->cmbbxProfile->Text(), "ZEPIK_TEST - REFERENT");
        // Overwritten first, so that "Referent" below can only come from LoadProfile. The password
        // ends up empty although db still holds "tajna".
        form->edtUserName->SetText("drugi");
        form->LoadProfile("ZEPIK_TEST - REFERENT");
        EXPECT_EQ(form->edtUserName->Text(), "Referent");
        EXPECT_EQ(form->edtPassword->Text(), "");
        // Takes the profile off the list at once. The Cancel that follows does not undo this: the
        // registry key is gone after the dialog closes.
        form->DeleteProfile();
        EXPECT_EQ(form->cmbbxProfile->Items()->IndexOf("ZEPIK_TEST - REFERENT"), -1);
        form->btnCancel->Click();
    };
    EXPECT_FALSE(ShowLoginDialog(&db, true));
    EXPECT_FALSE(registry.KeyExists(String(OCIProfilesKey) + "\\ZEPIK_TEST - REFERENT"));

    // the new-password page: OK only while both entries agree and are not empty
    form->OnShow = [&](TObject *) {
        // With pages 300 and 120 high, for example, the form must lose exactly the difference of
        // 180.
        EXPECT_EQ(form->ClientHeight(), loginHeight - (form->tbshtLogin->Height() - form->tbshtNewPassword->Height()))
            << "the form is as much lower as the new-password page is lower than the login page";
        EXPECT_LT(form->tbshtNewPassword->Height(), form->tbshtLogin->Height());
        EXPECT_EQ(okDistance(), okAt);
        EXPECT_EQ(cancelDistance(), cancelAt);
        EXPECT_LE(form->tbshtNewPassword->Top() + form->tbshtNewPassword->Height(), form->btnOk->Top());
        EXPECT_LE(bottom(form->edtVerify, form->tbshtNewPassword), form->btnOk->Top());
        EXPECT_FALSE(form->tbshtLogin->Visible());
        EXPECT_TRUE(form->tbshtNewPassword->Visible());
        EXPECT_FALSE(form->btnOk->Enabled());
        // The button follows each change of text: "nova" against nothing and against "nov" keeps
        // it off, and the full match turns it on.
        form->edtNewPassword->SetText("nova");
        EXPECT_FALSE(form->btnOk->Enabled());
        form->edtVerify->SetText("nov");
        EXPECT_FALSE(form->btnOk->Enabled());
        form->edtVerify->SetText("nova");
        EXPECT_TRUE(form->btnOk->Enabled());
        testkit::pump();
        testkit::screenshot(form, "oci_login_new_password");
        form->btnCancel->Click();
    };
    // The second argument picks the page: false shows the new password, true the login.
    EXPECT_FALSE(ShowLoginDialog(&db, false));

    // back on the login page the form has its login height again
    form->OnShow = [&](TObject *) {
        // The shrinking for the other page must be undone in full, or the form would drift with
        // each switch.
        EXPECT_EQ(form->ClientHeight(), loginHeight);
        EXPECT_EQ(okDistance(), okAt);
        form->btnCancel->Click();
    };
    EXPECT_FALSE(ShowLoginDialog(&db, true));
    // The form is not destroyed here, and the handler captures locals of this test by reference.
    form->OnShow = nullptr;
}

}  // namespace

namespace {

TEST(CatalogModule, ListsWhatTheConnectionSees)
{
    testkit::uiApplication();
    dataaccessdb::database();
    dataaccessdb::createTable("katalog_t", "id numeric(10)");
    InstallOCIDialogs();
    TStringList names;
    // The table was created in lower case without a schema prefix in its name, yet it is listed as
    // DEVELOPER.KATALOG_T. Only its presence is checked, as the list may hold other tables.
    TOCIDatabase::GetNamesList(2, "TESTDB", &names, false, String());
    EXPECT_GE(names.IndexOf("DEVELOPER.KATALOG_T"), 0) << names.Text();
    names.Add("stale");
    ListSequences("TESTDB", &names, true);
    EXPECT_EQ(names.IndexOf("stale"), -1) << "the list is cleared first";
    // An unknown package gives an empty list, not an error, and what ListSequences left is cleared
    // as well.
    ListPackageProcedures("TESTDB", "DEVELOPER.NEPOSTOJECI", &names);
    EXPECT_EQ(names.Count(), 0);
}

// A table's fields, and with system objects ROWID and ROWNUM: a query of all it offers runs.
TEST(CatalogModule, OffersATablesFieldsThatAQueryReads)
{
    testkit::uiApplication();
    dataaccessdb::database();
    dataaccessdb::createNumbered("katalog_polja", 3);
    InstallOCIDialogs();
    TStringList names;
    TOCIDatabase::GetNamesList(6, "TESTDB", &names, false, "katalog_polja");
    EXPECT_EQ(names.CommaText().toUtf8(), "ID,TXT");
    // The flag appends ROWID and ROWNUM after the table's own columns. This is an ASSERT because
    // the list becomes the select list below.
    TOCIDatabase::GetNamesList(6, "TESTDB", &names, true, "katalog_polja");
    ASSERT_EQ(names.CommaText().toUtf8(), "ID,TXT,ROWID,ROWNUM");

    TOCIQuery query(nullptr);
    query.SetDatabaseName("TESTDB");
    query.SQL().Add("select " + names.CommaText() + " from katalog_polja where id > 1");
    query.Open();
    std::vector<std::string> rows;
    for (; !query.Eof(); query.Next())
        rows.push_back(query.FieldByName("ID")->AsString().toUtf8() + ":" +
                       query.FieldByName("ROWNUM")->AsString().toUtf8());
    // ROWNUM counts the rows that passed the where clause: id 1 is left out, so id 2 gets 1 and id
    // 3 gets 2.
    EXPECT_EQ(rows, (std::vector<std::string>{"2:1", "3:2"}));
    EXPECT_FALSE(query.FieldByName("ROWID")->AsString().IsEmpty());
}

}  // namespace
