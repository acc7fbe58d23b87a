// A text column holds as many characters as it is wide, whatever the letters: as in the fund's
// database, whose code page has a byte for every letter, its size is its width, and a value of
// one character more is refused with the error that database gives.
#include "tests/oci/fixture.h"

#include <string>
#include <vector>

using namespace ocitest;

namespace {

std::string times(int n, const std::string &letter)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += letter;
    return s;
}

}  // namespace

TEST_F(OciTest, TextColumnsHoldTheirWidthInCharacters)
{
    // ASCII, Latin letters with diacritics, Cyrillic, and a sign of the code page that takes
    // three bytes of UTF-8
    const char *const letters[] = {"a", "č", "Ž", "ж", "Љ", "–"};
    // a string, the widest string, the narrowest LONG, a wide one
    for (const int width : {1, 20, 200, 255, 256, 4000}) {
        const std::string table = "oci_width_" + std::to_string(width), n = std::to_string(width);
        exec("create table " + table + " (v varchar(" + n + "), f char(" + n + "))");
        ASSERT_EQ(db->run("select v, f from " + table, nullptr, 0, OCI_DESCRIBE_ONLY), OCI_SUCCESS) << db->error();
        for (const ub4 position : {1u, 2u}) {
            OCIParam *p = nullptr;
            lib().OCIParamGet(db->stmt, OCI_HTYPE_STMT, db->err, reinterpret_cast<void **>(&p), position);
            ub4 type = 0, size = 0, display = 0;
            lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &type, nullptr, OCI_ATTR_DATA_TYPE, db->err);
            lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &size, nullptr, OCI_ATTR_DATA_SIZE, db->err);
            lib().OCIAttrGet(p, OCI_DTYPE_PARAM, &display, nullptr, OCI_ATTR_DISP_SIZE, db->err);
            EXPECT_EQ(type, position == 1 ? ub4(SQLT_CHR) : ub4(SQLT_AFC)) << table;
            EXPECT_EQ(size, ub4(width)) << table;
            EXPECT_EQ(display, ub4(width)) << table;
        }
        for (const char *letter : letters) {
            SCOPED_TRACE(n + " × " + letter);
            const std::string whole = times(width, letter);
            std::vector<Bind> binds{Bind::text(":V", whole)};
            exec("insert into " + table + " values (:v, :v)", &binds);
            // read as the data-access layer reads it: four bytes of room for every character
            ASSERT_EQ(db->run("select v, f from " + table, nullptr, 0), OCI_SUCCESS) << db->error();
            std::string v(size_t(4 * width), '\0'), f(v);
            ub2 vLength = 0, fLength = 0;
            sb2 vNull = 0, fNull = 0;
            lib().OCIDefineByPos(db->stmt, nullptr, db->err, 1, v.data(), sb4(v.size()), SQLT_CHR, &vNull, &vLength,
                                 nullptr, OCI_DEFAULT);
            lib().OCIDefineByPos(db->stmt, nullptr, db->err, 2, f.data(), sb4(f.size()), SQLT_CHR, &fNull, &fLength,
                                 nullptr, OCI_DEFAULT);
            ASSERT_EQ(lib().OCIStmtFetch(db->stmt, db->err, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS)
                << db->error();
            EXPECT_EQ(v.substr(0, vLength), whole);
            EXPECT_EQ(f.substr(0, fLength), whole);

            for (const char *column : {"v", "f"}) {
                std::vector<Bind> longer{Bind::text(":V", whole + letter)};
                EXPECT_EQ(db->run("update " + table + " set " + column + " = :v", &longer), OCI_ERROR) << column;
                EXPECT_EQ(db->errorCode(), 1401) << column << ": " << db->error();
            }
            EXPECT_EQ(db->rows("select count(*) from " + table + " where v = f and length(v) = " + n), (Rows{{"1"}}))
                << "the refused values changed nothing";
            exec("delete from " + table);
        }
    }
}
