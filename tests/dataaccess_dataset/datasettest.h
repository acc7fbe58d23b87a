#pragma once
// Shared pieces of these tests: queries on the test connection and expected errors.

#include "tests/dataaccessdb/dataaccessdb.h"

#include "dataaccess/OciQuery.h"

#include <gtest/gtest.h>

#include <memory>

namespace datasettest {

// A query on the test connection with the given lines of SQL.
std::unique_ptr<TOCIQuery> query(std::initializer_list<const char *> lines);
// The first column of the first row of a select, as text.
String scalar(const char *sql);

using dataaccessdb::errorOf;

}  // namespace datasettest
