set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# A float that silently becomes an int skips the saturating conversion, and a double that becomes a float was not meant
# to be one; a local that hides another of the same type is a slip. Wider -Wshadow and -Wconversion only object to
# constructor parameters named after members and to small counts turned into floats.
add_compile_options(-Wfloat-conversion -Wshadow=compatible-local)
# GCC 12 reports these in correct uses of std::string and std::optional.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
# It takes sources that are compiled together for headers.
add_compile_options(-Wno-subobject-linkage)
# The formulas give the same figures on every machine only if no step is fused.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
# The device libraries ask for _REENTRANT, which -pthread sets. A precompiled header made without it is refused where it
# is set, so every file gets it: the program runs threads in any case.
add_compile_options(-pthread)

if(ARVEND_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached-compile.sh)
    add_compile_options(-fpch-preprocess)
endif()
