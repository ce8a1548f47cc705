# Installing the programs, with the dialog's desktop entry and icon, and packaging them as a
# Debian package (`cpack -G DEB` in the build directory).
include(GNUInstallDirs)

if(TARGET glasscalc)
  install(TARGETS glasscalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET glasscheck)
  install(TARGETS glasscheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The desktop menu entry and the icon theme's sizes: freedesktop desktops only.
if(TARGET glasscalc AND UNIX AND NOT APPLE)
  install(FILES ${PROJECT_SOURCE_DIR}/res/glasscalc.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  set(glass_icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  set(glass_icon_16 ${PROJECT_SOURCE_DIR}/res/pictures/icon_16.svg)
  set(glass_icon_32 ${PROJECT_SOURCE_DIR}/res/pictures/icon_32.svg)
  install(FILES ${glass_icon_32} DESTINATION ${glass_icon_dir}/scalable/apps RENAME glasscalc.svg)

  # The fixed sizes are rendered from the SVG sources at build time by a small Qt tool; the
  # 16 px size has its own drawing, the larger ones scale the four-pane window.
  if(NOT CMAKE_CROSSCOMPILING)
    find_package(Qt6 6.2 REQUIRED COMPONENTS Gui Svg)
    add_executable(glass_render_icon ${PROJECT_SOURCE_DIR}/res/render_icon.cpp)
    target_link_libraries(glass_render_icon PRIVATE Qt6::Gui Qt6::Svg glass_warnings)

    set(glass_icon_pngs)
    foreach(size IN ITEMS 16 32 48 64 128 256)
      if(size EQUAL 16)
        set(source ${glass_icon_16})
      else()
        set(source ${glass_icon_32})
      endif()
      set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/glasscalc.png)
      add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
        COMMAND glass_render_icon ${source} ${size} ${png}
        DEPENDS glass_render_icon ${source}
        COMMENT "Rendering the ${size} px application icon"
        VERBATIM)
      list(APPEND glass_icon_pngs ${png})
      install(FILES ${png} DESTINATION ${glass_icon_dir}/${size}x${size}/apps)
    endforeach()
    add_custom_target(glasscalc_icons ALL DEPENDS ${glass_icon_pngs})
  endif()
endif()

# Debian package.
set(CPACK_PACKAGE_NAME glasscalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "glasscalc team")
set(CPACK_PACKAGE_CONTACT "glasscalc team <glasscalc@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Checks of architectural glass panes to the Chinese codes")
set(CPACK_PACKAGE_DESCRIPTION "A desktop calculator for glass in buildings and curtain walls.
For one pane it derives the wind or seismic load, the bending stress of
each ply and the deflection, and marks each against the strength of the
glass and the deflection limit. The dialog is in Simplified Chinese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the programs' own links (the SVG plugins with libqt6svg6, the
# platform plugins with libqt6gui6); the fonts and Qt's translations are loaded at run time, so
# they are named here: without a Chinese font every Chinese character of the dialog is an empty
# box. The dialogs are drawn in AR PL UMing (and the about box in AR PL UKai), the calculation
# sheet in Liberation, DejaVu (superscripts, brackets, the ✓ of a check that passes), Noto CJK and
# Symbola (what none of them draws). A package is named once, either here or by the links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-arphic-uming, fonts-arphic-ukai, fonts-noto-cjk, fonts-liberation2, fonts-dejavu-core, "
    "fonts-dejavu-extra, fonts-symbola, qt6-translations-l10n")
include(CPack)
