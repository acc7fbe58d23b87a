#pragma once
// The engine's printers over printers a test describes: the fake spooler goes in, the engine's
// printer list is read again, and both go at the end of the test.

#include "platform/testkit/fakeprinters.h"
#include "reportengine/repPrinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

class WithPrinters : public ::testing::Test {
protected:
    void install(std::vector<testkit::FakePrinter> printers)
    {
        FreePrinters();
        fake_.emplace(std::move(printers));
    }
    void TearDown() override
    {
        FreePrinters();
        fake_.reset();
    }
    testkit::FakeSpooler &spooler() { return fake_->spooler(); }

private:
    std::optional<testkit::FakePrinters> fake_;
};
