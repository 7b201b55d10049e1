# The Debian packages are built from debian/ with dpkg-buildpackage (`make deb`, `make package`),
# out of the install that cmake/Install.cmake describes; CMake itself makes no package.
