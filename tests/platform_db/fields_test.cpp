// Field values, texts and conversions under the process-wide format settings.
#include "fixture.h"

#include "platform/core/datetime.h"
#include "platform/core/formatsettings.h"
#include "platform/core/stream.h"

TEST(Fields, AnOpenEmptyDataSetReadsAsEmptyTextAndZero)
{
    // No rows are added, so there is no current record to read from. Plain reads give zero or
    // empty text, and only IsNull or the variant tells that apart from a stored 0 or "".
    Table t;
    ASSERT_TRUE(t.ds.IsEmpty());
    EXPECT_EQ(S(t.F("NAZIV")->AsString()), "");
    EXPECT_EQ(t.F("ID")->AsInteger(), 0);
    EXPECT_EQ(t.F("IZNOS")->AsFloat(), 0.0);
    EXPECT_EQ(t.F("DATUM")->AsDateTime().Value, 0.0);
    EXPECT_TRUE(t.F("ID")->IsNull());
    EXPECT_TRUE(t.F("NAZIV")->AsVariant().IsNull());
    EXPECT_EQ(S(t.F("IZNOS")->DisplayText()), "");
}

TEST(Fields, WritingEmptyTextClearsTheField)
{
    Table t(1);
    t.ds.Edit();
    for (const char *name : {"ID", "NAZIV", "IZNOS", "DATUM"}) {
        // Each field gets a real value first, so that the null afterwards comes from the empty
        // text. "5" suits the text and number fields, while DATUM needs a date.
        t.F(name)->SetAsString(name == std::string("DATUM") ? "01.02.2024" : "5");
        ASSERT_FALSE(t.F(name)->IsNull()) << name;
        t.F(name)->SetAsString("");
        EXPECT_TRUE(t.F(name)->IsNull()) << name;
    }
}

TEST(Fields, TextsFollowTheFormatSettings)
{
    Table t(1);
    t.ds.Edit();
    t.F("IZNOS")->SetAsFloat(1234.5);
    t.F("DATUM")->SetAsDateTime(EncodeDate(2024, 3, 5));
    EXPECT_EQ(S(t.F("IZNOS")->DisplayText()), "1234,5");
    EXPECT_EQ(S(t.F("IZNOS")->AsString()), "1234,5");
    EXPECT_EQ(S(t.F("DATUM")->DisplayText()), "05.03.2024");
    // Half a day is noon. The time part shows only when it is not midnight, as the plain date
    // above has none.
    t.F("DATUM")->SetAsDateTime(EncodeDate(2024, 3, 5) + 0.5);
    EXPECT_EQ(S(t.F("DATUM")->DisplayText()), "05.03.2024 12:00:00");

    auto *iznos = static_cast<TFloatField *>(t.F("IZNOS"));
    // Currency display adds grouping, two decimals and the symbol, while Text, the form meant for
    // editing, keeps the two decimals but leaves out grouping and symbol. An explicit display
    // format then replaces the currency form, so KM disappears.
    iznos->SetCurrency(true);
    EXPECT_EQ(S(iznos->DisplayText()), "1.234,50 KM");
    EXPECT_EQ(S(iznos->Text()), "1234,50");
    iznos->SetDisplayFormat("#,0.00");
    EXPECT_EQ(S(iznos->DisplayText()), "1.234,50");

    t.F("IZNOS")->SetAsString("7,25");
    EXPECT_DOUBLE_EQ(t.F("IZNOS")->AsFloat(), 7.25);
    t.F("DATUM")->SetText("31.12.2023");
    EXPECT_EQ(t.F("DATUM")->AsDateTime(), EncodeDate(2023, 12, 31));
    // Text that does not convert as a whole is refused with EConvertError, and a bad integer text
    // below gives the same error.
    EXPECT_THROW(t.F("IZNOS")->SetAsString("7.25x"), EConvertError);
    EXPECT_THROW(t.F("ID")->SetAsString("abc"), EConvertError);
}

TEST(Fields, FloatAsIntegerRoundsHalvesToEven)
{
    Table t(1);
    t.ds.Edit();
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; other values go to the
    // nearest, so -0.6 gives -1. The last pair is the largest 32-bit integer, which a double holds
    // exactly.
    const std::pair<double, int> cases[] = {
        {7, 7}, {-7, -7}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {-0.6, -1}, {0, 0}, {2147483647, 2147483647}};
    for (const auto &[value, expected] : cases) {
        t.F("IZNOS")->SetAsFloat(value);
        EXPECT_EQ(t.F("IZNOS")->AsInteger(), expected) << value;
    }
}

TEST(Fields, NativeValuesRoundTripForEveryKind)
{
    TMemDataSet ds;
    ds.FieldDefs().Add("S", ftString, 5);
    ds.FieldDefs().Add("SI", ftSmallint);
    ds.FieldDefs().Add("W", ftWord);
    ds.FieldDefs().Add("B", ftBoolean);
    ds.FieldDefs().Add("C", ftCurrency);
    ds.FieldDefs().Add("BCD", ftBCD, 2);
    ds.FieldDefs().Add("D", ftDate);
    ds.FieldDefs().Add("T", ftTime);
    ds.FieldDefs().Add("VB", ftVarBytes, 4);
    ds.Open();
    ds.Append();
    // Size counts characters, not UTF-8 bytes: the five letters kept take ten bytes in UTF-8.
    ds.FieldByName("S")->SetAsString("ŠĐČĆŽ-dugo");  // cut to the size
    ds.FieldByName("SI")->SetAsInteger(-300);
    // 65000 does not fit a signed 16-bit value, so this shows that ftWord is read back as
    // unsigned.
    ds.FieldByName("W")->SetAsInteger(65000);
    ds.FieldByName("B")->SetAsString("true");
    ds.FieldByName("C")->SetAsFloat(10.5);
    // All four decimals survive although the field is defined with size 2: the raw currency value
    // counts ten-thousandths, so 123,4567 is 1234567.
    ds.FieldByName("BCD")->SetAsString("123,4567");
    ds.FieldByName("D")->SetAsDateTime(EncodeDate(2024, 2, 29) + 0.75);  // time dropped
    ds.FieldByName("T")->SetAsString("13:45:10");
    ds.FieldByName("VB")->SetAsString("ab");
    ds.Post();

    EXPECT_EQ(S(ds.FieldByName("S")->AsString()), "ŠĐČĆŽ");
    EXPECT_EQ(ds.FieldByName("SI")->AsInteger(), -300);
    EXPECT_EQ(ds.FieldByName("W")->AsInteger(), 65000);
    EXPECT_TRUE(ds.FieldByName("B")->AsBoolean());
    EXPECT_EQ(S(ds.FieldByName("B")->AsString()), "True");
    EXPECT_EQ(S(ds.FieldByName("C")->DisplayText()), "10,50 KM");
    EXPECT_EQ(ds.FieldByName("BCD")->AsCurrency(), Currency::fromRaw(1234567));
    EXPECT_EQ(ds.FieldByName("BCD")->AsVariant().VarType(), varCurrency);
    EXPECT_EQ(ds.FieldByName("D")->AsDateTime(), EncodeDate(2024, 2, 29));
    EXPECT_EQ(S(ds.FieldByName("D")->DisplayText()), "29.02.2024");
    EXPECT_EQ(S(ds.FieldByName("T")->AsString()), "13:45:10");
    EXPECT_EQ(S(ds.FieldByName("VB")->AsString()), "ab");

    ds.Edit();
    // 40000 is above 32767, the smallint maximum. This and the unknown boolean word raise
    // EDatabaseError, while reading text as a date raises EConvertError.
    EXPECT_THROW(ds.FieldByName("SI")->SetAsInteger(40000), EDatabaseError);
    EXPECT_THROW(ds.FieldByName("B")->SetAsString("možda"), EDatabaseError);
    EXPECT_THROW(ds.FieldByName("S")->AsDateTime(), EConvertError);
}

TEST(Fields, OnValidateSeesTheProposedValueAndCanRefuseIt)
{
    Table t(1);
    std::vector<int> seen;
    t.F("ID")->OnValidate = [&](TField *f) {
        // During the handler the field reads as the proposed value, not the stored one, so -1 is
        // seen here even though it is never kept.
        seen.push_back(f->AsInteger());
        if (f->AsInteger() < 0)
            throw EDatabaseError("negativan");
    };
    t.ds.Edit();
    t.F("ID")->SetAsInteger(5);
    // Throwing from the handler stops the write, so ID still holds the 5 accepted just before.
    EXPECT_THROW(t.F("ID")->SetAsInteger(-1), EDatabaseError);
    EXPECT_EQ(seen, (std::vector<int>{5, -1}));
    EXPECT_EQ(t.F("ID")->AsInteger(), 5);
}

TEST(Fields, OldAndNewValueDuringAnEdit)
{
    Table t(1);
    t.ds.Edit();
    t.F("NAZIV")->SetAsString("novo");
    // Both values can be read in the middle of an edit without leaving dsEdit. Once the row is
    // posted the old value catches up with the new one.
    EXPECT_EQ(S(t.F("NAZIV")->OldValue().AsString()), "Red 1");
    EXPECT_EQ(S(t.F("NAZIV")->NewValue().AsString()), "novo");
    EXPECT_EQ(t.ds.State(), dsEdit);
    t.ds.Post();
    EXPECT_EQ(S(t.F("NAZIV")->OldValue().AsString()), "novo");
}

TEST(Fields, ReadOnlyFieldsAndReadOnlyDataSetsRefuseWrites)
{
    Table t(1);
    // A read-only field does not stop Edit, only the write to that field. A read-only data set
    // refuses Edit itself, which is why the open edit is cancelled before the switch.
    t.F("ID")->SetReadOnly(true);
    t.ds.Edit();
    try {
        t.F("ID")->SetAsInteger(2);
        FAIL();
    } catch (EDatabaseError &e) {
        EXPECT_EQ(S(e.Message), "Tabela: Field 'ID' cannot be modified");
    }
    t.ds.Cancel();
    t.ds.SetReadOnly(true);
    EXPECT_FALSE(t.F("NAZIV")->CanModify());
    EXPECT_THROW(t.ds.Edit(), EDatabaseError);
}

TEST(Fields, FieldNamesAreFoundWithoutRegardToCase)
{
    Table t(1);
    EXPECT_EQ(t.ds.FieldByName("naziv"), t.F("NAZIV"));
    try {
        t.ds.FieldByName("NEMA");
        FAIL();
    } catch (EDatabaseError &e) {
        EXPECT_EQ(S(e.Message), "Tabela: Field 'NEMA' not found");
    }
    // Spaces around names are ignored, the trailing semicolon adds no entry, and the result
    // follows the order in the text, not the order of the columns.
    std::vector<TField *> list = t.ds.GetFieldList(" iznos; ID ;");
    // Stops the test here on a wrong size, since the next lines index into the list.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], t.F("IZNOS"));
    EXPECT_EQ(list[1], t.F("ID"));
    // Several names give an array variant with one element per name, in the order asked for.
    Variant values = t.ds.FieldValues("ID;NAZIV");
    ASSERT_TRUE(values.IsArray());
    EXPECT_EQ(values[0].AsInteger(), 1);
    EXPECT_EQ(S(values[1].AsString()), "Red 1");
}

TEST(Fields, BlobAndMemoGoThroughStreams)
{
    TMemDataSet ds;
    ds.FieldDefs().Add("ID", ftInteger);
    ds.FieldDefs().Add("OPIS", ftMemo);
    ds.FieldDefs().Add("SLIKA", ftBlob);
    ds.Open();
    ds.Append();
    ds.FieldByName("ID")->SetAsInteger(1);
    ds.FieldByName("OPIS")->SetAsString("Čačak, šuma");
    {
        TMemoryStream source;
        // The zero byte and 0xff show that blob data is kept as raw bytes. The length is passed as
        // 3 because a zero byte would end a C string at once.
        const char bytes[] = {'\x00', '\xff', '\x10'};
        source.Write(bytes, 3);
        // Writing leaves the position behind the last byte, so it is set back to the start before
        // the field loads from the stream.
        source.SetPosition(0);
        static_cast<TBlobField *>(ds.FieldByName("SLIKA"))->LoadFromStream(source);
    }
    ds.Post();
    // This second row sets only ID, which leaves its memo null for the checks below.
    ds.Append();
    ds.FieldByName("ID")->SetAsInteger(2);
    ds.Post();

    ds.First();
    EXPECT_EQ(S(ds.FieldByName("OPIS")->AsString()), "Čačak, šuma");
    EXPECT_EQ(static_cast<TBlobField *>(ds.FieldByName("SLIKA"))->BlobSize(), 3);
    // The display text is only a marker, not the content: upper case when the memo has a value,
    // lower case when it is null.
    EXPECT_EQ(S(ds.FieldByName("OPIS")->DisplayText()), "(MEMO)");
    ds.Next();
    EXPECT_TRUE(ds.FieldByName("OPIS")->IsNull());
    EXPECT_EQ(S(ds.FieldByName("OPIS")->DisplayText()), "(memo)");

    // A read stream refuses nothing; a write stream needs the edit state.
    EXPECT_THROW(ds.CreateBlobStream(ds.FieldByName("OPIS"), bmWrite), EDatabaseError);
    // Cancel also undoes memo text set during the edit, so the field goes back to null.
    ds.Edit();
    ds.FieldByName("OPIS")->SetAsString("x");
    ds.Cancel();
    EXPECT_TRUE(ds.FieldByName("OPIS")->IsNull());
}
