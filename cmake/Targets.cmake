# arvend_sources(<target> <folder>): gives the target every source at and below the folder but main.cpp.
# With CMAKE_UNITY_BUILD every ten neighbouring files, in the order of their paths, are compiled as one, so that the
# headers that they share are read and their inline functions compiled once for the ten; so the names in the unnamed
# namespaces of neighbouring files have to differ. Ten keeps the unit rebuilt after a change to one file to seconds.
function(arvend_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 10)
endfunction()

# arvend_precompiled_headers(<name> <headers> LIBRARIES <libraries>...): the precompiled header arvend_<name>_headers,
# compiled once and reused by every target that names it. GCC takes it only in a file compiled with the options it was
# made with (-Winvalid-pch, an error here, says when it is not), so it links what sets the options of its users: the
# compile options and definitions that their libraries hand on. Only what seldom changes belongs in one; a change to
# any header in it rebuilds every file that uses it.
function(arvend_precompiled_headers name headers)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" LIBRARIES)
    set(source ${PROJECT_BINARY_DIR}/precompiled/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only so that the precompiled header has a target to be made in.\n")
    add_library(arvend_${name}_headers OBJECT ${source})
    target_include_directories(arvend_${name}_headers PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(arvend_${name}_headers PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(arvend_${name}_headers PRIVATE ${headers})
endfunction()

# arvend_reuse_headers(<target> <name>): compiles the target's files with the precompiled header arvend_<name>_headers.
function(arvend_reuse_headers target name)
    target_precompile_headers(${target} REUSE_FROM arvend_${name}_headers)
endfunction()

# arvend_layer(<name> <libraries>...): the library arvend_<name>, from src/<name>. The folder may include only the layers
# that its library links, and what they link in turn; arvend_write_layers hands that table to the layers test.
function(arvend_layer name)
    add_library(arvend_${name} STATIC)
    arvend_sources(arvend_${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_include_directories(arvend_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(arvend_${name} PUBLIC ${ARGN})
    arvend_reuse_headers(arvend_${name} game)
    set_property(GLOBAL APPEND PROPERTY ARVEND_LAYERS ${name})
endfunction()

# arvend_program(<name> <layer> <libraries>...): the program <name>, from src/<layer>/main.cpp, which the library of
# that folder leaves out. The folder may also include the layers that the program links.
function(arvend_program name layer)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/src/${layer}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    arvend_reuse_headers(${name} game)
    set_property(GLOBAL APPEND PROPERTY ARVEND_PROGRAMS_${layer} ${name})
endfunction()

# arvend_write_layers(<file>): writes each layer, in the order made, with the layers that its folder's targets link,
# as "fight: game" a line. It reads the link lines as they stand once all the layers are made.
function(arvend_write_layers file)
    get_property(layers GLOBAL PROPERTY ARVEND_LAYERS)
    set(table "")
    foreach(layer ${layers})
        get_property(programs GLOBAL PROPERTY ARVEND_PROGRAMS_${layer})
        set(linked "")
        foreach(target arvend_${layer} ${programs})
            get_target_property(libraries ${target} LINK_LIBRARIES)
            list(APPEND linked ${libraries})
        endforeach()
        string(APPEND table "${layer}:")
        foreach(other ${layers})
            if(NOT other STREQUAL layer AND arvend_${other} IN_LIST linked)
                string(APPEND table " ${other}")
            endif()
        endforeach()
        string(APPEND table "\n")
    endforeach()
    file(CONFIGURE OUTPUT ${file} CONTENT "${table}")
endfunction()

# arvend_services(<target> <interface|class> <declaration> <outputs>...): the target's part of the services declared in
# one line for each member, written to the outputs under the build's generated folder.
function(arvend_services target part declaration)
    set(generator ${PROJECT_SOURCE_DIR}/tools/generate_services.py)
    cmake_path(ABSOLUTE_PATH declaration)
    set(outputs ${ARGN})
    list(TRANSFORM outputs PREPEND ${PROJECT_BINARY_DIR}/generated/)
    cmake_path(GET declaration FILENAME name)
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND Python3::Interpreter ${generator} --only ${part} ${declaration} ${outputs}
        DEPENDS ${generator} ${declaration}
        COMMENT "Generating the ${part} of ${name}")
    target_sources(${target} PRIVATE ${outputs})
endfunction()

# arvend_content(<target> <source folder> <output folder>): compiles the Jsonnet files that have changed.
function(arvend_content target source output)
    add_custom_target(${target} ALL
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/compile_content.py
                ${source} ${output} --library ${PROJECT_SOURCE_DIR}/content
        COMMENT "Compiling ${target}")
endfunction()
