# SPDX-License-Identifier: GPL-3.0-or-later
# Quenlith's numerical core: time grid, model problem, methods and whole runs,
# stability and the order study. Plain C++17, no Qt. One list for both builds
# of it: the desktop's (integrator/core/CMakeLists.txt) and the WebAssembly one
# (web/CMakeLists.txt), so a new core file is one more line here and reaches
# both. Paths are relative to this folder.
set(integrator_core_sources
  time_grid.h time_grid.cpp
  input_check.h input_check.cpp
  model_problem.h model_problem.cpp
  method_table.h
  methods.h methods.cpp
  method_run.h method_run.cpp
  stability.h stability.cpp
  level_curve.h level_curve.cpp
  order_study.h order_study.cpp
  method_comparison.h method_comparison.cpp
)
