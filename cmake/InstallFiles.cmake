# What `cmake --install` puts beside the executables and the desktop files: the transcoder
# link, man pages, shell completion, the software-centre description and the package's
# documents. The package (cmake/Packaging.cmake) ships exactly this.

set(TONQUIL_MAINTAINER "Tonquil Maintainers <maintainers@tonquil.com>"
    CACHE STRING "Maintainer named in the package and its copyright file")
set(TONQUIL_HOMEPAGE "https://tonquil.com"
    CACHE STRING "Project homepage; the software-centre screenshot is published below it")
set(TONQUIL_FFMPEG_LINK_TARGET "${SYSTEM_FFMPEG}"
    CACHE FILEPATH "Transcoder the installed ffmpeg link points at")
string(REGEX REPLACE "/+$" "" TONQUIL_HOMEPAGE_URL "${TONQUIL_HOMEPAGE}")
set(TONQUIL_RELEASE_DATE "2026-12-18")
set(TONQUIL_DEBIAN_REVISION "1"
    CACHE STRING "Debian revision of the package, after the upstream version (1.0.0-1)")
set(TONQUIL_PACKAGE_VERSION ${PROJECT_VERSION}-${TONQUIL_DEBIAN_REVISION})

set(tonquil_docdir ${CMAKE_INSTALL_DATADIR}/doc/tonquil)
set(tonquil_gen ${CMAKE_BINARY_DIR}/install-files)
find_program(GZIP_PROGRAM gzip REQUIRED)

# Pages and the changelog are compressed as Debian ships them: maximum compression, no
# name or time stamp in the header, so a rebuild gives the same bytes.
function(tonquil_gzip target source output)
    get_filename_component(name ${output} NAME_WLE)
    get_filename_component(folder ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name}
        COMMAND ${GZIP_PROGRAM} -9nf ${folder}/${name}
        DEPENDS ${source} VERBATIM)
    set_property(TARGET ${target} APPEND PROPERTY SOURCES ${output})
endfunction()

add_custom_target(install-files ALL)
foreach(page tonquil.1 tonquil-cli.1)
    configure_file(${PROJECT_SOURCE_DIR}/Resources/man/${page}.in ${tonquil_gen}/${page} @ONLY)
    tonquil_gzip(install-files ${tonquil_gen}/${page} ${tonquil_gen}/man/${page}.gz)
    install(FILES ${tonquil_gen}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/Resources/completion/tonquil-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tonquil-cli)

configure_file(${PROJECT_SOURCE_DIR}/Resources/desktop/tonquil.metainfo.xml.in
               ${tonquil_gen}/tonquil.metainfo.xml @ONLY)
install(FILES ${tonquil_gen}/tonquil.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's documents: the licence (DEP-5), the package's change log (changelog.Debian,
# as the version has a Debian revision), the release notes and the README.
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${tonquil_gen}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${tonquil_gen}/changelog @ONLY)
tonquil_gzip(install-files ${tonquil_gen}/changelog ${tonquil_gen}/doc/changelog.Debian.gz)
tonquil_gzip(install-files ${PROJECT_SOURCE_DIR}/NEWS ${tonquil_gen}/doc/NEWS.gz)
tonquil_gzip(install-files ${PROJECT_SOURCE_DIR}/README.md ${tonquil_gen}/doc/README.md.gz)
install(FILES ${tonquil_gen}/copyright ${tonquil_gen}/doc/changelog.Debian.gz ${tonquil_gen}/doc/NEWS.gz
              ${tonquil_gen}/doc/README.md.gz
        DESTINATION ${tonquil_docdir})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tonquil)

# The installed executables find the transcoder beside them. The prefix is read when
# installing, so that `cmake --install --prefix` and DESTDIR put the link with the binaries.
# Where the link would be the transcoder itself (prefix /usr), none is made: the ffmpeg
# there is the one the link would name.
install(CODE "
    set(tonquil_bindir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(tonquil_target \"${TONQUIL_FFMPEG_LINK_TARGET}\")
    get_filename_component(tonquil_target_dir \"\${tonquil_target}\" DIRECTORY)
    get_filename_component(tonquil_target_name \"\${tonquil_target}\" NAME)
    file(REAL_PATH \"\${tonquil_bindir}\" tonquil_link_dir)
    file(REAL_PATH \"\${tonquil_target_dir}\" tonquil_target_dir)
    if(\"\${tonquil_link_dir}/ffmpeg\" STREQUAL \"\${tonquil_target_dir}/\${tonquil_target_name}\")
        message(STATUS \"Skipping: \$ENV{DESTDIR}\${tonquil_bindir}/ffmpeg (the transcoder itself)\")
    else()
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${tonquil_bindir}\")
        message(STATUS \"Installing: \$ENV{DESTDIR}\${tonquil_bindir}/ffmpeg -> \${tonquil_target}\")
        file(CREATE_LINK \"\${tonquil_target}\" \"\$ENV{DESTDIR}\${tonquil_bindir}/ffmpeg\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\$ENV{DESTDIR}\${tonquil_bindir}/ffmpeg\")
    endif()")
