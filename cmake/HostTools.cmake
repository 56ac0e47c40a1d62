# The tools a cross build (Windows, the browser) runs on the build machine:
# this project configured once more for the host, building only them:
# toch-help, which makes the help page, and toch_rcgen, which turns the
# resource script into the layer's tables for the browser build.
include(ExternalProject)
set(host_folder ${PROJECT_BINARY_DIR}/host-tools)
set(TOCH_HOST_HELP_GENERATOR ${host_folder}/help/toch-help)
set(TOCH_HOST_RCGEN ${host_folder}/platform/rcgen/toch_rcgen)
ExternalProject_Add(toch_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_folder}
    CMAKE_ARGS -DTOCH_HOST_TOOLS_ONLY=ON -DCMAKE_BUILD_TYPE=Release
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_folder} --target toch-help toch_rcgen
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${TOCH_HOST_HELP_GENERATOR} ${TOCH_HOST_RCGEN})
