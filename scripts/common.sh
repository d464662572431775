# Sourced by the scripts: the names they share.
#   BUILD_DIR  the build tree a script works in (each script has its own default)
#   JOBS       parallel build jobs (default: the cores this process may run on)
# The compiler cache (ccache) is used when installed, with the settings the build gives it
# (cmake/CompilerCache.cmake) so that a clone in any folder reuses the objects of another clone of
# the same machine. CCACHE_DISABLE=1 turns the cache off for a run; ccache's own variables
# (CCACHE_DIR, CCACHE_MAXSIZE ...) are honoured.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=${JOBS:-$(nproc)}

# What a script starts runs in a process group of its own (start_group, run_group), and a script
# that calls stop_groups_at_exit stops every such group however it ends: at its exit, and at INT,
# TERM or HUP (a terminal's Ctrl-C, kill, a closed terminal) at any moment, a build's compilers
# included. A command in the foreground would hold a signal's trap back until it ended; a group
# waited for does not. A script with more to clean up calls stop_groups in its own EXIT trap.
started_groups=()
start_group() {
    set -m
    "$@" &
    set +m
    started_groups+=("$!")
}
# Runs the command in a group of its own and waits for it; a group that has ended is forgotten, so
# that its number, given to another process later, is never signalled.
run_group() {
    start_group "$@"
    local status=0
    wait "${started_groups[-1]}" || status=$?
    unset 'started_groups[-1]'
    return "$status"
}
stop_groups() {
    local group
    for group in "${started_groups[@]}"; do
        kill -TERM -- "-$group" 2>/dev/null || true
    done
    for group in "${started_groups[@]}"; do
        wait "$group" 2>/dev/null || true
    done
    started_groups=()
}
stop_groups_at_exit() {
    trap stop_groups EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
}

# Prints the script's usage (its leading comment block, after the first line) and exits.
usage() {
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
    exit "${1:-0}"
}

# --help and --version as the first argument are answered at once, before anything is built.
answer_standard_options() {
    case "${1:-}" in
    -h | --help) usage ;;
    --version)
        echo "$(basename "$0") $(sed -n 's/^project(cardclient VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
        exit 0
        ;;
    esac
}

# The home a client plays in when it is started with "--home DEFAULT" and then these options: the
# last --home among them, as the client's own parsing takes it.
client_home() {
    local home=$1 expect_home=false arg
    shift
    for arg in "$@"; do
        if $expect_home; then
            home=$arg
            expect_home=false
        elif [ "$arg" = --home ]; then
            expect_home=true
        elif [[ "$arg" == --home=* ]]; then
            home=${arg#--home=}
        fi
    done
    printf '%s\n' "$home"
}

# One line on stderr and exit 2: the way a script refuses its arguments.
refuse() {
    echo "$(basename "$0"): $*" >&2
    echo "$(basename "$0"): see $(basename "$0") --help" >&2
    exit 2
}

# The tree the tests, the fuzz targets and the benchmarks' brief run share: clang with the address
# and undefined-behaviour sanitizers, the libraries carrying the fuzzer's coverage counters, shared
# libraries (the many test programs stay small). It is optimised as the sanitizers are usually run
# (-O1; the frame pointers stay, so their stack traces are whole) with line tables for debug
# information (file and line in every trace, a fraction of full debug information to compile and
# link), and linked by lld. A tree configured otherwise is configured anew.
configure_test_tree() {
    local build=$1
    if [ -f "$build/CMakeCache.txt" ] &&
        ! grep -q '^CLIENT_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
    local flags="-O1 -gline-tables-only"
    CC=clang CXX=clang++ cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_C_FLAGS_DEBUG="$flags" -DCMAKE_CXX_FLAGS_DEBUG="$flags" -DCLIENT_LINKER=lld \
        -DCLIENT_FUZZ=ON -DCLIENT_TESTS=ON -DCLIENT_BENCH=ON -DCLIENT_SHARED_LIBS=ON >/dev/null
}

# The tree scripts/run plays from: an optimised client with debug information, built by clang
# with Ninja as the test tree is, so its sources are compiled in the same batches and with the same
# precompiled headers (cmake/Unity.cmake, cmake/Precompiled.cmake). The includes each source needs
# are checked by scripts/check-includes instead, on the files a change touches. A tree configured
# with another compiler or generator is configured anew.
configure_release_tree() {
    local build=$1
    if [ -f "$build/CMakeCache.txt" ] &&
        { ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build/CMakeCache.txt" ||
            ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; }; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
    CC=clang CXX=clang++ cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCLIENT_TESTS=OFF >/dev/null
}
