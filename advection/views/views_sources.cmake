# SPDX-License-Identifier: GPL-3.0-or-later
# Velmora's view layer: what each of its views shows (curves, ranges,
# readouts and their verdicts), computed from the core. Plain C++17, no Qt.
# One list for both builds of it: the desktop's (advection/views/CMakeLists.txt),
# which the window, the native reference program and the tests link, and the
# WebAssembly one (web/CMakeLists.txt), which the bindings hand to the page.
# Paths are relative to this folder.
set(advection_views_sources
  velmora_views.h velmora_views.cpp
)
