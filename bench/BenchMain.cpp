/*
 * Shared main of the benchmark programs. It sets up a headless Qt application with private config
 * and data folders, then runs the selected benchmarks through a reporter that records each figure
 * in milliseconds. Finally it prints a table judging each goal against those figures.
 */
#include "BenchMain.h"

#include "MainBundle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

QElapsedTimer &applicationClock()
{
    static QElapsedTimer clock;
    return clock;
}

struct Figure {
    double wall = 0;  // milliseconds
    double cpu = 0;
};

// The console's report, and each benchmark's figure kept for the goals under its name and
// arguments: the median where the runs were repeated (it comes after the runs), else the run.
class GoalReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Errored runs are dropped, as are aggregates other than the median, such as mean and
            // stddev.
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
                continue;
            // GetTimeUnitMultiplier gives units per second. For microseconds it is 1e6, so toMs is
            // 0.001 and 2500 us becomes 2.5 ms.
            const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The key matches the goal's benchmark text, for example "BM_Open/64", or "BM_Open"
            // when the benchmark takes no arguments.
            const std::string arguments = run.run_name.args.empty() ? "" : "/" + run.run_name.args;
            figures[run.run_name.function_name + arguments] = {run.GetAdjustedRealTime() * toMs, run.GetAdjustedCPUTime() * toMs};
        }
    }

    std::map<std::string, Figure> figures;
};

void printGoals(const std::map<std::string, Figure> &figures, const std::vector<BenchMain::Goal> &goals)
{
    std::printf("\n%-44s %10s %10s   %s\n", "goal (median)", "wall", "cpu", "limit");
    for (const BenchMain::Goal &goal : goals) {
        const auto found = figures.find(goal.benchmark.toStdString());
        // A goal whose benchmark, or whose reference, did not run is left out of the table without
        // notice.
        if (found == figures.end())
            continue;
        Figure value = found->second;
        QString label = goal.benchmark;
        if (!goal.reference.isEmpty()) {
            const auto reference = figures.find(goal.reference.toStdString());
            if (reference == figures.end())
                continue;
            label = goal.atLeast ? goal.reference + " / " + goal.benchmark : goal.benchmark + " / " + goal.reference;
            // For atLeast the ratio is reference over benchmark: 10 ms over 2 ms gives 5, which
            // meets a limit of 4. Otherwise it is benchmark over reference.
            value = goal.atLeast ? Figure{reference->second.wall / value.wall, reference->second.cpu / value.cpu}
                                 : Figure{value.wall / reference->second.wall, value.cpu / reference->second.cpu};
        }
        // Only the wall figure decides met or not; the cpu figure is printed for reading.
        const bool met = goal.atLeast ? value.wall >= goal.limit : value.wall <= goal.limit;
        std::printf("%-44s %10.3f %10.3f   %s %g%s %s\n", qPrintable(label), value.wall, value.cpu,
                    goal.atLeast ? ">=" : "<=", goal.limit, goal.reference.isEmpty() ? " ms" : "",
                    met ? "met" : "NOT MET");
    }
}

}

int BenchMain::Run(int argc, char **argv, const std::vector<Goal> &goals)
{
    // The offscreen platform is set only when the caller has not chosen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Preferences and documents of a run stay in folders of its own.
    QTemporaryDir folders;
    // Both paths lie inside the temporary folder, which is removed when Run returns.
    qputenv("XDG_CONFIG_HOME", (folders.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (folders.path() + "/data").toUtf8());
    QApplication application(argc, argv);
    // The clock starts right after the application is constructed, which is the zero that
    // SinceApplication measures from.
    applicationClock().start();
    SetMainBundlePath(QStringLiteral(VM_BENCH_BUNDLE_DIR));

    // Initialize removes the benchmark flags it recognises from argc and argv.
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printGoals(reporter.figures, goals);
    // Unmet goals show only in the table; the exit status is 0 either way.
    return 0;
}

double BenchMain::SinceApplication()
{
    // Nanoseconds over 1e6 give milliseconds, so 2,500,000 ns reads as 2.5.
    return double(applicationClock().nsecsElapsed()) / 1e6;
}
