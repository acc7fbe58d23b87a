/*
 * Carries out file work through Qt and C calls after turning Windows-style names into local paths.
 * Names given to the disk routines pass through MapPath, usually by way of mapped(); drive and
 * server names then go on to resolveCase, which follows the folder tree in any letter case. The
 * routines that cut names work on the text alone and share lastSeparator. FindFirst reads a
 * listing whole, and FindNext hands it out from the record itself. Making temporary files and
 * writing text raise exceptions on failure, while the other disk routines return false, -1 or an
 * error code.
 */
#include "platform/core/files.h"

#include "platform/core/codepage.h"
#include "platform/core/errors.h"
#include "platform/core/qtdatetime_p.h"
#include "platform/core/qtstring_p.h"
#include "platform/core/system.h"
#include "platform/core/text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>

namespace {

// Holds the replacement base, empty when there is none. Being a function-local static, it is built
// on first use, so even code that runs during static initialisation can ask for the data folder.
// No lock guards later changes to it.
String &dataFolderOverride()
{
    static String base;
    return base;
}

bool isSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

QString mapped(const String &path) { return toQString(MapPath(path)); }

// Gives a 0-based index, or -1 without a separator, while Copy counts from 1; callers add 1 or 2
// to bridge that. In "c:\log\a.txt" the result is 6. The colon of a drive counts as a separator
// too, so "c:a.txt" splits after the colon.
int lastSeparator(const String &fileName)
{
    const auto &u = fileName.utf16();
    for (int i = int(u.size()) - 1; i >= 0; --i)
        if (isSeparator(u[size_t(i)]) || (i == 1 && u[1] == u':'))
            return i;
    return -1;
}

// The platform's error numbers for the failures a text file meets: a missing folder is
// "path not found" (3), a refused one "access denied" (5), a full disk 112.
int platformErrorCode(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return 3;
    case EACCES:
    case EPERM:
    case EROFS: return 5;
    case ENOSPC: return 112;
    // Other errno values pass through unchanged, so the number in the exception may also be the
    // system's own.
    default: return error;
    }
}

}  // namespace

String DataFolder()
{
    if (!dataFolderOverride().IsEmpty())
        return dataFolderOverride();
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

String SetDataFolder(const String &base)
{
    // This must be a copy taken before the assignment, since dataFolderOverride returns a
    // reference to the one string. Handing the result back to SetDataFolder later restores the
    // earlier state.
    String old = dataFolderOverride();
    dataFolderOverride() = base;
    return old;
}

namespace {

// Windows names files without regard to case: each missing part of a mapped path is looked
// up among its folder's entries in any case.
String resolveCase(const std::u16string &base, const std::u16string &rest)
{
    QString resolved = QString::fromStdU16String(base);
    const QStringList parts = QString::fromStdU16String(rest).split('/');
    // A part that exists as written wins over entries that differ in case. An empty part just adds
    // its "/", which keeps a trailing separator: "log/" splits into "log" and "".
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (part.isEmpty() || QFileInfo::exists(resolved + "/" + part)) {
            resolved += "/" + part;
            continue;
        }
        // The folder is read only when the exact name is missing. Hidden and system entries are
        // included so that dot files can match as well.
        const QStringList entries = QDir(resolved).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        const auto match = std::find_if(entries.begin(), entries.end(),
                                        [&](const QString &e) { return e.compare(part, Qt::CaseInsensitive) == 0; });
        // Without a match the part stays as written, so a file about to be created gets the
        // spelling the caller gave. Below a missing folder the listing is empty, and the remaining
        // parts are kept in the same way.
        resolved += "/" + (match != entries.end() ? *match : part);
    }
    return fromQString(resolved);
}

}  // namespace

String MapPath(const String &path)
{
    const std::u16string &u = path.utf16();
    auto slashes = [](std::u16string s) {
        for (char16_t &c : s)
            if (c == u'\\')
                c = u'/';
        return s;
    };
    const std::u16string base = DataFolder().utf16();
    if (u.size() >= 2 && u[1] == u':' && ((u[0] >= u'a' && u[0] <= u'z') || (u[0] >= u'A' && u[0] <= u'Z'))) {
        std::u16string rest = slashes(u.substr(2));
        // Leading separators go, so "c:log" and "c:\log" map to the same place.
        while (!rest.empty() && rest.front() == u'/')
            rest.erase(0, 1);
        // find gives npos when there is no further separator; the minimum turns that into the
        // whole length. "C:\TEMP\Run.log" leaves "TEMP/Run.log", end is 4, and "temp/Run.log" goes
        // on to resolveCase.
        const size_t end = std::min(rest.find(u'/'), rest.size());
        const String first = LowerCase(String(rest.substr(0, end)));
        return resolveCase(base, first.utf16() + rest.substr(end));
    }
    if (u.size() >= 2 && u[0] == u'\\' && u[1] == u'\\')
        return resolveCase(base + u"/net", slashes(u.substr(2)));
    // Relative and absolute local paths get neither the base nor the search in any case. An
    // absolute path with plain "/" therefore survives a second mapping unchanged, which FindFirst
    // and GetTempFileName rely on.
    return String(slashes(u));
}

// Without a separator the count is -1 + 1 = 0, which gives an empty path.
String ExtractFilePath(const String &fileName) { return Copy(fileName, 1, lastSeparator(fileName) + 1); }

String ExtractFileDir(const String &fileName)
{
    // With "c:\log\a.txt" this is 6 and the first six characters, "c:\log", remain. With
    // "c:\a.txt" it is 2, the root case, and "c:\" keeps three.
    const int at = lastSeparator(fileName);
    // A root ("c:\", "/") keeps its separator.
    const bool root = at == 0 || (at == 2 && fileName.Length() > 1 && fileName[2] == u':');
    return Copy(fileName, 1, root ? at + 1 : at);
}

String ExtractFileName(const String &fileName)
{
    // Adding 2 turns the 0-based separator index into the 1-based position after it: 6 becomes 8
    // in "c:\log\a.txt". Without a separator, -1 becomes 1 and the whole name is taken.
    return Copy(fileName, lastSeparator(fileName) + 2, fileName.Length());
}

String ExtractFileExt(const String &fileName)
{
    const auto &u = fileName.utf16();
    // The search stops at the last separator, so the dot in "a.b\c" is not taken for an extension.
    // Only the last dot counts: "x.tar.gz" gives ".gz".
    for (int i = int(u.size()) - 1; i > lastSeparator(fileName); --i)
        if (u[size_t(i)] == u'.')
            return Copy(fileName, i + 1, fileName.Length());
    return String();
}

String ChangeFileExt(const String &fileName, const String &extension)
{
    const String ext = ExtractFileExt(fileName);
    // The old extension is cut off by its length, dot included, so the new one must bring its own
    // dot; an empty one just removes the old.
    return Copy(fileName, 1, fileName.Length() - ext.Length()) + extension;
}

String IncludeTrailingBackslash(const String &path)
{
    if (!path.IsEmpty() && isSeparator(path[path.Length()]))
        return path;
    // Keep the path's own kind of separator.
    return path + (Pos("/", path) > 0 && Pos("\\", path) == 0 ? "/" : "\\");
}

String ExcludeTrailingBackslash(const String &path)
{
    // The length test leaves a lone "/" alone, since cutting it would turn the root into an empty
    // path. Only one separator is removed.
    if (path.Length() > 1 && isSeparator(path[path.Length()]))
        return Copy(path, 1, path.Length() - 1);
    return path;
}

bool FileExists(const String &fileName)
{
    const QFileInfo info(mapped(fileName));
    return info.exists() && !info.isDir();
}

bool DirectoryExists(const String &dir) { return QFileInfo(mapped(dir)).isDir(); }

// Makes just the last folder of the path, so its parent must exist; ForceDirectories makes the
// missing parents too.
bool CreateDir(const String &dir) { return QDir().mkdir(mapped(dir)); }

bool ForceDirectories(const String &dir) { return QDir().mkpath(mapped(dir)); }

bool RemoveDir(const String &dir) { return QDir().rmdir(mapped(dir)); }

bool DeleteFile(const String &fileName) { return QFile::remove(mapped(fileName)); }

bool RenameFile(const String &oldName, const String &newName)
{
    const QString target = mapped(newName);
    // An existing target is refused rather than replaced. QFile::rename falls back to copying and
    // removing when a plain rename fails, so a move to another file system can work.
    return !QFileInfo::exists(target) && QFile::rename(mapped(oldName), target);
}

bool CopyFile(const String &source, const String &target, bool failIfExists)
{
    const QString from = mapped(source), to = mapped(target);
    // QFile::copy does not overwrite, so an existing target has to be removed first. Canonical
    // paths are compared because two different names may lead to one file through a symbolic link.
    if (QFileInfo::exists(to)) {
        // a file copied onto itself stays as it is (removing the target first would lose it)
        if (failIfExists || QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath() ||
            !QFile::remove(to))
            return false;
    }
    return QFile::copy(from, to);
}

bool MoveFile(const String &source, const String &target) { return RenameFile(source, target); }

bool MoveToTrash(const String &fileName) { return QFile::moveToTrash(mapped(fileName)); }

Int64 FileSize(const String &fileName)
{
    const QFileInfo info(mapped(fileName));
    return info.exists() ? Int64(info.size()) : -1;
}

TDateTime FileDateTime(const String &fileName)
{
    const QFileInfo info(mapped(fileName));
    return info.exists() ? fromQDateTime(info.lastModified()) : TDateTime(-1);
}

String GetCurrentDir() { return fromQString(QDir::currentPath()); }

int FileGetAttr(const String &fileName)
{
    const QFileInfo info(mapped(fileName));
    if (!info.exists())
        return -1;
    // The attributes are derived from the file's kind, name and permissions: a read-only file
    // named ".cfg" gives 0x20 | 0x01 | 0x02 = 0x23. faSysFile and faVolumeID are not reported.
    int attr = 0;
    if (info.isDir())
        attr |= faDirectory;
    else
        attr |= faArchive;
    // The owner's write permission, not the caller's access: root may write anything.
    if (!(info.permissions() & QFileDevice::WriteOwner))
        attr |= faReadOnly;
    if (info.fileName().startsWith('.'))
        attr |= faHidden;
    return attr;
}

bool FileSetAttr(const String &fileName, int attr)
{
    QFile file(mapped(fileName));
    if (!file.exists())
        return false;
    QFileDevice::Permissions p = file.permissions();
    // Both write flags change together, so that neither stays behind and keeps a read-only file
    // writable. Group and other permissions are left as they are.
    const auto write = QFileDevice::WriteOwner | QFileDevice::WriteUser;
    p = attr & faReadOnly ? p & ~write : p | write;
    return file.setPermissions(p);
}

int FindFirst(const String &pattern, int attr, TSearchRec &rec)
{
    // Only the folder part is mapped; the mask stays out of MapPath and is matched against bare
    // entry names. A pattern without a folder lists the current one.
    const String dir = ExtractFilePath(pattern);
    const QString mask = toQString(ExtractFileName(pattern));
    const QDir folder(dir.IsEmpty() ? QString(".") : mapped(dir));
    const QRegularExpression re(
        QRegularExpression::wildcardToRegularExpression(mask.isEmpty() ? QString("*") : mask,
                                                        QRegularExpression::UnanchoredWildcardConversion),
        QRegularExpression::CaseInsensitiveOption);
    // The whole name has to match, so "*.ras" does not find "a.ras.bak". The group keeps both
    // anchors around the complete pattern.
    const QRegularExpression anchored("\\A(?:" + re.pattern() + ")\\z", re.patternOptions());
    rec.remaining.clear();
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name | QDir::IgnoreCase);  // in name order regardless of case, as NTFS lists
    for (const QFileInfo &info : entries) {
        if (!anchored.match(info.fileName()).hasMatch())
            continue;
        TSearchRec found;
        found.Name = fromQString(info.fileName());
        found.Size = Int64(info.size());
        found.Attr = FileGetAttr(fromQString(info.absoluteFilePath()));
        found.Time = fromQDateTime(info.lastModified());
        // Like the platform: special attributes must be asked for; plain files always match.
        if ((found.Attr & ~(faArchive | faReadOnly)) & ~attr)
            continue;
        // An entry gets here when each of its special attributes was asked for: a hidden folder
        // (0x12) needs faHidden and faDirectory in attr, while a read-only file (0x21) passes even
        // with attr 0.
        rec.remaining.push_back(std::move(found));
    }
    // FindNext takes entries from the back, which is cheap for a vector; reversing the list first
    // keeps the name order for the caller.
    std::reverse(rec.remaining.begin(), rec.remaining.end());
    return FindNext(rec);
}

int FindNext(TSearchRec &rec)
{
    // At the end of the listing the record keeps the fields of the last entry found.
    if (rec.remaining.empty())
        return ENOENT;
    // The list is moved out of rec first and put back last. Assigning the whole entry to rec
    // instead would replace the list with the entry's own empty one and end the search early.
    std::vector<TSearchRec> rest = std::move(rec.remaining);
    TSearchRec next = std::move(rest.back());
    rest.pop_back();
    rec.Name = next.Name;
    rec.Size = next.Size;
    rec.Attr = next.Attr;
    rec.Time = next.Time;
    rec.remaining = std::move(rest);
    return 0;
}

// The listing holds no system handle, so this merely frees the remaining entries and may be
// repeated.
void FindClose(TSearchRec &rec) { rec.remaining.clear(); }

String GetTempPath()
{
    const String dir = MapPath("C:\\TEMP");
    QDir().mkpath(toQString(dir));
    return dir + "/";
}

String GetTempFileName(const String &dir, const String &prefix)
{
    const QString folder = mapped(dir.IsEmpty() ? GetTempPath() : dir);
    QDir().mkpath(folder);
    // Starting from the clock makes successive calls begin at different numbers. The loop then
    // tries each of the 65536 values of the low 16 bits once.
    unsigned n = unsigned(QDateTime::currentMSecsSinceEpoch());
    for (int attempt = 0; attempt < 0x10000; ++attempt, ++n) {
        const QString name =
            QDir(folder).filePath(toQString(Copy(prefix, 1, 3)) + QString::number(n & 0xFFFF, 16).toUpper() + ".TMP");
        QFile file(name);
        // NewOnly makes the check and the creation one step, so two processes cannot receive the
        // same name. The empty file stays behind as the reservation, and removing it is up to the
        // caller.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return fromQString(name);
        if (!QFileInfo::exists(name))  // not a name clash: the folder cannot be written
            break;
    }
    throw EInOutError(Format(PlatformText::FCreateError, {fromQString(folder)}));
}

void AppendLine(const String &fileName, const String &line)
{
    const std::string path = MapPath(fileName).toUtf8();
    // Binary mode keeps the CR LF as given, and append mode puts the data at the file's end. The
    // folder is not created: a missing one ends as code 3.
    std::FILE *file = std::fopen(path.c_str(), "ab");
    if (!file) {
        const int code = platformErrorCode(errno);
        throw EInOutError(Format(PlatformText::InOutError, {code}), code);
    }
    const std::string bytes = ToCp1250(line) + "\r\n";
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed before either result is tested, so a failed write does not leave it open.
    // Buffered bytes may reach the disk only here, so a full disk can show up as a failed close.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        const int code = platformErrorCode(errno);
        throw EInOutError(Format(PlatformText::InOutError, {code}), code);
    }
}

void ReplaceFileContents(const String &fileName, const std::string &bytes)
{
    QSaveFile file(mapped(fileName));
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    // Until commit succeeds the old file is untouched; leaving the function without it makes
    // QSaveFile discard the new one.
    if (!written || !file.commit())
        throw EFCreateError(Format(PlatformText::FCreateError, {fileName}));
}
