// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>
#include <vector>

namespace advection {

// The forward DFT of `count` samples, not divided by the count:
//   X_j = sum_{n<count} u_n exp(-2 pi i j n / count),  j = 0 ... count - 1.
// Two libraries compute it: FFTW (the desktop's) and KissFFT (header-only, so
// it compiles wherever a C++ compiler does, the WebAssembly build included).
// The build links one of them behind amplitudeSpectrum (spectrum.h); each is
// an O(M log M) transform whose result differs from the exact sum by rounding
// only, some M log2 M ulps of sum |u_n| at most.
using ForwardTransform = std::vector<std::complex<double>> (*)(const double *samples, int count);

std::vector<std::complex<double>> forwardTransformFftw(const double *samples, int count);
std::vector<std::complex<double>> forwardTransformKissFft(const double *samples, int count);

// The transform the build chose.
extern const ForwardTransform chosenForwardTransform;

// amplitudeSpectrum computed with the given transform.
std::vector<double> amplitudeSpectrumWith(ForwardTransform transform, const std::vector<double> &samples);

} // namespace advection
