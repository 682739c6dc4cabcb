// Independent items of one task worked on by a few threads at once, each result
// kept in its item's own place, so that the caller puts them together in the
// items' order and its output is the same as one thread's.
#pragma once

#include <cstddef>
#include <functional>

// The threads a task of that many items takes: the processors (at most 8), no more
// than there are items, at least 1.
size_t WorkThreads(size_t items);

// Calls work(i) for every i below count, the items taken in their order by up to
// WorkThreads(count) threads (the caller's one of them). When a call throws, the
// items not yet taken are left, those taken finish, and the exception of the lowest
// item that threw is thrown on: the one that working in order would have met first
// (every item below it was taken before it).
void ForEachItem(size_t count, const std::function<void(size_t)>& work);
