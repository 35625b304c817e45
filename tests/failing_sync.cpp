// SPDX-License-Identifier: GPL-3.0-or-later
// fsync(2) and fdatasync(2) as on a disk that has lost a write: while
// WORKBENCH_FAILING_SYNC is set in the environment they fail with EIO,
// otherwise the C library's run. Preloaded into a program (LD_PRELOAD) or
// linked into a test, where they stand in front of the C library's.
#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>

namespace {

int syncOrFail(const char *name, int descriptor)
{
    if (std::getenv("WORKBENCH_FAILING_SYNC")) {
        errno = EIO;
        return -1;
    }
    const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, name));
    return real(descriptor);
}

} // namespace

extern "C" int fsync(int descriptor)
{
    return syncOrFail("fsync", descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    return syncOrFail("fdatasync", descriptor);
}
