// SPDX-License-Identifier: GPL-3.0-or-later
// Writes stability_boundary_table.cpp: integrator::stabilityBoundary of every
// method, each coordinate as a hexadecimal floating literal (%a), which C++17
// reads back to the same double. Run by the build (CMakeLists.txt) with the
// file to write as its one argument.

#include <cstdio>

#include "methods.h"
#include "stability.h"

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    std::FILE *file = std::fopen(argv[1], "w");
    if (!file)
        return 1;
    std::fprintf(file, "// Written by stability_boundary_writer when the program was built: do not edit.\n"
                       "#include \"stability_boundaries.h\"\n\nnamespace {\n\n");
    for (int m = 0; m < integrator::methodCount; ++m) {
        std::fprintf(file, "const double boundary%d[] = {\n", m);
        for (const integrator::Complex &z : integrator::stabilityBoundary(static_cast<integrator::MethodType>(m)))
            std::fprintf(file, "    %a, %a,\n", z.real(), z.imag());
        // A method without an edge still has an array to point at.
        std::fprintf(file, "    0.0};\n\n");
    }
    std::fprintf(file, "struct Boundary\n{\n    const double *coordinates;\n    int points;\n};\n\n"
                       "const Boundary boundaries[] = {\n");
    for (int m = 0; m < integrator::methodCount; ++m)
        std::fprintf(file, "    {boundary%d, int(sizeof(boundary%d) / sizeof(double)) / 2},\n", m, m);
    std::fprintf(file, "};\n\n} // namespace\n\n"
                       "QList<QPointF> stabilityBoundaryPoints(integrator::MethodType method)\n{\n"
                       "    const int index = static_cast<int>(method);\n"
                       "    QList<QPointF> points;\n"
                       "    if (index < 0 || index >= integrator::methodCount)\n"
                       "        return points;\n"
                       "    const Boundary &boundary = boundaries[index];\n"
                       "    points.reserve(boundary.points);\n"
                       "    for (int i = 0; i < boundary.points; ++i)\n"
                       "        points.append(QPointF(boundary.coordinates[2 * i], boundary.coordinates[2 * i + 1]));\n"
                       "    return points;\n}\n");
    return std::fclose(file) == 0 ? 0 : 1;
}
