# What `cmake --install` puts under the prefix, and the Debian package CPack builds from it.
#   bin/kelvara, bin/kelvara-cli            the programs
#   bin/kelvara-launcher                    the menu's launcher: starts kelvara in the player's data directory
#   share/applications/kelvara.desktop      the menu entry
#   share/icons/hicolor/*/apps/kelvara.*    the icon, as SVG and as PNGs of the usual sizes
# The program needs nothing else at run time: its icon (and its help) are compiled into it.
include(GNUInstallDirs)

install(TARGETS kelvara-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(KELVARA_BUILD_GUI)
  install(TARGETS kelvara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(PROGRAMS ${CMAKE_SOURCE_DIR}/data/kelvara-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/data/kelvara.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/kelvara.svg DESTINATION ${icon_theme}/scalable/apps)
  foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/kelvara.png
            DESTINATION ${icon_theme}/${size}x${size}/apps)
  endforeach()
endif()

# `cpack` in a build tree makes kelvara_<version>_<arch>.deb. Its dependencies are read from
# the shared libraries the programs link (Qt 6, DDS, libstdc++); the Qt platform plugin,
# which nothing links, is named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvara Bridge")
set(CPACK_PACKAGE_CONTACT "Kelvara Bridge maintainers <maintainers@kelvara.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "duplicate contract bridge against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvara Bridge is a game of duplicate contract bridge. You sit South with a computer partner
against two computer opponents; every board is played in an Open Room, where you bid and
play, and in a Close Room, where the computer plays all four seats, and the two results are
compared in IMPs over a 16-board match. Japanese interface with English bridge terms.
Also contains kelvara-cli, a command-line tool that runs the game's engines.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The Japanese texts need a CJK font; the message boxes' buttons speak Japanese with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
