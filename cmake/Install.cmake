# `make install PREFIX=...`: the program, its assets, and what a desktop needs to show it in a menu
# (desktop entry, icons in the hicolor theme, AppStream metadata), the stage toolkit, the manual
# pages, the copyright file. The Debian packages (debian/) are made from this same install.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

if(TARGET corvalisse)
  install(TARGETS corvalisse RUNTIME DESTINATION ${CORVALISSE_INSTALL_BINDIR})
endif()
# The stage designer's tool is not a game: it goes with the other programs, whatever the game's
# folder is.
if(TARGET stagekit)
  install(TARGETS stagekit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${packaging}/stagekit.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The font licences stay beside the fonts: the OFL asks that every copy of the fonts carries it.
# The data scripts' README is for whoever writes stages, not for the game.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CORVALISSE_INSTALL_ASSETSDIR}
        REGEX "/init/README\\.md$" EXCLUDE)

install(FILES ${packaging}/${CORVALISSE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${CORVALISSE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Every size packaging/make-icons draws: the small ones are what menus and title bars pick.
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${packaging}/icons/${size}x${size}/${CORVALISSE_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${packaging}/icons/scalable/${CORVALISSE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging}/corvalisse.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# One copyright file for every install: the Debian one, which covers every file with its licence.
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
