// A library that is only ever loaded at run time, so its thread storage is the dynamic kind:
// each thread's block is allocated on first use (as libjpeg's is when a picture is first
// written as JPEG).
namespace {
thread_local void *held = nullptr;
}

extern "C" __attribute__((visibility("default"))) void **HeldSlot()
{
    return &held;
}
