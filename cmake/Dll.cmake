# The Windows deliverables: build/dist/win32 and build/dist/win64 hold the DLLs, beside the web files and the samples.
math(EXPR WINDOWS_BITS "${CMAKE_SIZEOF_VOID_P} * 8")
set(ORVELLINE_DIST ${PROJECT_SOURCE_DIR}/build/dist CACHE INTERNAL "")

enable_language(RC)
find_program(WIDL ${MINGW_PREFIX}-widl REQUIRED)
find_path(SYSTEM_IDL oaidl.idl PATHS /usr/include/wine/wine/windows NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
find_path(SYSTEM_TLB stdole2.tlb PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows NO_CMAKE_FIND_ROOT_PATH REQUIRED)

add_custom_target(dist_files ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ORVELLINE_DIST}/web ${ORVELLINE_DIST}/samples
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/web ${ORVELLINE_DIST}/web
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/samples ${ORVELLINE_DIST}/samples)

# orvelline_dll(Name "Description" [TYPE_LIBRARY file.idl] [FOLDER path] SOURCES ... USES ...)
#
# Makes the COM server Name.DLL, which exports the four entry points of ComServer.def.
function(orvelline_dll name description)
  cmake_parse_arguments(ARG "" "TYPE_LIBRARY;FOLDER" "SOURCES;USES" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${ORVELLINE_DIST}/win${WINDOWS_BITS})
  endif()

  set(resources ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
  if(ARG_TYPE_LIBRARY)
    set(tlb ${CMAKE_CURRENT_BINARY_DIR}/${name}.tlb)
    set(type_library_resource "1 TYPELIB \"${tlb}\"")
    cmake_path(ABSOLUTE_PATH ARG_TYPE_LIBRARY OUTPUT_VARIABLE idl)
    cmake_path(GET idl PARENT_PATH idl_folder)
    file(GLOB idl_files CONFIGURE_DEPENDS ${idl_folder}/*.idl)
    add_custom_command(OUTPUT ${tlb} DEPENDS ${idl_files}
      COMMAND ${WIDL} --win${WINDOWS_BITS} --nostdinc -I ${SYSTEM_IDL} -L ${SYSTEM_TLB} -t -o ${tlb} ${idl})
    set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS ${tlb})
  endif()
  string(REPLACE "." "," version_numbers ${PROJECT_VERSION})
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ComServer.rc.in ${resources} @ONLY)

  add_library(${name} MODULE ${ARG_SOURCES} ${resources} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ComServer.def)
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  # On x86 the compiler appends the size of the arguments to each name; the exports go without it.
  target_link_options(${name} PRIVATE -Wl,--enable-stdcall-fixup)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX .DLL LIBRARY_OUTPUT_DIRECTORY ${ARG_FOLDER})
endfunction()
