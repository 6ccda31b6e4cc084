# The game's own data, generated at build time into the working folder:
# two skins, the splash picture, the sound effects, the font and the
# code-page table, and an empty save folder.
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)

set(ZANTRO_FONT_SOURCE /usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-Bold.otf
    CACHE FILEPATH "TrueType/OpenType font copied in as data/elegance.ttf")
if(NOT EXISTS ${ZANTRO_FONT_SOURCE})
  message(FATAL_ERROR "Font ${ZANTRO_FONT_SOURCE} not found: install fonts-urw-base35 (scripts/install-deps.sh)")
endif()

add_library(zantro_artkit STATIC
  ${CMAKE_SOURCE_DIR}/tools/artkit/Canvas.cpp
  ${CMAKE_SOURCE_DIR}/tools/skin/Theme.cpp
  ${CMAKE_SOURCE_DIR}/tools/skin/Blocks.cpp
  ${CMAKE_SOURCE_DIR}/tools/skin/Backdrop.cpp
  ${CMAKE_SOURCE_DIR}/tools/skin/Widgets.cpp)
target_include_directories(zantro_artkit PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zantro_artkit PUBLIC PkgConfig::SDL PkgConfig::JPEG)

add_executable(zantro_make_skin ${CMAKE_SOURCE_DIR}/tools/skin/MakeSkin.cpp)
target_link_libraries(zantro_make_skin PRIVATE zantro_artkit)
add_executable(zantro_make_splash ${CMAKE_SOURCE_DIR}/tools/skin/MakeSplash.cpp)
target_link_libraries(zantro_make_splash PRIVATE zantro_artkit)
add_executable(zantro_make_sounds ${CMAKE_SOURCE_DIR}/tools/MakeSounds.cpp)
add_executable(zantro_make_codepage ${CMAKE_SOURCE_DIR}/tools/MakeCodePage.cpp)
add_executable(zantro_look ${CMAKE_SOURCE_DIR}/tools/LookAtBoard.cpp)
target_link_libraries(zantro_look PRIVATE zantro_game zantro_artkit)

# The tools run during the build; a sanitizer build must not fail on the
# media libraries' own leftovers at exit.
set(ZANTRO_TOOL_ENV ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)
set(ZANTRO_FONT ${ZANTRO_GAME_DIR}/data/elegance.ttf)

add_custom_command(OUTPUT ${ZANTRO_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZANTRO_GAME_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E copy ${ZANTRO_FONT_SOURCE} ${ZANTRO_FONT}
  DEPENDS ${ZANTRO_FONT_SOURCE}
  COMMENT "Copying the game font")

add_custom_command(OUTPUT ${ZANTRO_GAME_DIR}/data/cp1251
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZANTRO_GAME_DIR}/data
  COMMAND ${ZANTRO_TOOL_ENV} $<TARGET_FILE:zantro_make_codepage> ${ZANTRO_GAME_DIR}/data/cp1251
  DEPENDS zantro_make_codepage
  COMMENT "Generating the code-page table")

set(ZANTRO_SKIN_FILES top.bmp bottom.bmp left.bmp right.bmp center.bmp back.jpg logo.bmp
    spot.bmp window.bmp marker.bmp gauge.bmp battery.bmp menu.bmp buttons.bmp a.bmp b.bmp)
set(ZANTRO_DATA_FILES ${ZANTRO_FONT} ${ZANTRO_GAME_DIR}/data/cp1251)
foreach(skin default ember)
  set(outputs)
  foreach(f ${ZANTRO_SKIN_FILES})
    list(APPEND outputs ${ZANTRO_GAME_DIR}/pics/${skin}/${f})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZANTRO_GAME_DIR}/pics/${skin}
    COMMAND ${ZANTRO_TOOL_ENV} $<TARGET_FILE:zantro_make_skin> ${skin} ${ZANTRO_FONT} ${ZANTRO_GAME_DIR}/pics/${skin}
    DEPENDS zantro_make_skin ${ZANTRO_FONT}
    COMMENT "Drawing the ${skin} skin")
  list(APPEND ZANTRO_DATA_FILES ${outputs})
endforeach()

add_custom_command(OUTPUT ${ZANTRO_GAME_DIR}/pics/splash.bmp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZANTRO_GAME_DIR}/pics
  COMMAND ${ZANTRO_TOOL_ENV} $<TARGET_FILE:zantro_make_splash> ${ZANTRO_FONT} ${ZANTRO_GAME_DIR}/pics/splash.bmp
  DEPENDS zantro_make_splash ${ZANTRO_FONT}
  COMMENT "Drawing the splash picture")
list(APPEND ZANTRO_DATA_FILES ${ZANTRO_GAME_DIR}/pics/splash.bmp)

set(ZANTRO_SOUND_FILES)
foreach(s sndStep sndKill sndNoStep sndMenu sndUndo)
  list(APPEND ZANTRO_SOUND_FILES ${ZANTRO_GAME_DIR}/sound/${s}.wav)
endforeach()
add_custom_command(OUTPUT ${ZANTRO_SOUND_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZANTRO_GAME_DIR}/sound
  COMMAND ${ZANTRO_TOOL_ENV} $<TARGET_FILE:zantro_make_sounds> ${ZANTRO_GAME_DIR}/sound
  DEPENDS zantro_make_sounds
  COMMENT "Synthesising the sound effects")
list(APPEND ZANTRO_DATA_FILES ${ZANTRO_SOUND_FILES})

file(MAKE_DIRECTORY ${ZANTRO_GAME_DIR}/save)
add_custom_target(game_data ALL DEPENDS ${ZANTRO_DATA_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZANTRO_GAME_DIR}/save)

# "Look at it": the full redraw of a sample board in both skins, as JPEG
# files in build/look/.
add_custom_target(look
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/look
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:zantro_look> default ${CMAKE_BINARY_DIR}/look/default
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:zantro_look> ember ${CMAKE_BINARY_DIR}/look/ember
  DEPENDS zantro_look game_data
  WORKING_DIRECTORY ${ZANTRO_GAME_DIR}
  COMMENT "Rendering the sample board")
