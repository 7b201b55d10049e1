# Where an install puts things, relative to its prefix (GNU layout). Debian puts games in games/ and
# their data in share/games/: the Debian build (debian/rules) sets both folders below. The program
# finds its assets from its own folder, so every layout (and a prefix moved elsewhere) works.
include(GNUInstallDirs)
set(CORVALISSE_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING "the program's folder, relative to the prefix")
set(CORVALISSE_INSTALL_ASSETSDIR "${CMAKE_INSTALL_DATADIR}/corvalisse" CACHE STRING
    "the game's assets, relative to the prefix")
# The desktop's name for the game: the desktop entry, the metadata and the icons are all named so.
set(CORVALISSE_APP_ID "com.vardel.pelloruns.corvalisse")
