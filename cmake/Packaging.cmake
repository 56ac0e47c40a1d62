# Installing and packaging. Linux: the program, its help document and the
# example passport file lathes.txt, a desktop entry with its launcher and
# the icon (the 32 x 32 image of ui/images/lathe.ico as PNG), packed as a
# .deb. Windows: toch.exe beside toch.mht and lathes.txt (ui/CMakeLists.txt
# installs them) and toch-calc.exe (cli/CMakeLists.txt), the licence and
# the Russian readme, packed as a .zip; the same files in the installer.
set(CPACK_PACKAGE_NAME toch)
set(CPACK_PACKAGE_VENDOR "toch")
set(CPACK_PACKAGE_CONTACT "toch developers <toch@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})

if(WIN32)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/windows/readme-ru.txt DESTINATION .)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME toch-${PROJECT_VERSION}-windows)
    include(cmake/WindowsInstaller.cmake)
else()
    install(TARGETS toch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/toch-desktop DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${TOCH_HELP_MHT} ${TOCH_HELP_HTML} ${PROJECT_SOURCE_DIR}/ui/help/lathes.txt DESTINATION ${TOCH_HELP_INSTALL_DIR})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/toch.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/toch.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libfltk1.3, libx11-6, fonts-dejavu-extra, xdg-utils")
endif()
include(CPack)
