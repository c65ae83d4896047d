# The runtime folder's content (pictures, sounds, texts, icons, options.ini) copied from a Linux
# build's runtime folder, for builds that do not run the generator themselves: the Windows build,
# and a second Linux build (the sanitizer build) that need not paint everything again.
set(VELMO_CONTENT_DIR "" CACHE PATH "A Linux build's runtime folder to take the pictures, sounds and texts from")

function(velmo_copy_content)
  set(stamp ${VELMO_RUNTIME_DIR}/.content-stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMO_CONTENT_DIR}/textures ${VELMO_RUNTIME_DIR}/textures
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMO_CONTENT_DIR}/sound ${VELMO_RUNTIME_DIR}/sound
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMO_CONTENT_DIR}/local ${VELMO_RUNTIME_DIR}/local
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMO_CONTENT_DIR}/icons ${VELMO_RUNTIME_DIR}/icons
    COMMAND ${CMAKE_COMMAND} -E copy ${VELMO_CONTENT_DIR}/options.ini ${VELMO_RUNTIME_DIR}/options.ini
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${VELMO_CONTENT_DIR}/.content-stamp
    COMMENT "Copying the runtime folder's content"
    VERBATIM)
  add_custom_target(velmo_content ALL DEPENDS ${stamp})
  add_dependencies(velmo velmo_content)
endfunction()
