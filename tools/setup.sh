# Sourced by ./run, ./test and .ci/run, from the top of the repository.

# Prints the packages of tools/packages.txt that are not installed.
missing_packages() {
    local package
    for package in $(sed 's/#.*//' tools/packages.txt); do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            echo "$package"
    done
}

stop_for_packages() {
    echo "Corvane needs these Debian 12 packages, or their equivalents:" "$@" >&2
    echo "Install them and try again. CORVANE_SKIP_SETUP=1 leaves this check out." >&2
    exit 1
}

install_packages() {
    [ -z "${CORVANE_SKIP_SETUP:-}" ] || return 0
    local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
    missing=$(missing_packages)
    [ -n "$missing" ] || return 0

    grep -qsx VERSION_CODENAME=bookworm /etc/os-release || stop_for_packages $missing
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || stop_for_packages $missing
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing:" $missing
    "${apt[@]}" update || echo "The package lists could not be updated; trying with the old ones." >&2
    "${apt[@]}" install --yes --no-install-recommends $missing || stop_for_packages $missing
}

# One job for each core, as far as the free memory gives each a gigabyte.
job_count() {
    awk -v cores="$(nproc)" '/^MemAvailable:/ { room = int($2 / 1048576) }
        END { print (room < 1 ? 1 : room < cores ? room : cores) }' /proc/meminfo
}

# build PRESET [TARGET...]
build() {
    local preset=$1 targets=("${@:2}")
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build "build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "${targets[@]:-all}"
}

# run_tests PRESET [CTEST OPTIONS]
run_tests() {
    ctest --test-dir "build/$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(job_count)}" \
        --output-on-failure --no-tests=error "${@:2}"
}
