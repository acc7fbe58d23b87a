#pragma once
// A monitor program in the same process, recording the lines its clients send.

#include "dataaccess/OciSQLMonitor.h"

#include <algorithm>
#include <string>
#include <vector>

struct RecordingMonitor : TOciSQLMonitorServer {
    std::uint16_t registerResult = 1;
    TOCITraceFlags flagsOnRegister = 0;  // categories switched on as a client registers
    std::string registeredName;
    void *context = nullptr;
    TOCIMonitorFlagCallback callback = nullptr;
    std::vector<std::string> lines;
    int releases = 0;

    std::uint16_t RegisterClient(int, const char *name, void *ctx, TOCIMonitorFlagCallback cb) override
    {
        registeredName = name;
        context = ctx;
        callback = cb;
        if (flagsOnRegister && registerResult)
            cb(ctx, flagsOnRegister);
        return registerResult;
    }
    void AddStatement(const char *line, int length) override { lines.emplace_back(line, size_t(length)); }
    void Release() override { ++releases; }
    void switchOn(TOCITraceFlags flags) { callback(context, flags); }

    // Lines containing `part`.
    int count(const std::string &part) const
    {
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string &l) { return l.find(part) != std::string::npos; }));
    }
};

// Installs the monitor for the life of the object.
class MonitorRunning {
public:
    explicit MonitorRunning(RecordingMonitor &monitor)
    {
        SetSQLMonitorServer([&monitor] { return &monitor; });
    }
    ~MonitorRunning() { SetSQLMonitorServer(nullptr); }
};
