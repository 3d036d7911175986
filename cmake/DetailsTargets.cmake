# details_library(<name> [EXCLUDE <subdir>...] [DEPS <target>...] [TEST_DEPS <target>...])
#
# One library target from every .cpp below the current folder, and one GoogleTest
# executable <name>_tests from every .cpp in a folder named "tests" below it.
# Sub-folders (or single files) named in EXCLUDE belong to targets of their own.
function(details_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(lib_sources)
  set(test_sources)
  foreach(src IN LISTS all_sources)
    set(skip FALSE)
    foreach(ex IN LISTS ARG_EXCLUDE)
      if(src MATCHES "^${ex}/" OR src STREQUAL ex)
        set(skip TRUE)
      endif()
    endforeach()
    if(skip)
      continue()
    endif()
    if(src MATCHES "(^|/)tests/")
      list(APPEND test_sources ${src})
    else()
      list(APPEND lib_sources ${src})
    endif()
  endforeach()
  if(NOT lib_sources)
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${empty} "// This library has no code of its own yet.\n")
    list(APPEND lib_sources ${empty})
  endif()
  add_library(${name} STATIC ${lib_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} details_testing
                          GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE
      DETAILS_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "DETAILS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    details_whole_test(${name}_tests)
  endif()
endfunction()

# details_whole_test(<test program>)
#
# The test program run whole once, beside its tests one by one (gtest_discover_tests): a test
# that passes only on its own, because an earlier test of the same process left state behind
# (a cache, a setting, a global), fails here.
function(details_whole_test program)
  add_test(NAME ${program}.whole COMMAND ${program}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # Started before the single tests, which run beside it: the whole run takes longest.
  set_tests_properties(${program}.whole PROPERTIES
    ENVIRONMENT "DETAILS_SOURCE_DIR=${PROJECT_SOURCE_DIR}" TIMEOUT 3600 COST 10000)
endfunction()
