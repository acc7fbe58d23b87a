#pragma once
// The private CUPS scheduler that the ctest fixture starts for a test run (scripts/testcups):
// its queue is the only printer a test program of the fixture sees, and each job printed on it
// lands in a folder as a PDF file.

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace testkit {

struct PrintQueue {
    std::string server;  // the scheduler's socket (CUPS_SERVER)
    std::string name;    // the queue, also the default printer
    std::string jobs;    // where its backend writes the jobs

    // A job as it arrived: its document and what the scheduler told the backend.
    struct Job {
        int id = 0;
        std::string document;  // the PDF file
        std::string title;
        int copies = 0;
    };
    // The jobs that arrived so far, in order.
    std::vector<Job> arrived() const;
    // Waits until `count` jobs arrived in all, or the time is up; returns what arrived. By default
    // as long as two loaded cores could need to pass a job through the scheduler and its filters,
    // many times over: only a job that never comes runs into it.
    std::vector<Job> waitForJobs(size_t count, std::chrono::milliseconds timeout = std::chrono::minutes(2)) const;

    // The queue to one test while it lives, from counting the jobs to finding its own: the
    // test programs of a run print on the queue side by side.
    class Hold {
    public:
        explicit Hold(const PrintQueue &queue);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        int fd_;
    };
};

// The fixture's queue; throws when ZEPIK_TEST_CUPS_ENV names no running scheduler.
const PrintQueue &printQueue();

// Points the program's printing at the fixture's scheduler (before anything asks CUPS) in a
// test program marked PRINTERS, which ctest gives ZEPIK_TEST_CUPS_ENV. testmain calls it.
void useTestScheduler();

}  // namespace testkit
