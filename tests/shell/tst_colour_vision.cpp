// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <cmath>

#include "colour_vision.h"
#include "curve_looks.h"
#include "method_rows.h"
#include "scheme_rows.h"

// The curves of each program, from its rows of schemes or methods.
enum class CurveFamily { VelmoraSchemes, QuenlithMethods };

// These must stand at global scope, outside the anonymous namespace. They let addColumn() and
// QFETCH carry the three enums through QVariant.
Q_DECLARE_METATYPE(ColourVision)
Q_DECLARE_METATYPE(CurveFamily)
Q_DECLARE_METATYPE(CurvePalette)

namespace {

// Curves of a chart are thin lines, not patches side by side: a
// just-noticeable difference (about 1 unit of CIEDE2000) is far too little to
// tell them apart at a glance. 15 units is where two curves read as two hues
// rather than two shades of one; the standard red and dark green come to 7.7
// under protanopia, the "one tan" students reported.
constexpr double leastCurveDifference = 15.0;

// With no default label, a compiler that checks enum switches can report an enumerator added
// later. Normal leaves the switch and takes the return below it.
const char *visionName(ColourVision vision)
{
    switch (vision) {
    case ColourVision::Deuteranopia:
        return "deuteranopia";
    case ColourVision::Protanopia:
        return "protanopia";
    case ColourVision::Normal:
        break;
    }
    return "normal vision";
}

// The order of the rows is kept, so a curve's index in every test below is its position in
// schemeRows() or methodRows(). Each call builds a new vector.
std::vector<CurveColours> familyColours(CurveFamily family)
{
    std::vector<CurveColours> colours;
    if (family == CurveFamily::VelmoraSchemes)
        for (const SchemeRow &row : schemeRows())
            colours.push_back(row.colours);
    else
        for (const MethodRow &row : methodRows())
            colours.push_back(row.colours);
    return colours;
}

int familySize(CurveFamily family)
{
    return static_cast<int>(familyColours(family).size());
}

// The index is not checked: it must lie from 0 to familySize() - 1. The inner call finds the
// two-argument overload through the types of its arguments, since this function hides it from
// ordinary lookup. The temporary vector lives until that call has returned.
Rgb curveColour(CurveFamily family, int index, CurvePalette palette)
{
    return curveColour(familyColours(family)[static_cast<std::size_t>(index)], palette);
}

CurveLook curveLook(CurveFamily family, int index, CurvePalette palette)
{
    return curveLook(familyColours(family)[static_cast<std::size_t>(index)], palette);
}

const char *familyName(CurveFamily family)
{
    return family == CurveFamily::VelmoraSchemes ? "Velmora's schemes" : "Quenlith's methods";
}

} // namespace

// Qt Test runs a slot once for each row its _data() slot adds. The first two tests check the
// measure, that is the difference formula and the simulation of each vision. The palette tests
// after them rest on that measure, so when several fail together, look at the first ones first.
class TestColourVision : public QObject
{
    Q_OBJECT

private slots:
    // Sharma, Wu and Dalal's test pairs for CIEDE2000 (pair numbers of their table).
    void differenceMatchesPublishedPairs_data()
    {
        // A row streams its values in the order of these columns: the first colour, the second,
        // then their difference.
        QTest::addColumn<double>("l1");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("b1");
        QTest::addColumn<double>("l2");
        QTest::addColumn<double>("a2");
        QTest::addColumn<double>("b2");
        QTest::addColumn<double>("expected");
        QTest::newRow("pair 1, blue, hue difference") << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
        // With a and b both 0 the first colour has no hue angle, a case the formula has to treat
        // apart.
        QTest::newRow("pair 7, from neutral") << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
        // The four large pairs also differ in lightness, by 23, 11, 6 and 8 units.
        QTest::newRow("pair 17, large") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
        QTest::newRow("pair 18, large") << 50.0 << 2.5 << 0.0 << 61.0 << -5.0 << 29.0 << 22.8977;
        QTest::newRow("pair 19, large") << 50.0 << 2.5 << 0.0 << 56.0 << -27.0 << -3.0 << 31.9030;
        QTest::newRow("pair 20, large") << 50.0 << 2.5 << 0.0 << 58.0 << 24.0 << 15.0 << 19.4535;
        QTest::newRow("pair 25, green") << 60.2574 << -34.0099 << 36.2677 << 60.4626 << -34.1751 << 39.4387 << 1.2644;
    }

    void differenceMatchesPublishedPairs()
    {
        QFETCH(double, l1);
        QFETCH(double, a1);
        QFETCH(double, b1);
        QFETCH(double, l2);
        QFETCH(double, a2);
        QFETCH(double, b2);
        QFETCH(double, expected);
        // The table gives four decimals; the difference is symmetric.
        QVERIFY(std::abs(colourDifference({l1, a1, b1}, {l2, a2, b2}) - expected) < 5e-5);
        // The bound is half a unit of the fourth decimal: an expected 2.0425 accepts results
        // between 2.04245 and 2.04255.
        QVERIFY(std::abs(colourDifference({l2, a2, b2}, {l1, a1, b1}) - expected) < 5e-5);
    }

    void simulationKeepsGreysAndNamesTheDeficiency_data()
    {
        QTest::addColumn<ColourVision>("vision");
        QTest::addColumn<double>("redAsRed");   // linear red seen as red: the matrix's first entry
        QTest::addColumn<double>("redAsGreen"); // and as green
        QTest::newRow("deuteranopia") << ColourVision::Deuteranopia << 0.367322 << 0.280085;
        QTest::newRow("protanopia") << ColourVision::Protanopia << 0.152286 << 0.114503;
        QTest::newRow("normal vision") << ColourVision::Normal << 1.0 << 0.0;
    }

    void simulationKeepsGreysAndNamesTheDeficiency()
    {
        QFETCH(ColourVision, vision);
        QFETCH(double, redAsRed);
        QFETCH(double, redAsGreen);
        const RgbMatrix m = simulationMatrix(vision);
        // The first index is the channel seen, the second the channel shown, so these two entries
        // belong to the first column. QCOMPARE allows doubles only a tiny relative error, so the
        // 0.0 of normal vision must be met exactly.
        QCOMPARE(m[0][0], redAsRed);
        QCOMPARE(m[1][0], redAsGreen);
        // White and every grey are seen unchanged.
        for (const auto &row : m)
            QVERIFY(std::abs(row[0] + row[1] + row[2] - 1.0) < 2e-6);
        // A NaN fails this too, as it compares false with any bound; black is included for the
        // zeros it brings into the formulas.
        for (int grey : {0, 64, 128, 255})
            QVERIFY(perceivedDifference({grey, grey, grey}, {grey, grey, grey}, vision) < 1e-9);
        // The loop above would pass even if greys were tinted, since both sides would get the same
        // tint. Here a and b themselves must be close to 0.
        for (int grey : {64, 128, 255}) {
            const Lab seen = perceivedColour({grey, grey, grey}, vision);
            QVERIFY(std::abs(seen.a) < 1e-3 && std::abs(seen.b) < 1e-3);
        }
        QVERIFY(std::abs(perceivedColour({255, 255, 255}, vision).lightness - 100.0) < 1e-3);
    }

    void colourBlindSafeCurvesStayApart_data()
    {
        QTest::addColumn<CurveFamily>("family");
        QTest::addColumn<ColourVision>("vision");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Starting j at i + 1 takes each pair once and no curve with itself: four curves give 6
        // pairs, or 18 rows over the three visions.
        for (CurveFamily family : {CurveFamily::VelmoraSchemes, CurveFamily::QuenlithMethods})
            for (ColourVision vision : {ColourVision::Deuteranopia, ColourVision::Protanopia, ColourVision::Normal})
                for (int i = 0; i < familySize(family); ++i)
                    for (int j = i + 1; j < familySize(family); ++j)
                        QTest::addRow("%s, %s, %d and %d", familyName(family), visionName(vision), i, j)
                            << family << vision << i << j;
    }

    void colourBlindSafeCurvesStayApart()
    {
        QFETCH(CurveFamily, family);
        QFETCH(ColourVision, vision);
        QFETCH(int, first);
        QFETCH(int, second);
        const double difference =
            perceivedDifference(curveColour(family, first, CurvePalette::ColourBlindSafe),
                                curveColour(family, second, CurvePalette::ColourBlindSafe), vision);
        // A difference of exactly 15 passes. The measured value is printed on failure, which tells
        // a near miss from a clash.
        QVERIFY2(difference >= leastCurveDifference, qPrintable(QString::number(difference)));
    }

    // The pairs the class could not tell apart: the threshold does reject them.
    void standardColoursFailWhereReported_data()
    {
        QTest::addColumn<CurveFamily>("family");
        QTest::addColumn<ColourVision>("vision");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // The last two values are positions in schemeRows(); if its rows are reordered, these
        // numbers must follow.
        QTest::newRow("upwind and Lax-Friedrichs, protanopia")
            << CurveFamily::VelmoraSchemes << ColourVision::Protanopia << 0 << 1;
        QTest::newRow("Lax-Wendroff and high resolution, protanopia")
            << CurveFamily::VelmoraSchemes << ColourVision::Protanopia << 2 << 3;
    }

    void standardColoursFailWhereReported()
    {
        QFETCH(CurveFamily, family);
        QFETCH(ColourVision, vision);
        QFETCH(int, first);
        QFETCH(int, second);
        // This is the exact opposite of the condition in colourBlindSafeCurvesStayApart(), so no
        // pair can satisfy both.
        QVERIFY(perceivedDifference(curveColour(family, first, CurvePalette::Standard),
                                    curveColour(family, second, CurvePalette::Standard), vision)
                < leastCurveDifference);
    }

    // Without colour at all, the dash tells every curve of a family apart.
    void everyCurveOfAFamilyHasItsOwnDash()
    {
        for (CurveFamily family : {CurveFamily::VelmoraSchemes, CurveFamily::QuenlithMethods})
            for (CurvePalette palette : {CurvePalette::Standard, CurvePalette::ColourBlindSafe}) {
                // A set drops duplicates: if two of four curves shared a dash, it would hold 3
                // entries and the comparison with the family's size would fail.
                QSet<int> dashes;
                for (int i = 0; i < familySize(family); ++i)
                    dashes.insert(static_cast<int>(curveLook(family, i, palette).dash));
                QCOMPARE(dashes.size(), familySize(family));
                QCOMPARE(curveLook(family, 0, palette).dash, Qt::SolidLine);
            }
    }
};

// No application object is created, so tests added here cannot rely on an event loop or widgets.
QTEST_APPLESS_MAIN(TestColourVision)
#include "tst_colour_vision.moc"
