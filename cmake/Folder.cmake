# Makes one folder of `source` visible to `target` as `name/`, and nothing that lies beside it.
function(orvelline_expose target scope name source)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET name PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${source} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# orvelline_folder(controls/device [SUBFOLDERS posix] USES support)
#
# Makes the library `controls_device` from the sources of src/controls/device. It sees its own headers and those of
# the libraries that it uses, so an include that points the wrong way fails the build.
function(orvelline_folder folder)
  cmake_parse_arguments(ARG "" "" "SUBFOLDERS;USES" ${ARGN})
  string(REPLACE "/" "_" target ${folder})
  set(path ${PROJECT_SOURCE_DIR}/src/${folder})
  list(TRANSFORM ARG_SUBFOLDERS REPLACE "(.+)" "${path}/\\1/*.cpp")
  file(GLOB sources CONFIGURE_DEPENDS ${path}/*.cpp ${ARG_SUBFOLDERS})
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  orvelline_expose(${target} ${scope} ${folder} ${path})
  target_link_libraries(${target} ${scope} ${ARG_USES})
endfunction()

# A header-only library from the machine's include folder, which itself must stay off a cross-compiler's path.
function(orvelline_header_library name header)
  find_path(${name}_PARENT ${name}/${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  add_library(${name} INTERFACE)
  orvelline_expose(${name} "SYSTEM;INTERFACE" ${name} ${${name}_PARENT}/${name})
endfunction()
