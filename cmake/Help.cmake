# The help document: one page, made at build time from its template
# ui/help/toch.html by toch-help (help/), which fills in the handbook
# tables, the limits, the message texts and the worked example from the
# program itself. The Linux window opens the page, toch.html, in the user's
# browser; the Windows window opens toch.mht, the page wrapped into one
# MHTML file.
find_program(TOCH_PYTHON3 python3 REQUIRED)

set(TOCH_HELP_TEMPLATE ${PROJECT_SOURCE_DIR}/ui/help/toch.html)
set(TOCH_HELP_HTML ${PROJECT_BINARY_DIR}/toch.html)
set(TOCH_HELP_MHT ${PROJECT_BINARY_DIR}/toch.mht)

# The generator runs on the build machine: a cross build makes it for the
# host first.
if(CMAKE_CROSSCOMPILING)
    include(${PROJECT_SOURCE_DIR}/cmake/HostTools.cmake)
    set(help_generator ${TOCH_HOST_HELP_GENERATOR})
    set(help_generator_depends toch_host_tools ${help_generator})
else()
    add_subdirectory(help)
    set(help_generator $<TARGET_FILE:toch-help>)
    set(help_generator_depends toch-help)
endif()

add_custom_command(
    OUTPUT ${TOCH_HELP_HTML}
    COMMAND ${help_generator} ${TOCH_HELP_TEMPLATE} ${TOCH_HELP_HTML}
    DEPENDS ${help_generator_depends} ${TOCH_HELP_TEMPLATE}
    COMMENT "Making the help page toch.html"
    VERBATIM)
add_custom_command(
    OUTPUT ${TOCH_HELP_MHT}
    COMMAND ${TOCH_PYTHON3} ${PROJECT_SOURCE_DIR}/scripts/make-help-mht.py ${TOCH_HELP_HTML} ${TOCH_HELP_MHT}
    DEPENDS ${TOCH_HELP_HTML} ${PROJECT_SOURCE_DIR}/scripts/make-help-mht.py
    COMMENT "Wrapping the help page into toch.mht"
    VERBATIM)
add_custom_target(toch_help DEPENDS ${TOCH_HELP_HTML} ${TOCH_HELP_MHT})

# Where both help files are installed, and that folder as the program sees
# it from its own: on Linux the data folder (share/toch beside bin), on
# Windows the program's own folder. The document the window opens is the
# page itself where browsers show it (they may not read MHTML).
if(WIN32)
    set(TOCH_HELP_DOCUMENT toch.mht)
    set(TOCH_HELP_INSTALL_DIR .)
    set(TOCH_HELP_FOLDER_FROM_PROGRAM "")
else()
    set(TOCH_HELP_DOCUMENT toch.html)
    include(GNUInstallDirs)
    set(TOCH_HELP_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/toch)
    file(RELATIVE_PATH TOCH_HELP_FOLDER_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/toch)
    string(APPEND TOCH_HELP_FOLDER_FROM_PROGRAM /)
endif()

# toch_help_beside(TARGET): both help files lie beside the program, where
# it looks for them first after the working folder.
function(toch_help_beside target)
    add_dependencies(${target} toch_help)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TOCH_HELP_MHT} ${TOCH_HELP_HTML} $<TARGET_FILE_DIR:${target}>)
endfunction()
