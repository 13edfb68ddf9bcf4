file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")

# A target that compiles the standard library, fmt and any further headers once, for others to reuse.
function(dugout_precompile target)
  add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
  # Without its time stamps the result is the same each time, which ccache needs.
  target_compile_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endfunction()

dugout_precompile(precompiled)

# Gives a target the .cpp files of FOLDER, without those matching EXCLUDE, and the libraries after USES.
function(dugout_fill target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;EXCLUDE;PRECOMPILED" "SOURCES;USES")
  if(NOT arg_PRECOMPILED)
    set(arg_PRECOMPILED precompiled)
  endif()
  if(arg_FOLDER)
    cmake_path(ABSOLUTE_PATH arg_FOLDER NORMALIZE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${arg_FOLDER} ${arg_FOLDER}/*.cpp)
    if(arg_EXCLUDE)
      list(FILTER found EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    list(TRANSFORM found PREPEND ${arg_FOLDER}/)
  endif()
  target_sources(${target} PRIVATE ${found} ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${arg_USES})
  target_precompile_headers(${target} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

function(dugout_library target)
  add_library(${target} STATIC)
  dugout_fill(${ARGV})
endfunction()

function(dugout_program target)
  add_executable(${target})
  dugout_fill(${ARGV})
endfunction()
