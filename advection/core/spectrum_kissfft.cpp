// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum_transforms.h"

#include <kissfft.hh>

namespace advection {

std::vector<std::complex<double>> forwardTransformKissFft(const double *samples, int count)
{
    if (count < 1)
        return {};
    const auto size = static_cast<std::size_t>(count);
    // The forward direction (inverse = false): twiddles exp(-2 pi i k / M),
    // the sign of the DFT above, and no scaling, as FFTW's FFTW_FORWARD.
    const kissfft<double> plan(size, false);
    std::vector<std::complex<double>> input(size);
    for (std::size_t j = 0; j < size; ++j)
        input[j] = std::complex<double>(samples[j], 0.0);
    std::vector<std::complex<double>> transform(size);
    plan.transform(input.data(), transform.data());
    return transform;
}

} // namespace advection
