#pragma once
// Temporary folders in place of the data folder (the mapped Windows paths) and the
// configuration folder (the registry's files), for the life of the object. Both are removed
// afterwards and the previous folders come back.

#include "platform/core/ansistring.h"

#include <memory>

class QTemporaryDir;

namespace testkit {

class TempRoots {
public:
    TempRoots();
    ~TempRoots();
    TempRoots(const TempRoots &) = delete;
    TempRoots &operator=(const TempRoots &) = delete;

    String DataFolder() const;    // where "c:\log\" and friends now lead
    String ConfigFolder() const;  // where the registry's files now live

private:
    std::unique_ptr<QTemporaryDir> dir_;
    String previousData_;
    String previousConfig_;
};

}  // namespace testkit
