# shellcheck shell=bash
# Shared by scripts/run and scripts/test: where the repository is, the Debian
# packages the build needs, ccache, and a few printing helpers.
# Sourced, not run; the caller has already done `set -euo pipefail`.

STUNTWORKS_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Everything the build, the tests and the benchmarks need on a fresh Debian machine
# (xvfb and xauth: the window's screenshots in scripts/test, on a machine without a display;
# python3: scripts/bench-compare and the level layout script scripts/levels/trackgen.py).
STUNTWORKS_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  libsqlite3-dev libbullet-dev libsdl2-dev libsdl2-ttf-dev libgl-dev fonts-dejavu-core
  nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3
)

say() { printf '==> %s\n' "$*"; }
warn() { printf '!!! %s\n' "$*" >&2; }

jobs_count() { nproc 2>/dev/null || echo 2; }

# Prints the packages of STUNTWORKS_PACKAGES that dpkg does not have installed.
missing_packages() {
  local pkg status
  for pkg in "${STUNTWORKS_PACKAGES[@]}"; do
    status="$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)"
    [[ "$status" == "installed" ]] || printf '%s\n' "$pkg"
  done
}

# Installs whatever is missing: directly as root, through `sudo -n` when that works
# without a password, else says exactly what to run and gives up.
ensure_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    warn "dpkg-query not found: this script expects Debian (or a Debian derivative)."
    return 1
  fi
  local missing=()
  mapfile -t missing < <(missing_packages)
  if ((${#missing[@]} == 0)); then
    say "build packages: all installed"
    return 0
  fi
  say "missing packages: ${missing[*]}"
  local -a as_root=()
  if [[ "$(id -u)" -ne 0 ]]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      as_root=(sudo -n)
    else
      warn "installing packages needs root. Run this, then try again:"
      warn "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}"
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  mapfile -t missing < <(missing_packages)
  if ((${#missing[@]} != 0)); then
    warn "still missing after apt-get install: ${missing[*]}"
    return 1
  fi
}

# ccache keeps its cache inside the repository (gitignored) unless told otherwise.
setup_ccache() {
  export CCACHE_DIR="${CCACHE_DIR:-$STUNTWORKS_ROOT/.cache/ccache}"
  # Paths relative to the checkout, so a second clone on the same machine hits the cache.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$STUNTWORKS_ROOT}"
  mkdir -p "$CCACHE_DIR"
}

# Configures and builds one preset; extra arguments go to `cmake --build`.
build_preset() {
  local preset="$1"
  shift
  (cd "$STUNTWORKS_ROOT" && cmake --preset "$preset" && cmake --build --preset "$preset" -j "$(jobs_count)" "$@")
}

# The flag that asks Google Benchmark for a short run: newer versions want a unit
# ("0.01s"), older ones (1.7 and before) a plain number of seconds.
bench_min_time_flag() {
  local bench="$1" seconds="$2"
  if "$bench" --help 2>&1 | grep -q '<float>s'; then
    printf -- '--benchmark_min_time=%ss\n' "$seconds"
  else
    printf -- '--benchmark_min_time=%s\n' "$seconds"
  fi
}
