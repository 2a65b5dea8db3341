# The Debian package, built by CPack from what cmake/Install.cmake installs:
#   cpack -G DEB   (scripts/package does it for a Release build)
# Its libraries are found by dpkg-shlibdeps; the fonts are named here, as no library links them.
set(MOODWEEK_MAINTAINER "moodweek maintainers <maintainers@moodweek.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME moodweek)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game of one school week of emotions")
set(CPACK_PACKAGE_DESCRIPTION [[
A run is one school week, Monday to Friday, and each day has ten turns on
a clock from 10:00 to 19:00. The player's cards put positive emotions on a
grid of tiles; desk events between the turns bring negative ones. At night
a new card is composed from the day's events. Played with a mouse or by
touch, in English or in Chinese.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MOODWEEK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MOODWEEK_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Chinese texts need a CJK font; emoji are drawn only where a colour emoji font is there.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian wants games in /usr/games, the manual page compressed and a changelog.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianStage.cmake)
set(CPACK_MOODWEEK_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_MOODWEEK_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_MOODWEEK_DOCDIR ${CMAKE_INSTALL_DOCDIR})
include(CPack)
