# Sourced by run.sh and test.sh: the compiler cache both builds share.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths relative to the checkout, so a clone in another folder reuses the cached objects.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
