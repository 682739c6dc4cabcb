#include "frame/platform/thread_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

std::atomic<int> g_alive{0};
struct Counted {
    Counted() { ++g_alive; }
    ~Counted() { --g_alive; }
    int value = 0;
};

TEST(ThreadCache, OneObjectPerThreadGoneWithItsThreadOrWithTheCache) {
    {
        ThreadCache<Counted> cache;
        cache.Get().value = 7;
        EXPECT_EQ(&cache.Get(), &cache.Get());
        EXPECT_EQ(g_alive.load(), 1);
        std::thread other([&cache] {
            EXPECT_EQ(cache.Get().value, 0);  // a thread's own object, not the first one's
            cache.Get().value = 9;
            EXPECT_EQ(g_alive.load(), 2);
        });
        other.join();
        EXPECT_EQ(g_alive.load(), 1);  // went with its thread
        EXPECT_EQ(cache.Get().value, 7);

        ThreadCache<Counted> second;  // two caches of one kind keep apart
        EXPECT_EQ(second.Get().value, 0);
        EXPECT_EQ(cache.Get().value, 7);
        EXPECT_EQ(g_alive.load(), 2);
    }
    EXPECT_EQ(g_alive.load(), 0);  // the running thread's objects went with their caches
}

}  // namespace
