// LOB, LONG and cursor parameters: references to another's locator, streams over elements.
#include "tests/dataaccessdb/dataaccessdb.h"

#include "dataaccess/OciParams.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/codepage.h"
#include "platform/core/lists.h"
#include "platform/core/stream.h"
#include "platform/db/fields.h"
#include "platform/db/fieldtypes.h"
#include "platform/gfx/graphic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The message of the exception that body raises, or "no error".
template <typename Body>
String messageOf(Body body)
{
    try {
        body();
    } catch (const Exception &e) {
        return e.Message;
    }
    return String("no error");
}

class LobParams : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataaccessdb::createTable("da2_lobs", "id integer primary key, c clob, b blob");
        dataaccessdb::exec("insert into developer.da2_lobs (id, c, b) values (1, 'old', '\\x00'::bytea)");
    }
    // ends the connection's transaction: its locks would hold the next test's table set-up
    void TearDown() override { dataaccessdb::database().Rollback(); }
    std::unique_ptr<TOCIQuery> query(const std::string &sql)
    {
        auto q = std::make_unique<TOCIQuery>();
        q->SetDatabaseName("TESTDB");
        q->SQL().Add(sql.c_str());
        return q;
    }
    static std::string readAll(TStream &stream)
    {
        std::string bytes(size_t(stream.Size()), '\0');
        stream.Seek(0, soFromBeginning);
        if (!bytes.empty())
            stream.ReadBuffer(bytes.data(), Int64(bytes.size()));
        return bytes;
    }
    static void write(TStream &stream, const std::string &bytes)
    {
        stream.WriteBuffer(bytes.data(), Int64(bytes.size()));
    }
    // Whether row `id` meets the condition on the server.
    bool holds(int id, const std::string &condition)
    {
        auto q = query("select id from da2_lobs where id = " + std::to_string(id) + " and " + condition);
        q->Open();
        return !q->IsEmpty();
    }
    // The CLOB and BLOB of a row, read back whole.
    std::pair<std::string, std::string> row(int id)
    {
        auto q = query("select c, b from da2_lobs where id = " + std::to_string(id));
        q->Open();
        EXPECT_FALSE(q->IsEmpty()) << "row " << id;
        auto c = q->CreateBlobStream(q->FieldByName("C"), bmRead);
        auto b = q->CreateBlobStream(q->FieldByName("B"), bmRead);
        return {readAll(*c), readAll(*b)};
    }
};

TEST_F(LobParams, WrittenThroughAReferencedLocatorAndBoundIntoAnotherRow)
{
    // a CLOB's text is in code page 1250 here, its letters one byte each
    std::string text(70000, 'x');
    const std::string letters = ToCp1250("čćžšđČĆŽŠĐ");
    for (size_t i = 0; i < text.size(); i += 7)
        text[i] = i % 2 ? letters[i % letters.size()] : char('a' + i % 26);
    std::string bytes(50000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 % 256);

    // a locator is written through only where Oracle lets it be: from a row locked for writing
    auto source = query("select c, b from da2_lobs where id = 1 for update");
    source->Open();
    auto insert = query("insert into da2_lobs (id, c, b) values (:id, :c, :b)");
    TOciParam *c = insert->ParamByName("C");
    TOciParam *b = insert->ParamByName("B");
    // the parameters are not bound yet: the references wait for the statement
    c->AssignByRef(source->FieldByName("C"), -1);
    b->AssignByRef(source->FieldByName("B"), -1);
    EXPECT_EQ(c->ODataType(), otCLOB);
    EXPECT_EQ(b->ODataType(), otBLOB);
    EXPECT_FALSE(c->IsNull());
    write(*c->CreateStream(bmWrite), text);
    write(*b->CreateStream(bmWrite), bytes);
    EXPECT_TRUE(readAll(*c->CreateStream(bmRead)) == text);

    // bound twice: the references outlive the statement of the first run
    for (int id : {2, 3}) {
        insert->ParamByName("ID")->SetAsInteger(id);
        insert->ExecSQL();
    }
    dataaccessdb::database().Commit();

    for (int id : {2, 3}) {
        const auto [clob, blob] = row(id);
        // compared whole, reported by size
        EXPECT_TRUE(clob == text) << "row " << id << ": " << clob.size() << " characters";
        EXPECT_TRUE(blob == bytes) << "row " << id << ": " << blob.size() << " bytes";
        EXPECT_TRUE(
            holds(id, "length(c) = 70000 and substr(c, 1, 15) = '" + FromCp1250(text.substr(0, 15)).toUtf8() + "'"))
            << "row " << id;
    }
}

TEST_F(LobParams, LobFieldsEditedInADataSetReachTheirRowOnPost)
{
    const std::string text(40000, 'q');
    std::string bytes(30000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 256);

    auto live = query("select t.*, t.rowid from da2_lobs t order by id");
    live->Open();
    live->Edit();
    write(*live->CreateBlobStream(live->FieldByName("C"), bmWrite), text);
    write(*live->CreateBlobStream(live->FieldByName("B"), bmWrite), bytes);
    live->Post();
    // a new row gets empty LOBs and their locators back on post; then it is written through them
    live->Append();
    live->FieldByName("ID")->SetAsInteger(5);
    live->Post();
    live->Edit();
    live->FieldByName("C")->SetAsString("nova");
    live->Post();
    dataaccessdb::database().Commit();

    const auto [clob, blob] = row(1);
    EXPECT_TRUE(clob == text) << clob.size() << " characters";
    EXPECT_TRUE(blob == bytes) << blob.size() << " bytes";
    EXPECT_EQ(row(5).first, "nova");
}

// A CLOB is a memo: its letters read and write as the clerk typed them, and its stream counts
// characters, so that a part read or written at a place takes whole letters.
TEST_F(LobParams, AClobKeepsItsLettersInPlace)
{
    dataaccessdb::exec("update developer.da2_lobs set c = 'Đurić tuđi' where id = 1");
    auto live = query("select t.*, t.rowid from da2_lobs t where id = 1");
    live->Open();
    TField *c = live->FieldByName("C");
    EXPECT_EQ(c->DataType(), ftMemo);
    EXPECT_EQ(c->AsString(), String("Đurić tuđi"));
    live->Edit();
    {
        const auto stream = live->CreateBlobStream(c, bmReadWrite);
        EXPECT_EQ(stream->Size(), 10);
        std::string part(4, '\0');
        stream->Seek(6, soFromBeginning);
        EXPECT_EQ(stream->Read(part.data(), 4), 4);
        EXPECT_EQ(FromCp1250(part), String("tuđi"));
        stream->Seek(2, soFromBeginning);
        write(*stream, ToCp1250("žš"));
        stream->Seek(0, soFromEnd);
        write(*stream, ToCp1250(" čć"));
        EXPECT_EQ(stream->Size(), 13);
    }
    live->Post();
    EXPECT_EQ(c->AsString(), String("Đužšć tuđi čć"));
    EXPECT_TRUE(holds(1, "c = 'Đužšć tuđi čć'"));

    live->Edit();
    c->SetAsString("ČĆŽŠĐ");
    live->Post();
    EXPECT_TRUE(holds(1, "c = 'ČĆŽŠĐ'"));
    EXPECT_EQ(c->AsString(), String("ČĆŽŠĐ"));

    // a sign the code page lacks, of two, three or four bytes in UTF-8, still takes one place,
    // also one it would write as two letters
    dataaccessdb::exec("insert into developer.da2_lobs (id, c) values (2, 'Ж→𝄞 tuđi')");
    auto other = query("select c from da2_lobs where id = 2");
    other->Open();
    const auto stream = other->CreateBlobStream(other->FieldByName("C"), bmRead);
    EXPECT_EQ(stream->Size(), 8);
    EXPECT_EQ(readAll(*stream).substr(3), ToCp1250(" tuđi"));
    std::string part(4, '\0');
    stream->Seek(4, soFromBeginning);
    EXPECT_EQ(stream->Read(part.data(), 4), 4);
    EXPECT_EQ(FromCp1250(part), String("tuđi"));
}

TEST_F(LobParams, ReferencesAndStreamsRefuseWhatTheyCannotHold)
{
    auto source = query("select id, c from da2_lobs");
    source->Open();
    auto target = query("insert into da2_lobs (id, c) values (9, :c)");
    TOciParam *c = target->ParamByName("C");
    const String noe83 = "NOE83/PAR - Parametru ne može biti pridružena vrijednost po referenci";
    EXPECT_EQ(messageOf([&] { c->AssignByRef(source->FieldByName("ID"), -1); }), noe83) << "not a LOB column";
    EXPECT_EQ(messageOf([&] { c->AssignByRef(target.get(), -1); }), noe83) << "neither field nor parameter";
    c->SetODataType(otBLOB);
    EXPECT_EQ(messageOf([&] { c->AssignByRef(source->FieldByName("C"), 0); }), noe83) << "a CLOB into a BLOB";
    c->SetODataType(otCLOB);
    EXPECT_TRUE(c->IsNull()) << "an unbound LOB parameter that refers to nothing";
    c->AssignByRef(source->FieldByName("C"), 0);
    EXPECT_FALSE(c->IsNull());
    EXPECT_EQ(messageOf([&] { c->Value(); }), "NOE81/PAR - For complex type params use specific methods");

    // a parameter refers to another parameter's reference
    TOciParam *copy = target->Params().Add();
    copy->AssignByRef(c, -1);
    EXPECT_TRUE(readAll(*copy->CreateStream(bmRead)) == "old");

    c->SetOParamType(odOut);
    EXPECT_EQ(messageOf([&] { c->CreateStream(bmWrite); }), "NOE120/BLOB - BLOB field [C] readonly");
    TOciParam *number = target->Params().Add();
    number->SetAsInteger(1);
    EXPECT_EQ(messageOf([&] { number->CreateStream(bmRead); }),
              "NOE121/BLOB - TOCILongStream can't be used for field []");
}

// A LOB parameter takes a copy of the row's locator, which outlives the query it came from; one
// not yet bound has no locator to take it.
TEST_F(LobParams, AssigningLobAndLongFieldsCopiesWholeValues)
{
    const String letters(9000, u'ž');
    const std::string text = ToCp1250(letters);
    dataaccessdb::exec("update developer.da2_lobs set c = repeat('ž', 9000), b = '\\x0001'::bytea where id = 1");
    // a locator is written through only where Oracle lets it be: from a row locked for writing
    auto source = query("select c, b from da2_lobs where id = 1 for update");
    source->Open();
    auto insert = query("insert into da2_lobs (id, c, b) values (4, :c, :b)");
    EXPECT_EQ(messageOf([&] { insert->ParamByName("C")->AssignField(source->FieldByName("C")); }),
              "NOE120/BLOB - BLOB field [C] readonly");
    insert->Prepare();
    // one that referred to another row's locator takes the copy in a locator of its own
    dataaccessdb::exec("insert into developer.da2_lobs (id, c) values (7, 'sedmi')");
    auto other = query("select c from da2_lobs where id = 7");
    other->Open();
    insert->ParamByName("C")->AssignByRef(other->FieldByName("C"), -1);
    insert->ParamByName("C")->AssignFieldValue(source->FieldByName("C"), Variant(), 0);
    insert->ParamByName("B")->AssignField(source->FieldByName("B"));
    EXPECT_EQ(dynamic_cast<TBlobField *>(other->FieldByName("C"))->AsBytes(), "sedmi");
    source->Close();  // its locators go with it
    insert->ExecSQL();
    const auto [clob, blob] = row(4);
    EXPECT_TRUE(clob == text) << clob.size() << " characters";
    EXPECT_EQ(blob, std::string("\0\1", 2));

    // into a LONG parameter the value goes through the streams
    source->Open();
    dataaccessdb::createTable("da2_longcopy", "id integer, t text");
    auto copy = query("insert into da2_longcopy (id, t) values (1, :t)");
    TOciParam *t = copy->ParamByName("T");
    t->SetODataType(otLong);
    t->AssignFieldValue(source->FieldByName("C"), Variant(), 0);
    copy->ExecSQL();
    auto back = query("select t from da2_longcopy");
    back->Open();
    EXPECT_TRUE(back->FieldByName("T")->AsString() == letters) << back->FieldByName("T")->AsString().Length();
}

// A stream copied into a LONG or LOB stream arrives whole, wherever either stood; a LOB stream
// copied into another passes its LOB on. Anything but a stream is refused, and so is a LOB
// target that cannot be written.
TEST_F(LobParams, StreamsAreCopiedWhole)
{
    TMemoryStream memory;
    const String letters(5000, u'đ');
    const std::string text = ToCp1250(letters);
    write(memory, text);  // left at its end
    auto copy = query("insert into da2_lobs (id, c) values (6, :c)");
    TOciParam *c = copy->ParamByName("C");
    c->SetODataType(otLong);
    c->CreateStream(bmWrite)->Assign(&memory);
    EXPECT_TRUE(c->GetAsLong() == letters) << c->GetAsLong().Length() << " characters";

    // from a row's stream into a new row's locator; into the CLOB of an edited row; from that
    // row's stream into another edited row, which takes the content into its own row
    auto live = query("select t.*, t.rowid from da2_lobs t where id = 1");
    live->Open();
    c->SetODataType(otCLOB);
    copy->Prepare();
    {
        const auto from = live->CreateBlobStream(live->FieldByName("C"), bmRead);
        c->CreateStream(bmWrite)->Assign(from.get());
    }
    copy->ExecSQL();
    live->Edit();
    live->CreateBlobStream(live->FieldByName("C"), bmWrite)->Assign(&memory);
    live->Post();
    auto sixth = query("select t.*, t.rowid from da2_lobs t where id = 6");
    sixth->Open();
    EXPECT_EQ(dynamic_cast<TBlobField *>(sixth->FieldByName("C"))->AsBytes(), "old");
    sixth->Edit();
    {
        const auto from = live->CreateBlobStream(live->FieldByName("C"), bmRead);
        sixth->CreateBlobStream(sixth->FieldByName("C"), bmWrite)->Assign(from.get());
    }
    sixth->Post();
    dataaccessdb::database().Commit();
    EXPECT_TRUE(row(1).first == text);
    EXPECT_TRUE(row(6).first == text);
    EXPECT_TRUE(holds(6, "c = repeat('đ', 5000)"));

    const auto from = live->CreateBlobStream(live->FieldByName("C"), bmRead);
    TStringList lines;
    EXPECT_EQ(messageOf([&] { c->CreateStream(bmWrite)->Assign(&lines); }),
              "Cannot assign a TStringList to a TOCIILOBStream");
    EXPECT_EQ(messageOf([&] { c->CreateStream(bmRead)->Assign(from.get()); }), "NOE120/BLOB - BLOB field [C] readonly");
    copy->Unprepare();  // no locator to take the LOB
    EXPECT_EQ(messageOf([&] { c->CreateStream(bmWrite)->Assign(from.get()); }),
              "NOE120/BLOB - BLOB field [C] readonly");
    c->SetODataType(otLong);
    EXPECT_EQ(messageOf([&] { c->CreateStream(bmWrite)->Assign(nullptr); }), "Cannot assign a nil to a TOCILongStream");
}

// A bitmap, alone or in a picture, goes into a parameter as the bytes of its BMP file, which come
// back from the database as the same picture. Other pictures, and a parameter for text, take none.
TEST_F(LobParams, ABitmapGoesIntoAParameterAsItsSavedBytes)
{
    dataaccessdb::createTable("da2_slike", "id integer, slika bytea");
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    bitmap.Canvas()->SetPixel(2, 1, clRed);
    TMemoryStream saved;
    bitmap.SaveToStream(saved);
    const std::string bytes(static_cast<const char *>(saved.Memory()), size_t(saved.Size()));
    ASSERT_EQ(bytes.substr(0, 2), "BM");
    TPicture picture;
    picture.SetGraphic(&bitmap);

    auto insert = query("insert into da2_slike (id, slika) values (:id, :slika)");
    TOciParam *slika = insert->ParamByName("SLIKA");
    int id = 0;
    for (TPersistent *source : {static_cast<TPersistent *>(&bitmap), static_cast<TPersistent *>(&picture)}) {
        slika->Assign(source);
        EXPECT_EQ(slika->ODataType(), otLongRaw);
        insert->ParamByName("ID")->SetAsInteger(++id);
        insert->ExecSQL();
    }
    auto back = query("select slika from da2_slike order by id");
    back->Open();
    for (; !back->Eof(); back->Next()) {
        const std::string read = dynamic_cast<TBlobField *>(back->FieldByName("SLIKA"))->AsBytes();
        EXPECT_TRUE(read == bytes) << read.size() << " bytes";
        TPicture loaded;
        loaded.LoadFromBytes(read);
        EXPECT_EQ(loaded.Width(), 3);
        EXPECT_EQ(loaded.Height(), 2);
        EXPECT_EQ(loaded.Bitmap()->Canvas()->Pixel(2, 1), clRed);
    }
    EXPECT_EQ(back->RecordCount(), 2);

    TPicture empty;
    EXPECT_EQ(messageOf([&] { slika->Assign(&empty); }), "Cannot assign a TPicture to a TOciParam");
    TOciParam *text = insert->Params().Add();
    text->SetODataType(otString);
    EXPECT_EQ(messageOf([&] { text->Assign(&bitmap); }), "NOE80/PAR - Parametru ne može biti pridružena vrijednost");
}

TEST_F(LobParams, ACursorParameterReceivesAProcedureCursor)
{
    dataaccessdb::exec("create or replace procedure developer.da2_kursor(inout c refcursor) language plpgsql as "
                       "$$ begin open c for select 1 as broj; end $$");
    auto call = query("begin da2_kursor(:c); end;");
    TOciParam *c = call->ParamByName("C");
    c->SetODataType(otCursor);
    c->SetOParamType(odOut);
    EXPECT_TRUE(c->IsNull()) << "no descriptor before the statement";
    for (int run = 0; run < 2; ++run) {  // a fresh descriptor for every binding
        call->ExecSQL();
        EXPECT_FALSE(c->IsNull()) << "run " << run;
        EXPECT_NE(c->ElementHandle(0), nullptr);
        call->Unprepare();
    }
}

TEST_F(LobParams, LongStreamFillsTheElement)
{
    dataaccessdb::createTable("da2_longp", "id integer, t text");
    auto insert = query("insert into da2_longp (id, t) values (1, :t)");
    TOciParam *t = insert->ParamByName("T");
    t->SetODataType(otLong);
    const std::string text(10000, 'q');
    write(*t->CreateStream(bmWrite), text);
    EXPECT_TRUE(readAll(*t->CreateStream(bmRead)) == text);
    insert->ExecSQL();
    auto back = query("select t from da2_longp");
    back->Open();
    EXPECT_EQ(back->FieldByName("T")->AsString().Length(), 10000);
}

}  // namespace
