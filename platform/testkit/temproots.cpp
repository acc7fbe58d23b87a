/*
 * Makes one temporary directory with a data and a config folder in it and points the program's two
 * folder settings there, keeping the values they had.
 */
#include "platform/testkit/temproots.h"

#include "platform/core/files.h"
#include "platform/core/qtstring_p.h"
#include "platform/core/regstore.h"

#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

namespace testkit {

TempRoots::TempRoots() : dir_(std::make_unique<QTemporaryDir>())
{
    if (!dir_->isValid())
        throw std::runtime_error("cannot create a temporary folder");
    QDir(dir_->path()).mkpath("data");
    QDir(dir_->path()).mkpath("config");
    previousData_ = SetDataFolder(fromQString(dir_->filePath("data")));
    previousConfig_ = regstore::SetConfigFolder(fromQString(dir_->filePath("config")));
}

TempRoots::~TempRoots()
{
    // The settings go back first; dir_ is destroyed after this body and removes the directory with
    // its contents.
    SetDataFolder(previousData_);
    regstore::SetConfigFolder(previousConfig_);
}

String TempRoots::DataFolder() const { return fromQString(dir_->filePath("data")); }

String TempRoots::ConfigFolder() const { return fromQString(dir_->filePath("config")); }

}  // namespace testkit
