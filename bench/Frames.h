#pragma once

/// What the benchmarks that draw a window share.

#include "ui_support/WindowDriver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <ctime>

/// Runs `frame` once an iteration and reports the 99th percentile of the application thread's own work, its processor
/// time, and of the whole step. The whole step also holds the wait for the render thread, which draws a frame no sooner
/// after the one before than the screen refreshes.
inline void measureFrames(benchmark::State &state, const std::function<void()> &frame)
{
    const auto threadMilliseconds = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    std::vector<double> ownWork;
    std::vector<double> steps;
    for ([[maybe_unused]] auto iteration : state) {
        QElapsedTimer timer;
        timer.start();
        const double started = threadMilliseconds();
        frame();
        ownWork.push_back(threadMilliseconds() - started);
        steps.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const auto p99 = [](std::vector<double> &times) {
        std::ranges::sort(times);
        return times[times.size() * 99 / 100];
    };
    state.counters["own_p99_ms"] = p99(ownWork);
    state.counters["with_wait_p99_ms"] = p99(steps);
}

/// Scrolls the window's rich text by 100 pixels a frame.
inline void measureScrolling(benchmark::State &state, WindowDriver &window)
{
    QQuickItem *canvas = window.find("richTextCanvas");
    measureFrames(state, [&] {
        QMetaObject::invokeMethod(canvas, "scrollTo", Q_ARG(qreal, canvas->property("position").toReal() + 100));
        window.settle();
    });
}

inline int runOffscreen(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
