# Installs the package under a scratch prefix and loads it from there.
# With SUITES (tcltest files), runs them next with that copy on TCLLIBPATH,
# as on a machine where the package is installed: they must still test the
# build tree's package.
# With OTHER_BUILD (a build of the package for another Tcl, with its
# OTHER_TCLSH) both builds go into the one package directory, and each
# Tcl loads the library built for it from there.
cmake_policy(VERSION 3.16)
file(REMOVE_RECURSE ${PREFIX})
# This build's index is installed last: it is the one under test.
set(builds ${OTHER_BUILD} ${BUILD})
foreach(build ${builds})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${PREFIX}
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install of ${build} failed")
  endif()
endforeach()
set(pkg lib/tcltk/lumovex0.2)
set(libraries ${pkg}/${LIBRARY})
# The probe that picks the back end goes beside the library.
if(PROBE)
  list(APPEND libraries ${pkg}/${PROBE})
endif()
if(OTHER_BUILD)
  list(APPEND libraries ${pkg}/${OTHER_LIBRARY})
endif()
# The script library: lumovex.tcl and the files it sources, as the build
# tree's package directory holds them.
file(GLOB scripts RELATIVE ${BUILD}/lumovex0.2 ${BUILD}/lumovex0.2/*.tcl)
list(TRANSFORM scripts PREPEND ${pkg}/)
foreach(f ${libraries} ${pkg}/lumovex.tcl ${scripts} share/man/mann/lumovex.n)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "${f} was not installed")
  endif()
endforeach()
# The installed library is stripped, whatever the build type: no symbol
# table and no debugging sections.
foreach(library ${libraries})
  execute_process(COMMAND readelf -S -W ${PREFIX}/${library}
                  OUTPUT_VARIABLE sections RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT sections MATCHES "\\.dynsym" OR sections MATCHES "\\.symtab|\\.debug_")
    message(FATAL_ERROR "the installed ${library} is not stripped (${rc}):\n${sections}")
  endif()
endforeach()
# Each Tcl names the library it loaded: [info loaded] lists it by file.
set(probe [=[
package require Tk
set auto_path [list %PREFIX%/lib/tcltk]
puts [package require ttk::theme::lumovex]
puts $lumovex::library
foreach loaded [info loaded] {
    if {[lindex $loaded 1] eq "Lumovex"} { puts [file tail [lindex $loaded 0]] }
}
exit
]=])
string(REPLACE "%PREFIX%" "${PREFIX}" probe "${probe}")
file(WRITE ${PREFIX}/probe.tcl "${probe}")
set(tclshs ${TCLSH})
set(expected ${LIBRARY})
if(OTHER_BUILD)
  list(APPEND tclshs ${OTHER_TCLSH})
  list(APPEND expected ${OTHER_LIBRARY})
endif()
list(LENGTH tclshs count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET tclshs ${i} tclsh)
  list(GET expected ${i} library)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env GTK2_RC_FILES=${FIXTURE}
                  ${WITH_XVFB} ${tclsh} ${PREFIX}/probe.tcl
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "0.2\n${PREFIX}/lib/tcltk/lumovex0.2\n${library}\n")
    message(FATAL_ERROR "loading the installed package with ${tclsh} gave (${rc}): ${out}")
  endif()
endforeach()
set(failed)
foreach(suite ${SUITES})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TCLLIBPATH=${PREFIX}/lib/tcltk
                          LUMOVEX_SHADOW=${PREFIX}/lib/tcltk
                  ${WITH_XVFB} --screens 2 ${TCLSH} ${RUNNER} ${suite}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND failed ${suite})
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
if(failed)
  message(FATAL_ERROR "with the package installed on TCLLIBPATH these suites failed: ${failed}")
endif()
