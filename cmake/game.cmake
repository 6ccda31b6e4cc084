# The game itself, built into its working folder; the scripted build of the
# same game that the end-to-end tests drive; the window test's helper.
add_executable(zantro ${CMAKE_SOURCE_DIR}/game/main.cpp)
target_link_libraries(zantro PRIVATE zantro_game)
set_target_properties(zantro PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZANTRO_GAME_DIR})

add_executable(zantro-scripted ${CMAKE_SOURCE_DIR}/game/mainScripted.cpp)
target_link_libraries(zantro-scripted PRIVATE zantro_game)
set_target_properties(zantro-scripted PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(TARGET game_data)
  add_dependencies(zantro game_data)
  add_dependencies(zantro-scripted game_data)
endif()

find_package(X11)
if(X11_FOUND AND NOT ZANTRO_FUZZ)
  add_executable(xclose ${CMAKE_SOURCE_DIR}/tools/xclose.cpp)
  target_link_libraries(xclose PRIVATE ${X11_LIBRARIES})
  target_include_directories(xclose PRIVATE ${X11_INCLUDE_DIR})
endif()

# The frame-cost benchmark (make bench).
if(NOT ZANTRO_FUZZ AND EXISTS ${CMAKE_SOURCE_DIR}/bench/frame_cost.cpp)
  add_executable(frame_cost ${CMAKE_SOURCE_DIR}/bench/frame_cost.cpp)
  target_link_libraries(frame_cost PRIVATE zantro_game)
  set_target_properties(frame_cost PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()

# The CPU that the new-game and rules screens take while they wait (make bench).
if(NOT ZANTRO_FUZZ AND EXISTS ${CMAKE_SOURCE_DIR}/bench/modal_screen_cpu.cpp)
  add_executable(modal_screen_cpu ${CMAKE_SOURCE_DIR}/bench/modal_screen_cpu.cpp)
  target_link_libraries(modal_screen_cpu PRIVATE zantro_game)
  set_target_properties(modal_screen_cpu PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  if(TARGET game_data)
    add_dependencies(modal_screen_cpu game_data)
  endif()
endif()

# The scripted game under ThreadSanitizer (make test-tsan).
if(ZANTRO_TSAN AND ZANTRO_TESTS)
  add_test(NAME ThreadSanitizer.ScriptedGame
    COMMAND sh ${CMAKE_SOURCE_DIR}/tests/tsan/scripted_game.sh ${ZANTRO_GAME_DIR} $<TARGET_FILE:zantro-scripted>)
  set_tests_properties(ThreadSanitizer.ScriptedGame PROPERTIES TIMEOUT 120)
endif()
