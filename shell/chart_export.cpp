// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "chart_data.h"
#include "chart_ranges.h"
#include "figure_dress.h"
#include "figure_names.h"
#include "whole_file.h"

namespace {

// The texts belong to the windows' translation context, "Form", so each
// program's Russian catalogue carries them beside its own.
QString pngFilter() { return QCoreApplication::translate("Form", "PNG image (*.png)"); }
QString svgFilter() { return QCoreApplication::translate("Form", "SVG drawing (*.svg)"); }
QString csvFilter() { return QCoreApplication::translate("Form", "CSV data (*.csv)"); }

// 720 × 480 units: every chart's legend of four schemes or six snapshots,
// and its tick labels, drawn whole.
const QSize smallestFigureSize(720, 480);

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

// Draws a widget as an SVG drawing: its own pixels as SVG user units.
// Drawn in memory first, so the file is written in one piece whose every
// byte is checked (whole_file.h).
QString drawingBytes(QByteArray &bytes, const QString &title, const QRect &area,
                     const std::function<void(QPainter &)> &draw)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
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
QString pictureBytes(QByteArray &bytes, const QPixmap &picture)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.save(&buffer, "PNG"))
        return QString();
    return QCoreApplication::translate("Form", "The picture could not be encoded.");
}

} // namespace

// The caption's lines under a chart of the given width: their rectangle,
// with a margin as wide as a character each way.
QRect captionArea(const QFont &font, const QString &caption, int width)
{
    if (caption.isEmpty())
        return QRect();
    const QFontMetrics metrics(font);
    const int margin = metrics.averageCharWidth();
    const QRect text = metrics.boundingRect(QRect(0, 0, width - 2 * margin, 100000),
                                            Qt::TextWordWrap | Qt::AlignLeft, caption);
    return QRect(0, 0, width, text.height() + 2 * margin);
}

QString saveChartImage(QChartView *view, const QString &fileName, const QString &caption)
{
    // A chart as small as a laptop's window leaves it would elide its
    // legend and labels: the figure is at least the smallest size at which
    // they stay whole, larger where the view is.
    const QSize viewSize = view->viewport()->size();
    const QRect chartArea(QPoint(0, 0), viewSize.expandedTo(smallestFigureSize));
    QChart *chart = view->chart();
    const FigureDress dress(chart, chartArea.size());
    const QFont font = view->font();
    const QRect below = captionArea(font, caption, chartArea.width()).translated(0, chartArea.height());
    const QRect area = chartArea.united(below);
    const auto draw = [chart, &chartArea, &area, &below, &font, &caption](QPainter &painter) {
        painter.fillRect(area, Qt::white);
        chart->scene()->render(&painter, QRectF(chartArea), QRectF(chart->scenePos(), chart->size()));
        if (below.isEmpty())
            return;
        const int margin = QFontMetrics(font).averageCharWidth();
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(below.adjusted(margin, margin, -margin, -margin), Qt::TextWordWrap | Qt::AlignLeft,
                         caption);
    };
    QByteArray bytes;
    QString error;
    if (isSvg(fileName)) {
        error = drawingBytes(bytes, chart->title(), area, draw);
    } else {
        // At the screen's device pixel ratio: 400 × 300 units on a screen of
        // ratio 2 give 800 × 600 pixels.
        const qreal ratio = view->devicePixelRatioF();
        QPixmap picture(area.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        {
            QPainter painter(&picture);
            painter.setRenderHints(view->renderHints());
            draw(painter);
        }
        error = pictureBytes(bytes, picture);
    }
    return error.isEmpty() ? writeWholeFile(fileName, bytes) : error;
}

QString saveWindowImage(QWidget *window, const QString &fileName)
{
    QByteArray bytes;
    const QString error = isSvg(fileName)
                              ? drawingBytes(bytes, window->windowTitle(), window->rect(),
                                             [window](QPainter &painter) { window->render(&painter); })
                              : pictureBytes(bytes, window->grab());
    return error.isEmpty() ? writeWholeFile(fileName, bytes) : error;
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
               [view](const QString &fileName) { return saveChartImage(view, fileName, figureCaption(view)); });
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
