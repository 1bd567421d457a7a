#pragma once

#include <QString>

#include <utility>
#include <vector>

// The benchmark programs' shared main: a headless Qt application in folders of its own, the
// benchmarks, then each goal's figure beside the figure it is measured against.
namespace BenchMain {

// A goal: the named benchmark's time, alone or divided by the reference benchmark's.
struct Goal {
    QString benchmark;
    QString reference;  // empty: the goal is a time
    double limit;       // milliseconds, or the ratio
    bool atLeast;       // ratio at least limit (else at most)
};

int Run(int argc, char **argv, const std::vector<Goal> &goals);

// Milliseconds since the Qt application was made.
double SinceApplication();

}
