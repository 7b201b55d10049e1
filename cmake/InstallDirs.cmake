# Where an install puts things, relative to its prefix (GNU layout). Debian puts games in games/:
# the package is built with CORVALISSE_INSTALL_BINDIR=games. The program finds its assets from its
# own folder, so both layouts (and a prefix moved elsewhere) work.
include(GNUInstallDirs)
set(CORVALISSE_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING "the program's folder, relative to the prefix")
set(CORVALISSE_INSTALL_ASSETSDIR "${CMAKE_INSTALL_DATADIR}/corvalisse")
# The desktop's name for the game: the desktop entry, the metadata and the icons are all named so.
set(CORVALISSE_APP_ID "com.vardel.pelloruns.corvalisse")
