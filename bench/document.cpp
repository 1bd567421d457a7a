// Speed of opening a 1 MB button document: reading the file's XML and then the button
// element into a button, as opening a document from disk does.
#include "Base64.h"
#include "BenchMain.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "cButton.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kDocumentSize = 1024 * 1024;

QString document(const QString &inner)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><document><button>") + inner
           + QStringLiteral("<TextSize>14</TextSize><Zoom>50</Zoom></button></document>");
}

// A caption of about 1 MB written as base64.
QString largeCaption()
{
    QString caption;
    while (caption.size() * 4 / 3 < kDocumentSize)
        caption += QStringLiteral("Click here to go on. ");
    return document(QStringLiteral("<caption>") + EncodeBase64(caption, 76) + QStringLiteral("</caption>"));
}

// About 1 MB of empty elements the button does not know.
QString manyChildren()
{
    QString inner;
    while (inner.size() < kDocumentSize)
        inner += QStringLiteral("<a/>");
    return document(inner);
}

void open(benchmark::State &state, const QString &text)
{
    // A file's bytes, as the document reader hands them to the XML reader.
    const QByteArray bytes = text.toUtf8();
    for (auto _ : state) {
        XmlDocument xml;
        xml.LoadXml(bytes);
        cButton button;
        if (const auto first = xml.DocumentElement()->FirstChild())
            button.LoadButton(first->ToString());
        benchmark::DoNotOptimize(button.TextSize);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void OpenLargeCaption(benchmark::State &state)
{
    open(state, largeCaption());
}
BENCHMARK(OpenLargeCaption)->Unit(benchmark::kMillisecond);

void OpenManyChildren(benchmark::State &state)
{
    open(state, manyChildren());
}
BENCHMARK(OpenManyChildren)->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    return BenchMain::Run(argc, argv, {{"OpenLargeCaption", "", 20, false}, {"OpenManyChildren", "", 20, false}});
}
