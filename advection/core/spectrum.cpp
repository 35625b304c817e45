// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum.h"

#include <algorithm>
#include <cmath>

#include "spectrum_transforms.h"

namespace advection {

// The build compiles and links one library's transform (core_sources.cmake).
#if defined(ADVECTION_FFT_KISSFFT)
const ForwardTransform chosenForwardTransform = forwardTransformKissFft;
#else
// A const at namespace scope is local to its file by default; the extern declaration in
// spectrum_transforms.h gives this one external linkage, so other files can name it.
const ForwardTransform chosenForwardTransform = forwardTransformFftw;
#endif

std::vector<double> amplitudeSpectrumWith(ForwardTransform transform, const std::vector<double> &samples)
{
    const int M = static_cast<int>(samples.size()) - 1;
    if (M < 1)
        return {};

    const std::vector<std::complex<double>> X = transform(samples.data(), M);
    // 65 samples give M = 64 and 32 amplitudes, j = 0 ... 31. For real samples |X_{M-j}| equals
    // |X_j|, so the upper bins would repeat the lower ones. Two samples give M = 1 and an empty
    // result.
    const int H = M / 2;
    std::vector<double> amplitudes(static_cast<std::size_t>(H));
    for (std::size_t j = 0; j < amplitudes.size(); ++j)
        amplitudes[j] = std::abs(X[j]);
    return amplitudes;
}

std::vector<double> amplitudeSpectrum(const std::vector<double> &samples)
{
    return amplitudeSpectrumWith(chosenForwardTransform, samples);
}

std::vector<double> spectrumBarHeights(const std::vector<double> &amplitudes)
{
    std::vector<double> heights(amplitudes.size(), 0.0);
    if (amplitudes.size() < 2)
        return heights;
    const double largest = *std::max_element(amplitudes.begin() + 1, amplitudes.end());
    // Written as a negation so that NaN is caught as well as zero, before the division below.
    if (!(largest > 0.0) || !std::isfinite(largest))
        return heights;
    // Amplitudes 8, 4, 2 have largest 4 and become 3, 1.5, 0.75.
    for (std::size_t j = 0; j < amplitudes.size(); ++j)
        heights[j] = amplitudes[j] / largest * 1.5;
    return heights;
}

} // namespace advection
