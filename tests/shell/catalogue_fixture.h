// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the start-up tests of both workbenches: puts translation
// catalogues where a user or an installation might have left them, for one
// test row, and takes them away again afterwards.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtTest>

// What one file holds.
enum class CatalogueFile {
    None,       // no file at all
    Valid,      // a valid catalogue
    Empty,      // a zero-byte file with the right name
    Truncated,  // the first half of a valid catalogue
    Garbage,    // bytes that are no catalogue at all
};

// The three places a program might find "<program>_rus.qm": its own
// directory, its installation's data folder share/<program>/translations,
// and the working directory it was started from.
struct CataloguePlacement {
    CatalogueFile besideProgram = CatalogueFile::None;
    CatalogueFile dataFolder = CatalogueFile::None;
    CatalogueFile workingDirectory = CatalogueFile::None;
};
Q_DECLARE_METATYPE(CataloguePlacement)

enum class CatalogueLocation { Nowhere, BesideProgram, DataFolder };
Q_DECLARE_METATYPE(CatalogueLocation)

// Columns "placement", "user" (the user's locale), "translated" (the window
// and Qt's own texts speak Russian) and "warnedAbout" (the catalogue named on
// stderr) with one row per case.
void addCatalogueCases();

class CatalogueOnDisk
{
public:
    // Writes the files of the placement for the program. validCatalogue is
    // the path of a compiled catalogue that translates "Start" into "Пуск"
    // and "Solution" into "Решение" in the context "Form" (STARTUP_CATALOGUE
    // in the tests' build).
    CatalogueOnDisk(const CataloguePlacement &placement, const QString &program,
                    const QString &validCatalogue = QStringLiteral(STARTUP_CATALOGUE));
    ~CatalogueOnDisk();

    CatalogueOnDisk(const CatalogueOnDisk &) = delete;
    CatalogueOnDisk &operator=(const CatalogueOnDisk &) = delete;

    // The line the start-up prints about a catalogue at the location that
    // cannot be loaded; none for Nowhere.
    QStringList expectedWarnings(CatalogueLocation location) const;

private:
    void write(CatalogueFile kind, const QString &directory);

    QString program;
    QByteArray validBytes;
    QStringList writtenPaths;
    QString createdDataFolder;
};

// Collects the warnings printed from its making to finish(), instead of
// printing them.
class WarningsSeen
{
public:
    WarningsSeen();
    ~WarningsSeen();
    WarningsSeen(const WarningsSeen &) = delete;
    WarningsSeen &operator=(const WarningsSeen &) = delete;

    QStringList finish();

private:
    bool collecting = true;
};

// The text of a standard Cancel button, which Qt itself translates.
QString qtCancelText();
