// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QLabel>
#include <QString>
#include <QStringList>

// Where a run stands: the time reached of the run's end time, and the steps
// made of the steps it was asked for. A complete run makes one step more than
// it was asked for (its end test lets the step past the end time through), so
// its last step reads, truthfully, one more than the number asked.
struct RunProgress
{
    double time = 0.0;
    double endTime = 0.0;
    int step = 0;
    int steps = 0;
};

// The texts of the status line, in the window's language.
namespace runStatus {

// "t = 2.50 of 5.00 · step 40 of 80", with "· paused — Right steps, Space
// resumes" after it while the run is paused.
QString progress(const RunProgress &where, bool paused);

// "finished at t = 5.06 after 81 steps".
QString finished(const RunProgress &where);

// "stopped at t = 1.50: the solution left −10 … 10", and "(α > 1: unstable)"
// after it when the Courant number was above the scheme's stability limit,
// which `exceededLimit` names (2 for Beam-Warming's).
QString leftTheBand(double time, double bound, std::optional<double> exceededLimit = std::nullopt);

// How a run of one scheme among several ended, once another tab may be
// shown: "Lax-Friedrichs: finished at t = 5.13 after 41 steps". (While a run
// goes, the tabs are locked on its scheme.)
QString ofRun(const QString &scheme, const QString &text);

} // namespace runStatus

// The one line under a window's tabs that tells where the run is; empty
// until the first run, and emptied again when the inputs of the next run change.
// With `runNames`, the names runStatus::ofRun puts before the texts of a run's
// end, the line is wide enough for the longest of them as well; its width
// follows its font (the zoom scales it).
QLabel *createStatusLabel(const QStringList &runNames = {});
