set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT WIN32)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# A source's name in an error record is the same wherever the checkout stands.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports overlaps and overflows inside std::basic_string that are not there.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
else()
  # A class that implements IFoo::Clone and IBar::Clone hides nothing that matters.
  add_compile_options(-Wno-overloaded-virtual)
endif()

if(WIN32)
  add_compile_definitions(_WIN32_WINNT=0x0601)
  add_compile_options(-Wa,-mbig-obj)
  add_link_options(-static -s -Wl,--dynamicbase,--nxcompat)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The x87's extra precision changes truncated widths. Callers align the stack to four bytes only.
    add_compile_options(-msse2 -mfpmath=sse -mincoming-stack-boundary=2)
  endif()
endif()

if(ORVELLINE_SANITIZE)
  add_compile_options(-fsanitize=${ORVELLINE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ORVELLINE_SANITIZE})
endif()

find_package(Threads REQUIRED)
