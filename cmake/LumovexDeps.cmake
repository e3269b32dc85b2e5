# Finds what everything built against Tcl, Tk, Ttk and GTK+ 2 needs: the
# pkg-config modules, Ttk's private headers and the Tcl/Tk stub libraries.
# Included by the main build and by the stand-alone builds of bench/ and
# tests/fuzz/.

# The package's version, from the top-level VERSION file, for the sources.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../VERSION LUMOVEX_VERSION LIMIT_COUNT 1)
add_compile_definitions(LUMOVEX_VERSION="${LUMOVEX_VERSION}")

find_package(PkgConfig REQUIRED)
pkg_check_modules(TCL REQUIRED tcl>=8.5)
pkg_check_modules(TK REQUIRED tk>=8.5)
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
find_library(TCL_STUB_LIB NAMES tclstub${TCL_VERSION} tclstub8.6 tclstub8.5 tclstub
  HINTS ${TCL_LIBRARY_DIRS} PATHS /usr/lib/x86_64-linux-gnu /usr/lib /usr/local/lib)
find_library(TK_STUB_LIB NAMES tkstub${TK_VERSION} tkstub8.6 tkstub8.5 tkstub
  HINTS ${TK_LIBRARY_DIRS} PATHS /usr/lib/x86_64-linux-gnu /usr/lib /usr/local/lib)
if(NOT TCL_STUB_LIB OR NOT TK_STUB_LIB)
  message(FATAL_ERROR "Tcl/Tk stub libraries not found")
endif()
