#include "catalogue_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

void addCatalogueCases()
{
    QTest::addColumn<CatalogueCase>("catalogueCase");
    QTest::addColumn<bool>("translated");
    QTest::newRow("no catalogue") << CatalogueCase::Missing << false;
    QTest::newRow("empty catalogue") << CatalogueCase::Empty << false;
    QTest::newRow("truncated catalogue") << CatalogueCase::Truncated << false;
    QTest::newRow("garbage catalogue") << CatalogueCase::Garbage << false;
    QTest::newRow("valid catalogue beside the program") << CatalogueCase::Valid << true;
    QTest::newRow("valid catalogue only in the working directory")
        << CatalogueCase::WorkingDirectoryOnly << false;
}

CatalogueOnDisk::CatalogueOnDisk(CatalogueCase catalogueCase, const QString &baseName,
                                 const QString &validCatalogue)
{
    if (catalogueCase == CatalogueCase::Missing)
        return;

    QFile valid(validCatalogue);
    if (!valid.open(QIODevice::ReadOnly))
        qFatal("compiled test catalogue %s is missing", qPrintable(validCatalogue));
    const QByteArray validBytes = valid.readAll();

    QByteArray contents;
    QString directory = QCoreApplication::applicationDirPath();
    switch (catalogueCase) {
    case CatalogueCase::Missing:
    case CatalogueCase::Empty:
        break;
    case CatalogueCase::Truncated:
        contents = validBytes.left(validBytes.size() / 2);
        break;
    case CatalogueCase::Garbage:
        contents = QByteArray("this is not a compiled catalogue\0\xff\xfe", 36).repeated(40);
        break;
    case CatalogueCase::Valid:
        contents = validBytes;
        break;
    case CatalogueCase::WorkingDirectoryOnly:
        contents = validBytes;
        directory = QDir::currentPath();
        // The test must not run where the program itself lies, or "only in
        // the working directory" would mean beside the program as well.
        if (QDir(directory) == QDir(QCoreApplication::applicationDirPath()))
            qFatal("run this test from a directory other than its own");
        break;
    }

    writtenPath = QDir(directory).filePath(baseName + QStringLiteral(".qm"));
    QFile file(writtenPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(writtenPath));
}

CatalogueOnDisk::~CatalogueOnDisk()
{
    if (!writtenPath.isEmpty())
        QFile::remove(writtenPath);
}
