# Cross build for 32-bit Windows with Debian's mingw-w64 toolchain (packages g++-mingw-w64-i686,
# mingw-w64-i686-dev). The third-party libraries come from scripts/windows-deps.sh, whose prefix
# is passed as VELMO_WINDOWS_DEPS (searched like a second sysroot); GL and GLU are mingw-w64's opengl32 and glu32 import libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(VELMO_MINGW_TRIPLE i686-w64-mingw32)

# The POSIX thread model, so that std::thread and friends exist in libstdc++ (Debian installs
# both; the win32 model lacks them in GCC 12).
find_program(CMAKE_C_COMPILER NAMES ${VELMO_MINGW_TRIPLE}-gcc-posix ${VELMO_MINGW_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${VELMO_MINGW_TRIPLE}-g++-posix ${VELMO_MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${VELMO_MINGW_TRIPLE}-windres REQUIRED)
set(CMAKE_FIND_ROOT_PATH /usr/${VELMO_MINGW_TRIPLE} ${VELMO_WINDOWS_DEPS})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMO_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 arithmetic for float and double, as on x86-64, so both builds round the same way; long
# double stays the x87's 80-bit format on both. Pentium 4 and later have SSE2.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
