// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace advection {

// |X_j| for j = 0 ... H-1, H = floor(M/2), where X is the forward DFT
//   X_j = sum_{n<M} u_n exp(-2 pi i j n / M)   (not divided by M)
// of the first M = size - 1 samples: the last grid point is the periodic
// image of the first and is left out. Fewer than two samples give nothing.
std::vector<double> amplitudeSpectrum(const std::vector<double> &samples);

// Bar heights a_j / A * 1.5 with A the largest of a_1 ... a_{H-1}: the
// strongest non-constant mode reaches 1.5, the constant bin a_0 may exceed it.
// Without such a maximum (H < 2, or A zero or not finite) every bar is 0.
std::vector<double> spectrumBarHeights(const std::vector<double> &amplitudes);

} // namespace advection
