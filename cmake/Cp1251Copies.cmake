# clang has no Windows-1251 execution character set. For clang builds the
# sources are transcoded to Windows-1251 copies in the build tree, whose
# literals clang then takes byte for byte.
find_program(ICONV iconv REQUIRED)

# toch_cp1251_copies(OUT_VAR source...): the transcoded copies of the sources
function(toch_cp1251_copies out_var)
    set(copies)
    foreach(source IN LISTS ARGN)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
        set(copy ${PROJECT_BINARY_DIR}/cp1251/${relative})
        get_filename_component(folder ${copy} DIRECTORY)
        add_custom_command(OUTPUT ${copy}
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                           COMMAND ${ICONV} -f UTF-8 -t CP1251 ${source} -o ${copy}
                           DEPENDS ${source}
                           COMMENT "Windows-1251 copy of ${relative}")
        list(APPEND copies ${copy})
    endforeach()
    set(${out_var} ${copies} PARENT_SCOPE)
endfunction()

# toch_cp1251_library(NAME FROM_TARGET): a static library of the transcoded
# sources of FROM_TARGET, finding the headers beside the originals.
function(toch_cp1251_library name from_target)
    get_target_property(listed ${from_target} SOURCES)
    get_target_property(target_folder ${from_target} SOURCE_DIR)
    set(sources)
    foreach(source IN LISTS listed)
        get_filename_component(source ${source} ABSOLUTE BASE_DIR ${target_folder})
        list(APPEND sources ${source})
    endforeach()
    toch_cp1251_copies(copies ${sources})
    add_library(${name} STATIC ${copies})
    set(folders ${PROJECT_SOURCE_DIR})
    foreach(source IN LISTS sources)
        get_filename_component(folder ${source} DIRECTORY)
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${name} PUBLIC ${folders})
    target_compile_options(${name} PRIVATE -Wno-invalid-source-encoding)
endfunction()
