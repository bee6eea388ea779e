# arvend_sources(<target> <folder>): gives the target every source at and below the folder but main.cpp.
# With CMAKE_UNITY_BUILD the files of each folder are compiled as one, which takes a fraction of the time; so the names in
# their unnamed namespaces have to differ.
function(arvend_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})

    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH parent)
        cmake_path(GET parent FILENAME group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# arvend_layer(<name> <libraries>...): the library arvend_<name>, from src/<name>.
function(arvend_layer name)
    add_library(arvend_${name} STATIC)
    arvend_sources(arvend_${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_include_directories(arvend_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(arvend_${name} PUBLIC ${ARGN})
    target_precompile_headers(arvend_${name} PUBLIC <platform/Precompiled.h>)
endfunction()

# arvend_content(<target> <source folder> <output folder>): compiles the Jsonnet files that have changed.
function(arvend_content target source output)
    add_custom_target(${target} ALL
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/compile_content.py
                ${source} ${output} --library ${PROJECT_SOURCE_DIR}/content
        COMMENT "Compiling ${target}")
endfunction()
