# Installing the game as a desktop game: the binary, a menu entry, icons painted by the game's
# own picture code, AppStream metainfo and a manual page written from the options table. The
# pictures and the page are made at build time; nothing is read from the build folder at run
# time, as the content is compiled in.
include(GNUInstallDirs)

set(MOODWEEK_APP_ID "org.moodweek.moodweek" CACHE STRING
    "Reverse-DNS id of the desktop entry, the icon and the metainfo")
set(MOODWEEK_HOMEPAGE "https://moodweek.org/" CACHE STRING
    "Home page, ending in a slash; the metainfo's screenshot lies under it")
set(MOODWEEK_ICON_SIZES 48 128 256 512)

# The menu shows the game's own title, in both languages.
set(texts_json ${CMAKE_SOURCE_DIR}/data/texts.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${texts_json})
file(READ ${texts_json} texts)
string(JSON MOODWEEK_NAME_EN GET "${texts}" menuTitle en)
string(JSON MOODWEEK_NAME_ZH GET "${texts}" menuTitle zh)
# The day this version was built, or SOURCE_DATE_EPOCH's for a reproducible build.
string(TIMESTAMP MOODWEEK_RELEASE_DATE "%Y-%m-%d" UTC)

set(desktop_out ${CMAKE_BINARY_DIR}/desktop)
set(desktop_entry ${desktop_out}/${MOODWEEK_APP_ID}.desktop)
set(metainfo ${desktop_out}/${MOODWEEK_APP_ID}.metainfo.xml)
configure_file(desktop/moodweek.desktop.in ${desktop_entry} @ONLY)
configure_file(desktop/moodweek.metainfo.xml.in ${metainfo} @ONLY)

add_executable(moodweek-icons desktop/PaintIcons.cpp)
target_link_libraries(moodweek-icons PRIVATE mw_scenes)
add_executable(moodweek-manual desktop/WriteManual.cpp)
target_link_libraries(moodweek-manual PRIVATE mw_app)

set(icons_out ${desktop_out}/icons)
set(icon_files ${icons_out}/scalable/apps/${MOODWEEK_APP_ID}.svg)
foreach(size ${MOODWEEK_ICON_SIZES})
  list(APPEND icon_files ${icons_out}/${size}x${size}/apps/${MOODWEEK_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND moodweek-icons ${MOODWEEK_APP_ID} ${icons_out} ${MOODWEEK_ICON_SIZES}
  DEPENDS moodweek-icons
  COMMENT "Painting the icons")
set(manual ${desktop_out}/moodweek.6)
add_custom_command(
  OUTPUT ${manual}
  COMMAND moodweek-manual ${PROJECT_VERSION} ${manual}
  DEPENDS moodweek-manual
  COMMENT "Writing the manual page")
# Not installed: the picture to publish where the metainfo's screenshot points.
set(screenshots ${desktop_out}/screenshots)
add_custom_command(
  OUTPUT ${screenshots}/week.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${screenshots}
  COMMAND ${CMAKE_COMMAND} -E chdir ${screenshots} $<TARGET_FILE:moodweek> --headless --scene 1 --seed 7 --lang en
          --window 1600x900 --settings settings.txt --script ${CMAKE_SOURCE_DIR}/desktop/Screenshot.script > ${screenshots}/log.txt 2>&1
  DEPENDS moodweek desktop/Screenshot.script
  COMMENT "Taking the metainfo's screenshot")
add_custom_target(desktop_files ALL DEPENDS ${icon_files} ${manual} ${screenshots}/week.png)

install(TARGETS moodweek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${icons_out}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES desktop/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The install and the package are checked from this build tree, so the tests build nothing
# again. Both write the tree's install manifest, hence the lock.
if(MOODWEEK_TESTS)
  add_test(NAME install.validate
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/InstallTest.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                   ${MOODWEEK_APP_ID} ${PROJECT_VERSION} ${MOODWEEK_ICON_SIZES})
  add_test(NAME install.package
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/PackageTest.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
                   ${PROJECT_VERSION})
  set_tests_properties(install.validate install.package PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK install_manifest)
endif()
