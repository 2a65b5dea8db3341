// The painting thread paints each thing asked for once, in the order asked, forgets what
// waits but was not asked for again in the latest frame, paints at the window's new size what
// was asked for at the old one, and tidies on its own thread once nothing waits.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/draw/PaintWorker.h"

namespace {
ReadyPixels Pixel(float s) { return {{}, s}; }

using Painted = std::multiset<std::pair<std::string, float>>;  // keys and units

Painted TakeUntil(PaintWorker& worker, std::size_t count) {
    Painted painted;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (painted.size() < count && std::chrono::steady_clock::now() < until) {
        for (PaintWorker::Done& d : worker.TakeDone()) painted.insert({d.key, d.unit});
        std::this_thread::yield();
    }
    return painted;
}

// Holds the thread on "busy" until Release(), so what is asked meanwhile waits.
struct BusyWorker {
    PaintWorker worker;
    std::promise<void> release;

    BusyWorker() {
        std::shared_future<void> released = release.get_future().share();
        std::promise<void> started;
        std::future<void> hasStarted = started.get_future();
        worker.Want(
            "busy", 0, 1, 1,
            [released, started = std::make_shared<std::promise<void>>(std::move(started))](float s) {
                started->set_value();
                released.wait();
                return Pixel(s);
            },
            0);
        hasStarted.wait();
    }
    void Release() { release.set_value(); }
};
}  // namespace

TEST(PaintWorker, PaintsEachOnceAndForgetsWhatTheLatestFrameNoLongerWants) {
    BusyWorker busy;
    PaintWorker& worker = busy.worker;
    worker.Want("busy", 0, 1, 1, Pixel, 1);    // being painted: not again
    worker.Want("passed", 0, 1, 1, Pixel, 1);  // a step a tween has left behind
    worker.Want("current", 0, 1, 1, Pixel, 1);
    worker.Want("current", 0, 1, 1, Pixel, 2);  // asked again: once, and still wanted
    worker.ForgetOlderThan(2);
    busy.Release();
    EXPECT_EQ(TakeUntil(worker, 2), (Painted{{"busy", 1}, {"current", 1}}));
    worker.Want("later", 3, 1, 1, Pixel, 3);
    EXPECT_EQ(TakeUntil(worker, 1), (Painted{{"later", 1}}));  // nothing else came
}

TEST(PaintWorker, WhatIsAskedForAtANewWindowSizeIsPaintedAtItWhileTheOldSizeWaitsOrIsBeingPainted) {
    BusyWorker busy;  // painted at unit 1
    PaintWorker& worker = busy.worker;
    worker.Want("busy", 0, 2, 2, Pixel, 1);
    worker.Want("waiting", 0, 1, 1, Pixel, 1);
    worker.Want("waiting", 0, 2, 2, Pixel, 1);
    busy.Release();
    EXPECT_EQ(TakeUntil(worker, 3), (Painted{{"busy", 1}, {"busy", 2}, {"waiting", 2}}));
    worker.Want("later", 0, 1, 1, Pixel, 2);
    EXPECT_EQ(TakeUntil(worker, 1), (Painted{{"later", 1}}));  // nothing else came
}

TEST(PaintWorker, TidiesOnItsOwnThreadOnlyOnceWhatWaitsIsPainted) {
    BusyWorker busy;
    PaintWorker& worker = busy.worker;
    worker.Want("waiting", 0, 1, 1, Pixel, 0);
    std::promise<std::pair<std::thread::id, std::size_t>> tidied;
    worker.Tidy([&] {
        std::vector<PaintWorker::Done> done = worker.TakeDone();
        tidied.set_value({std::this_thread::get_id(), done.size()});
    });
    busy.Release();
    auto [thread, paintedBefore] = tidied.get_future().get();
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(paintedBefore, 2u);
}
