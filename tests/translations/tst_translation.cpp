// SPDX-License-Identifier: GPL-3.0-or-later
// The Russian catalogue of one program (compiled once per program against its
// window): its source lists every tr() text of the sources with a finished
// translation, the compiled catalogue gives exactly those translations, and
// laid beside the program it leaves no English caption in the window.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtTest>

#include "form.h"
#include "startup.h"

QT_CHARTS_USE_NAMESPACE

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty when finished
};

QVector<Message> readCatalogueSource(const QString &path, QString *error)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            messages << message;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name != QLatin1String("TS") && name != QLatin1String("context")) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QString leadingSpace(const QString &text)
{
    return text.left(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size());
}

QString trailingSpace(const QString &text)
{
    return text.right(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))).size());
}

// Every caption a user can read in the window: labels, buttons, combo box
// items, tab titles, chart titles and tooltips.
QStringList shownTexts(const QWidget &window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget *widget : window.findChildren<QWidget *>())
        texts << widget->toolTip();
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QComboBox *comboBox : window.findChildren<QComboBox *>())
        for (int item = 0; item < comboBox->count(); ++item)
            texts << comboBox->itemText(item);
    for (const QTabWidget *tabs : window.findChildren<QTabWidget *>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
    for (const QChartView *view : window.findChildren<QChartView *>())
        texts << view->chart()->title();
    texts.removeAll(QString());
    return texts;
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        messages = readCatalogueSource(QStringLiteral(CATALOGUE_SOURCE), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QVERIFY2(compiled.load(QStringLiteral(COMPILED_CATALOGUE)), COMPILED_CATALOGUE);

        // lupdate run over the sources into a copy of the catalogue's source
        // marks a text that came since as unfinished and one that went as
        // vanished; the copy also lists every tr() text the sources hold now.
        QVERIFY(scratch.isValid());
        const QString copy = scratch.filePath(QStringLiteral(CATALOGUE_BASE_NAME ".ts"));
        QVERIFY(QFile::copy(QStringLiteral(CATALOGUE_SOURCE), copy));
        QStringList arguments = QStringLiteral(LUPDATE_OPTIONS).split(QLatin1Char('|'));
        arguments << QStringLiteral(TEXT_SOURCES).split(QLatin1Char('|'))
                  << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE), arguments);
        QVERIFY2(lupdate.waitForFinished(120000), LUPDATE);
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());
        refreshed = readCatalogueSource(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void everyTextHasAFinishedTranslation()
    {
        QStringList problems;
        for (const Message &message : qAsConst(refreshed)) {
            if (message.type == QLatin1String("unfinished") || message.translation.isEmpty())
                problems << QStringLiteral("no translation yet: \"%1\"").arg(message.source);
            else if (!message.type.isEmpty())
                problems << QStringLiteral("no longer in the sources: \"%1\"").arg(message.source);
        }
        QVERIFY2(problems.isEmpty(),
                 qPrintable(problems.join(QStringLiteral("; "))
                            + QStringLiteral(" (build the target update_translations, translate"
                                             " in translations/" CATALOGUE_BASE_NAME ".ts, commit)")));
        QCOMPARE(refreshed.size(), messages.size());
    }

    void compiledCatalogue_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("translation");
        for (const Message &message : qAsConst(messages))
            QTest::addRow("%s", qPrintable(message.source))
                << message.context << message.source << message.comment << message.translation;
    }

    void compiledCatalogue()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, comment);
        QFETCH(QString, translation);
        QCOMPARE(compiled.translate(qPrintable(context), qPrintable(source),
                                    comment.isEmpty() ? nullptr : qPrintable(comment)),
                 translation);
        // Formula captions such as " L = " are laid out by their spaces.
        QCOMPARE(leadingSpace(translation), leadingSpace(source));
        QCOMPARE(trailingSpace(translation), trailingSpace(source));
    }

    // The real start-up path with the real catalogue where an installation
    // puts it: beside the program for every user, in the data folder for a
    // Russian one.
    void windowSpeaksRussian_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QLocale>("user");
        QTest::newRow("beside the program, English user")
            << QCoreApplication::applicationDirPath() << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("in the data folder, Russian user")
            << installedCatalogueDirectory(QStringLiteral(WORKBENCH_PROGRAM))
            << QLocale(QLocale::Russian, QLocale::Russia);
    }
    void windowSpeaksRussian()
    {
        QFETCH(QString, directory);
        QFETCH(QLocale, user);
        const bool madeDirectory = !QDir(directory).exists();
        QVERIFY(QDir().mkpath(directory));
        const QString catalogue = QDir(directory).filePath(QStringLiteral(CATALOGUE_BASE_NAME ".qm"));
        QFile::remove(catalogue);
        QVERIFY(QFile::copy(QStringLiteral(COMPILED_CATALOGUE), catalogue));

        // A caption is still English when the sources pass it through tr()
        // and it is no translation itself (formula captions translate to
        // themselves).
        QSet<QString> english, russian;
        for (const Message &message : qAsConst(refreshed)) {
            english.insert(message.source);
            if (message.type.isEmpty())
                russian.insert(message.translation);
        }

        QStringList stillEnglish;
        QString startText;
        {
            const InterfaceLanguage language(QStringLiteral(WORKBENCH_PROGRAM), user);
            Form window;
            window.show();
            for (const QString &text : shownTexts(window))
                if (english.contains(text) && !russian.contains(text))
                    stillEnglish << text;
            startText = window.findChild<QPushButton *>(QStringLiteral("startButton"))->text();
        }
        QFile::remove(catalogue);
        if (madeDirectory)
            QDir().rmdir(directory);

        QVERIFY2(stillEnglish.isEmpty(), qPrintable(stillEnglish.join(QStringLiteral(", "))));
        QCOMPARE(startText, QStringLiteral("Пуск"));
    }

private:
    QVector<Message> messages;   // the committed catalogue source
    QVector<Message> refreshed;  // the same after lupdate over today's sources
    QTranslator compiled;
    QTemporaryDir scratch;
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
