// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace integrator {

// The integration parameters of one run: the interval [0, T] cut into NT
// equal steps of length dt = T / NT. Immutable; the window builds a fresh one
// whenever its inputs change.
class TimeGrid
{
public:
    TimeGrid(double T, int NT);

    double getT() const { return T; }
    double getDt() const { return dt; }
    int getNT() const { return NT; }

private:
    double T;
    double dt;
    int NT;
};

} // namespace integrator
