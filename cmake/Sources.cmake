# Every library's and program's sources, named one by one, in every build (a list is declared
# here even where its target is not built, as the browser platform's in the desktop build). A
# new .cpp in one of the checked folders goes into exactly one list below; configuring fails on a
# file that is in none or in two, so a file cannot be forgotten or compiled twice.

# Folders whose .cpp files (with those of their subfolders) must each be in one list; a tests/
# folder inside one keeps its programs' sources beside them.
set(VELMO_CHECKED_FOLDERS base render scene particles audio game shell platform gl11 tools/replay
  tools/bench)

# velmo_sources(VAR FILE...): VAR becomes the list of FILE... (paths from the top of the tree, made
# absolute), and each FILE is taken for velmo_check_sources.
function(velmo_sources var)
  set(files)
  foreach(file IN LISTS ARGN)
    list(APPEND files ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VELMO_LISTED_SOURCES ${ARGN})
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# Fails, naming each file, when a checked folder holds a .cpp that no list takes, when two lists
# take the same file, or when a list names a file that is not there.
function(velmo_check_sources)
  get_property(listed GLOBAL PROPERTY VELMO_LISTED_SOURCES)
  set(globs)
  foreach(folder IN LISTS VELMO_CHECKED_FOLDERS)
    list(APPEND globs ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  # CONFIGURE_DEPENDS: a file added later configures again at the next build, and fails there.
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${globs})
  list(FILTER found EXCLUDE REGEX "/tests/")
  set(problems)
  set(seen)
  foreach(file IN LISTS listed)
    if(file IN_LIST seen)
      string(APPEND problems "\n  ${file} is in two lists")
    endif()
    list(APPEND seen ${file})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${file})
      string(APPEND problems "\n  ${file} is listed but does not exist")
    endif()
  endforeach()
  foreach(file IN LISTS found)
    if(NOT file IN_LIST listed)
      string(APPEND problems "\n  ${file} is in no list")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "cmake/Sources.cmake does not match the tree:${problems}\n"
      "Name each source in the list of the library or program it belongs to (docs/CONVENTIONS.md).")
  endif()
endfunction()

# Files and codecs (platform/): each its own library, so a tool or a fuzz target takes only the
# reader it needs, without SDL.
velmo_sources(VELMO_FILES_SOURCES platform/Files.cpp)
velmo_sources(VELMO_INI_SOURCES platform/IniFile.cpp)
velmo_sources(VELMO_PNG_SOURCES platform/PngImage.cpp)
velmo_sources(VELMO_WAV_SOURCES platform/WavFile.cpp)
velmo_sources(VELMO_WAV_WRITER_SOURCES platform/WavWriter.cpp)
velmo_sources(VELMO_DECODE_SOURCES platform/DecodeAhead.cpp)

# The platform interface, its implementations, the GL context each asks for, the sound backends.
velmo_sources(VELMO_PLATFORM_SOURCES platform/Platform.cpp)
velmo_sources(VELMO_PLATFORM_SDL_SOURCES platform/SdlPlatform.cpp)
velmo_sources(VELMO_PLATFORM_SCRIPTED_SOURCES platform/ScriptedPlatform.cpp)
velmo_sources(VELMO_GL_CONTEXT_SOURCES platform/GlAttributes.cpp)
velmo_sources(VELMO_GLES_CONTEXT_SOURCES platform/web/GlesAttributes.cpp)
velmo_sources(VELMO_AUDIO_OPENAL_SOURCES platform/Audio.cpp)
velmo_sources(VELMO_AUDIO_MIXER_SOURCES platform/AudioMixer.cpp)
# The browser flavours of the two implementations, and the page's rules (plain C++ where it is
# not built for a page, so the tests check them natively).
velmo_sources(VELMO_PLATFORM_WEB_SOURCES platform/web/WebPlatform.cpp)
velmo_sources(VELMO_PLATFORM_WEB_SCRIPTED_SOURCES platform/web/WebScriptedPlatform.cpp)
velmo_sources(VELMO_BROWSER_PAGE_SOURCES platform/web/BrowserPage.cpp)

# The GL 1.1 subset over ES 2.0 and WebGL (its CPU arithmetic on its own, for the test that holds
# it against the desktop's), and the native ES 2.0 build's check programs.
velmo_sources(VELMO_GL11_MATHS_SOURCES gl11/GlMatrix.cpp gl11/GluImage.cpp)
velmo_sources(VELMO_GL11_SOURCES gl11/WebGl.cpp gl11/WebGlFront.cpp gl11/GlesBackend.cpp)
velmo_sources(VELMO_GLES2_PROBE_SOURCES platform/web/native/ContextProbe.cpp)
velmo_sources(VELMO_GLES2_HOOKS_SOURCES platform/web/native/SdlHooks.cpp)

# The game core, one library per layer, bottom to top.
velmo_sources(VELMO_BASE_SOURCES base/Input.cpp base/JsonWriter.cpp base/Random.cpp base/Settings.cpp
  base/Utils.cpp base/World.cpp)
velmo_sources(VELMO_RENDER_SOURCES render/Blend.cpp render/Color.cpp render/Font.cpp
  render/Frame.cpp render/Models.cpp render/Textures.cpp render/Transform.cpp)
velmo_sources(VELMO_SCENE_SOURCES scene/Scene.cpp scene/SceneObject.cpp)
velmo_sources(VELMO_PARTICLES_SOURCES particles/PEFire.cpp particles/PEFlowers.cpp
  particles/PEGleams.cpp particles/PEGrass.cpp particles/PELeaves.cpp particles/PERain.cpp
  particles/PESmoke.cpp particles/PEStars.cpp particles/PEStatics.cpp particles/PEStones.cpp
  particles/PEWater.cpp particles/ParticlesEmitter.cpp particles/ParticlesEngine.cpp
  particles/SOParticles.cpp)
velmo_sources(VELMO_AUDIO_SOURCES audio/AudioLifecycle.cpp audio/AudioReport.cpp audio/Music.cpp
  audio/Sound.cpp audio/SoundPatterns.cpp)
velmo_sources(VELMO_GAME_SOURCES game/Field.cpp game/Game.cpp game/GameDraw.cpp game/GameReport.cpp
  game/GameScene.cpp game/GameWorld.cpp game/SOBottom.cpp game/SOBottomPiece.cpp game/SOClouds.cpp
  game/SOGearwheel.cpp game/SOGround.cpp game/SOHouse1.cpp game/SOHouse2.cpp game/SOLantern.cpp
  game/SOLever.cpp game/SOPiston.cpp game/SOPistonBase.cpp game/SOPit.cpp game/SOPitLamp.cpp
  game/SOSky.cpp game/SOState.cpp game/SOTap.cpp game/SOTree.cpp game/SceneReport.cpp game/Story.cpp
  game/Strings.cpp game/Timer.cpp game/Weather.cpp)
velmo_sources(VELMO_SHELL_SOURCES shell/Events.cpp shell/Intro.cpp shell/Loading.cpp shell/Loop.cpp
  shell/LoopParts.cpp shell/Main.cpp shell/MenuScene.cpp shell/Options.cpp shell/Screen.cpp
  shell/ShellReport.cpp shell/Window.cpp)

# The programs over it: the game's main, the replay driver (its main beside the parts its tests
# and its browser page share), the benchmark and its browser page.
velmo_sources(VELMO_MAIN_SOURCES shell/VelmoMain.cpp)
velmo_sources(VELMO_REPLAY_DRIVER_SOURCES tools/replay/ReplayAudio.cpp tools/replay/ReplayCommand.cpp
  tools/replay/ReplayInput.cpp)
velmo_sources(VELMO_REPLAY_MAIN_SOURCES tools/replay/ReplayMain.cpp)
velmo_sources(VELMO_BENCH_SCENE_SOURCES tools/bench/BusiestScene.cpp)
velmo_sources(VELMO_BENCH_SOURCES tools/bench/BenchMain.cpp tools/bench/Batches.cpp
  tools/bench/Counters.cpp tools/bench/Figures.cpp tools/bench/Sections.cpp tools/bench/IniReading.cpp
  tools/bench/Startup.cpp)
velmo_sources(VELMO_WEB_BENCH_SOURCES tools/bench/WebBenchMain.cpp)

velmo_check_sources()
