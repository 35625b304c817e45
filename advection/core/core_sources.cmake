# SPDX-License-Identifier: GPL-3.0-or-later
# Velmora's numerical core: grid, pulses, schemes, whole runs, spectrum and
# dispersion analysis, the order study. Plain C++17, no Qt. One list for both
# builds of it: the desktop's (advection/core/CMakeLists.txt) and the WebAssembly
# one (web/CMakeLists.txt), so a new core file is one more line here and
# reaches both. Paths are relative to this folder.
set(advection_core_sources
  grid_parameters.h grid_parameters.cpp
  input_check.h input_check.cpp
  initial_profile.h initial_profile.cpp
  schemes.h schemes.cpp
  scheme_table.h
  leapfrog.h leapfrog.cpp
  spectrum.h spectrum.cpp spectrum_transforms.h
  dispersion_analysis.h dispersion_analysis.cpp
  packet_position.h packet_position.cpp
  scheme_run.h scheme_run.cpp
  flux_limiter.h flux_limiter.cpp
  exact_solution.h exact_solution.cpp
  order_study.h order_study.cpp
  scheme_comparison.h scheme_comparison.cpp
)

# The spectrum's Fourier transform, one file per library: FFTW (the desktop's)
# or KissFFT's header-only kissfft.hh (which emscripten compiles; FFTW has no
# WebAssembly build here). A build adds the chosen one's file to the list
# above and ADVECTION_FFT_KISSFFT for KissFFT; the native test of the spectrum
# compiles both.
set(advection_fft_fftw_sources spectrum_fftw.cpp)
set(advection_fft_kissfft_sources spectrum_kissfft.cpp)

# Where kissfft.hh is (Debian's libkissfft-dev: /usr/include/kissfft). Only that
# folder goes on the include path, so a cross build (emscripten) takes nothing
# else from the host's /usr/include; its own system paths are the sysroot's,
# hence the host's named here.
function(advection_find_kissfft)
  find_path(KISSFFT_INCLUDE_DIR kissfft.hh PATH_SUFFIXES kissfft PATHS /usr/include /usr/local/include
            NO_CMAKE_FIND_ROOT_PATH DOC "The folder of KissFFT's header-only kissfft.hh")
  if(NOT KISSFFT_INCLUDE_DIR)
    message(FATAL_ERROR "kissfft.hh not found: install libkissfft-dev or set KISSFFT_INCLUDE_DIR")
  endif()
endfunction()
