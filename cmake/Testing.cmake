# The folders a test reads from come in a generated header, "cmake/TestPaths.h" (named after this
# file, which writes it), that only the tests needing them include: absolute paths on every compile
# line would keep ccache from sharing results between checkouts in different folders.
function(_qtv_test_paths target)
  set(paths_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths)
  file(CONFIGURE OUTPUT ${paths_dir}/cmake/TestPaths.h CONTENT
"#pragma once
#define QTV_TEST_SOURCE_DIR \"${CMAKE_CURRENT_SOURCE_DIR}\"
#define QTV_RUNTIME_DIR \"${QTV_RUNTIME_DIR}\"
")
  target_include_directories(${target} PRIVATE ${paths_dir})
endfunction()

# qtv_add_test_support(NAME <target> SOURCES <files...> LIBS <libs...>)
# Support code that several test programs share (a fixture, a test application's main, a stand-in
# peer), compiled once: the programs name <target> in their LIBS and link its objects.
function(qtv_add_test_support)
  if(NOT QTV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${T_NAME} OBJECT ${T_SOURCES})
  target_link_libraries(${T_NAME} PUBLIC ${T_LIBS} GTest::gtest)
  _qtv_test_paths(${T_NAME})
endfunction()

# qtv_add_gtest(NAME <target> LABEL <component> SOURCES <files...> LIBS <libs...> [DEPENDS <targets...>] [GUI])
# Builds one GoogleTest program and registers its cases with CTest under the component's label.
# DEPENDS names what must be built before the tests run (a library they load, files they read).
# GUI tests run on Qt's offscreen platform.
function(qtv_add_gtest)
  if(NOT QTV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "GUI" "NAME;LABEL" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(T_DEPENDS)
    add_dependencies(${T_NAME} ${T_DEPENDS})
  endif()
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QTV_TEST_OUTPUT_DIR}
                                             BUILD_RPATH "${QTV_RUNTIME_DIR}")
  _qtv_test_paths(${T_NAME})
  set(env "QT_QPA_PLATFORM=offscreen")
  include(GoogleTest)
  gtest_discover_tests(${T_NAME}
    PROPERTIES LABELS ${T_LABEL} ENVIRONMENT "${env}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
endfunction()

# qtv_add_x_display_test(NAME <test> TARGET <gtest target> FILTER <gtest filter> LABEL <component>)
# Runs some of a GUI test program's cases again on a real X display of their own (Xvfb with a window
# manager, started by testing/on-x-display.sh on a free display number), where what a window really
# shows can differ from offscreen drawing. Labelled with the component and "x11".
function(qtv_add_x_display_test)
  if(NOT QTV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(X "" "NAME;TARGET;FILTER;LABEL" "" ${ARGN})
  add_test(NAME ${X_NAME}
           COMMAND ${PROJECT_SOURCE_DIR}/testing/on-x-display.sh $<TARGET_FILE:${X_TARGET}>
                   --gtest_filter=${X_FILTER})
  set_tests_properties(${X_NAME} PROPERTIES LABELS "${X_LABEL};x11" TIMEOUT 600)
  if(QTV_SANITIZE)
    # On X, ending the application leaves one block of 128 bytes that the leak checker finds from a
    # library already unloaded and cannot name (any program that ends its application there, none of
    # ours allocates it); the same cases run offscreen with the leak check, and every other check stays.
    # The option joins the others with a colon, as the sanitizers read them.
    set_tests_properties(${X_NAME} PROPERTIES ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=path_list_append::detect_leaks=0")
  endif()
endfunction()
