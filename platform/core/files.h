#pragma once
// Files and folders. The system names Windows folders ("c:\log\", "C:\TEMP", "d:\imports",
// "\\server\Home"); MapPath turns them into folders under one base, the data folder
// ($XDG_DATA_HOME/zepik/, by default ~/.local/share/zepik/):
//   "X:\name\rest"        → <base>/name/rest   (drive letter dropped, first folder in lower case)
//   "\\server\share\rest" → <base>/net/server/share/rest
//   "a\b" (relative)      → a/b
//   "/abs/path"           → unchanged
// Every routine here (and the streams and string lists) maps the names it is given.

#include "platform/core/ansistring.h"
#include "platform/core/datetime.h"
#include "platform/core/numeric.h"

#include <string>
#include <vector>

// The base of the mapped folders, and a replacement for it (tests); an empty base restores
// the default. Returns the previous replacement.
String DataFolder();
String SetDataFolder(const String &base);
String MapPath(const String &path);

// --- names (both "\" and "/" separate folders) ---------------------------------------------
String ExtractFilePath(const String &fileName);  // up to and including the last separator
String ExtractFileDir(const String &fileName);   // without the last separator
String ExtractFileName(const String &fileName);
String ExtractFileExt(const String &fileName);  // with the dot
String ChangeFileExt(const String &fileName, const String &extension);
String IncludeTrailingBackslash(const String &path);
String ExcludeTrailingBackslash(const String &path);

// --- files and folders ----------------------------------------------------------------------
bool FileExists(const String &fileName);
bool DirectoryExists(const String &dir);
bool CreateDir(const String &dir);
bool ForceDirectories(const String &dir);
bool RemoveDir(const String &dir);
bool DeleteFile(const String &fileName);
bool RenameFile(const String &oldName, const String &newName);
bool CopyFile(const String &source, const String &target, bool failIfExists);
bool MoveFile(const String &source, const String &target);
bool MoveToTrash(const String &fileName);
Int64 FileSize(const String &fileName);  // -1 when missing
// The time of last change; -1 (as the platform's FileAge) when missing.
TDateTime FileDateTime(const String &fileName);
String GetCurrentDir();

enum : int {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faVolumeID = 0x08,
    faDirectory = 0x10,
    faArchive = 0x20,
    faAnyFile = 0x3F,
};
int FileGetAttr(const String &fileName);             // -1 when missing
bool FileSetAttr(const String &fileName, int attr);  // only faReadOnly has an effect

// --- listing --------------------------------------------------------------------------------
struct TSearchRec {
    String Name;  // the bare name
    Int64 Size = 0;
    int Attr = 0;
    TDateTime Time;

    std::vector<TSearchRec> remaining;  // the entries FindNext still hands out
};
// "path\*.ras"-style patterns (case-insensitive "*" and "?"); only entries whose attributes
// fall within attr are found (plain files always). 0 when one is found, else an error code.
int FindFirst(const String &pattern, int attr, TSearchRec &rec);
int FindNext(TSearchRec &rec);
void FindClose(TSearchRec &rec);

// --- temporary files --------------------------------------------------------------------------
// The mapped "C:\TEMP", created when missing, with a trailing "/".
String GetTempPath();
// A new, empty file in dir named by the first three characters of prefix, four hexadecimal
// digits and ".TMP", as the platform names them; returns its full name.
String GetTempFileName(const String &dir, const String &prefix);

// --- text files -----------------------------------------------------------------------------
// Opens the file for appending (creating it), writes the line and CR LF in code page 1250 and
// closes it. Raises EInOutError when the file cannot be written.
void AppendLine(const String &fileName, const String &line);
// Writes the bytes to a new file beside fileName and then puts it in fileName's place in one
// step, so the file is either as it was or complete. Raises EFCreateError "Cannot create file
// %s" when that fails.
void ReplaceFileContents(const String &fileName, const std::string &bytes);
