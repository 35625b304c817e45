# SPDX-License-Identifier: GPL-3.0-or-later
# Quenlith's view layer: what each chart and readout shows, computed from the
# core without Qt. One list for both builds of it: the desktop's
# (integrator/views/CMakeLists.txt), whose window draws from it, and the
# WebAssembly one (web/CMakeLists.txt), whose bindings hand it to the page.
# Paths are relative to this folder.
set(integrator_views_sources
  run_view.h run_view.cpp
  exact_curve_view.h exact_curve_view.cpp
  error_range.h error_range.cpp
  amplification_view.h amplification_view.cpp
  order_study_view.h order_study_view.cpp
)
