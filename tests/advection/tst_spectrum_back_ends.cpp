// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrum's two Fourier transforms, FFTW (the desktop's) and KissFFT
// (the WebAssembly build's), on every pulse and grid the window and the
// browser page offer and at the limits of what the core samples: both must
// draw the same bars.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "initial_profile.h"
#include "input_check.h"
#include "scheme_run.h"
#include "spectrum.h"
#include "spectrum_transforms.h"

using advection::Pulse;

Q_DECLARE_METATYPE(Pulse)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// The bound of the agreement, relative to the spectrum's largest amplitude.
// Each transform is within some log2(M) roundings of sum |u_n| of the exact
// sum; for M = 4096 samples of height at most 1 that is about 12 * 1.1e-16
// * 4096, some 5e-12 absolute against amplitudes up to 4096: 1.3e-15 of the
// largest. 1e-12 leaves room for the worst rounding paths and still catches a
// wrong twiddle, a missing sample or a bin off by one (errors of order 1).
constexpr double agreement = 1e-12;

std::vector<double> sampled(Pulse pulse, int intervals)
{
    return advection::samplePulse(pulse, intervals + 1, advection::domainLength / intervals);
}

// |X_j| summed directly in long double, j = 0 ... M/2 - 1, with the twiddle of
// j n taken at (j n mod M) so that no angle grows with the product: a third
// opinion, so that two libraries agreeing does not hide both being wrong.
std::vector<double> directAmplitudes(const std::vector<double> &samples)
{
    const int M = static_cast<int>(samples.size()) - 1;
    if (M < 1)
        return {};
    const long double turn = 2.0L * 3.14159265358979323846264338327950288L / M;
    std::vector<std::complex<long double>> twiddles(static_cast<std::size_t>(M));
    for (int k = 0; k < M; ++k)
        twiddles[static_cast<std::size_t>(k)] = {std::cos(turn * k), -std::sin(turn * k)};
    std::vector<double> amplitudes(static_cast<std::size_t>(M / 2));
    for (int j = 0; j < M / 2; ++j) {
        std::complex<long double> sum = 0.0L;
        for (int n = 0; n < M; ++n)
            sum += static_cast<long double>(samples[static_cast<std::size_t>(n)])
                   * twiddles[static_cast<std::size_t>((static_cast<long long>(j) * n) % M)];
        amplitudes[static_cast<std::size_t>(j)] = static_cast<double>(std::abs(sum));
    }
    return amplitudes;
}

double largestDifference(const std::vector<double> &a, const std::vector<double> &b)
{
    double largest = 0.0;
    for (std::size_t j = 0; j < a.size(); ++j)
        largest = std::max(largest, std::abs(a[j] - b[j]));
    return largest;
}

} // namespace

class TestSpectrumBackEnds : public QObject
{
    Q_OBJECT

private slots:
    // Every pulse on every power-of-two grid from the window's 16 intervals to
    // the core's finest, 4096; and sizes whose factors are not all 2 (KissFFT
    // takes radix 3, 5 and a generic butterfly for them, FFTW other codelets):
    // the prime 127, 100 = 4 * 25, 4095 = 3^2 * 5 * 7 * 13.
    void bothTransformsDrawTheSameBars_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        const struct { const char *name; Pulse pulse; } pulses[] = {
            {"gauss", Pulse::Gauss}, {"super-gauss", Pulse::SuperGauss},
            {"rectangle", Pulse::Rectangle}, {"step", Pulse::Step}};
        for (const auto &p : pulses) {
            for (int intervals = 16; intervals <= advection::mostIntervals; intervals *= 2)
                QTest::addRow("%s, %d intervals", p.name, intervals) << p.pulse << intervals;
            for (int intervals : {100, 127, 4095})
                QTest::addRow("%s, %d intervals", p.name, intervals) << p.pulse << intervals;
        }
    }
    void bothTransformsDrawTheSameBars()
    {
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        const std::vector<double> samples = sampled(pulse, intervals);
        QCOMPARE(int(samples.size()), intervals + 1);

        const std::vector<double> fftw = advection::amplitudeSpectrumWith(advection::forwardTransformFftw, samples);
        const std::vector<double> kiss =
            advection::amplitudeSpectrumWith(advection::forwardTransformKissFft, samples);
        const std::vector<double> direct = directAmplitudes(samples);
        QCOMPARE(int(fftw.size()), intervals / 2);
        QCOMPARE(int(kiss.size()), intervals / 2);

        const double scale = *std::max_element(direct.begin(), direct.end());
        QVERIFY(scale > 0.0);
        const double between = largestDifference(fftw, kiss) / scale;
        QVERIFY2(between <= agreement, qPrintable(QStringLiteral("FFTW and KissFFT differ by %1 of the largest")
                                                      .arg(between, 0, 'e', 2)));
        QVERIFY2(largestDifference(fftw, direct) / scale <= agreement, "FFTW against the direct sum");
        QVERIFY2(largestDifference(kiss, direct) / scale <= agreement, "KissFFT against the direct sum");

        // The bars are the amplitudes over the largest non-constant one, times
        // 1.5: below 5 for every pulse here (the step's constant bin), so the
        // same bound holds for them absolutely.
        const std::vector<double> fftwBars = advection::spectrumBarHeights(fftw);
        const std::vector<double> kissBars = advection::spectrumBarHeights(kiss);
        QCOMPARE(*std::max_element(kissBars.begin() + 1, kissBars.end()), 1.5);
        QVERIFY(*std::max_element(kissBars.begin(), kissBars.end()) < 5.0);
        QVERIFY2(largestDifference(fftwBars, kissBars) <= agreement,
                 qPrintable(QStringLiteral("bars differ by %1").arg(largestDifference(fftwBars, kissBars), 0, 'e', 2)));
    }

    // The ends of what the core samples (canSample: 0 ... mostIntervals + 1
    // points) and of what the spectrum transforms: fewer than two samples give
    // no amplitude, two samples (one interval) a transform of one sample and
    // no bin below M/2 = 0, three samples one bin, the constant's.
    void bothTransformsAtTheLimits_data()
    {
        QTest::addColumn<std::vector<double>>("samples");
        QTest::addColumn<std::vector<double>>("amplitudes");
        QTest::newRow("no sample") << std::vector<double>{} << std::vector<double>{};
        QTest::newRow("one sample") << std::vector<double>{1.0} << std::vector<double>{};
        QTest::newRow("1 interval") << std::vector<double>{0.25, 1.0} << std::vector<double>{};
        QTest::newRow("2 intervals") << std::vector<double>{0.5, 1.0, 7.0} << std::vector<double>{1.5};
        QTest::newRow("4 intervals, an alternating sign")
            << std::vector<double>{1.0, -1.0, 1.0, -1.0, 9.0} << std::vector<double>{0.0, 0.0};
        // Ones at n = 0 and 1 of 4: |X_j| = |1 + e^{-i pi j / 2}| = 2, sqrt(2).
        QTest::newRow("4 intervals, two ones")
            << std::vector<double>{1.0, 1.0, 0.0, 0.0, 0.0} << std::vector<double>{2.0, std::sqrt(2.0)};
    }
    void bothTransformsAtTheLimits()
    {
        QFETCH(std::vector<double>, samples);
        QFETCH(std::vector<double>, amplitudes);
        for (const advection::ForwardTransform transform :
             {advection::forwardTransformFftw, advection::forwardTransformKissFft}) {
            const std::vector<double> computed = advection::amplitudeSpectrumWith(transform, samples);
            QCOMPARE(computed.size(), amplitudes.size());
            for (std::size_t j = 0; j < computed.size(); ++j)
                QVERIFY2(std::abs(computed[j] - amplitudes[j]) <= 1e-15, qPrintable(QString::number(j)));
        }
    }

    void theLargestGridTheCoreSamples()
    {
        // mostIntervals + 1 points is the most a sampler gives; one more, nothing.
        const double dx = advection::domainLength / advection::mostIntervals;
        QVERIFY(advection::samplePulse(Pulse::Rectangle, advection::mostIntervals + 2, dx).empty());
        const std::vector<double> samples = advection::samplePulse(Pulse::Rectangle, advection::mostIntervals + 1, dx);
        const std::vector<double> fftw = advection::amplitudeSpectrumWith(advection::forwardTransformFftw, samples);
        const std::vector<double> kiss =
            advection::amplitudeSpectrumWith(advection::forwardTransformKissFft, samples);
        QCOMPARE(int(kiss.size()), advection::mostIntervals / 2);
        // The rectangle's ones at x in (1.25, 3.75): 1023 samples, the constant bin.
        QCOMPARE(kiss[0], 1023.0);
        QCOMPARE(fftw[0], 1023.0);
    }

    // amplitudeSpectrum is the transform the build chose, to the bit.
    void theCoreUsesTheChosenTransform()
    {
        const std::vector<double> samples = sampled(Pulse::Gauss, 128);
        QCOMPARE(advection::amplitudeSpectrum(samples),
                 advection::amplitudeSpectrumWith(advection::chosenForwardTransform, samples));
    }
};

QTEST_GUILESS_MAIN(TestSpectrumBackEnds)
#include "tst_spectrum_back_ends.moc"
