// Speed of the button renderer at the editor's largest settings, and of the drop shadow
// against the step-by-step composition kept with the tests. Pictures are made as the program
// makes them: no setting here that the program does not have.
#include "BenchMain.h"
#include "DropShadow.h"
#include "Picture.h"
#include "cButton.h"

#include "../tests/engine/ReferenceShadow.cpp"


#include <benchmark/benchmark.h>

namespace {

// A template piece with soft, half-transparent top and bottom rows, like the shipped ones.
std::shared_ptr<Picture> piece(int width, int height, QRgb colour)
{
    std::shared_ptr<Picture> picture = Picture::NewPicture(width, height, 32);
    picture->Image().fill(colour);
    QImage &mask = picture->Mask()->Image();
    for (int y = 0; y < height; ++y) {
        const uchar grey = (y == 0 || y == height - 1) ? 160 : 0;
        memset(mask.scanLine(y), grey, size_t(width));
    }
    return picture;
}

// Width 450 and zoom 100 (the editor's largest), caps 16 wide, a middle tile of 1 column
// (the most tiles a template can need), 34 high, a caption.
void largest(cButton &button)
{
    const std::shared_ptr<Picture> left = piece(16, 34, qRgb(40, 90, 200));
    const std::shared_ptr<Picture> middle = piece(1, 34, qRgb(50, 110, 220));
    const std::shared_ptr<Picture> right = piece(16, 34, qRgb(40, 90, 200));
    button.LeftButtonPicture = button.ButtonOnLeft = button.ButtonDownLeft = left;
    button.MiddleButtonPicture = button.ButtonOnMiddle = button.ButtonDownMiddle = middle;
    button.RightButtonPicture = button.ButtonOnRight = button.ButtonDownRight = right;
    button.ButtonWidth = 450;
    button.Zoom = 100;
    button.Caption = QStringLiteral("Click Here!");
    button.TextFont = QStringLiteral("Arial");
    button.TextSize = 14;
    button.Align = 2;
    button.TextColor = RGB(255, 255, 255);
}

void DrawButtonNormal(benchmark::State &state)
{
    cButton button;
    largest(button);
    for (auto _ : state) {
        button.DrawButton();
        benchmark::DoNotOptimize(button.FinalButtonPicture);
    }
}
BENCHMARK(DrawButtonNormal)->Unit(benchmark::kMicrosecond);

// A render after a change of the width, as a drag of its slider gives: the button under the
// caption is made anew every time.
void DrawButtonNewWidth(benchmark::State &state)
{
    cButton button;
    largest(button);
    for (auto _ : state) {
        button.ButtonWidth = button.ButtonWidth == 450 ? 449 : 450;
        button.DrawButton();
        benchmark::DoNotOptimize(button.FinalButtonPicture);
    }
}
BENCHMARK(DrawButtonNewWidth)->Unit(benchmark::kMicrosecond);

// The floor under a render: a new picture and mask of the render's size, copied from one.
void CopyFloor(benchmark::State &state)
{
    cButton button;
    largest(button);
    button.DrawButton();
    const Picture &result = *button.FinalButtonPicture;
    const QImage &pixels = result.Image();
    const QImage &mask = button.FinalButtonPicture->Mask()->Image();
    state.counters["w"] = pixels.width();
    state.counters["h"] = pixels.height();
    for (auto _ : state) {
        QImage pixelsCopy = pixels.copy();
        QImage maskCopy = mask.copy();
        benchmark::DoNotOptimize(pixelsCopy.constBits());
        benchmark::DoNotOptimize(maskCopy.constBits());
    }
}
BENCHMARK(CopyFloor)->Unit(benchmark::kMicrosecond);

void OutCSSGetButtonSprite(benchmark::State &state)
{
    cButton button;
    largest(button);
    button.DrawButton();
    for (auto _ : state)
        benchmark::DoNotOptimize(button.OutCSSGetButton(true));
}
BENCHMARK(OutCSSGetButtonSprite)->Unit(benchmark::kMicrosecond);

void DrawButtonShadow(benchmark::State &state)
{
    cButton button;
    largest(button);
    button.shadowDrawShadow = true;
    button.shadowBlur = int(state.range(0));
    button.shadowOffset = 5;
    button.shadowAngle = 45;
    button.shadowOpacity = 100;
    button.DrawButton();
    state.counters["w"] = button.GetWidth();
    state.counters["h"] = button.GetHeight();
    for (auto _ : state) {
        button.DrawButton();
        benchmark::DoNotOptimize(button.FinalButtonPicture);
    }
}
BENCHMARK(DrawButtonShadow)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// The shadow alone, on the zoomed render (900 x 68), engine against the reference.
std::shared_ptr<Picture> zoomedRender()
{
    cButton button;
    largest(button);
    button.Caption.clear();
    button.DrawButton();
    return button.FinalButtonPicture;
}

void ShadowEngine(benchmark::State &state)
{
    const std::shared_ptr<Picture> input = zoomedRender();
    std::shared_ptr<Picture> result;
    state.counters["w"] = input->Width();
    state.counters["h"] = input->Height();
    for (auto _ : state) {
        result.reset();
        result = DropShadow::DropShadow(input, 45.0, int(state.range(0)), 100, 5);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(ShadowEngine)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void ShadowReference(benchmark::State &state)
{
    const std::shared_ptr<Picture> input = zoomedRender();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceShadow::DropShadow(input, 45.0, int(state.range(0)), 100, 5));
}
BENCHMARK(ShadowReference)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    return BenchMain::Run(argc, argv,
                          {{"DrawButtonNormal", "", 0.3, false},
                           {"DrawButtonNormal", "CopyFloor", 10, false},
                           {"OutCSSGetButtonSprite", "", 0.6, false},
                           {"ShadowEngine/20", "", 5, false},
                           {"ShadowEngine/20", "ShadowReference/20", 50, true}});
}
