// The program's start-up in this process, as main() runs it once the Qt application exists:
// the document type, the application object and its menus, the bundle's templates, and the
// first window, up to the moment that window has been painted (offscreen). Once per process:
// a second start would find fonts and pictures already loaded.
#include "App.h"
#include "BenchMain.h"
#include "Startup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Stops the event loop once the first paint is done: the filter sees a paint before it is
// handled, and the window's widgets are painted together, so the stop is posted behind them.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen = true;
            QTimer::singleShot(0, [this] {
                at = BenchMain::SinceApplication();
                templates = int(TheApp().MyButtons.size());
                windows = TheApp().WindowCount();
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

    bool seen = false;
    double at = 0;  // milliseconds since the Qt application was made
    int templates = 0;
    int windows = 0;
};

void StartupToFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        FirstPaint paint;
        QCoreApplication::instance()->installEventFilter(&paint);
        Startup::Main({});
        QCoreApplication::instance()->removeEventFilter(&paint);
        state.SetIterationTime(paint.at / 1e3);
        state.counters["templates"] = paint.templates;
        state.counters["windows"] = paint.windows;
    }
}
BENCHMARK(StartupToFirstPaint)->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    return BenchMain::Run(argc, argv, {{"StartupToFirstPaint", "", 150, false}});
}
