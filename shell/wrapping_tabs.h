// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <QVector>

// A tab bar that never hides a title: where the titles are wider together
// than the bar, it lays them out in rows, left to right in the tabs' order
// and top to bottom, each row as high as one tab, each title whole. Where
// they fit it is one row, drawn as a plain QTabBar draws it. Any number of
// tabs fits, down to a bar as narrow as its widest title.
//
// The rows are fixed by the bar's width alone, never by which tab is
// current, so choosing a tab moves nothing under the pointer. The keyboard
// works as on any tab bar (arrows, Home, End; Ctrl+Tab in the tab widget),
// and the focus frame is the style's.
//
// QTabBar::tabRect() places every tab on one row; shownTabRect() tells
// where each is drawn and can be clicked.
class WrappingTabBar : public QTabBar
{
public:
    explicit WrappingTabBar(QWidget *parent = nullptr);

    // Where tab `index` is drawn, in the bar's coordinates.
    QRect shownTabRect(int index) const;

    // The tab at `position`, or -1.
    int shownTabAt(const QPoint &position) const;

    // The whole row's width (as QTabBar asks), as many rows high as the
    // width the tab widget leaves the bar needs.
    QSize sizeHint() const override;
    // As wide as the widest title.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void tabLayoutChange() override;

private:
    // Every tab's place on rows `width` wide.
    QVector<QRect> rowsAt(int width) const;
    // The width the bar gets: the tab widget's, or all the bar asks for.
    int widthToFill() const;
    int rowCountAt(int width) const;
    // Tells the layouts around when the rows are more or fewer.
    void followRowCount();

    int hoveredTab = -1;
    int shownRowCount = 1;
};

// A QTabWidget whose bar is a WrappingTabBar: every QTabWidget call works
// on it as on any other. Its titles never widen it: it asks for the width
// of its widest page or title, and wraps the titles in what it is given.
class WrappingTabWidget : public QTabWidget
{
public:
    explicit WrappingTabWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

// Where tab `index` of `bar` is shown: the rows' place for a wrapping bar,
// QTabBar::tabRect() for any other.
QRect shownTabRect(const QTabBar &bar, int index);
