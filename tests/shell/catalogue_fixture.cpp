// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_fixture.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include "startup.h"

namespace {

// Puts translation catalogues on disk for one test row, states which rows expect a translation or
// a warning, and captures the warnings that are printed. A row's placement goes to
// CatalogueOnDisk, whose constructor writes the files and whose destructor removes them, so the
// object has to outlive the start-up being tested. WarningsSeen swaps the process-wide message
// handler and gathers lines in file-level variables, for comparison with expectedWarnings().
// Because those variables are shared, only one WarningsSeen may be collecting at a time.
CataloguePlacement beside(CatalogueFile kind)
{
    CataloguePlacement placement;
    placement.besideProgram = kind;
    return placement;
}

CataloguePlacement inDataFolder(CatalogueFile kind)
{
    CataloguePlacement placement;
    placement.dataFolder = kind;
    return placement;
}

QStringList seenLines;
// The handler that was installed before collectWarnings. A second WarningsSeen made while one is
// collecting would store collectWarnings here, and any message other than a warning would then
// call itself without end.
QtMessageHandler passOn = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings are kept back. Debug, critical and fatal messages still reach the earlier
    // handler, so the test's other output is not lost.
    if (type == QtWarningMsg)
        seenLines << message;
    else
        passOn(type, context, message);
}

} // namespace

void addCatalogueCases()
{
    // Each row below must stream its values in this column order and with exactly these types.
    QTest::addColumn<CataloguePlacement>("placement");
    QTest::addColumn<QLocale>("user");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<CatalogueLocation>("warnedAbout");

    using File = CatalogueFile;
    using Location = CatalogueLocation;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale ukrainian(QLocale::Ukrainian, QLocale::Ukraine);

    QTest::newRow("no catalogue") << CataloguePlacement() << english << false << Location::Nowhere;
    QTest::newRow("no catalogue, Russian user") << CataloguePlacement() << russian << false << Location::Nowhere;

    // Beside the program the catalogue is the user's choice, whatever the language.
    QTest::newRow("valid catalogue beside the program")
        << beside(File::Valid) << english << true << Location::Nowhere;
    QTest::newRow("empty catalogue beside the program")
        << beside(File::Empty) << english << false << Location::BesideProgram;
    QTest::newRow("truncated catalogue beside the program")
        << beside(File::Truncated) << english << false << Location::BesideProgram;
    QTest::newRow("garbage catalogue beside the program")
        << beside(File::Garbage) << russian << false << Location::BesideProgram;

    // In the data folder it serves the users whose interface language is Russian.
    QTest::newRow("valid catalogue in the data folder, Russian user")
        << inDataFolder(File::Valid) << russian << true << Location::Nowhere;
    QTest::newRow("valid catalogue in the data folder, English user")
        << inDataFolder(File::Valid) << english << false << Location::Nowhere;
    QTest::newRow("valid catalogue in the data folder, Ukrainian user")
        << inDataFolder(File::Valid) << ukrainian << false << Location::Nowhere;
    QTest::newRow("garbage catalogue in the data folder, Russian user")
        << inDataFolder(File::Garbage) << russian << false << Location::DataFolder;
    // Not looked at, so not reported either.
    QTest::newRow("garbage catalogue in the data folder, English user")
        << inDataFolder(File::Garbage) << english << false << Location::Nowhere;

    // The catalogue beside the program wins, sound or not.
    CataloguePlacement both;
    // Streaming into a row copies the value, so changing this object again for the next row leaves
    // the earlier row as it was.
    both.besideProgram = File::Valid;
    both.dataFolder = File::Garbage;
    QTest::newRow("valid beside the program, garbage in the data folder, Russian user")
        << both << russian << true << Location::Nowhere;
    both.besideProgram = File::Garbage;
    both.dataFolder = File::Valid;
    QTest::newRow("garbage beside the program, valid in the data folder, Russian user")
        << both << russian << false << Location::BesideProgram;

    CataloguePlacement elsewhere;
    elsewhere.workingDirectory = File::Valid;
    QTest::newRow("valid catalogue only in the working directory, Russian user")
        << elsewhere << russian << false << Location::Nowhere;
}

CatalogueOnDisk::CatalogueOnDisk(const CataloguePlacement &placement, const QString &program,
                                 const QString &validCatalogue)
    : program(program)
{
    QFile valid(validCatalogue);
    if (!valid.open(QIODevice::ReadOnly))
        qFatal("compiled test catalogue %s is missing", qPrintable(validCatalogue));
    // Kept in memory because both the valid and the truncated file are made from these bytes.
    validBytes = valid.readAll();

    write(placement.besideProgram, QCoreApplication::applicationDirPath());

    // write() would ignore None by itself, but the check also keeps the folder from being created
    // for a row that puts nothing there.
    if (placement.dataFolder != CatalogueFile::None) {
        const QString folder = installedCatalogueDirectory(program);
        if (!QDir(folder).exists()) {
            if (!QDir().mkpath(folder))
                qFatal("cannot make %s", qPrintable(folder));
            // Noted only when the folder was absent, so the destructor leaves a folder that
            // existed before in place.
            createdDataFolder = folder;
        }
        write(placement.dataFolder, folder);
    }

    if (placement.workingDirectory != CatalogueFile::None) {
        // The test must not run where the program itself lies, or "only in
        // the working directory" would mean beside the program as well.
        if (QDir::current() == QDir(QCoreApplication::applicationDirPath()))
            qFatal("run this test from a directory other than its own");
        write(placement.workingDirectory, QDir::currentPath());
    }
}

void CatalogueOnDisk::write(CatalogueFile kind, const QString &directory)
{
    QByteArray contents;
    switch (kind) {
    case CatalogueFile::None:
        return;
    case CatalogueFile::Valid:
        contents = validBytes;
        break;
    case CatalogueFile::Empty:
        // The contents stay empty, so opening the file creates it with zero bytes, and the write
        // of 0 bytes matches the size of 0.
        break;
    case CatalogueFile::Truncated:
        // Integer division rounds down: 101 bytes would leave the first 50.
        contents = validBytes.left(validBytes.size() / 2);
        break;
    case CatalogueFile::Garbage:
        // The length is given because the text contains a zero byte, at which a plain conversion
        // would stop. The 36 bytes are 32 of text, the three escaped ones and the literal's
        // closing zero; 40 repeats make 1440 bytes.
        contents = QByteArray("this is not a compiled catalogue\0\xff\xfe", 36).repeated(40);
        break;
    }
    const QString path = QDir(directory).filePath(program + QStringLiteral("_rus.qm"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
    // Recorded only after a complete write; a failed one has already ended the process in qFatal.
    writtenPaths << path;
}

CatalogueOnDisk::~CatalogueOnDisk()
{
    // The files go first, since rmdir removes only empty directories.
    for (const QString &path : qAsConst(writtenPaths))
        QFile::remove(path);
    // share/<program>/translations, if this fixture made it; share/ itself
    // stays, as the other program's start-up test may be using it.
    if (!createdDataFolder.isEmpty()) {
        QDir folder(createdDataFolder);
        folder.rmdir(folder.path());
        folder.cdUp();
        folder.rmdir(folder.path());
    }
}

QStringList CatalogueOnDisk::expectedWarnings(CatalogueLocation location) const
{
    QString directory;
    switch (location) {
    case CatalogueLocation::Nowhere:
        return {};
    case CatalogueLocation::BesideProgram:
        directory = QCoreApplication::applicationDirPath();
        break;
    case CatalogueLocation::DataFolder:
        directory = installedCatalogueDirectory(program);
        break;
    }
    // Built with the same directory and file name as in write(), so the path in the text is the
    // path of the file. For a program "demo" the line names demo_rus.qm in that directory.
    return {program + QStringLiteral(": cannot load the translation catalogue ")
            + QDir(directory).filePath(program + QStringLiteral("_rus.qm"))
            + QStringLiteral(", the texts stay English")};
}

WarningsSeen::WarningsSeen()
{
    // Lines from an earlier WarningsSeen remain in the shared list until this point.
    seenLines.clear();
    passOn = qInstallMessageHandler(collectWarnings);
}

WarningsSeen::~WarningsSeen()
{
    finish();
}

// May be called more than once: the flag lets only the first call restore the handler, so the
// destructor does nothing further after an explicit call.
QStringList WarningsSeen::finish()
{
    if (collecting)
        qInstallMessageHandler(passOn);
    collecting = false;
    return seenLines;
}

QString qtCancelText()
{
    // Made anew on each call, so the text reflects the translators installed at that moment. As a
    // widget it needs a running QApplication.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
}
