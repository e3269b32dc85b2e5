# Finds what everything built against Tcl, Tk, Ttk and GTK+ 2 needs: the
# pkg-config modules, Ttk's private headers and the Tcl/Tk stub libraries.
# Included by the main build and by the stand-alone builds of bench/ and
# tests/fuzz/.

# The package's version, from the top-level VERSION file, for the sources.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../VERSION LUMOVEX_VERSION LIMIT_COUNT 1)
add_compile_definitions(LUMOVEX_VERSION="${LUMOVEX_VERSION}")

find_package(PkgConfig REQUIRED)
# Debian 13 names its Tcl/Tk 9 modules tcl9.0 and tk9.0 beside the default
# tcl and tk; a Tcl/Tk in a prefix of its own is found through
# CMAKE_PREFIX_PATH (or PKG_CONFIG_PATH) under the plain names.
set(LUMOVEX_TCL_MODULE tcl CACHE STRING "pkg-config module of the Tcl to build against")
set(LUMOVEX_TK_MODULE tk CACHE STRING "pkg-config module of the Tk to build against")
pkg_check_modules(TCL REQUIRED ${LUMOVEX_TCL_MODULE}>=8.6)
pkg_check_modules(TK REQUIRED ${LUMOVEX_TK_MODULE}>=8.6)
pkg_check_modules(GTK2 REQUIRED gtk+-2.0)
pkg_check_modules(X11 REQUIRED x11 xext)

# Ttk's headers are private to Tk; distributions keep them in different places.
find_path(TTK_INCLUDE_DIR ttk/ttkTheme.h
  HINTS ${TK_INCLUDE_DIRS} ${TCL_INCLUDE_DIRS}
  PATH_SUFFIXES tk-private/generic tk-private/generic/ttk ../tk-private/generic
  PATHS /usr/include/tcl8.6 /usr/include/tcl /usr/include /usr/local/include)
if(NOT TTK_INCLUDE_DIR)
  message(FATAL_ERROR "Ttk headers (ttk/ttkTheme.h) not found; install Tk's development package")
endif()

# Stub libraries only: the package must never bind to libtcl or libtk directly.
# NAMES_PER_DIR: the stub library beside the Tcl that pkg-config found wins
# over a differently named one of another Tcl in the system directories
# (Tcl 9 installs libtclstub.a, Debian's 8.6 libtclstub8.6.a).
string(REGEX MATCH "^[0-9]+\\.[0-9]+" TCL_MAJOR_MINOR "${TCL_VERSION}")
string(REGEX MATCH "^[0-9]+\\.[0-9]+" TK_MAJOR_MINOR "${TK_VERSION}")
find_library(TCL_STUB_LIB NAMES tclstub${TCL_MAJOR_MINOR} tclstub NAMES_PER_DIR
  HINTS ${TCL_LIBRARY_DIRS} PATHS /usr/lib/x86_64-linux-gnu /usr/lib /usr/local/lib)
find_library(TK_STUB_LIB NAMES tkstub${TK_MAJOR_MINOR} tkstub NAMES_PER_DIR
  HINTS ${TK_LIBRARY_DIRS} PATHS /usr/lib/x86_64-linux-gnu /usr/lib /usr/local/lib)
if(NOT TCL_STUB_LIB OR NOT TK_STUB_LIB)
  message(FATAL_ERROR "Tcl/Tk stub libraries not found")
endif()
if(NOT TCL_MAJOR_MINOR STREQUAL TK_MAJOR_MINOR)
  message(FATAL_ERROR "Tcl ${TCL_VERSION} and Tk ${TK_VERSION} do not match")
endif()

# Tcl 9 (TIP 595) names an extension's library libtcl9NAME, so that one
# package directory can hold a library for Tcl 8.6 and one for Tcl 9; its
# [load] strips the "tcl9" when it guesses the init function's prefix.
if(TCL_MAJOR_MINOR VERSION_GREATER_EQUAL 9)
  set(LUMOVEX_LIBRARY_PREFIX tcl9)
  # Nothing that Tcl and Tk 9.0 deprecate: they may go in 9.1.
  add_compile_definitions(TCL_NO_DEPRECATED TK_NO_DEPRECATED)
else()
  set(LUMOVEX_LIBRARY_PREFIX "")
endif()
message(STATUS "Building against Tcl ${TCL_VERSION} and Tk ${TK_VERSION} (${TCL_STUB_LIB}, ${TTK_INCLUDE_DIR})")
