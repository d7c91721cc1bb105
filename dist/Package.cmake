# The Debian package of what `cmake --install` installs: `cpack -G DEB` in the build folder makes
# veltrano_<version>_amd64.deb, installed below /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrano)
set(CPACK_PACKAGE_VENDOR "the Veltrano developers")
set(CPACK_PACKAGE_CONTACT "Veltrano developers <maintainers@veltrano.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arrange circuit board artwork and print it at true size")
set(CPACK_PACKAGE_DESCRIPTION
    "Veltrano lays out home-made circuit board artwork for printing. It imports artwork from
BMP, PNG, TIFF, JPEG, PDF or SVG files, crops it, makes it black and white at a threshold,
and places the pieces on the two 16 cm x 10 cm boards of one A4 sheet, which it prints at
true size. Layouts are saved as .pla files; veltrano-cli reads, draws and converts them
without a window.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://veltrano.org/)
# The libraries the programs link are found by dpkg-shlibdeps; what they load by name at run
# time is not: the sheet's font and Qt's own dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
