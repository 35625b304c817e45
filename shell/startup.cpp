// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QWidget>
#include <cstdio>

#include "headless_export.h"
#include "window_size.h"
#include "workbench_table.h"

namespace {

// Picks and loads the translation catalogues, sets the application-wide attributes and font, and
// turns a parsed command line into an exit status. runWorkbench calls these functions in a fixed
// order: scaling before the application object exists, then catalogues, font and command line, and
// the window last. Status 0 is success, 1 a figure that could not be saved and 2 bad usage, while
// -1 from answerWithoutWindow tells the caller to go on to the window.
QString qtTranslationsDirectory()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// Loads a catalogue known to exist; a damaged one (empty, cut short, not a
// catalogue at all) is named on stderr and left out.
bool loadCatalogue(QTranslator &translator, const QString &path, const QString &program)
{
    if (translator.load(path))
        return true;
    qWarning("%s: cannot load the translation catalogue %s, the texts stay English",
             qPrintable(program), qPrintable(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace

InterfaceLanguage::InterfaceLanguage(const QString &program, const QLocale &user)
{
    const QString fileName = program + QStringLiteral("_rus.qm");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    const QString installed = QDir(installedCatalogueDirectory(program)).filePath(fileName);
    QString catalogue;
    // Existence alone decides here: a damaged catalogue beside the program still wins, and the
    // installed one is not tried in its place.
    if (QFileInfo::exists(beside))
        catalogue = beside;
    else if (speaksRussian(user) && QFileInfo::exists(installed))
        catalogue = installed;
    // Returning here also skips Qt's catalogue, so Russian buttons never appear among English
    // program texts.
    if (catalogue.isEmpty() || !loadCatalogue(programTexts, catalogue, program))
        return;
    // Qt keeps this pointer rather than a copy, so the translator has to be a member that outlives
    // the constructor.
    QCoreApplication::installTranslator(&programTexts);

    // Without Qt's catalogue (qttranslations5-l10n not installed) the
    // program's own texts are Russian and Qt's buttons stay English.
    const QString qtCatalogue = QDir(qtTranslationsDirectory()).filePath(QStringLiteral("qtbase_ru.qm"));
    if (QFileInfo::exists(qtCatalogue) && loadCatalogue(qtTexts, qtCatalogue, program))
        QCoreApplication::installTranslator(&qtTexts);
}

QString installedCatalogueDirectory(const QString &program)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/" WORKBENCH_DATA_FROM_BIN "/") + program
                           + QStringLiteral("/translations"));
}

bool speaksRussian(const QLocale &user)
{
    // Only the first entry counts: "en-US" followed by "ru-RU" gives false. value(0) stays within
    // bounds even when the list is empty.
    return QLocale(user.uiLanguages().value(0)).language() == QLocale::Russian;
}

void enableHighDpiScaling()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
}

void applyApplicationFont()
{
    QFont font;
    // A size in pixels, unlike one in points, does not vary with the screen's logical DPI.
    font.setPixelSize(14);
    QApplication::setFont(font);
}

CommandLine readCommandLine(const WorkbenchTable &table, int argc, char **argv)
{
    // Set before parsing; the version is also what headerLine in setup_file.cpp writes into a
    // setup's first line.
    QCoreApplication::setApplicationName(table.program);
    QCoreApplication::setApplicationVersion(QStringLiteral(WORKBENCH_VERSION));
    return parseCommandLine(table, givenArguments(argc, argv));
}

bool hasNoDisplay()
{
    // A variable set to nothing counts as unset. runWorkbench must ask before it puts "offscreen"
    // into QT_QPA_PLATFORM, since afterwards the answer would be false.
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
           && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString displayNeededMessage(const QString &program)
{
    return program + QStringLiteral(": ")
           + QCoreApplication::translate("Form", "showing the window needs a display (DISPLAY or WAYLAND_DISPLAY); "
                                                 "give --chart and --save FILE to save a figure without one");
}

int answerWithoutWindow(const CommandLine &line)
{
    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        // fputs prints a percent sign in the text literally, and a newline is added only where the
        // text lacks one.
        std::fputs(qPrintable(line.text + (line.text.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n"))),
                   stdout);
        return 0;
    case CommandLine::Action::BadUsage:
        std::fprintf(stderr, "%s\n", qPrintable(line.text));
        return 2;
    default:
        return -1;
    }
}

int saveOrShow(QWidget &window, const WorkbenchTable &table, const CommandLine &line)
{
    // Comes before the branch, so a saved figure and a shown window get the same settings.
    const QString badUsage = applyCommandLine(window, table, line);
    if (!badUsage.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(badUsage));
        return 2;
    }
    if (line.action == CommandLine::Action::Save) {
        const QString error = saveFigure(window, table, line);
        if (error.isEmpty())
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Sized before it is shown, so the window does not visibly jump.
    resizeToInitialSize(window);
    window.show();
    return QApplication::exec();
}
