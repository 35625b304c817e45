#pragma once

// Shared by the start-up tests of both workbenches: puts a translation
// catalogue where a user might have left one, for one test row, and takes it
// away again afterwards.

#include <QByteArray>
#include <QString>
#include <QtTest>

enum class CatalogueCase {
    Missing,               // no file at all
    Empty,                 // a zero-byte file with the right name
    Truncated,             // the first half of a valid catalogue
    Garbage,               // bytes that are no catalogue at all
    Valid,                 // a valid catalogue beside the program
    WorkingDirectoryOnly,  // a valid catalogue, but only in the working directory
};
Q_DECLARE_METATYPE(CatalogueCase)

// Columns "catalogueCase" and "translated" with one row per case.
void addCatalogueCases();

class CatalogueOnDisk
{
public:
    // Writes "<baseName>.qm" for the case, beside the test program or in the
    // working directory. validCatalogue is the path of a compiled catalogue
    // that translates "Start" into "Пуск" and "Solution" into "Решение" in the
    // context "Form" (STARTUP_CATALOGUE in the tests' build).
    CatalogueOnDisk(CatalogueCase catalogueCase, const QString &baseName,
                    const QString &validCatalogue = QStringLiteral(STARTUP_CATALOGUE));
    ~CatalogueOnDisk();

    CatalogueOnDisk(const CatalogueOnDisk &) = delete;
    CatalogueOnDisk &operator=(const CatalogueOnDisk &) = delete;

private:
    QString writtenPath;
};
