# `make install PREFIX=...`: the program, its assets, and what a desktop needs to show it in a menu
# (desktop entry, icons in the hicolor theme, AppStream metadata), the manual page, the licences.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

if(TARGET corvalisse)
  install(TARGETS corvalisse RUNTIME DESTINATION ${CORVALISSE_INSTALL_BINDIR})
endif()

# The licence texts stay beside the fonts too: the fonts are shipped with them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CORVALISSE_INSTALL_ASSETSDIR})

install(FILES ${packaging}/${CORVALISSE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${CORVALISSE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256 512)
  install(FILES ${packaging}/icons/${size}x${size}/${CORVALISSE_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${packaging}/icons/scalable/${CORVALISSE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging}/corvalisse.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/assets/fonts/GenJyuuGothic-Bold-LICENSE.txt
              ${PROJECT_SOURCE_DIR}/assets/fonts/KFhimaji-LICENSE.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/fonts)
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
