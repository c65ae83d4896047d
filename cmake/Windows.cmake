# The Windows build's libraries and executables. The libraries are static builds from
# scripts/windows-deps.sh (found through CMAKE_PREFIX_PATH), and everything is linked statically,
# so the package is the two executables beside the runtime folder, without DLLs.

if(NOT EXISTS "${VELMO_CONTENT_DIR}/icons/velmo.ico")
  message(FATAL_ERROR "VELMO_CONTENT_DIR must name a Linux build's runtime folder (build/runtime)")
endif()

# OpenAL Soft is not among the Windows libraries: the mixer backend plays through SDL's audio.
set(VELMO_AUDIO mixer CACHE STRING "" FORCE)

# mingw-w64's GL/gl.h includes <windows.h>; without its multimedia part, whose PlaySound macro
# would rename the sound table's PlaySound in the files that see it and not in the others.
add_compile_definitions(WIN32_LEAN_AND_MEAN)

# velmo-replay.exe looks for the runtime folder beside itself unless --dir names one.
set(VELMO_REPLAY_DEFAULT_DIR "")

find_package(SDL2 REQUIRED CONFIG)
set(VELMO_SDL2_LIBRARIES SDL2::SDL2-static)
# Only the game's own code warns; the C and C++ runtimes go into the executables.
# No link time in the PE header, so the same source gives the same executables and zip.
add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp $<$<CONFIG:Release>:-s>)

# Called from the top level once velmo and velmo-replay exist.
function(velmo_windows_executables)
  # The game has no console window; the replay driver is a console program.
  set_target_properties(velmo PROPERTIES WIN32_EXECUTABLE ON OUTPUT_NAME velmo)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/velmo.rc.in ${CMAKE_BINARY_DIR}/velmo.rc @ONLY)
  target_sources(velmo PRIVATE ${CMAKE_BINARY_DIR}/velmo.rc)
  set_target_properties(velmo-replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELMO_RUNTIME_DIR})

  # The runtime folder: the Linux build's content beside the executables.
  velmo_copy_content()

  # scripts/ci-windows.sh's check of the INI reader against Windows' own, built by name only.
  add_executable(velmo-ini-compare EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/windows/IniCompare.cpp)
  target_link_libraries(velmo-ini-compare PRIVATE velmo_ini)
endfunction()
