# The Debian package of the installation (cpack -G DEB in a release build
# folder): lqn_<version>_<architecture>.deb, installed below /usr. Its
# dependencies are the packages of the shared libraries the programs link,
# as dpkg-shlibdeps finds them, and the fonts the forms print with.
set(CPACK_PACKAGE_NAME lqn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Print forms of as-built quality management for public-works construction")
set(CPACK_PACKAGE_DESCRIPTION "The print-form plug-ins LQN2100 and LQN2000, the host program lqnhost \
that prints a project's forms to PDF or PNG and shows the plug-ins' settings dialogs, the maintenance \
program UninstAdjust, and a sample construction project.")
set(CPACK_PACKAGE_CONTACT "LQN developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
include(CPack)
