# Strict warnings for every target of the project. KELVARA_WERROR turns them into errors: the
# presets and CI set it, so nothing lands with a warning, while a plain configure with another
# compiler version still builds.
option(KELVARA_WERROR "Treat warnings as errors" OFF)

function(kelvara_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
    -Wimplicit-fallthrough)
  if(KELVARA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 reports false -Wrestrict warnings inside std::string at -O2/-O3.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
