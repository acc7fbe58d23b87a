/*
 * Remembers the queue's job count at construction and turns the single later job into text with
 * pdftotext.
 */
#include "printout.h"

#include "desktop.h"

#include <gtest/gtest.h>

namespace e2e {

Printout::Printout(const testkit::PrintQueue &queue) : queue_(queue), before_(queue.arrived().size()) {}

bool Printout::jobArrived() const { return queue_.arrived().size() > before_; }

std::optional<std::string> Printout::read(const std::string &option, std::chrono::milliseconds timeout) const
{
    const std::vector<testkit::PrintQueue::Job> jobs = queue_.waitForJobs(before_ + 1, timeout);
    EXPECT_EQ(jobs.size(), before_ + 1) << "one job printed";
    // With 3 jobs before, exactly 4 must be there; EXPECT_EQ only records a failure, hence the
    // return.
    if (jobs.size() != before_ + 1)
        return std::nullopt;
    return run("pdftotext", {option, jobs.back().document, "-"});
}

}  // namespace e2e
