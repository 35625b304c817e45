// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Caps the test's address space, so that a core which allocates without
// bound fails at once with std::bad_alloc (the test then ends with an error)
// instead of swapping the machine for minutes until the kernel kills it.
// Under AddressSanitizer or ThreadSanitizer, which reserve terabytes of
// shadow memory, the cap is left off.

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define WORKBENCH_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define WORKBENCH_SANITIZED_BUILD 1
#endif
#endif

#ifdef WORKBENCH_SANITIZED_BUILD
inline void capAddressSpace(rlim_t) {}
#else
inline void capAddressSpace(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    if (limit.rlim_max == RLIM_INFINITY || bytes < limit.rlim_max)
        limit.rlim_cur = bytes;
    setrlimit(RLIMIT_AS, &limit);
}
#endif
