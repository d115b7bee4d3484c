# The Debian package: `cpack -G DEB` in the build folder (tools/package does it all) makes
# tonquil_<version>-<revision>_<arch>.deb from what `cmake --install` installs under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonquil)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# GPL-3.0-or-later (COPYING). A Debian package has no licence field: its copyright file
# (packaging/copyright.in) carries it.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_PACKAGE_VENDOR Tonquil)
set(CPACK_PACKAGE_CONTACT "${TONQUIL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "audio converter that keeps tags, artwork and lyrics")
# The long description as dpkg shows it: lines within 80 columns, paragraphs apart.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tonquil converts audio files, and the sound of video files, into other"
    "audio formats: MP3, AAC, ringtones, FLAC, Opus and more. Files and"
    "folders dropped into a tab, one tab per output format, are converted"
    "several at once with ffmpeg, each with its tab's sample rate, bit rate"
    "and channels; tags, artwork and lyrics are copied into every output."
    ""
    "The window previews files with a built-in player and edits the tags of"
    "the outputs without touching the sources. tonquil-cli runs the same"
    "engine without a window, with JSON output for scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The install scripts see the final prefix (/usr) and the staging folder as DESTDIR, so
# that the transcoder link rule sees where it will really be.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TONQUIL_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TONQUIL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TONQUIL_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The transcoder is a program run as a child process, which the linker cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS ffmpeg)
# The window runs natively in a Wayland session instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
