// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QAction;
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
