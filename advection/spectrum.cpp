// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include <fftw3.h>

namespace advection {

// Turns sampled values into the magnitudes of their discrete Fourier transform, then into bar
// heights for a chart. The transform runs in place in one FFTW buffer, which is freed once the
// magnitudes are copied out. spectrumBarHeights takes that result and scales it.
std::vector<double> amplitudeSpectrum(const std::vector<double> &samples)
{
    // The last sample is left out: on a periodic grid it repeats the first.
    const int M = static_cast<int>(samples.size()) - 1;
    if (M < 1)
        return {};

    auto *buffer = static_cast<fftw_complex *>(fftw_malloc(sizeof(fftw_complex) * M));
    // FFTW_ESTIMATE plans without touching the buffer, so it may be filled after.
    fftw_plan plan = fftw_plan_dft_1d(M, buffer, buffer, FFTW_FORWARD, FFTW_ESTIMATE);
    for (int j = 0; j < M; ++j) {
        buffer[j][0] = samples[j];
        buffer[j][1] = 0.0;
    }
    fftw_execute(plan);
    fftw_destroy_plan(plan);

    const int H = M / 2;
    std::vector<double> amplitudes(H);
    for (int j = 0; j < H; ++j)
        amplitudes[j] = std::abs(std::complex<double>(buffer[j][0], buffer[j][1]));
    fftw_free(buffer);
    return amplitudes;
}

std::vector<double> spectrumBarHeights(const std::vector<double> &amplitudes)
{
    std::vector<double> heights(amplitudes.size(), 0.0);
    if (amplitudes.size() < 2)
        return heights;
    // Entry 0, the mean, is kept out of the maximum but still scaled: {8, 2, 4} becomes {3, 0.75,
    // 1.5}.
    const double largest = *std::max_element(amplitudes.begin() + 1, amplitudes.end());
    if (!(largest > 0.0) || !std::isfinite(largest))
        return heights;
    for (std::size_t j = 0; j < amplitudes.size(); ++j)
        heights[j] = amplitudes[j] / largest * 1.5;
    return heights;
}

} // namespace advection
