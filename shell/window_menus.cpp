// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_menus.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>
#include <QtCharts/QChartView>

#include "chart_export.h"
#include "chart_ranges.h"
#include "setup_commands.h"
#include "workbench_table.h"

// The texts belong to the windows' translation context, "Form", so each
// program's Russian catalogue carries them beside its own.

namespace {

// The action becomes a child of `parent`, which owns it and lets findChild reach it by `name`.
// `label` arrives already translated, while `name` stays the same in every language.
QAction *createAction(QObject *parent, const char *name, const QString &label)
{
    auto *action = new QAction(label, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The bar owns the menu it adds, so nothing here has to delete it.
QMenu *createMenu(QMenuBar *bar, const char *name, const QString &title)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// One value for the whole process, made on first use and shared by every window. It is handed out
// by reference so that showAllAxisLabels can write what the constructor of a later window reads;
// it starts off again with each run.
bool &sessionAxisLabels()
{
    static bool shown = false;
    return shown;
}

} // namespace

// The order of the calls matters: the menus are added to `menuBar`, connectActions reads the
// action pointers the three create functions set, and followCharts needs `viewMenu` and
// `fitToDataAction`.
WindowMenus::WindowMenus(QWidget *window)
    : QObject(window), window(window)
{
    setObjectName(QStringLiteral("windowMenus"));
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    if (QLayout *layout = window->layout())
        layout->setMenuBar(menuBar);

    createFileMenu();
    createViewMenu();
    createHelpMenu();
    connectActions();
    followCharts();

    // This comes after connectActions because the change of the tick emits toggled, and that
    // signal is what puts the labels on the charts. Set earlier, the entry would be ticked over
    // charts left as they were.
    if (sessionAxisLabels())
        axisLabelsAction->setChecked(true);

    // A workbench window's settings can be saved, opened and handed on.
    if (const WorkbenchTable *table = workbenchTableOf(window))
        setupCommands = new SetupCommands(window, *table, this);
}

void WindowMenus::createFileMenu()
{
    fileMenu = createMenu(menuBar, "fileMenu", QCoreApplication::translate("Form", "&File"));
    saveChartImageAction = createAction(window, "saveChartImageAction", QCoreApplication::translate("Form", "Save chart image…"));
    saveChartImageAction->setShortcut(QKeySequence::Save);
    saveDataAction = createAction(window, "saveDataAction", QCoreApplication::translate("Form", "Save data…"));
    saveWindowImageAction = createAction(window, "saveWindowImageAction", QCoreApplication::translate("Form", "Save window image…"));
    quitAction = createAction(window, "quitAction", QCoreApplication::translate("Form", "Quit"));
    // The desktop's key for quitting; Ctrl+Q where its theme names none.
    quitAction->setShortcuts(QKeySequence::Quit);
    if (quitAction->shortcuts().isEmpty())
        quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On macOS the role moves the entry to the application menu, whatever its translated text.
    quitAction->setMenuRole(QAction::QuitRole);
    fileMenu->addAction(saveChartImageAction);
    fileMenu->addAction(saveDataAction);
    fileMenu->addAction(saveWindowImageAction);
    fileMenu->addSeparator();
    fileMenu->addAction(quitAction);
}

// The zoom actions are looked up by name among the window's children, so they must exist by now;
// one that is not found is left out of the menu. The menu shares the found action with its keys
// and makes no second one.
void WindowMenus::createViewMenu()
{
    viewMenu = createMenu(menuBar, "viewMenu", QCoreApplication::translate("Form", "&View"));
    // The zoom's own actions, with their window-wide keys.
    for (const char *zoom : {"zoomInAction", "zoomOutAction", "zoomResetAction"})
        if (auto *action = window->findChild<QAction *>(QString::fromLatin1(zoom)))
            viewMenu->addAction(action);
    viewMenu->addSeparator();
    fitToDataAction = createAction(window, "fitToDataAction", QCoreApplication::translate("Form", "Fit to data"));
    fitToDataAction->setCheckable(true);
    fitToDataAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    fitToDataAction->setToolTip(QCoreApplication::translate("Form", "Ranges of every chart fitted to what it draws; off: the fixed ranges"));
    axisLabelsAction = createAction(window, "axisLabelsAction", QCoreApplication::translate("Form", "Axis labels on all charts"));
    axisLabelsAction->setCheckable(true);
    viewMenu->addAction(fitToDataAction);
    viewMenu->addAction(axisLabelsAction);
}

void WindowMenus::createHelpMenu()
{
    helpMenu = createMenu(menuBar, "helpMenu", QCoreApplication::translate("Form", "&Help"));
    guideAction = createAction(window, "guideAction", QCoreApplication::translate("Form", "Guide of experiments"));
    guideAction->setShortcut(QKeySequence::HelpContents);
    aboutAction = createAction(window, "aboutAction", QCoreApplication::translate("Form", "About"));
    aboutAction->setMenuRole(QAction::AboutRole);
    helpMenu->addAction(guideAction);
    helpMenu->addAction(aboutAction);
}

void WindowMenus::connectActions()
{
    // The keys work wherever the focus is in the window, also with the
    // menu bar closed.
    for (QAction *action : {saveChartImageAction, saveDataAction, saveWindowImageAction, quitAction,
                            fitToDataAction, axisLabelsAction, guideAction, aboutAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }

    // The chart is asked for when the entry is used, not when it is connected, so the choice
    // follows the focus. With no chart in the window the entry does nothing.
    connect(saveChartImageAction, &QAction::triggered, this, [this] {
        if (QChartView *view = currentChart())
            exportChartImage(view);
    });
    connect(saveDataAction, &QAction::triggered, this, [this] {
        if (QChartView *view = currentChart())
            exportChartData(view);
    });
    connect(saveWindowImageAction, &QAction::triggered, this, [this] {
        if (QChartView *view = currentChart())
            exportWindowImage(view);
    });
    // Closes this window through its close event, which may refuse; other windows stay open.
    connect(quitAction, &QAction::triggered, window, &QWidget::close);
    // toggled also fires when code changes the tick, where triggered would not. The constructor
    // relies on this for the axis labels, and followCharts has to block it.
    connect(fitToDataAction, &QAction::toggled, this, [this](bool on) { fitAllCharts(on); });
    connect(axisLabelsAction, &QAction::toggled, this, [this](bool on) { showAllAxisLabels(on); });
    connect(guideAction, &QAction::triggered, this, [this] { openGuide(); });
    connect(aboutAction, &QAction::triggered, this, [this] { showAbout(); });
}

void WindowMenus::followCharts()
{
    // A chart fitted or fixed from its own menu shows in the entry.
    connect(viewMenu, &QMenu::aboutToShow, this, [this] {
        // Only charts that can be fitted count. With three charts, two of them fittable and one of
        // those fitted, `allFitted` ends false and the entry is unticked. With none fittable
        // `allFitted` stays true, and `anyOffered` keeps the tick off.
        bool anyOffered = false;
        bool allFitted = true;
        for (QChartView *view : window->findChildren<QChartView *>())
            if (canFitToData(view)) {
                anyOffered = true;
                allFitted = allFitted && isFittedToData(view);
            }
        // Without the block, a tick that changes here would run fitAllCharts: one chart fixed from
        // its own menu would then fix all the others as soon as the View menu opened.
        const QSignalBlocker block(fitToDataAction);
        fitToDataAction->setChecked(anyOffered && allFitted);
    });

    // The File entries' chart: the one the keyboard was last in.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // The signal covers the whole application, so charts of other windows are passed over.
        // Focus that goes to a control or to nothing leaves `lastChart` as it was.
        if (auto *view = qobject_cast<QChartView *>(now))
            if (view->window() == window)
                lastChart = view;
    });
}

QChartView *WindowMenus::currentChart() const
{
    // The QPointer turns null when its chart is deleted, and a hidden chart, such as one on
    // another tab, gives way to one in view.
    if (lastChart && lastChart->isVisible())
        return lastChart;
    const QList<QChartView *> views = window->findChildren<QChartView *>();
    for (QChartView *view : views)
        if (view->isVisible())
            return view;
    // With no chart visible the first one found still serves; null means the window has none, so
    // callers must test for it.
    return views.isEmpty() ? nullptr : views.first();
}

bool WindowMenus::axisLabelsForSession()
{
    return sessionAxisLabels();
}

// The charts are looked up at each call, so those made after the menus are included; one added
// later waits for the next change.
void WindowMenus::fitAllCharts(bool fitted)
{
    for (QChartView *view : window->findChildren<QChartView *>()) {
        if (fitted)
            fitToData(view);
        else
            useFixedRanges(view);
    }
}

void WindowMenus::showAllAxisLabels(bool shown)
{
    // Remembered for windows opened later; other windows already open keep their labels and their
    // tick.
    sessionAxisLabels() = shown;
    for (QChartView *view : window->findChildren<QChartView *>())
        showAxisLabels(view, shown);
}

void WindowMenus::openGuide()
{
    const QString guide = guideOfExperiments(QCoreApplication::applicationName());
    // An empty path is never passed to openUrl, and the same test then picks which of the two
    // messages is shown.
    if (guide.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        QMessageBox::warning(window, QCoreApplication::translate("Form", "Guide of experiments"),
                             guide.isEmpty() ? QCoreApplication::translate("Form", "The guide of experiments is not installed.")
                                             : QCoreApplication::translate("Form", "No browser could open the guide of experiments:\n%1")
                                                   .arg(QDir::toNativeSeparators(guide)));
}

void WindowMenus::showAbout()
{
    QMessageBox::about(window, QCoreApplication::translate("Form", "About"), aboutText(window->windowTitle()));
}

QString guideOfExperiments(const QString &program)
{
    // The path starts at the executable's folder, so an installation can be moved as a whole. If
    // the macro were "../share", a program in /usr/bin would look in /usr/share, cleanPath having
    // folded the "..".
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                              + QStringLiteral("/" WORKBENCH_DATA_FROM_BIN "/") + program
                                              + QStringLiteral("/experiments.html"));
    // The first path that is an existing file wins; a folder of that name does not count.
    for (const QString &path : {installed, QStringLiteral(WORKBENCH_GUIDE_BUILT), QStringLiteral(WORKBENCH_GUIDE_SOURCE)})
        if (QFileInfo(path).isFile())
            return path;
    return QString();
}

QString aboutText(const QString &windowTitle)
{
    // The three texts go in with one arg call, so a "%2" inside a window title stays as it is;
    // chained calls would replace it. The title is escaped because the text is shown as HTML.
    return QStringLiteral("<p><b>%1</b></p><p>%2</p><p>%3</p>")
        .arg(windowTitle.toHtmlEscaped(),
             QCoreApplication::translate("Form", "Version %1").arg(QStringLiteral(WORKBENCH_VERSION)),
             QCoreApplication::translate("Form", "Free software under the GNU General Public License, version 3 or later: "
                  "you may share and change it under its terms. It comes with no warranty."));
}
