// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random user actions on Quenlith's window; after every one of
// them the window must still tell the truth about its own state.

#include "curve_looks.h"
#include "form.h"
#include "method_run.h"
#include "order_study.h"
#include "method_rows.h"
#include "random_user.h"
#include "stability.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QThreadPool>
#include <QTimer>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

QT_CHARTS_USE_NAMESPACE

namespace {

constexpr int methodCount = integrator::methodCount;

// The first word of every method's parts, in tab order.
const char *methodName(int method)
{
    return methodRows()[static_cast<std::size_t>(method)].name;
}

struct QuenlithWindow
{
    Form form;
    QSpinBox *tSpinBox = find<QSpinBox>("tSpinBox");
    QAction *colourBlindSafeAction = find<QAction>("colourBlindSafeAction");
    QSpinBox *ntSpinBox = find<QSpinBox>("ntSpinBox");
    QSlider *tSlider = find<QSlider>("tSlider");
    QSlider *ntSlider = find<QSlider>("ntSlider");
    QComboBox *equationComboBox = find<QComboBox>("equationComboBox");
    QWidget *lambdaBoxes = find<QWidget>("lambdaBoxes");
    QDoubleSpinBox *lambdaRealSpinBox = find<QDoubleSpinBox>("lambdaRealSpinBox");
    QDoubleSpinBox *lambdaImagSpinBox = find<QDoubleSpinBox>("lambdaImagSpinBox");
    QTabWidget *methodTabs = find<QTabWidget>("methodTabs");
    QPushButton *startButton = find<QPushButton>("startButton");
    QTimer *timer = find<QTimer>("timer");
    QLabel *dtValueLabel = find<QLabel>("dtValueLabel");
    QLabel *statusLabel = find<QLabel>("statusLabel");
    QLabel *stabilityMarkerLabel = find<QLabel>("stabilityMarkerLabel");
    QChartView *stabilityView = find<QChartView>("stabilityView");
    QTimer *mapPickTimer = find<QTimer>("mapPickTimer");

    template <class T>
    T *find(const QString &name)
    {
        T *child = form.findChild<T *>(name);
        if (!child)
            qFatal("no %s in the window", qPrintable(name));
        return child;
    }

    // Series belong to their charts, not to the window's widget tree.
    QLineSeries *series(int method, const char *kind)
    {
        const QString name = QString::fromLatin1(methodName(method)) + QString::fromLatin1(kind);
        for (QChartView *view : form.findChildren<QChartView *>())
            for (QAbstractSeries *candidate : view->chart()->series())
                if (candidate->objectName() == name)
                    return static_cast<QLineSeries *>(candidate);
        qFatal("no %s in the window", qPrintable(name));
    }

    // A series of the stability map or the order chart by its full name.
    QXYSeries *namedSeries(const QString &name)
    {
        for (QChartView *view : form.findChildren<QChartView *>())
            for (QAbstractSeries *candidate : view->chart()->series())
                if (candidate->objectName() == name)
                    return static_cast<QXYSeries *>(candidate);
        qFatal("no %s in the window", qPrintable(name));
    }

    void tick() { invokeSlot(form, "Tick"); }

    integrator::Complex boxesLambda() const { return {lambdaRealSpinBox->value(), lambdaImagSpinBox->value()}; }
};


// What the test knows of the run from the outside: every refill of the exact
// curve is one rebuild of the inputs, which empties the other curves; a click
// on an enabled "Start" begins a run; a tick during a run either takes a step
// or, once the time has passed T, ends the run without one. Space during a run
// pauses or resumes it; while paused no timer tick comes, and Right is one
// tick: after NT + 1 steps it is the one that ends the run.
struct RunTracker
{
    int rebuilds = 0;
    bool runDrawn = false;
    int steps = 0;
    bool paused = false;
};

QString describe(const QString &what, qsizetype actual, qsizetype expected)
{
    return QStringLiteral("%1: %2, expected %3").arg(what).arg(actual).arg(expected);
}

// The equation the controls give: a listed one, or y' = λy with the boxes' λ.
integrator::ModelEquation equationOf(QuenlithWindow &w)
{
    const auto type = static_cast<integrator::EquationType>(w.equationComboBox->currentData().toInt());
    if (type != integrator::EquationType::Custom)
        return type;
    return integrator::ModelEquation::custom({w.lambdaRealSpinBox->value(), w.lambdaImagSpinBox->value()});
}

// The user's hand on the stability map, with real mouse events on its
// viewport, and what the test expects of them: a press of the left button
// starts a drag and picks where it lands; moves with the button held wait
// for the next frame, which picks the last of them; the release picks a move
// still waiting. Nothing picks during a run. A pick in the plot area sets
// y' = λy with λ = z/Δt, each part rounded to the boxes' two decimals and
// clamped to their range; outside it nothing changes. The point is read on
// the map as the event meets it: what a pick changes may lay the window out
// anew (a readout that wraps to another line moves the map), and the next
// event meets that. Each event returns what it broke, or the empty string.
class MapHand
{
public:
    MapHand(QuenlithWindow &w, const RunTracker &run) : w(w), run(run) {}

    // Mostly a point of the plot area, sometimes one of the axes or the
    // margin around them, where a press picks nothing.
    QPoint anyPoint(RandomUser &user) const
    {
        const QWidget *viewport = w.stabilityView->viewport();
        if (user.below(4) == 0)
            return {user.between(0, viewport->width() - 1), user.between(0, viewport->height() - 1)};
        QChart *chart = w.stabilityView->chart();
        const QRectF plot = chart->plotArea();
        const QPointF inChart(plot.left() + plot.width() * user.between(0, 1000) / 1000.0,
                              plot.top() + plot.height() * user.between(0, 1000) / 1000.0);
        return w.stabilityView->mapFromScene(chart->mapToScene(inChart));
    }

    // A gesture begins with the λ and the equation the controls hold.
    void begin()
    {
        lambda = w.boxesLambda();
        ownLambda = equationOf(w).type() == integrator::EquationType::Custom;
    }

    QString press(QPoint at)
    {
        // The press takes the focus to the map: a λ box that had it commits
        // the text typed into it, before the pick.
        const QWidget *focused = QApplication::focusWidget();
        const std::optional<integrator::Complex> picked = pickedAt(at);
        QTest::mousePress(w.stabilityView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if ((focused == w.lambdaRealSpinBox || focused == w.lambdaImagSpinBox) && QApplication::focusWidget() != focused)
            begin();
        if (!locked()) {
            dragging = true;
            take(picked);
        }
        return broken("press", at);
    }

    QString move(QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.stabilityView->viewport(), &event);
        if (dragging) {
            pending = true;
            pendingAt = at;
        }
        return broken("move", at);
    }

    // The pick timer's frame, when it waits for one: a single shot that is
    // no longer active once it fires.
    QString frame()
    {
        if (!w.mapPickTimer->isActive())
            return QString();
        if (!dragging)
            return QStringLiteral("mapPickTimer waits for a frame outside a drag");
        w.mapPickTimer->stop();
        takePending();
        QMetaObject::invokeMethod(w.mapPickTimer, "timeout");
        return broken("frame", pendingAt);
    }

    QString release(QPoint at)
    {
        if (dragging) {
            dragging = false;
            takePending();
        }
        QTest::mouseRelease(w.stabilityView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (w.mapPickTimer->isActive())
            return QStringLiteral("mapPickTimer still waits after the release");
        return broken("release", at);
    }

private:
    bool locked() const { return w.timer->isActive() || run.paused; }

    void takePending()
    {
        if (pending) {
            pending = false;
            take(pickedAt(pendingAt));
        }
    }

    // The λ a pick at `at` gives on the map as it stands; none outside the
    // plot area.
    std::optional<integrator::Complex> pickedAt(QPoint at) const
    {
        QChart *chart = w.stabilityView->chart();
        const QPointF inChart = chart->mapFromScene(w.stabilityView->mapToScene(at));
        if (!chart->plotArea().contains(inChart))
            return std::nullopt;
        const QPointF z = chart->mapToValue(inChart, w.namedSeries(QStringLiteral("stabilityMarkerSeries")));
        const double dt = double(w.tSpinBox->value()) / w.ntSpinBox->value();
        const auto rounded = [](double part, const QDoubleSpinBox *box) {
            return std::clamp(std::round(part * 100.0) / 100.0, box->minimum(), box->maximum());
        };
        return integrator::Complex(rounded(z.x() / dt, w.lambdaRealSpinBox), rounded(z.y() / dt, w.lambdaImagSpinBox));
    }

    void take(const std::optional<integrator::Complex> &picked)
    {
        if (locked() || !picked)
            return;
        lambda = *picked;
        ownLambda = true;
    }

    QString broken(const char *event, QPoint at) const
    {
        const integrator::Complex shown = w.boxesLambda();
        if (std::abs(shown.real() - lambda.real()) > 1e-9 || std::abs(shown.imag() - lambda.imag()) > 1e-9)
            return QStringLiteral("%1 at (%2, %3)%4: λ = %5 + %6i in the boxes, expected %7 + %8i")
                .arg(QString::fromLatin1(event)).arg(at.x()).arg(at.y())
                .arg(locked() ? QStringLiteral(" during a run") : QString())
                .arg(shown.real()).arg(shown.imag()).arg(lambda.real()).arg(lambda.imag());
        if ((equationOf(w).type() == integrator::EquationType::Custom) != ownLambda)
            return QStringLiteral("%1 at (%2, %3): equation %4 after the map's picks")
                .arg(QString::fromLatin1(event)).arg(at.x()).arg(at.y()).arg(w.equationComboBox->currentIndex());
        return QString();
    }

    QuenlithWindow &w;
    const RunTracker &run;
    bool dragging = false;
    bool pending = false;
    QPoint pendingAt;
    integrator::Complex lambda;
    bool ownLambda = false;
};

// No series of the window, the compare window's included, holds a point
// that is no number: a singular step or an overflow ends a curve instead.
// Empty when so.
QString brokenSeriesPoints(QuenlithWindow &w)
{
    const auto nonFinite = [](const QXYSeries *series) {
        for (int i = 0; i < series->count(); ++i)
            if (!std::isfinite(series->at(i).x()) || !std::isfinite(series->at(i).y()))
                return true;
        return false;
    };
    for (QChartView *view : w.form.findChildren<QChartView *>())
        for (QAbstractSeries *series : view->chart()->series()) {
            const auto *area = qobject_cast<QAreaSeries *>(series);
            const auto *curve = qobject_cast<QXYSeries *>(series);
            if ((curve && nonFinite(curve)) || (area && area->upperSeries() && nonFinite(area->upperSeries()))
                || (area && area->lowerSeries() && nonFinite(area->lowerSeries())))
                return QStringLiteral("non-finite point in %1 of %2").arg(series->objectName(), view->objectName());
        }
    return QString();
}

// The order study of an equation and T, made once per pair the user visits.
const integrator::OrderStudy &studyOf(const integrator::ModelEquation &equation, int T)
{
    using Key = std::tuple<int, double, double, int>;
    static std::map<Key, integrator::OrderStudy> studies;
    const Key key{static_cast<int>(equation.type()), equation.lambda().real(), equation.lambda().imag(), T};
    auto found = studies.find(key);
    if (found == studies.end())
        found = studies.emplace(key, integrator::studyOrder(equation, T)).first;
    return found->second;
}

// The stability map and the order chart agree with the controls: the marker
// at z = λΔt (or at the map's edge, said so), each growth factor and observed
// order as the core gives them, the order markers at Δt = T/NT on the curves.
QString brokenTheory(QuenlithWindow &w)
{
    const int T = w.tSpinBox->value();
    const int NT = w.ntSpinBox->value();
    const integrator::ModelEquation equation = equationOf(w);
    const double dt = double(T) / NT;
    const integrator::Complex z = equation.lambda() * dt;
    const integrator::StabilityMarker marker = integrator::placeStabilityMarker(z);
    const QList<QPointF> drawn = w.namedSeries("stabilityMarkerSeries")->points();
    if (drawn.size() != 1 || drawn[0] != QPointF(marker.position.real(), marker.position.imag()))
        return QStringLiteral("stability marker away from z = %1 + %2i").arg(z.real()).arg(z.imag());
    if (w.stabilityMarkerLabel->text().contains(QStringLiteral("outside")) != marker.outside)
        return QStringLiteral("stabilityMarkerLabel: ") + w.stabilityMarkerLabel->text();

    const integrator::OrderStudy &study = studyOf(equation, T);
    bool anyMarked = false;
    const QList<QPointF> orderMarkers = w.namedSeries("orderMarkerSeries")->points();
    // A marker on each curve whose error at NT can be drawn: a singular
    // step leaves none.
    QList<QPointF> expectedMarkers;
    for (int method = 0; method < methodCount; ++method) {
        const double error = integrator::endError(study, static_cast<integrator::MethodType>(method), NT);
        if (std::isfinite(error) && error > 0.0)
            expectedMarkers.append(QPointF(dt, error));
    }
    if (orderMarkers != expectedMarkers)
        return describe("order markers", orderMarkers.size(), expectedMarkers.size());
    for (int method = 0; method < methodCount; ++method) {
        const auto type = static_cast<integrator::MethodType>(method);
        const QString name = QString::fromLatin1(methodName(method));
        const QString modulus = QString::number(integrator::amplificationModulus(type, z), 'f', 4);
        const QString amplification = w.find<QLabel>(name + "AmplificationLabel")->text();
        if (!std::isfinite(integrator::amplificationModulus(type, z))) {
            if (!amplification.contains(QStringLiteral("singular")))
                return QStringLiteral("%1AmplificationLabel: %2 at a singular step").arg(name, amplification);
        } else if (!amplification.contains(QStringLiteral(" = ") + modulus))
            return QStringLiteral("%1AmplificationLabel: %2, expected %3").arg(name, amplification, modulus);
        // Its verdict is the core's: geometric growth, linear growth (leapfrog at ±i), or none.
        const integrator::Growth growth = integrator::growthAt(type, z);
        const bool singular = !std::isfinite(integrator::amplificationModulus(type, z));
        if (!singular
            && (amplification.endsWith(QStringLiteral("> 1, grows")) != (growth == integrator::Growth::Geometric)
                || amplification.endsWith(QStringLiteral("grows linearly")) != (growth == integrator::Growth::Linear)))
            return QStringLiteral("%1AmplificationLabel: %2 at z = %3 + %4i").arg(name, amplification).arg(z.real()).arg(z.imag());
        // The order, where the core measured one, and the warning where the
        // two last halvings disagree.
        const integrator::OrderReading reading =
            integrator::readOrder(study, type, equation, T);
        QString order = QString::number(integrator::observedOrder(study, type), 'f', 2);
        if (reading.verdict == integrator::OrderVerdict::NoOrder)
            order = QStringLiteral("\u2014");
        else if (reading.verdict == integrator::OrderVerdict::ExactToRoundOff)
            order = QStringLiteral("exact to round-off");
        else if (reading.verdict == integrator::OrderVerdict::NotConverging)
            order = QStringLiteral("not converging");
        else if (reading.verdict == integrator::OrderVerdict::AsLargeAsSolution)
            order = QStringLiteral("error as large as the solution");
        else if (reading.verdict == integrator::OrderVerdict::NotYetAsymptotic)
            order = QStringLiteral("not yet in the asymptotic range");
        else if (reading.stillTooCoarse)
            order += QLatin1Char('*');
        const QString orderText = w.find<QLabel>(name + "OrderLabel")->text();
        if (!orderText.endsWith(QLatin1Char(' ') + order))
            return QStringLiteral("%1OrderLabel: %2, expected %3").arg(name, orderText, order);
        const std::vector<double> &errors = study.of(type);
        const auto drawn = std::count_if(errors.begin(), errors.end(),
                                         [](double error) { return std::isfinite(error) && error > 0.0; });
        if (w.namedSeries(name + "OrderSeries")->count() != drawn)
            return describe(name + "OrderSeries points", w.namedSeries(name + "OrderSeries")->count(), drawn);
        anyMarked = anyMarked || order.endsWith(QLatin1Char('*'));
    }
    // The footnote explains the asterisk exactly while a readout has one.
    if (w.find<QLabel>("orderFootnoteLabel")->isVisibleTo(&w.form) != anyMarked)
        return QStringLiteral("orderFootnoteLabel shown: %1").arg(!anyMarked);
    return QString();
}

QString brokenInvariant(QuenlithWindow &w, const RunTracker &run)
{
    if (w.tSlider->value() != w.tSpinBox->value())
        return describe("tSlider", w.tSlider->value(), w.tSpinBox->value());
    if (w.ntSlider->value() != w.ntSpinBox->value())
        return describe("ntSlider", w.ntSlider->value(), w.ntSpinBox->value());
    const double T = w.tSpinBox->value();
    const int NT = w.ntSpinBox->value();
    const QString dt = QString::number(T / NT, 'f', 3);
    if (w.dtValueLabel->text() != dt)
        return QStringLiteral("dtValueLabel: %1, expected %2").arg(w.dtValueLabel->text(), dt);

    if (run.paused && w.timer->isActive())
        return QStringLiteral("the timer runs while paused");
    const bool running = w.timer->isActive() || run.paused;
    // The λ boxes show the equation's λ, and take one only for y' = λy.
    const integrator::ModelEquation equation = equationOf(w);
    const bool ownLambda = equation.type() == integrator::EquationType::Custom;
    if (w.lambdaRealSpinBox->isEnabled() != (ownLambda && !running)
        || w.lambdaImagSpinBox->isEnabled() != (ownLambda && !running))
        return QStringLiteral("λ boxes enabled: %1 for equation %2").arg(w.lambdaRealSpinBox->isEnabled())
            .arg(static_cast<int>(equation.type()));
    if (!ownLambda && equation.lambda() != integrator::Complex(w.lambdaRealSpinBox->value(), w.lambdaImagSpinBox->value()))
        return QStringLiteral("λ boxes away from the equation's λ");
    for (QWidget *control : {w.lambdaBoxes, static_cast<QWidget *>(w.startButton), static_cast<QWidget *>(w.equationComboBox),
                             static_cast<QWidget *>(w.tSpinBox), static_cast<QWidget *>(w.ntSpinBox),
                             static_cast<QWidget *>(w.tSlider), static_cast<QWidget *>(w.ntSlider)})
        if (control->isEnabled() == running)
            return control->objectName() + (running ? " enabled during a run" : " disabled while idle");
    if (!w.methodTabs->isEnabled())
        return QStringLiteral("methodTabs disabled");
    const QString brokenStatus = brokenStatusLine(w.statusLabel->text(), running, run.paused, T, NT, T / NT);
    if (!brokenStatus.isEmpty())
        return brokenStatus;
    // The step shown is the step the test counted.
    if (running && !w.statusLabel->text().contains(QStringLiteral("step %1 of").arg(run.steps)))
        return QStringLiteral("status line \"%1\" after %2 steps").arg(w.statusLabel->text()).arg(run.steps);

    if (run.steps > NT + 1)
        return describe("steps of the run", run.steps, NT + 1);
    const int current = w.methodTabs->currentIndex();
    // A singular step (an implicit method at 1 - z = 0 or 1 - z/2 = 0) ends
    // that method's curves at their last finite point.
    const integrator::MethodRun coreRun = integrator::runMethods(equationOf(w), T, NT);
    for (int method = 0; method < methodCount; ++method) {
        const std::vector<integrator::Complex> &values = coreRun.values[static_cast<std::size_t>(method)];
        int finite = 0;
        while (finite <= run.steps && finite < static_cast<int>(values.size())
               && std::isfinite(std::abs(values[static_cast<std::size_t>(finite)])))
            ++finite;
        const struct { const char *kind; qsizetype expected; } lengths[] = {
            {"ExactSeries", 201},
            {"Series", run.runDrawn ? finite : 0},
            {"LocalErrorSeries", run.runDrawn ? finite - 1 : 0},
            {"GlobalErrorSeries", run.runDrawn ? finite - 1 : 0}};
        for (const auto &length : lengths) {
            QLineSeries *series = w.series(method, length.kind);
            if (series->count() != length.expected)
                return describe(series->objectName() + " points", series->count(), length.expected);
            // Unstable methods grow, but over at most 101 steps of at most
            // 10 they stay far inside the range of a double.
            for (const QPointF &point : series->points())
                if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
                    return QStringLiteral("non-finite point in ") + series->objectName();
        }
        // Every curve in its method's colour of the palette chosen, dashed
        // where the methods share a chart.
        const CurveLook look = curveLook(methodRows()[static_cast<std::size_t>(method)].colours,
                                         w.colourBlindSafeAction->isChecked() ? CurvePalette::ColourBlindSafe
                                                                              : CurvePalette::Standard);
        for (const char *kind : {"Series", "LocalErrorSeries", "GlobalErrorSeries", "StabilitySeries", "OrderSeries"}) {
            const QPen pen = w.series(method, kind)->pen();
            const Qt::PenStyle dash = QByteArray(kind) == "Series" ? Qt::SolidLine : look.dash;
            // A faded solid curve is drawn as one path, a dash without a gap.
            const bool onePath = dash == Qt::SolidLine && pen.style() == Qt::CustomDashLine
                                 && w.series(method, kind)->opacity() < 1.0;
            if (pen.color() != look.colour || (pen.style() != dash && !onePath))
                return QStringLiteral("%1 drawn in %2, expected %3")
                    .arg(w.series(method, kind)->objectName(), pen.color().name(), look.colour.name());
        }
        const qreal opacity = method == current ? 1.0 : 0.4;
        for (const char *kind : {"LocalErrorSeries", "GlobalErrorSeries", "StabilitySeries", "OrderSeries"})
            if (!qFuzzyCompare(w.series(method, kind)->opacity(), opacity))
                return QStringLiteral("opacity of %1 is %2 with tab %3 current")
                    .arg(w.series(method, kind)->objectName()).arg(w.series(method, kind)->opacity()).arg(current);
    }
    return brokenTheory(w);
}

} // namespace

class TestQuenlithRandomUser : public QObject
{
    Q_OBJECT

private slots:
    void anythingTheUserDoesKeepsTheWindowTruthful()
    {
        QuenlithWindow w;
        w.form.show();
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        const QList<QWidget *> focusable{w.startButton, w.tSlider, w.ntSlider, w.tSpinBox,
                                         w.ntSpinBox, w.equationComboBox, w.lambdaRealSpinBox,
                                         w.lambdaImagSpinBox, w.methodTabs->tabBar(),
                                         w.form.findChild<QChartView *>("globalErrorView"),
                                         w.form.findChild<QChartView *>("stabilityView"),
                                         w.form.findChild<QChartView *>("eulerView")};
        const MenuStandIns standIns;
        RunTracker run;
        connect(w.series(0, "ExactSeries"), &QXYSeries::pointsReplaced, this, [&run] { ++run.rebuilds; });
        RandomUser user;
        MapHand hand(w, run);
        // The timer's ticks: none come while paused.
        const auto tickRun = [&](int ticks) {
            for (int k = 0; k < ticks && !run.paused; ++k) {
                const bool wasRunning = w.timer->isActive();
                w.tick();
                if (wasRunning && w.timer->isActive())
                    ++run.steps;
            }
        };
        const int actions = actionCount();
        qInfo("%d actions", actions);

        QString action;
        for (int i = 0; i < actions; ++i) {
            const int rebuildsBefore = run.rebuilds;
            bool started = false;
            const bool wasRunning = w.timer->isActive() || run.paused;
            const integrator::ModelEquation equationBefore = equationOf(w);
            QString brokenByHand;
            switch (user.below(21)) {
            case 0: action = "move tSlider"; user.moveSlider(w.tSlider); break;
            case 1: action = "move ntSlider"; user.moveSlider(w.ntSlider); break;
            case 2: action = "type into tSpinBox"; user.typeInto(w.tSpinBox); break;
            case 3: action = "type into ntSpinBox"; user.typeInto(w.ntSpinBox); break;
            case 4: action = "arrow on tSpinBox"; user.pressArrow(w.tSpinBox); break;
            case 5: action = "arrow on ntSpinBox"; user.pressArrow(w.ntSpinBox); break;
            case 6: action = "pick an equation"; user.pickItem(w.equationComboBox); break;
            case 7: action = "switch tab"; user.switchTab(w.methodTabs); break;
            case 8:
                action = "click Start";
                started = w.startButton->isEnabled();
                QTest::mouseClick(w.startButton, Qt::LeftButton);
                break;
            case 9: action = "focus a control"; user.focusOneOf(focusable); break;
            case 10:
                action = "press Space";
                if (w.timer->isActive() || run.paused)
                    run.paused = !run.paused;
                else
                    started = w.startButton->hasFocus();
                RandomUser::pressKey(&w.form, Qt::Key_Space);
                break;
            case 12: action = "zoom key"; user.pressZoomKey(&w.form); break;
            case 16: action = user.useMenus(&w.form); break;
            case 17: action = user.useCompareWindow(&w.form); break;
            case 18:
                // The comparisons under way finish and are delivered.
                action = "wait for the comparison";
                QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
                deliverComparisons(&w.form);
                break;
            case 13: action = "switch the colour-blind-safe colours"; w.colourBlindSafeAction->trigger(); break;
            case 11:
                action = "press Right";
                RandomUser::pressKey(&w.form, Qt::Key_Right);
                if (run.paused) {
                    if (run.steps == w.ntSpinBox->value() + 1)
                        run.paused = false;
                    else
                        ++run.steps;
                }
                break;
            case 19: {
                // Typed over and committed (or not yet), or stepped by an arrow.
                QDoubleSpinBox *box = user.below(2) == 0 ? w.lambdaRealSpinBox : w.lambdaImagSpinBox;
                if (user.below(3) == 0) {
                    action = QStringLiteral("arrow on ") + box->objectName();
                    user.pressArrow(box);
                } else {
                    action = QStringLiteral("type into ") + box->objectName();
                    user.typeInto(box);
                }
                break;
            }
            case 20: {
                // A click, or a drag: moves with the button held, the frames
                // that pick them, and the run's ticks going on meanwhile (one
                // may end the run, and unlock the map, halfway through).
                hand.begin();
                QPoint at = hand.anyPoint(user);
                brokenByHand = hand.press(at);
                if (user.below(2) == 0) {
                    action = QStringLiteral("click on the map at (%1, %2)").arg(at.x()).arg(at.y());
                } else {
                    action = QStringLiteral("drag on the map");
                    const int events = user.between(1, 6);
                    for (int k = 0; k < events && brokenByHand.isEmpty(); ++k) {
                        switch (user.below(5)) {
                        case 0: brokenByHand = hand.frame(); break;
                        case 1: tickRun(user.between(1, 20)); break;
                        default:
                            at = hand.anyPoint(user);
                            brokenByHand = hand.move(at);
                            break;
                        }
                    }
                }
                if (brokenByHand.isEmpty())
                    brokenByHand = hand.release(at);
                break;
            }
            default: {
                const int ticks = user.below(4) == 0 ? user.between(50, 110) : user.between(1, 20);
                action = QStringLiteral("%1 ticks").arg(ticks);
                tickRun(ticks);
                break;
            }
            }
            if (run.rebuilds != rebuildsBefore) {
                run.runDrawn = started;
                run.steps = 0;
            }
            QString broken = brokenByHand;
            // During a run nothing changes its equation: neither the boxes,
            // which are locked, nor the map, which takes no pick.
            const bool running = w.timer->isActive() || run.paused;
            const integrator::ModelEquation equationAfter = equationOf(w);
            if (broken.isEmpty() && wasRunning && running
                && (equationAfter.type() != equationBefore.type() || equationAfter.lambda() != equationBefore.lambda()))
                broken = QStringLiteral("the equation changed during a run");
            if (broken.isEmpty())
                broken = brokenInvariant(w, run);
            if (broken.isEmpty())
                broken = brokenSeriesPoints(w);
            if (broken.isEmpty())
                broken = brokenAxisLabels(&w.form);
            if (broken.isEmpty())
                broken = brokenComparison(&w.form, int(methodRows().size()), w.ntSpinBox->value() + 2);
            // A run that ends gives the focus to Start, so Space starts the next.
            if (broken.isEmpty() && wasRunning && !(w.timer->isActive() || run.paused)
                && QApplication::focusWidget() != w.startButton)
                broken = QStringLiteral("the focus is not on Start after the run");
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("after action %1 (%2), seed %3: %4")
                                     .arg(i).arg(action).arg(user.seed).arg(broken)));
        }
    }
};

QTEST_MAIN(TestQuenlithRandomUser)
#include "tst_quenlith_random_user.moc"
