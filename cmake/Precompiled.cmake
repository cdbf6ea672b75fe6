# Precompiled headers: the standard library, Qt Widgets and GoogleTest are parsed once per build
# instead of once per file. Four small holder targets each compile one header set; every other
# target reuses the set that fits it (qtv_precompile_all, called once all folders are added):
#   qtv_pch_std       libraries without Qt Widgets                  standard library
#   qtv_pch_qt        libraries with Qt Widgets                     + Qt Core, Gui, Widgets
#   qtv_pch_gtest     test programs without Qt Widgets              standard library + GoogleTest
#   qtv_pch_gtest_qt  test programs with Qt Widgets                 all of the above
# Libraries and programs are apart because GCC refuses a header compiled with -fPIC in a file
# compiled with -fPIE. A target with compile options of its own (the thread-sanitizer tests) keeps
# none: a precompiled header only serves files built with the flags it was built with. Other
# programs (the main program, tools, benchmarks) have one or two files each and keep none either.
# Off by default (the option is in the top CMakeLists, beside the compiler cache it needs settings
# for): on the machine measured, a virtual one, every file that loads a 90-230 MB precompiled header
# spends 3-5 s of system time faulting it in, about what parsing the headers costs: in a sample of
# files, Qt files took up to 15 % less CPU with it, plain and test files 10-60 % more.

set(QTV_PCH_STD <algorithm> <array> <atomic> <chrono> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
                <fstream> <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string>
                <string_view> <thread> <utility> <vector>)
set(QTV_PCH_QT <QApplication> <QColor> <QDir> <QFile> <QFont> <QFontMetrics> <QImage> <QKeyEvent>
               <QLabel> <QLineEdit> <QMouseEvent> <QObject> <QPaintEvent> <QPainter> <QPixmap> <QPointer>
               <QPushButton> <QRect> <QString> <QStringList> <QTimer> <QUrl> <QVariant> <QWidget>)
set(QTV_PCH_GTEST <gtest/gtest.h>)

# One holder: a target of the given kind that builds its header set and nothing else.
function(qtv_pch_holder name kind)
  set(stub ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(kind STREQUAL "PROGRAM")
    file(CONFIGURE OUTPUT ${stub} CONTENT "int main() { return 0; }\n")
    add_executable(${name} ${stub})
  else()
    file(CONFIGURE OUTPUT ${stub} CONTENT "// Holds a precompiled header for the targets that reuse it.\n")
    add_library(${name} STATIC ${stub})
  endif()
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch
                                           ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# Whether a target's compile closure reaches Qt Widgets and GoogleTest.
function(_qtv_closure target out_widgets out_gtest)
  set(widgets OFF)
  set(gtest OFF)
  set(queue ${target})
  set(seen "")
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "^Qt6::Widgets$")
      set(widgets ON)
    endif()
    if(t MATCHES "^GTest::")
      set(gtest ON)
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    set(deps "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND deps ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND deps ${iface})
    endif()
    foreach(d IN LISTS deps)
      # Only plain target names: generator expressions ($<LINK_ONLY:...>) name link-only items.
      if(NOT d MATCHES "[$<>]")
        list(APPEND queue ${d})
      endif()
    endforeach()
  endwhile()
  set(${out_widgets} ${widgets} PARENT_SCOPE)
  set(${out_gtest} ${gtest} PARENT_SCOPE)
endfunction()

function(_qtv_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _qtv_targets_in(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(qtv_precompile_all)
  if(NOT QTV_PRECOMPILE_HEADERS)
    return()
  endif()
  _qtv_targets_in(${PROJECT_SOURCE_DIR} targets)

  qtv_pch_holder(qtv_pch_std LIBRARY)
  target_precompile_headers(qtv_pch_std PRIVATE ${QTV_PCH_STD})
  qtv_pch_holder(qtv_pch_qt LIBRARY Qt6::Widgets)
  target_precompile_headers(qtv_pch_qt PRIVATE ${QTV_PCH_STD} ${QTV_PCH_QT})
  if(QTV_BUILD_TESTS)
    qtv_pch_holder(qtv_pch_gtest PROGRAM GTest::gtest)
    target_precompile_headers(qtv_pch_gtest PRIVATE ${QTV_PCH_STD} ${QTV_PCH_GTEST})
    qtv_pch_holder(qtv_pch_gtest_qt PROGRAM GTest::gtest Qt6::Widgets)
    target_precompile_headers(qtv_pch_gtest_qt PRIVATE ${QTV_PCH_STD} ${QTV_PCH_GTEST} ${QTV_PCH_QT})
  endif()

  # Targets whose own compile options differ from the folders' common ones keep none.
  get_target_property(common_options qtv_pch_std COMPILE_OPTIONS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(options ${t} COMPILE_OPTIONS)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR NOT "${options}" STREQUAL "${common_options}")
      continue()
    endif()
    _qtv_closure(${t} widgets gtest)
    set(holder "")
    if(type STREQUAL "EXECUTABLE")
      if(gtest AND widgets)
        set(holder qtv_pch_gtest_qt)
      elseif(gtest)
        set(holder qtv_pch_gtest)
      endif()
    elseif(widgets)
      set(holder qtv_pch_qt)
    else()
      set(holder qtv_pch_std)
    endif()
    if(holder)
      target_precompile_headers(${t} REUSE_FROM ${holder})
    endif()
  endforeach()
endfunction()
