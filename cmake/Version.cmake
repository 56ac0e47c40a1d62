# The project's version for the about box, the resource script's version
# block and the manifest, whose assembly version has four parts: Version.h
# and toch.manifest in the current build folder, for every build that
# compiles the window.
set(TOCH_MANIFEST_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
configure_file(${PROJECT_SOURCE_DIR}/ui/Version.h.in ${CMAKE_CURRENT_BINARY_DIR}/Version.h @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/ui/toch.manifest.in ${CMAKE_CURRENT_BINARY_DIR}/toch.manifest @ONLY)
