// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum_transforms.h"

#include <fftw3.h>

namespace advection {

// Computes the forward DFT in place with FFTW: the samples become the real parts of one complex
// buffer, the plan overwrites it with the transform, and the result is copied into a vector.
std::vector<std::complex<double>> forwardTransformFftw(const double *samples, int count)
{
    if (count < 1)
        return {};
    auto *buffer = static_cast<fftw_complex *>(fftw_malloc(sizeof(fftw_complex) * count));
    // FFTW_ESTIMATE plans without touching the buffer, so it may be filled after.
    fftw_plan plan = fftw_plan_dft_1d(count, buffer, buffer, FFTW_FORWARD, FFTW_ESTIMATE);
    for (int j = 0; j < count; ++j) {
        buffer[j][0] = samples[j];
        buffer[j][1] = 0.0;
    }
    fftw_execute(plan);
    fftw_destroy_plan(plan);

    std::vector<std::complex<double>> transform(static_cast<std::size_t>(count));
    for (int j = 0; j < count; ++j)
        transform[static_cast<std::size_t>(j)] = std::complex<double>(buffer[j][0], buffer[j][1]);
    // Freed only after the copy, since the result lives in this buffer; memory from fftw_malloc
    // goes back through fftw_free.
    fftw_free(buffer);
    return transform;
}

} // namespace advection
