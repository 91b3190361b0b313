# Packages of the program, made with CPack from the install rules. scripts/package.sh makes
# the Debian package from a Release build of the program alone (no tests, no benchmarks).

set(CPACK_PACKAGE_NAME pendly)
set(CPACK_PACKAGE_VENDOR "The Pendly developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Countdown timer in the notification area")
set(CPACK_PACKAGE_DESCRIPTION [[
Pendly counts a span of time down in the notification area. Its icon is a
small stopwatch whose hand turns with the seconds left, and its tooltip says
how much time remains. When the time is up, a balloon says so, the dial turns
red and a WAV sound of your choice plays once.
The program is quorle; quorle -m5 starts five minutes.]])
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORLE_ABOUT_WEB_ADDRESS})
set(CPACK_PACKAGE_CONTACT ${QUORLE_ABOUT_EMAIL_ADDRESS})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Debian wants the licence as the package's copyright file.
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME} RENAME copyright)

    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Pendly developers <${QUORLE_ABOUT_EMAIL_ADDRESS}>")
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # The libraries the program links are found by dpkg-shlibdeps; Qt's X11 platform
    # plugin is loaded at run time, so it is named here.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    # The help page opens through xdg-open; ALSA reaches a sound server through a plugin.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, pipewire-alsa | libasound2-plugins")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

include(CPack)
