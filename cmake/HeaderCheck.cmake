# bw_header_check(): every header under src/ compiled alone, at the top of a
# translation unit, so a header that leans on what its includers included before
# it fails the build. A header whose own .cpp includes it first (the formatter
# keeps it there) is checked by that .cpp; each other one gets a unit of its own
# that includes nothing else: a fifth of the CPU of one unit per header.
function(bw_header_check)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h)
  set(units)
  foreach(header ${headers})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${header})
    string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
    if(EXISTS ${source})
      file(STRINGS ${source} first REGEX "^#include" LIMIT_COUNT 1)
      if(first STREQUAL "#include \"${relative}\"")
        continue()
      endif()
    endif()
    set(unit ${CMAKE_BINARY_DIR}/header_check/${relative}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${relative}\"\n")
    list(APPEND units ${unit})
  endforeach()
  add_library(bw_header_check OBJECT ${units})
  # The window's library reaches every module, and with them SDL's and JSON's include folders.
  target_link_libraries(bw_header_check PRIVATE bw_app_window)
  bw_apply_flags(bw_header_check)
  target_compile_options(bw_header_check PRIVATE ${BW_CODE_WARNINGS})
endfunction()
