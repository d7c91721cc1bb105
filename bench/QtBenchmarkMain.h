#pragma once

#include <benchmark/benchmark.h>
#include <QApplication>

// The main of a benchmark that needs Qt's widgets: an application object on the offscreen
// platform unless another is chosen, then Google Benchmark as usual.
#define VELTRANO_QT_BENCHMARK_MAIN()                          \
    int main(int argc, char** argv) {                         \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
            qputenv("QT_QPA_PLATFORM", "offscreen");          \
        }                                                     \
        QApplication app(argc, argv);                         \
        benchmark::Initialize(&argc, argv);                   \
        benchmark::RunSpecifiedBenchmarks();                  \
        benchmark::Shutdown();                                \
        return 0;                                             \
    }
