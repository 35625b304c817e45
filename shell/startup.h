#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

// Looks for the compiled catalogue "<baseName>.qm" (with Qt's usual fallbacks
// on "_" and ".") in the program's own directory, never in the working
// directory, and installs the translator whether or not a catalogue was found:
// an absent or unreadable catalogue simply leaves the English texts.
void installCatalogue(QTranslator &translator, const QString &baseName);

// Lets Qt 5 scale the windows by the screen's device pixel ratio, so a 4K
// screen shows them at a readable size with sharp icons; Qt 6 always does.
// Takes effect only before the application object exists.
void enableHighDpiScaling();

// The application-wide font: Qt's default family at 14 pixels, set before any
// window exists so every widget starts with it.
void applyApplicationFont();

// The whole life of a workbench program: high-DPI scaling switched on first,
// then application, translator, font and window, created in this order and
// destroyed in reverse when the event loop ends; the loop's result is the
// exit code.
template <class Window>
int runWorkbench(int &argc, char **argv, const QString &catalogueBaseName)
{
    enableHighDpiScaling();
    QApplication application(argc, argv);
    QTranslator translator;
    installCatalogue(translator, catalogueBaseName);
    applyApplicationFont();
    Window window;
    window.show();
    return application.exec();
}
