#include <condition_variable>
#include <cstdint>
#include <dlfcn.h>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using SlotFunction = void **(*)();

// Threads that each make their block of the library's thread storage and wait to be let go.
// The one whose block starts 16 bytes into a page keeps a heap block reachable only from there.
class StorageHolders
{
public:
    explicit StorageHolders(SlotFunction slot) : slot(slot) {}

    ~StorageHolders()
    {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
        for (auto &thread : threads)
            thread.join();
    }

    // Starts threads until one's block lies where the tracer looks for a header.
    bool startUntilABlockAtPageOffset16(int most)
    {
        for (int i = 0; i < most && !found(); ++i) {
            threads.emplace_back([this] { hold(); });
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return started == threads.size(); });
        }
        return found();
    }

private:
    bool found()
    {
        std::lock_guard lock(mutex);
        return keeper;
    }

    void hold()
    {
        void **mine = slot();
        std::unique_lock lock(mutex);
        if (!keeper && reinterpret_cast<std::uintptr_t>(mine) % 4096 == 16) {
            *mine = new int[4]{};
            keeper = true;
        }
        ++started;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
        delete[] static_cast<int *>(*mine);
        *mine = nullptr;
    }

    SlotFunction slot;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t started = 0;
    bool keeper = false;
    bool released = false;
};

// A block of dynamic thread storage can start 16 bytes into a page (which one does depends
// only on heap layout). The leak check must get through such a block, and what it holds is
// still in use, not lost.
TEST(LeakCheck, ABlockOfDynamicThreadStorageAtAPageOffsetOf16IsScannedAndWhatItHoldsIsKept)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "built without AddressSanitizer";
#else
    void *library = dlopen(VM_THREAD_STORAGE_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto slot = reinterpret_cast<SlotFunction>(dlsym(library, "HeldSlot"));
    ASSERT_NE(slot, nullptr);
    {
        StorageHolders holders(slot);
        ASSERT_TRUE(holders.startUntilABlockAtPageOffset16(1024));
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    }
    dlclose(library);
#endif
}

} // namespace
