#include "startup.h"

#include <QCoreApplication>
#include <QFont>

void installCatalogue(QTranslator &translator, const QString &baseName)
{
    // A missing, empty or damaged file only makes load() return false; the
    // empty translator that remains translates nothing, so the result needs
    // no answer.
    const bool found =
        translator.load(baseName, QCoreApplication::applicationDirPath(), QString(), QString());
    Q_UNUSED(found)
    QCoreApplication::installTranslator(&translator);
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
    font.setPixelSize(14);
    QApplication::setFont(font);
}
