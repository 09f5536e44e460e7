# Fails when a source file includes from a layer above its own. Bottom to top: store and report;
# shell; catalogues; ledger; registers and the later subsystems; the main window. Any window may
# use the shared widget kit in shell/ui/.
# Run as: cmake -DSOURCE_DIR=<repository>/src -P include_layers.cmake

set(layer_store 0)
set(layer_report 0)
set(layer_shell 1)
set(layer_catalogues 2)
set(layer_ledger 3)
foreach(subsystem registers invoices incometax vat vehicles transfers backup)
  set(layer_${subsystem} 4)
endforeach()
set(layer_mainwindow 5)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(NOT DEFINED layer_${folder})
    string(APPEND faults "\n  ${source}: its folder has no layer")
    continue()
  endif()
  set(own ${layer_${folder}})
  string(FIND "${source}" "/ui/" window_at)
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" target "${included}")
    if(NOT DEFINED layer_${target})
      continue() # a header beside the file
    endif()
    if(window_at GREATER_EQUAL 0 AND included MATCHES "^shell/ui/")
      continue()
    endif()
    if(${layer_${target}} GREATER ${own})
      string(APPEND faults "\n  ${source} includes ${included}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes from a higher layer:${faults}")
endif()
