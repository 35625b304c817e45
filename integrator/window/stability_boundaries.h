// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>

#include "methods.h"

// The edge of every method's stability region as the map draws it: exactly
// the points integrator::stabilityBoundary gives, found once when the
// program is built (stability_boundary_writer.cpp writes them into
// stability_boundary_table.cpp, to the last bit) instead of at every start.
// Rays from -1 trace an explicit method's edge in 0.1 to 0.5 ms; the level
// curves that find an implicit one (backward Euler's circle |z - 1| = 1, the
// trapezoidal rule's axis Re z = 0, and any boundary traced from roots) take
// some 1 ms each, all of it before the window's first paint. A new method's
// edge joins the table with its core function: the writer asks the core for
// every method.
QList<QPointF> stabilityBoundaryPoints(integrator::MethodType method);
