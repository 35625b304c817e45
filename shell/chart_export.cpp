// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "chart_data.h"
#include "chart_ranges.h"
#include "figure_names.h"

namespace {

// The texts belong to the windows' translation context, "Form", so each
// program's Russian catalogue carries them beside its own.
QString pngFilter() { return QCoreApplication::translate("Form", "PNG image (*.png)"); }
QString svgFilter() { return QCoreApplication::translate("Form", "SVG drawing (*.svg)"); }
QString csvFilter() { return QCoreApplication::translate("Form", "CSV data (*.csv)"); }

bool isCsv(const QString &fileName) { return fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive); }
bool isSvg(const QString &fileName) { return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

// What a session remembers, so a series of figures for one lecture lands in
// one place, in one format, without choosing each time: the folder of the
// last file saved and the type of the last picture.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

QString &lastPictureSuffix()
{
    static QString suffix = QStringLiteral(".png");
    return suffix;
}

void remember(const QString &fileName)
{
    lastFolder() = QFileInfo(fileName).absolutePath();
    if (!isCsv(fileName))
        lastPictureSuffix() = isSvg(fileName) ? QStringLiteral(".svg") : QStringLiteral(".png");
}

QString chooseWithDialog(QWidget *parent, const QString &suggestedName)
{
    if (lastFolder().isEmpty()) {
        lastFolder() = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (lastFolder().isEmpty() || !QDir(lastFolder()).exists())
            lastFolder() = QDir::homePath();
    }
    const bool data = isCsv(suggestedName);
    QString selectedFilter = data ? csvFilter() : isSvg(suggestedName) ? svgFilter() : pngFilter();
    const QString filters = data ? csvFilter() : pngFilter() + QStringLiteral(";;") + svgFilter();
    QString fileName = QFileDialog::getSaveFileName(
        parent,
        data ? QCoreApplication::translate("Form", "Save data") : QCoreApplication::translate("Form", "Save image"),
        QDir(lastFolder()).filePath(suggestedName), filters, &selectedFilter);
    if (fileName.isEmpty())
        return fileName;
    // A bare name takes the suffix of the chosen file type, which also
    // decides the format.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += data ? QStringLiteral(".csv")
                         : selectedFilter == svgFilter() ? QStringLiteral(".svg") : QStringLiteral(".png");
    return fileName;
}

ImageFileChooser &chooser()
{
    static ImageFileChooser current = chooseWithDialog;
    return current;
}

// Asks for a name and writes the file with `save`; a failure is shown in a
// message box that names the file and the reason.
void exportWith(QWidget *parent, const QString &suggestedName, const QString &title,
                const std::function<QString(const QString &)> &save)
{
    const QString fileName = chooser()(parent, suggestedName);
    if (fileName.isEmpty())
        return;
    const QString error = save(fileName);
    if (error.isEmpty()) {
        remember(fileName);
        return;
    }
    QMessageBox::warning(parent, title,
                         QCoreApplication::translate("Form", "The file could not be saved:\n%1\n\n%2")
                             .arg(QDir::toNativeSeparators(fileName), error));
}

// Draws a widget into an SVG file: its own pixels as SVG user units.
QString saveDrawing(QSaveFile &file, const QString &title, const QRect &area,
                    const std::function<void(QPainter &)> &draw)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(area.size());
    generator.setViewBox(area);
    generator.setTitle(title);
    QPainter painter(&generator);
    draw(painter);
    if (!painter.end())
        return QCoreApplication::translate("Form", "The drawing could not be completed.");
    return QString();
}

// grab() paints at the screen's device pixel ratio: a view of 400 × 300 on a
// screen of ratio 2 gives 800 × 600 pixels.
QString savePicture(QSaveFile &file, const QPixmap &picture)
{
    if (picture.save(&file, "PNG"))
        return QString();
    return file.error() != QFileDevice::NoError ? file.errorString()
                                                : QCoreApplication::translate("Form", "The picture could not be encoded.");
}

} // namespace

QString saveChartImage(QChartView *view, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Vector output: the scene as the viewport shows it.
    const QRect area = view->viewport()->rect();
    const QString error =
        isSvg(fileName) ? saveDrawing(file, view->chart()->title(), area,
                                      [view, area](QPainter &painter) { view->render(&painter, QRectF(area), area); })
                        : savePicture(file, view->viewport()->grab());
    if (!error.isEmpty())
        return error;
    if (!file.commit())
        return file.errorString();
    return QString();
}

QString saveWindowImage(QWidget *window, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QString error = isSvg(fileName)
                              ? saveDrawing(file, window->windowTitle(), window->rect(),
                                            [window](QPainter &painter) { window->render(&painter); })
                              : savePicture(file, window->grab());
    if (!error.isEmpty())
        return error;
    if (!file.commit())
        return file.errorString();
    return QString();
}

void setImageFileChooser(ImageFileChooser newChooser)
{
    chooser() = newChooser ? std::move(newChooser) : ImageFileChooser(chooseWithDialog);
}

void offerChartExport(QChartView *view)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view, [view](const QPoint &position) {
        // A scroll area reports the position in its viewport's coordinates.
        auto *menu = new QMenu(view);
        menu->setObjectName(QStringLiteral("chartMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(QCoreApplication::translate("Form", "Save image…"), view,
                        [view] { exportChartImage(view); });
        menu->addAction(QCoreApplication::translate("Form", "Save window image…"), view,
                        [view] { exportWindowImage(view); });
        menu->addAction(QCoreApplication::translate("Form", "Save data…"), view,
                        [view] { exportChartData(view); });
        // Ranges fitted to what the chart draws, or the ones it was made with.
        if (canFitToData(view)) {
            menu->addSeparator();
            if (isFittedToData(view))
                menu->addAction(QCoreApplication::translate("Form", "Fixed ranges"), view,
                                [view] { useFixedRanges(view); });
            else
                menu->addAction(QCoreApplication::translate("Form", "Fit to data"), view,
                                [view] { fitToData(view); });
        }
        menu->popup(view->viewport()->mapToGlobal(position));
    });
}

void exportChartImage(QChartView *view)
{
    exportWith(view, figureName(view) + lastPictureSuffix(), QCoreApplication::translate("Form", "Save image"),
               [view](const QString &fileName) { return saveChartImage(view, fileName); });
}

void exportWindowImage(QChartView *view)
{
    QWidget *window = view->window();
    exportWith(view, figureName(window) + lastPictureSuffix(), QCoreApplication::translate("Form", "Save image"),
               [window](const QString &fileName) { return saveWindowImage(window, fileName); });
}

void exportChartData(QChartView *view)
{
    exportWith(view, figureName(view) + QStringLiteral(".csv"), QCoreApplication::translate("Form", "Save data"),
               [view](const QString &fileName) { return saveChartData(view, fileName, figureSettings(view)); });
}
