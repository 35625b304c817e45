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

namespace {

// The texts belong to the windows' translation context, "Form", so each
// program's Russian catalogue carries them beside its own.
QString pngFilter() { return QCoreApplication::translate("Form", "PNG image (*.png)"); }
QString svgFilter() { return QCoreApplication::translate("Form", "SVG drawing (*.svg)"); }

// The folder of the last image saved, so a series of charts for one lecture
// lands in one place without browsing each time.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

QString chooseWithDialog(QWidget *parent, const QString &suggestedName)
{
    if (lastFolder().isEmpty()) {
        lastFolder() = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (lastFolder().isEmpty() || !QDir(lastFolder()).exists())
            lastFolder() = QDir::homePath();
    }
    QString selectedFilter = pngFilter();
    QString fileName = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("Form", "Save image"),
        QDir(lastFolder()).filePath(suggestedName),
        pngFilter() + QStringLiteral(";;") + svgFilter(), &selectedFilter);
    if (fileName.isEmpty())
        return fileName;
    // A bare name takes the suffix of the chosen file type, which also
    // decides the format.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += selectedFilter == svgFilter() ? QStringLiteral(".svg") : QStringLiteral(".png");
    lastFolder() = QFileInfo(fileName).absolutePath();
    return fileName;
}

ImageFileChooser &chooser()
{
    static ImageFileChooser current = chooseWithDialog;
    return current;
}

// "Dispersion error" → "Dispersion error.png"; characters a file system may
// refuse become spaces.
QString suggestedFileName(QChartView *view)
{
    QString name = view->chart()->title().simplified();
    for (QChar &c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char(' ');
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("chart");
    return name + QStringLiteral(".png");
}

} // namespace

QString saveChartImage(QChartView *view, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();

    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        // Vector output: the scene as the viewport shows it, in the
        // viewport's own pixels as SVG user units.
        const QRect area = view->viewport()->rect();
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(area.size());
        generator.setViewBox(area);
        generator.setTitle(view->chart()->title());
        QPainter painter(&generator);
        view->render(&painter, QRectF(area), area);
        if (!painter.end())
            return QCoreApplication::translate("Form", "The drawing could not be completed.");
    } else {
        // grab() paints at the screen's device pixel ratio: a view of
        // 400 × 300 on a screen of ratio 2 gives 800 × 600 pixels.
        const QPixmap picture = view->grab();
        if (!picture.save(&file, "PNG"))
            return file.error() != QFileDevice::NoError
                       ? file.errorString()
                       : QCoreApplication::translate("Form", "The picture could not be encoded.");
    }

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
        menu->popup(view->viewport()->mapToGlobal(position));
    });
}

void exportChartImage(QChartView *view)
{
    const QString fileName = chooser()(view, suggestedFileName(view));
    if (fileName.isEmpty())
        return;
    const QString error = saveChartImage(view, fileName);
    if (!error.isEmpty())
        QMessageBox::warning(
            view, QCoreApplication::translate("Form", "Save image"),
            QCoreApplication::translate("Form", "The image could not be saved to\n%1\n\n%2")
                .arg(QDir::toNativeSeparators(fileName), error));
}
