# Installs the package under a scratch prefix and loads it from there.
# With SUITES (tcltest files), runs them next with that copy on TCLLIBPATH,
# as on a machine where the package is installed: they must still test the
# build tree's package.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed")
endif()
foreach(f lib/tcltk/lumovex0.2/liblumovex0.2.so lib/tcltk/lumovex0.2/pkgIndex.tcl
          lib/tcltk/lumovex0.2/lumovex.tcl share/man/mann/lumovex.n)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "${f} was not installed")
  endif()
endforeach()
# The installed library is stripped, whatever the build type: no symbol
# table and no debugging sections.
execute_process(COMMAND readelf -S -W ${PREFIX}/lib/tcltk/lumovex0.2/liblumovex0.2.so
                OUTPUT_VARIABLE sections RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT sections MATCHES "\\.dynsym" OR sections MATCHES "\\.symtab|\\.debug_")
  message(FATAL_ERROR "the installed library is not stripped (${rc}):\n${sections}")
endif()
file(WRITE ${PREFIX}/probe.tcl
  "package require Tk\nset auto_path [list ${PREFIX}/lib/tcltk]\n"
  "puts [package require ttk::theme::lumovex]\nputs $lumovex::library\nexit\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env GTK2_RC_FILES=${FIXTURE}
                ${WITH_XVFB} ${TCLSH} ${PREFIX}/probe.tcl
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "0.2\n${PREFIX}/lib/tcltk/lumovex0.2\n")
  message(FATAL_ERROR "loading the installed package gave (${rc}): ${out}")
endif()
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
