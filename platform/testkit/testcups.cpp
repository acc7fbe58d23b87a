/*
 * Finds the test run's print scheduler through a key=value file named in the environment, and
 * reads printed jobs back from the folder where they land. A test takes a Hold, prints, then calls
 * waitForJobs, which polls arrived until enough jobs are there.
 */
#include "platform/testkit/testcups.h"

#include "platform/testkit/testdb.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace testkit {

namespace fs = std::filesystem;

const PrintQueue &printQueue()
{
    // Read once, at the first successful call; if the initializer throws, the next call tries
    // again.
    static const PrintQueue queue = [] {
        const char *path = std::getenv("ZEPIK_TEST_CUPS_ENV");
        if (!path || !*path)
            throw std::runtime_error("ZEPIK_TEST_CUPS_ENV is not set: run the test through ctest");
        auto v = readKeyValueFile(path);
        if (v["CUPS_SERVER"].empty())
            throw std::runtime_error(std::string("no test scheduler described in ") + path);
        return PrintQueue{v["CUPS_SERVER"], v["QUEUE"], v["JOBS"]};
    }();
    return queue;
}

void useTestScheduler()
{
    const char *path = std::getenv("ZEPIK_TEST_CUPS_ENV");
    // Without the variable the CUPS settings stay as they are, and printQueue is not called, as it
    // would throw.
    if (path && *path)
        setenv("CUPS_SERVER", printQueue().server.c_str(), 1);
}

std::vector<PrintQueue::Job> PrintQueue::arrived() const
{
    std::vector<Job> jobs;
    for (const auto &entry : fs::directory_iterator(this->jobs)) {
        const fs::path file = entry.path();
        // A .job file counts only once the PDF of the same stem exists: 12.job needs 12.pdf.
        if (file.extension() != ".job" || !fs::exists(fs::path(file).replace_extension(".pdf")))
            continue;
        auto values = readKeyValueFile(file.string());
        Job job;
        job.id = std::atoi(file.stem().c_str());
        job.document = fs::path(file).replace_extension(".pdf").string();
        job.title = values["TITLE"];
        job.copies = std::atoi(values["COPIES"].c_str());
        jobs.push_back(job);
    }
    // Folder order is unspecified, and comparing ids as numbers puts 9 before 10.
    std::sort(jobs.begin(), jobs.end(), [](const Job &a, const Job &b) { return a.id < b.id; });
    return jobs;
}

std::vector<PrintQueue::Job> PrintQueue::waitForJobs(size_t count, std::chrono::milliseconds timeout) const
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::vector<Job> jobs = arrived();
    // The folder is read at least once, even with a zero timeout; when time runs out the result
    // can be shorter than count.
    while (jobs.size() < count && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        jobs = arrived();
    }
    return jobs;
}

PrintQueue::Hold::Hold(const PrintQueue &queue)
    : fd_(::open((queue.jobs + "/.hold").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    // Blocks until another holder closes its descriptor. The lock goes with the open file, so two
    // Holds within one process exclude each other too.
    if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0)
        throw std::runtime_error("cannot hold the print queue in " + queue.jobs);
}

PrintQueue::Hold::~Hold()
{
    ::close(fd_);  // lets the queue go
}

}  // namespace testkit
