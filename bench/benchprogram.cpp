/*
 * Builds the global DataModule1 once, after the test application is started, and connects its
 * DBZozizoviv session; later calls return that session and ignore their argument.
 */
#include "bench/benchprogram.h"

#include "bench/benchquery.h"
#include "dataaccess/OciDB.h"
#include "platform/testkit/uiapp.h"
#include "shell/ModulSaQueryima.h"

namespace bench {

TOCIDatabase *programConnection(const char *ociLibrary)
{
    static TOCIDatabase *db = [ociLibrary] {
        testkit::uiApplication();
        DataModule1 = new TDataModule1(nullptr);
        connect(DataModule1->DBZozizoviv, ociLibrary);
        return DataModule1->DBZozizoviv;
    }();
    return db;
}

}  // namespace bench
