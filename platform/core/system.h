#pragma once
// The process and its machine: command line, environment, host name and address, tick count,
// sleeping, the main-thread test and a recursive critical section.

#include "platform/core/ansistring.h"

#include <cstdint>
#include <mutex>

// ParamStr(0) is the program's full file name; 1..ParamCount() the arguments; "" beyond.
String ParamStr(int index);
int ParamCount();
// The program's folder with a trailing "/".
String ProgramFolder();

String GetEnvironmentVariable(const String &name);  // "" when unset
// The program's folder inside an XDG base folder: $variable/zepik, or ~/fallback/zepik when
// the variable is unset ("XDG_DATA_HOME", ".local/share").
String XdgFolder(const char *variable, const char *fallback);
bool SetEnvironmentVariable(const String &name, const String &value);

String GetHostName();
// The first IPv4 address of this machine that is not a loopback address; "127.0.0.1" when
// there is none.
String GetLocalIPv4Address();

// Milliseconds since an arbitrary start, wrapping at 2^32 like the platform's tick count.
std::uint32_t GetTickCount();
void Sleep(std::uint32_t milliseconds);
std::uint64_t GetCurrentThreadId();
bool IsMainThread();

// A critical section the same thread may enter again.
class TCriticalSection {
public:
    void Enter() { mutex_.lock(); }
    void Leave() { mutex_.unlock(); }
    void Acquire() { Enter(); }
    void Release() { Leave(); }
    bool TryEnter() { return mutex_.try_lock(); }

private:
    std::recursive_mutex mutex_;
};
