#include "text/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace {

constexpr size_t kMostThreads = 8;

}  // namespace

size_t WorkThreads(size_t items) {
    const size_t processors = std::max<size_t>(1, std::thread::hardware_concurrency());
    return std::max<size_t>(1, std::min({processors, kMostThreads, items}));
}

void ForEachItem(size_t count, const std::function<void(size_t)>& work) {
    const size_t threads = WorkThreads(count);
    if (threads == 1) {
        for (size_t i = 0; i < count; ++i) work(i);
        return;
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::vector<std::exception_ptr> thrown(count);
    const auto take = [&] {
        while (!stop.load(std::memory_order_relaxed)) {
            const size_t i = next.fetch_add(1);
            if (i >= count) return;
            try {
                work(i);
            } catch (...) {
                thrown[i] = std::current_exception();
                stop = true;
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    try {
        for (size_t k = 1; k < threads; ++k) helpers.emplace_back(take);
    } catch (...) {  // no thread to be had: the ones there do the work
    }
    take();
    for (std::thread& helper : helpers) helper.join();
    for (const std::exception_ptr& e : thrown)
        if (e) std::rethrow_exception(e);
}
