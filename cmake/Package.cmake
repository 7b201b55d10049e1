# `make package`: a Debian package of the install above, built by CPack. dpkg-shlibdeps works out
# the library packages the program links (SDL2 and its image, font and mixer parts, SQLite,
# pugixml), so the dependencies follow what was really linked.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvalisse)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Corvalisse developers")
set(CPACK_PACKAGE_CONTACT "Corvalisse developers <corvalisse@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding puzzle game: a seal on the ice")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Flick the seal across a small board of ice: it slides until something stops it. \
Bring it to rest on the apple within the stage's move limit. Stages come in sections that open \
one another, every stage has a hint, and the game speaks Japanese and Hong Kong Chinese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
include(CPack)
