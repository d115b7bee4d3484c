# The catalogues: lupdate reads every text of the window, the CLI and the core into
# translations/*.ts; lrelease compiles them into share/tonquil/translations of the build
# tree, where TQTranslations finds them beside bin/ as it does after installation.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Only complete catalogues are listed: the test refuses any unfinished entry.
set(TONQUIL_LANGUAGES de fr es it pt_BR ru zh_CN ja)
set(TONQUIL_TS_FILES)
foreach(lang ${TONQUIL_LANGUAGES})
    list(APPEND TONQUIL_TS_FILES ${PROJECT_SOURCE_DIR}/translations/tonquil_${lang}.ts)
endforeach()
set(TONQUIL_QM_DIR ${CMAKE_BINARY_DIR}/share/tonquil/translations)
set_source_files_properties(${TONQUIL_TS_FILES} PROPERTIES OUTPUT_LOCATION ${TONQUIL_QM_DIR})

file(GLOB_RECURSE TONQUIL_TR_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
# `cmake --build build --target update_translations` refreshes the catalogues from the sources.
qt_add_translations(tonquil-core
    TS_FILES ${TONQUIL_TS_FILES}
    SOURCES ${TONQUIL_TR_SOURCES}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
    LUPDATE_OPTIONS -locations none -no-obsolete -no-ui-lines
    QM_FILES_OUTPUT_VARIABLE TONQUIL_QM_FILES)
install(FILES ${TONQUIL_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tonquil/translations)
