// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QAbstractSeries;
class QChart;
class QChartView;
class QXYSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Writes the numbers a chart draws as CSV (RFC 4180: comma-separated, fields
// with commas, quotes or line breaks quoted, CRLF line ends). First a header
// of comment lines starting with "#": the program and its version, the chart's
// title and the window's settings (`settings`, "key: value"); then the record
// "series,x,y" and one record per point of every series, in the chart's order.
// A line series gives its points; a bar series gives each bar's wave number
// (its place on the chart's horizontal value scale) and height. Numbers are
// written with the fewest digits that read back to the same double. The file
// appears only complete. Returns why it failed, or an empty string.
QString saveChartData(QChartView *view, const QString &fileName, const QStringList &settings);

// One CSV field, quoted when it must be.
QString csvField(const QString &text);

// The quantities a chart's data file names its columns by: the horizontal
// one, then one per kind of value drawn over it, e.g. {"κ/κ_N",
// "Ω/(c·κ_N)", "spectrum (bar height)"}. Without them: {"x", "y"}.
void setDataColumns(QChart *chart, const QStringList &columns);

// The column of a series' values, when not the first after the horizontal
// one (the spectrum's bars beside the curves).
void setDataColumn(QAbstractSeries *series, const QString &column);

// A second value for each point of `series`: the y of the companion's point
// of the same index, written in `column` of the same record (Im y beside
// Re y). The companion is not drawn; it stays the caller's.
void setDataCompanion(QXYSeries *series, QXYSeries *companion, const QString &column);
