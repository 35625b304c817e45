// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QAction;
class QLayout;
class QWidget;

QT_BEGIN_NAMESPACE
class QEvent;
QT_END_NAMESPACE

// Ctrl++ (or Ctrl+=), Ctrl+− and Ctrl+0 scale a whole window for a projector:
// every widget's text, and in every chart the title, the axis titles and
// labels and every pen (curves, bars, axis and grid lines). The window and
// the charts are walked at the moment of each step, so charts and series
// made after the window still follow; a series added to a chart while zoomed
// takes the factor when its chart next paints. Ctrl+0 (or any way back to 1)
// gives every font and pen back exactly as it was, and the window the size it
// had at 1 (unless maximized). Nothing is saved: a new window starts at 1.
//
// A zoomed window keeps every chart readable rather than small: each chart's
// smallest size grows with the factor (from what it was made with, and at
// least the room a chart's title and labels take at 1), and what no longer
// fits the screen scrolls (layOutZoomable), so no title or label is cut short.
class WindowZoom : public QObject
{
public:
    // The actions "zoomInAction", "zoomOutAction" and "zoomResetAction" are
    // the window's, with window-wide shortcuts.
    explicit WindowZoom(QWidget *window);

    double factor() const;
    void zoomIn();
    void zoomOut();
    void reset();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLevel(int newLevel);
    void apply();

    QWidget *window;
    int level;
    QSize unzoomedSize;
};

// Runs the layout requests a change leaves (a zoom step, a text that wraps
// anew), from the charts up through the scroll area to the window, each
// level posting the next one's.
void settleLayout(QWidget *window);

// Sets `content` as the window's layout inside a frameless scroll area that
// the window's own layout holds (a menu bar goes over it: window->layout()).
// The window's smallest size is the content's, as with a plain layout,
// except where the content outgrows the screen (a large zoom): then the
// window stays within the screen's free area and the content scrolls.
void layOutZoomable(QWidget *window, QLayout *content);
