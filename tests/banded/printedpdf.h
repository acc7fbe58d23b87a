#pragma once
// A banded report compiled and printed to a PDF file, and the words of each page as
// `pdftotext -bbox` places them.

#define ZEPIK_TEST_REPDEMO "repdemo"
#include "tests/reportengine/commands.h"
#include "tests/reportengine/pdfwords.h"

#include "banded/PRReport.h"
#include "reportengine/repExport.h"
#include "reportengine/repReport.h"

#include <gtest/gtest.h>

inline std::vector<std::vector<PdfWord>> PrintedPages(TPRReport &Report, const std::string &Pdf)
{
    TRepReport *compiled = Report.Compile();
    TRepExportDevice device(nullptr);
    device.SetFileName(String(Pdf));
    device.SetPublisher(compiled->Publisher());
    compiled->Produce();
    const CommandResult bbox = runCommand("pdftotext -bbox " + Pdf + " -");
    EXPECT_EQ(bbox.code, 0) << "pdftotext (poppler-utils) is needed: scripts/setup installs it";
    return pagesOf(bbox.output);
}
