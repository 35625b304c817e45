// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>
#include <QtCharts/QChartGlobal>

class QWidget;

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Writes the chart at the view's size, dressed for a reader (figure_dress.h:
// tick labels on its axes, a legend of its curves), with `caption` in lines
// under it when given: an SVG drawing when the name ends in ".svg" (any
// case), otherwise a PNG at its size times the view's device pixel ratio, so
// a picture taken on a high-resolution screen stays sharp. The view on
// screen is left as it was. The file appears only complete: it is written
// aside and moved into place at the end. Returns why it failed, or an empty
// string on success.
QString saveChartImage(QChartView *view, const QString &fileName, const QString &caption = QString());

// The same for a whole window (or any widget), as it is drawn on screen.
QString saveWindowImage(QWidget *window, const QString &fileName);

// Asks the user where to save a chart's image or data; an empty name means
// "cancel". The parent is the chart view, the suggestion a file name to start
// from: what the figure is (figure_names.h), with the extension of the last
// picture type saved in this session (".png" at first, ".svg" once an SVG was
// saved), or ".csv" for data. The dialog opens in the folder saved to last.
using ImageFileChooser = std::function<QString(QWidget *parent, const QString &suggestedName)>;

// Replaces the file dialog (a test answers for the user); an empty chooser
// brings the dialog back.
void setImageFileChooser(ImageFileChooser chooser);

// Right-clicking the view (or its Menu key) offers "Save image…", "Save window
// image…" and "Save data…", and for a chart that can be fitted (chart_ranges.h)
// "Fit to data" or, while fitted, "Fixed ranges".
void offerChartExport(QChartView *view);

// What the three entries do: ask for a name, write the file, and tell the
// user in a message box, naming the file and the reason, when it could not be
// written. Cancelling writes nothing.
void exportChartImage(QChartView *view);
void exportWindowImage(QChartView *view);
void exportChartData(QChartView *view);
