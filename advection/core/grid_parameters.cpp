// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_parameters.h"

namespace advection {

// Stores the grid and fixes dt/dx once; alpha's expression reads the parameters, not the members.
GridParameters::GridParameters(int NX, int NT, double L, double T)
    : NX(NX), NT(NT), L(L), T(T), alpha((T / NT) / (L / (NX - 1)))
{
}

} // namespace advection
