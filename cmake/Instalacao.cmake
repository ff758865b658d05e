# Installing like a Linux program, and the Debian package (scripts/pacote.sh):
#   <prefix>/lib/quorvant/     quorvant, quorvant-cli, dados-instalador
#   <prefix>/bin/              links to quorvant and quorvant-cli
#   <prefix>/share/quorvant/   the shipped program folder (VELTAR.ini, dados/, Figuras/)
#   <prefix>/share/applications, share/icons, share/doc/quorvant
# An installed program keeps each user's program folder in $XDG_DATA_HOME/quorvant
# (~/.local/share/quorvant), filled from share/quorvant on first use.
include(GNUInstallDirs)
set(QUORVANT_INSTALL_LIBEXEC ${CMAKE_INSTALL_LIBDIR}/quorvant)
if(CMAKE_INSTALL_LIBDIR MATCHES "/")  # a multiarch libdir: the programs stay in lib/quorvant
  set(QUORVANT_INSTALL_LIBEXEC lib/quorvant)
endif()

set(programas quorvant-cli dados-instalador)
if(QUORVANT_BUILD_GUI)
  list(PREPEND programas quorvant)
endif()
install(TARGETS ${programas} RUNTIME DESTINATION ${QUORVANT_INSTALL_LIBEXEC})

# Relative links, so the installed tree can be moved (or unpacked anywhere for a test).
set(ligacoes ${CMAKE_BINARY_DIR}/ligacoes)
file(MAKE_DIRECTORY ${ligacoes})
foreach(p ${programas})
  if(NOT p STREQUAL "dados-instalador")
    file(CREATE_LINK ../${QUORVANT_INSTALL_LIBEXEC}/${p} ${ligacoes}/${p} SYMBOLIC)
    install(FILES ${ligacoes}/${p} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/programa/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvant)
if(QUORVANT_BUILD_GUI)
  install(FILES ${CMAKE_SOURCE_DIR}/pacote/quorvant.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/src/ui/recursos/icone.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME quorvant.svg)
endif()

# Documentation: the data notice and the licences, and a changelog compressed as Debian
# wants it (no name or time stamp inside, so the package is reproducible).
set(doc ${CMAKE_INSTALL_DATADIR}/doc/quorvant)
execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/pacote/changelog
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/changelog.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/pacote/changelog)
install(FILES ${CMAKE_SOURCE_DIR}/pacote/copyright ${CMAKE_BINARY_DIR}/changelog.gz
              ${CMAKE_SOURCE_DIR}/programa/dados/FONTES.txt ${CMAKE_SOURCE_DIR}/programa/Figuras/LICENCA-limites.txt
        DESTINATION ${doc})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipe Quorvant")
set(CPACK_PACKAGE_CONTACT "Equipe Quorvant <quorvant@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time, so the libraries alone do not say so.
if(QUORVANT_BUILD_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "synthetic hourly climate years for solar energy design in Brazil")
# CPack puts the summary on the first line; the text below is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorvant 2 picks a site on a map of Brazil (a weather station, the solar
resource grids or an interpolation of stations), sets a collector surface
(tilt, azimuth, ground albedo) and generates a synthetic hourly climate year:
global, beam and diffuse irradiation on the horizontal and on the tilted
surface, and air temperature. It shows the year in interactive charts and
tables and exports it. The program and its messages are in Portuguese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)
include(CPack)
