// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench_table.h"

// Quenlith's settings on the command line, its charts that can be saved and
// the readings in their data files, by the object names of its window.
const WorkbenchTable &quenlithTable();
