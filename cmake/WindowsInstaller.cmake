# The per-user Windows installer, toch-VERSION-windows-setup.exe in the
# build folder, made by makensis (Debian's nsis) from packaging/windows/toch.nsi
# with the files of the zip. Without makensis there is no installer; the
# rest of the Windows build is unchanged.
find_program(TOCH_MAKENSIS makensis)
if(NOT TOCH_MAKENSIS)
    message(STATUS "makensis not found: no Windows installer")
    return()
endif()

set(installer_dir ${PROJECT_SOURCE_DIR}/packaging/windows)
set(installer ${PROJECT_BINARY_DIR}/toch-${PROJECT_VERSION}-windows-setup.exe)
set(installer_defines
    -DVERSION=${PROJECT_VERSION}
    -DOUTFILE=${installer}
    -DPROGRAM=$<TARGET_FILE:toch>
    -DHELP=${TOCH_HELP_MHT}
    -DLATHES=${PROJECT_SOURCE_DIR}/ui/help/lathes.txt
    -DLICENSE=${TOCH_LICENSE_TXT}
    -DREADME=${installer_dir}/readme-ru.txt
    -DICON=${PROJECT_SOURCE_DIR}/ui/images/lathe.ico)
set(installer_depends toch toch_help ${TOCH_HELP_MHT} ${installer_dir}/toch.nsi ${installer_dir}/readme-ru.txt
    ${PROJECT_SOURCE_DIR}/ui/help/lathes.txt ${TOCH_LICENSE_TXT} ${PROJECT_SOURCE_DIR}/ui/images/lathe.ico)
if(TARGET toch-calc)
    list(APPEND installer_defines -DCALC=$<TARGET_FILE:toch-calc> -DCALC_CONSOLE=${installer_dir}/toch-calc.cmd)
    list(APPEND installer_depends toch-calc ${installer_dir}/toch-calc.cmd)
endif()

add_custom_command(
    OUTPUT ${installer}
    COMMAND ${TOCH_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8 ${installer_defines} ${installer_dir}/toch.nsi
    DEPENDS ${installer_depends}
    COMMENT "Making the Windows installer toch-${PROJECT_VERSION}-windows-setup.exe"
    VERBATIM)
add_custom_target(toch_installer ALL DEPENDS ${installer})
