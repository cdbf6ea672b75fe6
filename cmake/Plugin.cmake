# qtv_add_plugin(NAME <target> SOURCES <files...> [LIBS <libs...>] [OUTPUT_DIR <dir>])
# A module library the host loads at run time: "<target>.so" (no "lib" prefix, the name PlugInPath.ini
# lists) in the runtime folder, with every symbol hidden except the exports its code marks with
# QTV_MODULE_EXPORT (interfaces/shell/ModuleExports.h).
function(qtv_add_plugin)
  cmake_parse_arguments(P "" "NAME;OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
  add_library(${P_NAME} MODULE ${P_SOURCES})
  target_link_libraries(${P_NAME} PRIVATE interfaces ${P_LIBS})
  set_target_properties(${P_NAME} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(P_OUTPUT_DIR)
    set_target_properties(${P_NAME} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${P_OUTPUT_DIR})
  endif()
endfunction()
