# The web build: the game and the replay driver compiled to WebAssembly with emscripten
# (configured through emcmake, see scripts/web.sh), linked against zlib, libpng and SDL2 built
# by scripts/web-deps.sh (VELMO_WEB_DEPS) and against our GL 1.1 layer over WebGL
# (gl11/). The result is a static site: index.html (the game, with its script, styles,
# manifest, icons and a service worker for offline play), replay.html (the replay driver), their
# .js and .wasm, and one data package with the runtime folder's content, which the Linux build's
# generator made (VELMO_CONTENT_DIR).

set(VELMO_WEB_DEPS "" CACHE PATH "Prefix of the libraries built by scripts/web-deps.sh")
set(VELMO_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the static site is made")
if(NOT EXISTS "${VELMO_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "VELMO_WEB_DEPS must name the prefix scripts/web-deps.sh printed")
endif()
if(NOT EXISTS "${VELMO_CONTENT_DIR}/.content-stamp")
  message(FATAL_ERROR "VELMO_CONTENT_DIR must name a Linux build's runtime folder (build/runtime)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${VELMO_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${VELMO_WEB_DEPS})

# OpenAL Soft is not among the web libraries: the mixer backend plays through SDL's audio.
set(VELMO_AUDIO mixer CACHE STRING "" FORCE)
# The replay driver finds the runtime folder at the root of the page's file system.
set(VELMO_REPLAY_DEFAULT_DIR "/")

# Ours, not the stand-in in emscripten's sysroot, which would ask for (and download) its port.
find_package(SDL2 REQUIRED CONFIG PATHS ${VELMO_WEB_DEPS}/lib/cmake/SDL2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(VELMO_SDL2_LIBRARIES SDL2::SDL2-static)
# gl.h and glu.h are our layer's; the game links it where the desktop links the system's GL.
add_library(OpenGL::GL INTERFACE IMPORTED)
set_target_properties(OpenGL::GL PROPERTIES INTERFACE_LINK_LIBRARIES velmo_gl11)
add_library(OpenGL::GLU INTERFACE IMPORTED)

# The GL library, and the browser flavours of the desktop and scripted platforms, on the ES 2.0
# (WebGL 1) context it draws on (velmo_gles_context). Called from the top level once the platform
# libraries exist.
function(velmo_web_platforms)
  add_subdirectory(${CMAKE_SOURCE_DIR}/gl11 ${CMAKE_BINARY_DIR}/gl11)
  add_library(velmo_platform_web STATIC ${VELMO_PLATFORM_WEB_SOURCES})
  target_link_libraries(velmo_platform_web PUBLIC velmo_platform_sdl PRIVATE velmo_browser_page velmo_gl11
    ${VELMO_SDL2_LIBRARIES})
  add_library(velmo_platform_web_scripted STATIC ${VELMO_PLATFORM_WEB_SCRIPTED_SOURCES})
  target_link_libraries(velmo_platform_web_scripted PUBLIC velmo_platform_scripted
    PRIVATE velmo_browser_page velmo_gl11 ${VELMO_SDL2_LIBRARIES})
endfunction()

# Called from the top level once velmo and velmo-replay exist.
function(velmo_web_pages)
  # The runtime folder's content as one package both pages load into their file system root.
  set(data ${VELMO_WEB_SITE_DIR}/velmo.data)
  add_custom_command(
    OUTPUT ${data} ${VELMO_WEB_SITE_DIR}/velmo-data.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMO_WEB_SITE_DIR}
    COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${data}
      --preload ${VELMO_CONTENT_DIR}/textures@/textures ${VELMO_CONTENT_DIR}/sound@/sound
        ${VELMO_CONTENT_DIR}/local@/local ${VELMO_CONTENT_DIR}/options.ini@/options.ini
      --js-output=${VELMO_WEB_SITE_DIR}/velmo-data.js --no-node
    DEPENDS ${VELMO_CONTENT_DIR}/.content-stamp
    COMMENT "Packing the runtime folder's content for the pages"
    VERBATIM)
  # The game's page and what it shows before the game runs: its script and styles, the web app
  # manifest, the game's icon (the favicon, and the installed app's), the logo of the loading
  # screen; and the replay page.
  set(page_files index.html page.js page.css manifest.webmanifest cannot-start.js)
  set(pages)
  foreach(page ${page_files} replay.html)
    add_custom_command(
      OUTPUT ${VELMO_WEB_SITE_DIR}/${page}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/platform/web/${page} ${VELMO_WEB_SITE_DIR}/${page}
      DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/${page}
      VERBATIM)
    list(APPEND pages ${VELMO_WEB_SITE_DIR}/${page})
  endforeach()
  set(pictures icons/velmo48.png icons/velmo192.png icons/velmo512.png favicon.ico logo.png)
  set(picture_sources icons/velmo48.png icons/velmo192.png icons/velmo512.png icons/velmo.ico textures/logo.png)
  foreach(picture source IN ZIP_LISTS pictures picture_sources)
    add_custom_command(
      OUTPUT ${VELMO_WEB_SITE_DIR}/${picture}
      COMMAND ${CMAKE_COMMAND} -E copy ${VELMO_CONTENT_DIR}/${source} ${VELMO_WEB_SITE_DIR}/${picture}
      DEPENDS ${VELMO_CONTENT_DIR}/.content-stamp
      VERBATIM)
    list(APPEND pages ${VELMO_WEB_SITE_DIR}/${picture})
  endforeach()
  add_custom_target(velmo_site ALL DEPENDS ${data} ${pages})

  # No emscripten port is ever downloaded; audio is resumed by the page's first gesture;
  # memory grows with the data package; nothing of the game throws.
  # SDL's audio calls two of emscripten's library functions that nothing else pulls in; their
  # "$" names go through a file, past make and the shell.
  file(WRITE ${CMAKE_BINARY_DIR}/sdl-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set(common
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1
    -sMINIFY_HTML=0 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-library-funcs.json
    -sMAX_WEBGL_VERSION=1)
  foreach(target velmo velmo-replay)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELMO_WEB_SITE_DIR} SUFFIX .js)
    target_link_options(${target} PRIVATE ${common})
    add_dependencies(${target} velmo_site)
  endforeach()
  # The service worker that keeps the game's page for offline play, versioned by what it keeps.
  set(kept ./ ${page_files} ${pictures} velmo-data.js velmo.data velmo.js velmo.wasm)
  # velmo.js and velmo.wasm are the game's link outputs: the target stands for both.
  set(kept_paths ${pages} ${data})
  string(REPLACE ";" "|" kept_arg "${kept}")
  add_custom_command(
    OUTPUT ${VELMO_WEB_SITE_DIR}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -DSITE=${VELMO_WEB_SITE_DIR} -DFILES=${kept_arg}
      -DTEMPLATE=${CMAKE_SOURCE_DIR}/platform/web/service-worker.js -P ${CMAKE_SOURCE_DIR}/cmake/WebWorker.cmake
    DEPENDS velmo $<TARGET_FILE:velmo> ${kept_paths} ${CMAKE_SOURCE_DIR}/platform/web/service-worker.js ${CMAKE_SOURCE_DIR}/cmake/WebWorker.cmake
    COMMENT "Writing the page's service worker"
    VERBATIM)
  add_custom_target(velmo_worker ALL DEPENDS ${VELMO_WEB_SITE_DIR}/service-worker.js)

  # The replay page reports the driver's exit code, which needs the runtime to end with it.
  target_link_options(velmo-replay PRIVATE -sEXIT_RUNTIME=1)

  # What the bench page (tools/bench) links with too.
  set(VELMO_WEB_LINK_OPTIONS ${common} PARENT_SCOPE)
endfunction()
