#pragma once

/// What the benchmarks that draw a window share.

#include "ui_support/WindowDriver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

/// Runs `frame` once an iteration and reports the 99th percentile of its times.
inline void measureFrames(benchmark::State &state, const std::function<void()> &frame)
{
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        QElapsedTimer timer;
        timer.start();
        frame();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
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
