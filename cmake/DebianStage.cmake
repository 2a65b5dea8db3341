# Run by CPack on the staged files before they are packed: moves the game where Debian keeps
# games (a plain `cmake --install` keeps bin/), compresses the manual page and writes the
# changelog Debian asks every package to carry. gzip -n keeps the build reproducible.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/${CPACK_MOODWEEK_BINDIR}/moodweek ${root}/games/moodweek)
execute_process(COMMAND rmdir ${root}/${CPACK_MOODWEEK_BINDIR} COMMAND_ERROR_IS_FATAL ANY)
set(doc ${root}/${CPACK_MOODWEEK_DOCDIR})
string(TIMESTAMP now "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${doc}/changelog
     "moodweek (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${CPACK_PACKAGE_VERSION}.\n\n"
     " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${now}\n")
foreach(file ${doc}/changelog ${root}/${CPACK_MOODWEEK_MANDIR}/man6/moodweek.6)
  execute_process(COMMAND gzip -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
