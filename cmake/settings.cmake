# Settings store extras: the libFuzzer target (ZANTRO_FUZZ, clang only) and
# the load-and-read benchmark against libinih.
if(ZANTRO_FUZZ)
  # The store's sources are built into the target itself so that libFuzzer's
  # coverage instrumentation reaches them.
  add_executable(settings_fuzz ${CMAKE_SOURCE_DIR}/fuzz/settings_fuzz.cpp ${SETTINGS_SOURCES})
  target_include_directories(settings_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(settings_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  target_link_options(settings_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  set_target_properties(settings_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
else()
  pkg_check_modules(INIH IMPORTED_TARGET inih)
  if(INIH_FOUND)
    add_executable(settings_bench ${CMAKE_SOURCE_DIR}/bench/settings_bench.cpp)
    target_link_libraries(settings_bench PRIVATE zantro_settings PkgConfig::INIH)
    set_target_properties(settings_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  else()
    message(STATUS "libinih not found: the settings benchmark is not built")
  endif()
endif()
