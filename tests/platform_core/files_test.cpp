/*
 * Checks the file functions that take Windows paths and work on a Linux folder tree, and the
 * streams built on them. Paths are mapped under a data folder, which is global: the mapping test
 * sets and restores it by hand, while the tests that touch the disk put a TempRoots object in
 * place first. Expected bytes and sizes rest on lines being written in a one-byte code page with
 * CR LF at the end.
 */
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/qtstring_p.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/testkit/temproots.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

TEST(Files, WindowsFoldersMapUnderTheDataFolder)
{
    const String previous = SetDataFolder("/data/zepik");
    // The drive letter is dropped and the first folder becomes lower case, while the names below
    // it keep their case: C:\TEMP\Arc1.tmp ends in temp/Arc1.tmp. Server names go under net, and
    // relative or Linux paths get no data folder in front.
    const std::pair<const char *, const char *> cases[] = {
        {"c:\\log\\", "/data/zepik/log/"},
        {"C:\\TEMP", "/data/zepik/temp"},
        {"C:\\TEMP\\Arc1.tmp", "/data/zepik/temp/Arc1.tmp"},
        {"d:\\imports\\ras\\a.RAS", "/data/zepik/imports/ras/a.RAS"},
        {"\\\\server\\Home\\izvj", "/data/zepik/net/server/Home/izvj"},
        {"sub\\file.txt", "sub/file.txt"},
        {"/tmp/x", "/tmp/x"},
    };
    for (auto [windows, linux] : cases)
        EXPECT_EQ(MapPath(windows), String(linux)) << windows;
    SetDataFolder(previous);

    EXPECT_EQ(ExtractFilePath("c:\\log\\zepik.log"), String("c:\\log\\"));
    EXPECT_EQ(ExtractFileName("c:\\log\\zepik.log"), String("zepik.log"));
    // The dot belongs to the folder's name, so the file has no extension.
    EXPECT_EQ(ExtractFileExt("c:\\log.d\\zepik"), String(""));
    EXPECT_EQ(ChangeFileExt("d:\\x\\jezik.dat", ".~ln"), String("d:\\x\\jezik.~ln"));
    EXPECT_EQ(ExtractFileDir("c:\\log\\a.txt"), String("c:\\log"));
    EXPECT_EQ(ExtractFileDir("c:\\a.txt"), String("c:\\"));
    EXPECT_EQ(IncludeTrailingBackslash("c:\\log"), String("c:\\log\\"));
    EXPECT_EQ(IncludeTrailingBackslash("/tmp"), String("/tmp/"));
}

TEST(Files, OperationsListingAndTemporaryNames)
{
    testkit::TempRoots roots;
    EXPECT_FALSE(DirectoryExists("c:\\imports"));
    ASSERT_TRUE(ForceDirectories("c:\\imports\\ras"));
    for (const char *name : {"a.ras", "B.RAS", "c.txt"})
        AppendLine(String("c:\\imports\\ras\\") + name, "red");
    // A folder whose name fits the mask, to show that the search without faDirectory leaves it
    // out.
    ASSERT_TRUE(ForceDirectories("c:\\imports\\ras\\sub.ras"));

    TSearchRec rec;
    std::vector<String> found;
    for (int r = FindFirst("c:\\imports\\ras\\*.ras", faAnyFile & ~faDirectory, rec); r == 0; r = FindNext(rec))
        found.push_back(rec.Name);
    FindClose(rec);
    EXPECT_EQ(found, (std::vector<String>{"a.ras", "B.RAS"}));
    // faDirectory adds folders to the plain files and does not limit the search to them. The size
    // of 5 is that of a file: red and its CR LF.
    ASSERT_EQ(FindFirst("c:\\imports\\ras\\*.ras", faDirectory, rec), 0);
    EXPECT_EQ(rec.Size, 5);

    EXPECT_TRUE(RenameFile("c:\\imports\\ras\\a.ras", "c:\\imports\\ras\\a.ras_importovano"));
    EXPECT_FALSE(FileExists("c:\\imports\\ras\\a.ras"));
    // The last argument forbids overwriting, so the same copy succeeds once and then fails.
    EXPECT_TRUE(CopyFile("c:\\imports\\ras\\c.txt", "c:\\imports\\ras\\d.txt", true));
    EXPECT_FALSE(CopyFile("c:\\imports\\ras\\c.txt", "c:\\imports\\ras\\d.txt", true));
    EXPECT_FALSE(CopyFile("c:\\imports\\ras\\c.txt", "C:\\Imports\\RAS\\c.txt", false)) << "onto itself";
    EXPECT_EQ(FileSize("c:\\imports\\ras\\c.txt"), 5);
    EXPECT_TRUE(FileSetAttr("c:\\imports\\ras\\d.txt", faReadOnly));
    EXPECT_TRUE(FileGetAttr("c:\\imports\\ras\\d.txt") & faReadOnly);
    EXPECT_TRUE(DeleteFile("c:\\imports\\ras\\c.txt"));

    // The call also creates the file, which keeps the second call from returning the same name.
    const String a = GetTempFileName(GetTempPath(), "arc");
    const String b = GetTempFileName(GetTempPath(), "arc");
    EXPECT_NE(a, b);
    EXPECT_TRUE(FileExists(a));
    EXPECT_EQ(Pos(roots.DataFolder() + "/temp/arc", a), 1);
}

TEST(Files, MoveToTrashKeepsTheFileInTheUsersTrash)
{
    testkit::TempRoots roots;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", toQString(roots.DataFolder()).toUtf8());
    AppendLine("c:\\jezik.dat", "x");
    EXPECT_TRUE(MoveToTrash("c:\\jezik.dat"));
    EXPECT_FALSE(FileExists("c:\\jezik.dat"));
    EXPECT_TRUE(QFile::exists(toQString(roots.DataFolder()) + "/Trash/files/jezik.dat"));
    // A null value means the variable was not set at all, so it is removed again and not set to an
    // empty text.
    if (previous.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);
}

TEST(Files, AppendLineWritesOneCodePageLine)
{
    testkit::TempRoots roots;
    try {
        AppendLine("c:\\log\\zepik.log", "prvi");
        FAIL();
    } catch (const EInOutError &e) {  // the log folder must exist
        EXPECT_EQ(e.ErrorCode, 3);
        EXPECT_EQ(e.Message, String("I/O error 3"));
    }
    ForceDirectories("c:\\log\\");
    AppendLine("c:\\log\\zepik.log", "Greška");
    AppendLine("c:\\log\\zepik.log", "drugi");
    QFile file(toQString(roots.DataFolder() + "/log/zepik.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The š is the single byte 9A here, not the two bytes of UTF-8.
    EXPECT_EQ(file.readAll(), QByteArray("Gre\x9a"
                                         "ka\r\ndrugi\r\n"));
}

TEST(Streams, MemoryAndFileStreams)
{
    testkit::TempRoots roots;
    TMemoryStream memory;
    const char text[] = "0123456789";
    memory.WriteBuffer(text, 10);
    EXPECT_EQ(memory.Size(), 10);
    // Four back from the end of 10 is position 6, so 6789 is read. The position is then at the
    // end, and one more byte must throw.
    memory.Seek(-4, soFromEnd);
    char four[4];
    memory.ReadBuffer(four, 4);
    EXPECT_EQ(std::string(four, 4), "6789");
    EXPECT_THROW(memory.ReadBuffer(four, 1), EReadError);

    {
        TFileStream file("c:\\page.bin", fmCreate);
        // A count of 0 copies the whole source from its beginning, although its position is at the
        // end. The two bytes written at position 2 replace 23, so the size stays 10.
        file.CopyFrom(&memory, 0);
        file.SetPosition(2);
        file.WriteBuffer("ab", 2);
        EXPECT_EQ(file.Size(), 10);
    }
    TMemoryStream back;
    back.LoadFromFile("c:\\page.bin");
    EXPECT_EQ(std::string(static_cast<const char *>(back.Memory()), size_t(back.Size())), "01ab456789");
    // The folder nema does not exist; opening and creating report that with different exceptions.
    EXPECT_THROW(TFileStream("c:\\nema\\x.bin", fmOpenRead), EFOpenError);
    EXPECT_THROW(TFileStream("c:\\nema\\x.bin", fmCreate), EFCreateError);
}

}  // namespace
