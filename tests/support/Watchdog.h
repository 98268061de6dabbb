// Ends the test process when the code it guards has not finished in time, so that a hang fails the
// test (exit status 3, with a message) instead of stopping the whole run.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class Watchdog {
public:
    Watchdog(std::chrono::milliseconds limit, std::string what)
        : fWhat(std::move(what)), fThread([this, limit] { Watch(limit); }) {}
    ~Watchdog() {
        {
            const std::lock_guard<std::mutex> lock(fMutex);
            fFinished = true;
        }
        fChanged.notify_one();
        fThread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void Watch(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(fMutex);
        if (fChanged.wait_for(lock, limit, [this] { return fFinished; })) return;
        std::fprintf(stderr, "Watchdog: %s did not finish within %lld ms; the process is ended.\n", fWhat.c_str(),
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::_Exit(3);
    }

    std::string fWhat;
    std::mutex fMutex;
    std::condition_variable fChanged;
    bool fFinished = false;
    std::thread fThread;
};

}  // namespace testsupport
