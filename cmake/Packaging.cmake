# Installing and packaging. Linux: the program, its help document and the
# example passport file lathes.txt, a desktop entry with its launcher, the
# icons, the AppStream metadata and the manual pages, in the places
# GNUInstallDirs names; debian/ packs what this installs as a .deb.
# Windows: toch.exe beside toch.mht and lathes.txt (ui/CMakeLists.txt
# installs them) and toch-calc.exe (cli/CMakeLists.txt), the licence and
# the Russian readme, packed as a .zip; the same files in the installer.
# The licence is LICENSE.txt there, with CR LF line ends, so that a double
# click opens it in Notepad, old Notepads too.
set(CPACK_PACKAGE_NAME toch)
set(CPACK_PACKAGE_VENDOR "toch")
set(CPACK_PACKAGE_CONTACT "Seed 938e326b maintainers <maintainers@users.noreply.c-seed-938e326b.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})

if(WIN32)
    set(TOCH_LICENSE_TXT ${PROJECT_BINARY_DIR}/LICENSE.txt)
    configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${TOCH_LICENSE_TXT} @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${TOCH_LICENSE_TXT} ${PROJECT_SOURCE_DIR}/packaging/windows/readme-ru.txt DESTINATION .)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME toch-${PROJECT_VERSION}-windows)
    include(cmake/WindowsInstaller.cmake)
else()
    install(TARGETS toch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/toch-desktop DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${TOCH_HELP_MHT} ${TOCH_HELP_HTML} ${PROJECT_SOURCE_DIR}/ui/help/lathes.txt DESTINATION ${TOCH_HELP_INSTALL_DIR})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/toch.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/example.c_seed_938e326b.toch.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/toch-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME toch.png)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/docs/man/toch.1 ${PROJECT_SOURCE_DIR}/docs/man/toch-desktop.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${PROJECT_SOURCE_DIR}/docs/man/ru/toch.1 ${PROJECT_SOURCE_DIR}/docs/man/ru/toch-desktop.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
endif()
include(CPack)
