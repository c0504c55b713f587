# The app package lies beside the programs. The fonts and the configuration are copied here; tools/ makes the rest.
set(RUBBLEYARD_PACKAGE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/package)

foreach(font Inter-Regular.otf Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf Inter-Black.otf
        MaterialIcons-Regular.ttf)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/inter inter truetype/material-design-icons-iconfont REQUIRED)
    configure_file(${FONT_${font}} ${RUBBLEYARD_PACKAGE_DIR}/Fonts/${font} COPYONLY)
endforeach()

file(MAKE_DIRECTORY ${RUBBLEYARD_PACKAGE_DIR}/Config)
file(GLOB configuration CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/config/*)
foreach(file ${configuration})
    configure_file(${file} ${RUBBLEYARD_PACKAGE_DIR}/Config COPYONLY)
endforeach()
