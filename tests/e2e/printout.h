#pragma once
// What a path printed on the workstation's printer (the test scheduler's queue): the jobs counted
// from a step of the path, and the one job printed since read back from its PDF. The path holds
// the queue meanwhile (testkit::PrintQueue::Hold), so that no other test's job is counted.

#include "desktop.h"

#include "platform/testkit/testcups.h"

#include <chrono>
#include <optional>
#include <string>

namespace e2e {

class Printout {
public:
    // Counts from now.
    explicit Printout(const testkit::PrintQueue &queue = testkit::printQueue());

    // Whether a job arrived since.
    bool jobArrived() const;
    // The one job printed since (waited for at most the time-out), as pdftotext reads its PDF with
    // the option ("-layout": the text as laid out; "-bbox": each word with its box); nothing, and
    // the test failed, when another number of jobs arrived.
    std::optional<std::string> read(const std::string &option, std::chrono::milliseconds timeout = WaitLimit) const;

private:
    const testkit::PrintQueue &queue_;
    size_t before_;
};

}  // namespace e2e
