#!/usr/bin/env bash
# CI: the whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer in a
# second build folder. Any report stops the process that made it and fails its test; leaks are
# checked at every exit. The libraries SDL and OpenAL load at run time are kept mapped (a
# preloaded dlclose that does nothing) so that what they keep until exit stays reachable and any
# report names them; scripts/lsan-suppressions.txt lists third-party leaks only, never ours.
# The pictures, sounds and texts are the Linux build's ($VELMO_BUILD_DIR or ./build, brought up
# to date here), copied rather than generated again: the generator runs uninstrumented anyway, and
# its own tests run in that build.
#   bash scripts/ci-sanitize.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux="${VELMO_BUILD_DIR:-$here/build}"
build="${VELMO_SANITIZE_BUILD_DIR:-$here/build-asan}"
source "$here/scripts/lib/common.sh"
jobs=$(velmo_jobs)

VELMO_BUILD_DIR="$linux" bash "$here/scripts/linux-build.sh" velmo_content >/dev/null
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_SANITIZE=ON \
  -DVELMO_CONTENT_DIR="$linux/runtime" >/dev/null
cmake --build "$build" -j "$jobs"

keep="$build/keep-libraries.so"
cc -shared -fPIC -O2 -o "$keep" "$here/tests/sanitize/KeepLibraries.c"

export LD_PRELOAD="$keep${LD_PRELOAD:+:$LD_PRELOAD}"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:verify_asan_link_order=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
# intercept_tls_get_addr=0: the leak checker's walk of the thread-local blocks of libraries loaded
# at run time reads a bogus block under Debian 12's glibc and crashes its tracer; our own code's
# thread-local data is static and still scanned.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan-suppressions.txt:print_suppressions=0"
export SDL_VIDEODRIVER=offscreen
# No session bus: without one, SDL's D-Bus start-up forks to launch a bus. An instrumented process
# forked while a decoding thread holds the sanitizer's allocator lock has that lock held for ever in
# the child, which then hangs in its first allocation, and the game waits on it: the installed
# game under a virtual X server hung in about two starts in three this way. ("disabled:" makes
# libdbus give up at once.) The normal build keeps a player's D-Bus behaviour.
export DBUS_SESSION_BUS_ADDRESS=disabled:
cd "$build"
# The soak runs in the normal build (its short form here would only repeat BadFiles, slower), and
# the installed-game test runs its game under strace, where the leak checker cannot work.
status=0
ctest --output-on-failure -j "$jobs" --timeout 1200 -E '^(Soak|InstalledGame)$' || status=$?
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ctest --output-on-failure --timeout 600 -R '^InstalledGame$' || status=1
exit "$status"
