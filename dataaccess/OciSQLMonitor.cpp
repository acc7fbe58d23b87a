/*
 * Passes trace lines to a monitor server supplied by the process-wide factory. A client starts by
 * taking a server and registering with it; the server reports through FlagCallback which
 * categories it wants, and Trace drops a line of any other category before working on it. What
 * remains has its passwords masked, goes past the OnAddStatement handler and is sent as UTF-8.
 * Changing the title or object name of an active client stops and restarts it, since the name is
 * given only at registration.
 */
#include "dataaccess/OciSQLMonitor.h"

#include "platform/core/text.h"

#include <algorithm>
#include <random>
#include <string_view>

namespace {

TOciSQLMonitorFactory &monitorFactory()
{
    static TOciSQLMonitorFactory factory;
    return factory;
}

// Indexed by TOCITraceFlag, so the order has to follow that enum: tfStmt is 3 and gives "Stmt".
const char *const categoryNames[] = {"Prepare", "Execute", "Error",  "Stmt",   "Connect", "Transact",
                                     "Blob",    "Misc",    "Vendor", "DataIn", "DataOut"};

const char *const noObjectName = "<*>";

// Only the text is folded to upper case, so the word has to be given in capitals.
bool wordAt(const std::u16string &text, size_t at, std::u16string_view word)
{
    if (at + word.size() > text.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i) {
        char16_t c = text[at + i];
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
        if (c != word[i])
            return false;
    }
    return true;
}

size_t skipBlanks(const std::u16string &text, size_t at)
{
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t' || text[at] == u'\r' || text[at] == u'\n'))
        ++at;
    return at;
}

// The statements that set a password ("IDENTIFIED BY secret") reach the monitor with the
// password masked: a trace is no place for it.
String withoutPasswords(const String &line)
{
    std::u16string text = line.utf16();
    for (size_t at = 0; (at = text.find_first_of(u"Ii", at)) != std::u16string::npos; ++at) {
        if (!wordAt(text, at, u"IDENTIFIED"))
            continue;
        size_t by = skipBlanks(text, at + 10);
        if (by == at + 10 || !wordAt(text, by, u"BY"))
            continue;
        const size_t start = skipBlanks(text, by + 2);
        if (start == by + 2 || start == text.size())
            continue;
        size_t end = start + 1;
        // A quoted password runs to its closing quote, blanks included; without one, find gives
        // npos and the min masks the rest of the line. An unquoted password ends at a blank or
        // semicolon: "identified by abc;" becomes "identified by *****;".
        if (text[start] == u'"')
            end = std::min(text.find(u'"', start + 1), text.size() - 1) + 1;
        else
            while (end < text.size() && text[end] != u' ' && text[end] != u'\t' && text[end] != u'\r' &&
                   text[end] != u'\n' && text[end] != u';')
                ++end;
        text.replace(start, end - start, u"*****");
        at = start;
    }
    return String(std::move(text));
}
const char *const defaultTitle = "ROVOR8";

}  // namespace

void SetSQLMonitorServer(TOciSQLMonitorFactory factory) { monitorFactory() = std::move(factory); }

bool SQLMonitorRunning() { return static_cast<bool>(monitorFactory()); }

TOciSQLMonitorClient::TOciSQLMonitorClient(TComponent *owner) : TComponent(owner), FClientObjName(noObjectName) {}

TOciSQLMonitorClient::~TOciSQLMonitorClient() { Stop(); }

String TOciSQLMonitorClient::categoryName(int category)
{
    if (category < 0 || category >= int(std::size(categoryNames)))
        return String();
    return String(categoryNames[category]);
}

String TOciSQLMonitorClient::defaultTraceFormat() { return String("SQL %s: ROVOR8 - %s"); }

bool TOciSQLMonitorClient::GetActive() const { return FServer != nullptr && !FStartFailed; }

void TOciSQLMonitorClient::SetActive(bool value)
{
    if (value == GetActive())
        return;
    if (value)
        Start(IsDesigning());
    else
        Stop();
}

String TOciSQLMonitorClient::GetClientTitle() const
{
    if (!FClientTitle.IsEmpty())
        return FClientTitle;
    return String(defaultTitle);
}

void TOciSQLMonitorClient::SetClientTitle(const String &value)
{
    if (value == GetClientTitle())
        return;
    FClientTitle = value;
    Restart();
}

void TOciSQLMonitorClient::SetClientObjName(const String &value)
{
    if (value == FClientObjName)
        return;
    FClientObjName = value;
    Restart();
}

bool TOciSQLMonitorClient::StoresClientTitle() const
{
    return !FClientTitle.IsEmpty() && FClientTitle != String(defaultTitle);
}

bool TOciSQLMonitorClient::StoresClientObjName() const
{
    return !FClientObjName.IsEmpty() && FClientObjName != String(noObjectName);
}

bool TOciSQLMonitorClient::StoresTraceFormat() const
{
    return !TraceFormat.IsEmpty() && TraceFormat != defaultTraceFormat();
}

void TOciSQLMonitorClient::Restart()
{
    if (!GetActive())
        return;
    Stop();
    Start(false);
}

// A failed start sets FStartFailed, which stays set, so later calls return at once. With force the
// start events fire even when no factory is set; FServer then stays null and the client inactive.
void TOciSQLMonitorClient::Start(bool force)
{
    if (FServer || FStartFailed)
        return;
    if (!force && !SQLMonitorRunning())
        return;
    try {
        if (BeforeStart)
            BeforeStart(this);
        if (monitorFactory())
            FServer = monitorFactory()();
        if (FServer) {
            static std::mt19937 random{std::random_device{}()};
            const int clientId = std::uniform_int_distribution<int>(0, 2147483646)(random);
            const std::string name = Format("%s.%s", {GetClientTitle(), FClientObjName}).toUtf8();
            // The server keeps this client as its callback context, which is why the destructor
            // has to go through Stop and release it. A refused registration releases the server at
            // once.
            if (FServer->RegisterClient(clientId, name.c_str(), this, &FlagCallback) == 0) {
                FStartFailed = true;
                FServer->Release();
                FServer = nullptr;
            }
        }
        if (!FStartFailed && AfterStart)
            AfterStart(this);
    } catch (...) {
        FStartFailed = true;
        throw;
    }
}

void TOciSQLMonitorClient::Stop()
{
    if (!FServer)
        return;
    if (BeforeStop)
        BeforeStop(this);
    FServer->Release();
    FServer = nullptr;
    if (AfterStop)
        AfterStop(this);
}

void TOciSQLMonitorClient::FlagCallback(void *context, TOCITraceFlags flags)
{
    static_cast<TOciSQLMonitorClient *>(context)->SetTraceFlags(flags);
}

void TOciSQLMonitorClient::SetTraceFlags(TOCITraceFlags flags)
{
    FTraceFlags = flags;
    if (OnTraceFlagChange)
        OnTraceFlagChange(this);
}

void TOciSQLMonitorClient::Trace(int category, const String &text)
{
    // The flags outlive Stop, so the active check is needed beside them. A category from 11 to 15
    // fits the 16-bit set but has no name, and its line would carry an empty one.
    if (category < 0 || category > 15 || !(FTraceFlags & (1u << category)) || !GetActive())
        return;
    String line = withoutPasswords(text);
    bool allow = true;
    // The handler gets the line already masked and may change it or veto it through allow.
    if (OnAddStatement)
        OnAddStatement(this, line, allow);
    if (!allow)
        return;
    try {
        const std::string formatted = Format(TraceFormat, {categoryName(category), line}).toUtf8();
        FServer->AddStatement(formatted.c_str(), int(formatted.size()));
    } catch (...) {
        // Clearing all categories keeps a failing format or server from raising again at the next
        // traced statement; tracing resumes when the server sends new flags.
        SetTraceFlags(0);
        throw;
    }
}
