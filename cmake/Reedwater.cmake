# Build helpers shared by every folder. Each source folder is one static library named after its
# path (engine/core -> rw_engine_core); each tests/ folder is one test program.

set(RW_WARNINGS -Wall -Wextra)
if(RW_WERROR)
  list(APPEND RW_WARNINGS -Werror)
endif()
# GCC 12 at -O3 reports std::string's inlined copies as overlapping (GCC bug 105651, fixed in 13):
# a false -Wrestrict, turned off for that compiler in that configuration only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND RW_WARNINGS $<$<CONFIG:Release>:-Wno-restrict>)
endif()

# Adds every child folder of DIR (recursively) that has a CMakeLists.txt.
function(rw_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir}
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child})
    if(IS_DIRECTORY ${path})
      if(EXISTS ${path}/CMakeLists.txt)
        add_subdirectory(${dir}/${child})
      else()
        rw_add_subdirectories(${dir}/${child})
      endif()
    endif()
  endforeach()
endfunction()

# rw_library(NAME DEPS dep...) : a static library of every .cpp in the current folder; a folder of
# headers only makes an INTERFACE library.
function(rw_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${RW_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# rw_test(NAME DEPS dep... [LABELS threads] [ARGS arg...]) : a GoogleTest program of every .cpp in the folder,
# run by ctest with ARGS.
function(rw_test name)
  cmake_parse_arguments(A "" "" "DEPS;LABELS;ARGS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${RW_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} ${A_ARGS})
  # The system's locale picks the first start's language: the tests start in English wherever they run.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "RW_DATA_DIR=${PROJECT_SOURCE_DIR}/data;LC_ALL=;LC_MESSAGES=;LANG=C")
  if(A_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}")
    if("threads" IN_LIST A_LABELS)
      add_dependencies(rw_thread_tests ${name})
    endif()
  endif()
endfunction()

# rw_bench(NAME DEPS dep...) : a Google Benchmark program of every .cpp in the folder.
function(rw_bench name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${RW_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
