// SPDX-License-Identifier: GPL-3.0-or-later
// `cmake --install` into a temporary prefix: the programs, their desktop
// entries, icons, metainfo and Russian catalogues land under the usual
// prefixes and pass the desktop's validators; a second copy of each catalogue
// goes beside its program only when asked for.
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Installs the build tree twice into temporary directories, once whole and once with only the
// "russian" component, and then inspects the results without changing them. Both installs happen
// in initTestCase, so the later tests depend on it and not on each other. Paths are built relative
// to the prefix, which lets the same string serve as an expected entry in the file list and,
// through filePath, as a real location in either directory. Most tests run once per program, fed
// from the programs table.
const QString binDir = QStringLiteral(INSTALL_BINDIR);
const QString dataDir = QStringLiteral(INSTALL_DATADIR);

// The name is used for the executable, its data folder and its catalogues; the id names the
// desktop entry, metainfo and icons.
struct Program {
    const char *name;
    const char *id;
};
const Program programs[] = {{"Velmora", VELMORA_ID}, {"Quenlith", QUENLITH_ID}};

// ICON_SIZES is one string with bars between the numbers, so "16|32" would give 16 and 32. A part
// that is not a number would become 0 and show up as a missing 0x0 icon.
QList<int> iconSizes()
{
    QList<int> sizes;
    for (const QString &size : QStringLiteral(ICON_SIZES).split(QLatin1Char('|')))
        sizes << size.toInt();
    return sizes;
}

QString iconPath(const QString &id, int size)
{
    // arg replaces both %1 marks with the one size, so 48 gives the folder 48x48.
    return dataDir + QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size) + id + QStringLiteral(".png");
}

QString scalableIconPath(const QString &id)
{
    return dataDir + QStringLiteral("/icons/hicolor/scalable/apps/") + id + QStringLiteral(".svg");
}

// Runs a command to its end; its output, both channels, goes to *output.
bool run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits up to two minutes. A command that cannot start or runs out of time gives false here,
    // and *output holds whatever had arrived by then.
    const bool finished = process.waitForFinished(120000);
    *output = QString::fromUtf8(process.readAll());
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// share/<program>/translations/<program>_rus.qm
QString dataCataloguePath(const QString &program)
{
    return dataDir + QLatin1Char('/') + program + QStringLiteral("/translations/") + program
           + QStringLiteral("_rus.qm");
}

// Lists files relative to root, hidden ones included so that a stray dot file is noticed; empty
// directories are not. Sorting is needed because the iterator promises no order.
QStringList filesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Returns the value from the first line that starts with the key, whichever group it is in. A
// missing key, an empty value and an unreadable file all give an empty string.
QString desktopEntryValue(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // The equals sign is part of the match, so "Icon" does not take a longer key, and "Name"
        // would not take "Name[ru]=".
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}

} // namespace

// The two temporary directories are members so that they outlive the single tests; they are
// deleted along with this object.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other tests and runs none of them if it fails. The build
    // tree must already be built, as the install step only copies from it.
    void initTestCase()
    {
        QVERIFY(plain.isValid());
        QVERIFY(russianOnly.isValid());
        QString output;
        QVERIFY2(run(QStringLiteral(CMAKE_PROGRAM),
                     {QStringLiteral("--install"), QStringLiteral(BUILD_TREE),
                      QStringLiteral("--prefix"), plain.path()}, &output),
                 qPrintable(output));
        // Naming the component limits this install to its files, so the catalogue beside the
        // program can be tested even when the default install leaves it out.
        QVERIFY2(run(QStringLiteral(CMAKE_PROGRAM),
                     {QStringLiteral("--install"), QStringLiteral(BUILD_TREE),
                      QStringLiteral("--prefix"), russianOnly.path(),
                      QStringLiteral("--component"), QStringLiteral("russian")}, &output),
                 qPrintable(output));
    }

    // Nothing missing and nothing extra (no tools, tests or libraries).
    void everyFileInItsPlace()
    {
        // Each program adds six fixed files, one PNG per icon size, and one more catalogue when
        // RUSSIAN_BY_DEFAULT is set. A newly installed file has to be added here too.
        QStringList expected;
        for (const Program &program : programs) {
            const QString id = QLatin1String(program.id);
            expected << binDir + QLatin1Char('/') + QLatin1String(program.name)
                     << dataDir + QStringLiteral("/applications/") + id + QStringLiteral(".desktop")
                     << dataDir + QStringLiteral("/metainfo/") + id + QStringLiteral(".metainfo.xml")
                     << scalableIconPath(id)
                     << dataCataloguePath(QLatin1String(program.name))
                     // The guide of experiments, which Help opens.
                     << dataDir + QLatin1Char('/') + QLatin1String(program.name) + QStringLiteral("/experiments.html");
            for (int size : iconSizes())
                expected << iconPath(id, size);
            if (RUSSIAN_BY_DEFAULT)
                expected << binDir + QLatin1Char('/') + QLatin1String(program.name) + QStringLiteral("_rus.qm");
        }
        // Both lists are sorted the same way, so the comparison fails on a missing file as well as
        // on an extra one.
        expected.sort();
        QCOMPARE(filesUnder(plain.path()), expected);
    }

    void desktopEntry_data() { addPrograms(); }
    void desktopEntry()
    {
        QFETCH(QString, program);
        QFETCH(QString, id);
        const QString entry = plain.filePath(dataDir + QStringLiteral("/applications/") + id + QStringLiteral(".desktop"));
        QString output;
        QVERIFY2(run(QStringLiteral(DESKTOP_FILE_VALIDATE), {entry}, &output), qPrintable(output));
        // Hints and warnings come with a successful exit; a clean entry has none.
        QVERIFY2(output.isEmpty(), qPrintable(output));

        // Exec must be the bare program name, with no path or arguments, and the next check makes
        // sure an executable of that name was installed.
        QCOMPARE(desktopEntryValue(entry, QStringLiteral("Exec")), program);
        QVERIFY(QFileInfo(plain.filePath(binDir + QLatin1Char('/') + program)).isExecutable());
        QCOMPARE(desktopEntryValue(entry, QStringLiteral("Icon")), id);
    }

    void metainfo_data() { addPrograms(); }
    void metainfo()
    {
        QFETCH(QString, program);
        QFETCH(QString, id);
        const QString path = plain.filePath(dataDir + QStringLiteral("/metainfo/") + id + QStringLiteral(".metainfo.xml"));
        QString output;
        QVERIFY2(run(QStringLiteral(APPSTREAMCLI),
                     {QStringLiteral("validate"), QStringLiteral("--no-net"), path}, &output),
                 qPrintable(output));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QMap<QString, QString> fields;
        // readNextStartElement enters the element it finds and returns false at the enclosing end
        // tag. Skipping component and provides with continue therefore steps inside them. The loop
        // stops when provides closes, so the fields compared below must come before that point.
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            if (name == QLatin1String("component") || name == QLatin1String("provides"))
                continue;
            // Reading the text moves past the element's end tag, and including child elements
            // keeps nested markup from being an error. If a name occurs twice, the later value
            // wins.
            fields.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
        }
        // A parse error also ends the loop, so it is told apart here before the fields are
        // compared.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(fields.value(QStringLiteral("id")), id);
        QCOMPARE(fields.value(QStringLiteral("launchable")), id + QStringLiteral(".desktop"));
        QCOMPARE(fields.value(QStringLiteral("binary")), program);
        QCOMPARE(fields.value(QStringLiteral("project_license")), QStringLiteral("GPL-3.0-or-later"));
    }

    void pngIcon_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("size");
        // One row for each pair of program and size, so a failure names the exact icon.
        for (const Program &program : programs)
            for (int size : iconSizes())
                QTest::addRow("%s, %d px", program.name, size) << QString::fromLatin1(program.id) << size;
    }
    void pngIcon()
    {
        QFETCH(QString, id);
        QFETCH(int, size);
        QImage icon;
        // Giving the format explicitly makes a file of another image type fail even though its
        // name ends in .png.
        QVERIFY2(icon.load(plain.filePath(iconPath(id, size)), "PNG"), qPrintable(iconPath(id, size)));
        QCOMPARE(icon.size(), QSize(size, size));
        // Drawn, not blank: rounded transparent corners around an opaque tile.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }

    void scalableIcon_data() { addPrograms(); }
    void scalableIcon()
    {
        QFETCH(QString, id);
        QSvgRenderer icon(plain.filePath(scalableIconPath(id)));
        QVERIFY(icon.isValid());
        // The default size comes from the drawing itself, so this checks the dimensions declared
        // in the SVG.
        QCOMPARE(icon.defaultSize(), QSize(256, 256));
    }

    // The catalogue in the data folder is the one the installed program finds
    // from its own directory for a Russian user; the copy beside the program
    // comes with the component "russian".
    void russianCatalogue_data() { addPrograms(); }
    void russianCatalogue()
    {
        QFETCH(QString, program);
        // Built from the bin directory through the relative DATA_FROM_BIN, not from the data
        // directory directly.
        const QString installed = QDir(plain.filePath(binDir)).filePath(
            QStringLiteral(DATA_FROM_BIN "/") + program + QStringLiteral("/translations/") + program
            + QStringLiteral("_rus.qm"));
        // cleanPath folds the ".." parts, so bin/../share and share compare equal. It works on the
        // text alone and does not follow links.
        QCOMPARE(QDir::cleanPath(installed), QDir::cleanPath(plain.filePath(dataCataloguePath(program))));
        QTranslator translator;
        QVERIFY(translator.load(installed));
        // Loading shows only that the file is a catalogue; looking up a known string shows that it
        // holds the Russian text for the context "Form".
        QCOMPARE(translator.translate("Form", "Start"), QStringLiteral("Пуск"));

        const QString beside = binDir + QLatin1Char('/') + program + QStringLiteral("_rus.qm");
        // In the full install the copy is present exactly when the option is on. The cast gives
        // QCOMPARE two values of the same type.
        QCOMPARE(QFileInfo::exists(plain.filePath(beside)), bool(RUSSIAN_BY_DEFAULT));
        QTranslator besideTranslator;
        // The component install must hold the copy whatever the option says.
        QVERIFY(besideTranslator.load(russianOnly.filePath(beside)));
        QCOMPARE(besideTranslator.translate("Form", "Start"), QStringLiteral("Пуск"));
    }

private:
    // Shared by four data functions. The column names must match the QFETCH calls, and the rows
    // carry the program's name so that a failure shows which one it concerns.
    void addPrograms()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("id");
        for (const Program &program : programs)
            QTest::addRow("%s", program.name) << QString::fromLatin1(program.name) << QString::fromLatin1(program.id);
    }

    QTemporaryDir plain;        // cmake --install with the configured options
    QTemporaryDir russianOnly;  // cmake --install --component russian
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
