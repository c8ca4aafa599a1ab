# kavanto_library(NAME DEPS ...): a static library of every .cpp in the
# current folder. src/ is on the include path, so includes name their folder
# ("board/board.h") and a reader sees where a name comes from.
function(kavanto_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# Tests run in the C locale with UTF-8, where the programs they start show
# their texts in German, whatever the language of the machine that runs them.

# Test code is compiled without optimisation or debug information in the
# plain build: it then builds in less than half the time, and the libraries
# it drives stay optimised. The sanitizer build keeps its own flags.
if(KAVANTO_SANITIZE)
  set(KAVANTO_TEST_COMPILE_OPTIONS "")
else()
  set(KAVANTO_TEST_COMPILE_OPTIONS -O0 -g0)
endif()

# kavanto_gtests(DEPS ...): one GoogleTest program per *_test.cpp in the
# current folder, so that one unit's tests never block another's build.
function(kavanto_gtests)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_fixture.cpp)
  foreach(test ${tests})
    get_filename_component(stem ${test} NAME_WE)
    set(target ${stem})
    add_executable(${target} ${test} ${helpers})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_options(${target} PRIVATE ${KAVANTO_TEST_COMPILE_OPTIONS})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen\\;KAVANTO_SOURCE_DIR=${PROJECT_SOURCE_DIR}\\;LC_ALL=C.UTF-8")
  endforeach()
endfunction()

# kavanto_qtests(DEPS ...): one QTest program per *_qtest.cpp, run headless.
function(kavanto_qtests)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_qtest.cpp)
  foreach(test ${tests})
    get_filename_component(stem ${test} NAME_WE)
    add_executable(${stem} ${test})
    target_include_directories(${stem} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${stem} PRIVATE ${ARG_DEPS} Qt6::Test)
    target_compile_options(${stem} PRIVATE ${KAVANTO_TEST_COMPILE_OPTIONS})
    add_test(NAME ${stem} COMMAND ${stem})
    set_tests_properties(${stem} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KAVANTO_SOURCE_DIR=${PROJECT_SOURCE_DIR};LC_ALL=C.UTF-8" TIMEOUT 300)
  endforeach()
endfunction()

# kavanto_subdirectories(): every subfolder with a CMakeLists.txt.
macro(kavanto_subdirectories)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endmacro()
