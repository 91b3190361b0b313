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
    # plugin, ALSA and libsndfile (both opened when the first sound plays) are loaded at run
    # time, so they are named here.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libasound2, libsndfile1")
    # The help page opens through xdg-open; ALSA reaches a sound server through a plugin;
    # Qt's own texts (OK, the file dialog) come from Qt's catalogues; the Japanese and
    # Chinese texts need a font with their glyphs.
    string(CONCAT CPACK_DEBIAN_PACKAGE_RECOMMENDS
        "xdg-utils, pipewire-alsa | libasound2-plugins, qt6-translations-l10n, "
        "fonts-noto-cjk | fonts-wqy-microhei")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
elseif(WIN32)
    # A per-user installer (no administrator rights) made by Debian's makensis: bin\quorle.exe
    # with sounds\ and html\ beside it, a Start-menu entry that starts the program in bin\
    # (the help page is looked for from the working folder's parent), and an uninstaller that
    # removes those files and leaves the user's settings in the registry alone.
    set(CPACK_GENERATOR NSIS)
    set(CPACK_VERBATIM_VARIABLES ON)  # the NSIS lines below go in as they stand
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Pendly)
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Pendly)
    set(CPACK_NSIS_PACKAGE_NAME Pendly)
    set(CPACK_NSIS_DISPLAY_NAME Pendly)
    set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\Programs")
    set(CPACK_NSIS_MUI_ICON ${QUORLE_WINDOWS_ICON})
    set(CPACK_NSIS_MUI_UNIICON ${QUORLE_WINDOWS_ICON})
    set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\quorle.exe")
    set(CPACK_NSIS_CREATE_ICONS_EXTRA [[
  SetOutPath "$INSTDIR\bin"
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Pendly.lnk" "$INSTDIR\bin\quorle.exe"
  SetOutPath "$INSTDIR"]])
    set(CPACK_NSIS_DELETE_ICONS_EXTRA [[
  Delete "$SMPROGRAMS\$MUI_TEMP\Pendly.lnk"]])
    # One setup at a time; a running copy ends in order before the files change; an install
    # moved to another folder is removed from the last one; a full uninstall entry
    # (cmake/nsis/pendly.nsh). A file that cannot be written stops the
    # setup instead of being skipped, which would leave the old one in place.
    set(CPACK_NSIS_URL_INFO_ABOUT ${QUORLE_ABOUT_WEB_ADDRESS})
    set(CPACK_NSIS_DEFINES "  !define QUORLE_APP_ID \"${QUORLE_APP_ID}\"
  !define QUORLE_VERSION \"${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}\"
  !define QUORLE_COPYRIGHT \"${QUORLE_COPYRIGHT}\"
  !define QUORLE_UNINSTALL_KEY \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
  !include \"${CMAKE_CURRENT_LIST_DIR}/nsis/pendly.nsh\"
  AllowSkipFiles off")
    set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS [[
  !insertmacro QuorleCheckWritable
  Call QuorleEndRunningCopies
  Call QuorleRemoveEarlier]])
    set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [[
  !insertmacro QuorleUninstallEntry
  !insertmacro QuorleRestartEnded]])
    set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [[
  Call un.QuorleEndRunningCopies]])
    # CMake's installer script asks for administrator rights and then installs for all
    # users; this copy of it installs for the current user only, as a 64-bit Unicode
    # installer (it runs under 64-bit wine, and takes any folder name).
    function(quorle_nsis_change from to)
        string(FIND "${nsis}" "${from}" at)
        if(at LESS 0)
            message(FATAL_ERROR "CMake's NSIS template has no \"${from}\" to make per-user")
        endif()
        string(REPLACE "${from}" "${to}" changed "${nsis}")
        set(nsis "${changed}" PARENT_SCOPE)
    endfunction()
    file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis)
    quorle_nsis_change("RequestExecutionLevel admin"
                       "RequestExecutionLevel user\n  Target amd64-unicode")
    quorle_nsis_change("SetShellVarContext all" "SetShellVarContext current")
    quorle_nsis_change("StrCpy $SV_ALLUSERS \"AllUsers\"" "StrCpy $SV_ALLUSERS \"JustMe\"")
    quorle_nsis_change("$DOCUMENTS\\" "@CPACK_NSIS_INSTALL_ROOT@\\")
    quorle_nsis_change("Function .onInit\n" "Function .onInit\n  !insertmacro QuorleOneSetup\n")
    # Moving an install elsewhere is confirmed on leaving the folder page.
    quorle_nsis_change("  !insertmacro MUI_PAGE_DIRECTORY\n"
                       "  !define MUI_PAGE_CUSTOMFUNCTION_LEAVE QuorleDirectoryLeave\n  !insertmacro MUI_PAGE_DIRECTORY\n")
    quorle_nsis_change("Function un.onInit\n"
                       "Function un.onInit\n  !insertmacro QuorleUninstallFromCopy\n  !insertmacro QuorleOneSetup\n")
    file(WRITE ${CMAKE_BINARY_DIR}/cpack-nsis/NSIS.template.in "${nsis}")
    list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/cpack-nsis)
endif()

include(CPack)
