#pragma once

#include <QApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

// The language of a program's texts. Its Russian catalogue "<program>_rus.qm"
// comes from the program's own directory when one lies there, whatever the
// user's language (never from the working directory); otherwise from the
// installation's data folder share/<program>/translations when the user's
// interface language is Russian. With it Qt's own Russian catalogue (qtbase_ru
// from Qt's translations folder) is installed too, so file dialogs, message
// boxes and context menus speak Russian as well. A catalogue that is there but
// cannot be loaded leaves the English texts and one line on stderr naming it.
// The translators stay installed while the object lives.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const QString &program, const QLocale &user = QLocale::system());
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    bool isRussian() const { return !programTexts.isEmpty(); }
    bool qtSpeaksRussian() const { return !qtTexts.isEmpty(); }

private:
    QTranslator programTexts;
    QTranslator qtTexts;
};

// share/<program>/translations of the installation the running program belongs
// to, found from the program's own directory (bin/ beside share/).
QString installedCatalogueDirectory(const QString &program);

// The first of the user's interface languages (LANGUAGE, LC_MESSAGES, LANG on
// Linux) is Russian.
bool speaksRussian(const QLocale &user);

// Lets Qt 5 scale the windows by the screen's device pixel ratio, so a 4K
// screen shows them at a readable size with sharp icons; Qt 6 always does.
// Takes effect only before the application object exists.
void enableHighDpiScaling();

// The application-wide font: Qt's default family at 14 pixels, set before any
// window exists so every widget starts with it.
void applyApplicationFont();

// The whole life of a workbench program: high-DPI scaling switched on first,
// then application, interface language, font and window, created in this
// order and destroyed in reverse when the event loop ends; the loop's result
// is the exit code.
template <class Window>
int runWorkbench(int &argc, char **argv, const QString &program)
{
    enableHighDpiScaling();
    QApplication application(argc, argv);
    const InterfaceLanguage language(program);
    applyApplicationFont();
    Window window;
    window.show();
    return application.exec();
}
