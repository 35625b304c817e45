// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_curve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "stability.h"

namespace integrator {

namespace {

// Grid lines 1/32 apart. A power of two: in a frame with whole-number edges
// every node is exact in binary, z = 0 is a node and the real axis a grid
// line. A cell is far smaller than the regions' features (the thinnest,
// Runge-Kutta's sliver right of the imaginary axis between 0 and ±2√2 i, is
// 0.24 wide at its widest), so the curve crosses a cell edge at most once.
constexpr double cellsPerUnit = 32.0;

// Neighbours at most this far apart: about one pixel in a chart that shows
// the height -3 … 3 in 300 pixels. A cell's diagonal, 0.044, is longer, so a
// chord between two crossings is split once or twice; a chord of 0.02 leaves
// an arc of curvature κ by at most 0.02²κ/8 = 5e-5 κ.
constexpr double largestSpacing = 0.02;

// How often a chord may be halved (0.044 / 2^8 is far below any need).
constexpr int deepestRefinement = 8;

bool isStable(double modulus)
{
    // Written so that a modulus that is not a number is not stable.
    return modulus <= 1.0;
}

// The last stable parameter between a stable one and an unstable one, halving
// the interval until its ends are neighbouring doubles: the level to rounding.
template <typename PointAt>
double lastStable(const ModulusFunction &modulus, double stable, double unstable, PointAt pointAt)
{
    for (;;) {
        const double middle = 0.5 * (stable + unstable);
        if (middle == stable || middle == unstable)
            return stable;
        if (isStable(modulus(pointAt(middle))))
            stable = middle;
        else
            unstable = middle;
    }
}

// The nodes of the grid along one side of the frame: count + 1 values from low
// to high. Each is a weighted mean of the ends, so when low = -high the node
// k from one end is the exact negative of the node k from the other, and the
// middle one is 0.
std::vector<double> gridLines(double low, double high, int count)
{
    std::vector<double> lines(static_cast<std::size_t>(count) + 1);
    for (int k = 0; k <= count; ++k)
        lines[static_cast<std::size_t>(k)] = (low * (count - k) + high * k) / count;
    return lines;
}

// The grid over the frame with the stable side of each node, and the place
// where the level crosses each edge whose two ends differ.
//
// Edges are numbered once: the horizontal edge from node (i, j) to (i + 1, j)
// is j·nx + i, the vertical edge from (i, j) to (i, j + 1) is
// horizontalCount + j·(nx + 1) + i.
class Grid
{
public:
    Grid(const ModulusFunction &modulus, const StabilityFrame &frame)
        : modulus_(modulus)
    {
        const auto cellsAcross = [](double length) {
            return std::max(1, static_cast<int>(std::ceil(length * cellsPerUnit)));
        };
        nx_ = cellsAcross(frame.realMax - frame.realMin);
        // An even count puts a grid line on the real axis in a frame
        // symmetric about it, so no cell straddles the axis.
        ny_ = cellsAcross(frame.imagMax - frame.imagMin);
        ny_ += ny_ % 2;
        reals_ = gridLines(frame.realMin, frame.realMax, nx_);
        imags_ = gridLines(frame.imagMin, frame.imagMax, ny_);

        stable_.resize(static_cast<std::size_t>((nx_ + 1) * (ny_ + 1)));
        for (int j = 0; j <= ny_; ++j)
            for (int i = 0; i <= nx_; ++i)
                stable_[node(i, j)] = isStable(modulus_(Complex(real(i), imag(j))));
    }

    int nx() const { return nx_; }
    int ny() const { return ny_; }
    int edgeCount() const { return horizontalCount() + ny_ * (nx_ + 1); }
    bool stable(int i, int j) const { return stable_[node(i, j)]; }
    int horizontalEdge(int i, int j) const { return j * nx_ + i; }
    int verticalEdge(int i, int j) const { return horizontalCount() + j * (nx_ + 1) + i; }

    // Whether the level passes between the cell's corners (i, j) and
    // (i + 1, j + 1): its centre tells the two ways of joining a cell whose
    // corners alternate.
    bool centreStable(int i, int j) const
    {
        const Complex centre(0.5 * (real(i) + real(i + 1)), 0.5 * (imag(j) + imag(j + 1)));
        return isStable(modulus_(centre));
    }

    // The crossing on an edge whose ends differ, bisected along the edge: the
    // coordinate across it stays exact.
    Complex crossing(int edge) const
    {
        if (edge < horizontalCount()) {
            const int i = edge % nx_;
            const int j = edge / nx_;
            const double y = imag(j);
            const auto at = [y](double x) { return Complex(x, y); };
            const bool leftStable = stable(i, j);
            const double left = real(i);
            const double right = real(i + 1);
            return at(lastStable(modulus_, leftStable ? left : right, leftStable ? right : left, at));
        }
        const int vertical = edge - horizontalCount();
        const int i = vertical % (nx_ + 1);
        const int j = vertical / (nx_ + 1);
        const double x = real(i);
        const auto at = [x](double y) { return Complex(x, y); };
        const bool lowerStable = stable(i, j);
        const double lower = imag(j);
        const double upper = imag(j + 1);
        return at(lastStable(modulus_, lowerStable ? lower : upper, lowerStable ? upper : lower, at));
    }

private:
    std::size_t node(int i, int j) const { return static_cast<std::size_t>(j * (nx_ + 1) + i); }
    int horizontalCount() const { return (ny_ + 1) * nx_; }
    double real(int i) const { return reals_[static_cast<std::size_t>(i)]; }
    double imag(int j) const { return imags_[static_cast<std::size_t>(j)]; }

    const ModulusFunction &modulus_;
    int nx_ = 1;
    int ny_ = 2;
    std::vector<double> reals_;
    std::vector<double> imags_;
    std::vector<bool> stable_;
};

// For every crossed edge, the edge where the level leaves the cell it enters
// through that edge, so that the stable side stays on the left; -1 for an
// edge not crossed, or one on the frame's edge where the level leaves it.
//
// Walking round a cell counter-clockwise (corners a, b, c, d from the lower
// left), the level enters where the walk steps from a stable corner to an
// unstable one, and leaves where it steps back: the stable corners are then
// on the left. A cell has two such edges or four; with four the corners
// alternate, and the level either cuts off each stable corner (an unstable
// centre) or each unstable one (a stable centre).
std::vector<int> joinCells(const Grid &grid)
{
    std::vector<int> exitOf(static_cast<std::size_t>(grid.edgeCount()), -1);
    for (int j = 0; j < grid.ny(); ++j) {
        for (int i = 0; i < grid.nx(); ++i) {
            const bool corner[4] = {grid.stable(i, j), grid.stable(i + 1, j), grid.stable(i + 1, j + 1),
                                    grid.stable(i, j + 1)};
            // Edge k runs from corner k to corner k + 1.
            const int edge[4] = {grid.horizontalEdge(i, j), grid.verticalEdge(i + 1, j),
                                 grid.horizontalEdge(i, j + 1), grid.verticalEdge(i, j)};
            const auto entering = [&](int k) { return corner[k] && !corner[(k + 1) % 4]; };
            const auto leaving = [&](int k) { return !corner[k] && corner[(k + 1) % 4]; };
            int crossed = 0;
            for (int k = 0; k < 4; ++k)
                crossed += corner[k] != corner[(k + 1) % 4] ? 1 : 0;
            if (crossed == 0)
                continue;
            if (crossed == 2) {
                int in = 0;
                int out = 0;
                for (int k = 0; k < 4; ++k) {
                    if (entering(k))
                        in = k;
                    if (leaving(k))
                        out = k;
                }
                exitOf[static_cast<std::size_t>(edge[in])] = edge[out];
                continue;
            }
            // Alternating corners: leave through the next edge round the cell
            // around an unstable corner (stable centre), through the one
            // before around a stable corner.
            const int turn = grid.centreStable(i, j) ? 1 : 3;
            for (int k = 0; k < 4; ++k)
                if (entering(k))
                    exitOf[static_cast<std::size_t>(edge[k])] = edge[(k + turn) % 4];
        }
    }
    return exitOf;
}

// Appends the points after p up to and including q, inserting points of the
// level until neighbours are at most largestSpacing apart. The new point is
// where the level crosses the perpendicular bisector of the chord pq, within
// half the chord of it: the arc strays from its chord by far less.
void appendRefined(const ModulusFunction &modulus, Complex p, Complex q, int depth, std::vector<Complex> &points)
{
    const Complex chord = q - p;
    const double length = std::abs(chord);
    if (length <= largestSpacing || depth >= deepestRefinement) {
        points.push_back(q);
        return;
    }
    // Formed alike for pq and qp, and for the mirror image of either, so a
    // curve and its mirror image get mirrored points.
    const Complex middle = 0.5 * (p + q);
    const Complex normal(-chord.imag() / length, chord.real() / length);
    const auto at = [middle, normal](double t) { return middle + t * normal; };
    const double reach = 0.5 * length;
    const bool aheadStable = isStable(modulus(at(reach)));
    if (aheadStable == isStable(modulus(at(-reach)))) {
        // Not bracketed: the level is not a smooth arc here; keep the chord.
        points.push_back(q);
        return;
    }
    const Complex r = at(lastStable(modulus, aheadStable ? reach : -reach, aheadStable ? -reach : reach, at));
    appendRefined(modulus, p, r, depth + 1, points);
    appendRefined(modulus, r, q, depth + 1, points);
}

// The crossings along one chain of edges as a polyline with close neighbours;
// for a closed chain the first point is repeated at the end.
std::vector<Complex> polyline(const ModulusFunction &modulus, const Grid &grid, const std::vector<int> &chain,
                              bool closed)
{
    // A node exactly on the level ends the bisection on every edge that meets
    // it at the node itself, so a crossing may repeat.
    std::vector<Complex> crossings;
    for (int edge : chain) {
        const Complex point = grid.crossing(edge);
        if (crossings.empty() || point != crossings.back())
            crossings.push_back(point);
    }
    if (closed) {
        if (crossings.size() > 1 && crossings.back() == crossings.front())
            crossings.pop_back();
        // Start at the rightmost point on the real axis, or the rightmost.
        const auto rightmost = [&crossings](bool onRealAxis) {
            auto best = crossings.end();
            for (auto it = crossings.begin(); it != crossings.end(); ++it)
                if ((!onRealAxis || it->imag() == 0.0) && (best == crossings.end() || it->real() > best->real()))
                    best = it;
            return best;
        };
        auto start = rightmost(true);
        if (start == crossings.end())
            start = rightmost(false);
        std::rotate(crossings.begin(), start, crossings.end());
        crossings.push_back(crossings.front());
    }

    std::vector<Complex> points{crossings.front()};
    for (std::size_t k = 1; k < crossings.size(); ++k)
        appendRefined(modulus, crossings[k - 1], crossings[k], 0, points);
    return points;
}

} // namespace

std::vector<std::vector<Complex>> levelCurves(const ModulusFunction &modulus, const StabilityFrame &frame)
{
    const Grid grid(modulus, frame);
    const std::vector<int> exitOf = joinCells(grid);
    const auto edgeCount = static_cast<std::size_t>(grid.edgeCount());

    std::vector<bool> entered(edgeCount, false);
    for (int exit : exitOf)
        if (exit >= 0)
            entered[static_cast<std::size_t>(exit)] = true;

    std::vector<bool> used(edgeCount, false);
    const auto follow = [&](int first) {
        std::vector<int> chain;
        for (int edge = first; edge >= 0 && !used[static_cast<std::size_t>(edge)];
             edge = exitOf[static_cast<std::size_t>(edge)]) {
            used[static_cast<std::size_t>(edge)] = true;
            chain.push_back(edge);
        }
        return chain;
    };

    std::vector<std::vector<Complex>> curves;
    // Open curves first: they enter at an edge of the frame, which no cell
    // leaves through; then what is left are closed chains.
    for (std::size_t edge = 0; edge < edgeCount; ++edge)
        if (exitOf[edge] >= 0 && !entered[edge] && !used[edge])
            curves.push_back(polyline(modulus, grid, follow(static_cast<int>(edge)), false));
    for (std::size_t edge = 0; edge < edgeCount; ++edge)
        if (exitOf[edge] >= 0 && !used[edge])
            curves.push_back(polyline(modulus, grid, follow(static_cast<int>(edge)), true));

    std::sort(curves.begin(), curves.end(), [](const std::vector<Complex> &a, const std::vector<Complex> &b) {
        const Complex p = a.front();
        const Complex q = b.front();
        return p.real() < q.real() || (p.real() == q.real() && p.imag() < q.imag());
    });
    return curves;
}

} // namespace integrator
