// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace advection {

// A uniform grid in space and time, fixed once made:
//   dx = L / (NX - 1),  dt = T / NT,  alpha = dt / dx.
// With the advection speed 1 of u_t + u_x = 0, alpha is the Courant number of
// every scheme run on this grid.
class GridParameters
{
public:
    GridParameters(int NX, int NT, double L, double T);

    int getNX() const { return NX; }
    int getNT() const { return NT; }
    double getDx() const { return L / (NX - 1); }
    double getDt() const { return T / NT; }
    double getAlpha() const { return alpha; }

private:
    int NX;       // grid points, both ends included
    int NT;       // time steps
    double L;     // domain length
    double T;     // integration time
    double alpha; // Courant number dt / dx
};

} // namespace advection
