# Checks shared by the set-up scripts (sourced, not run). They run as the user, who owns the
# build: sudo is asked for only where packages are installed (install-deps.sh).

# Stops a script started with sudo from a user's shell: it would leave a build/ (and a data
# folder in root's home) that the user's own runs cannot use.
refuse_sudo() {
  if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    echo "$(basename "$0"): run it as yourself (bash $0), not with sudo: it asks for sudo itself to install packages, and a build made as root cannot be used by $SUDO_USER" >&2
    exit 1
  fi
}

# Stops when build/ holds anything the user cannot write (left by an earlier run as root),
# and says how to mend it.
check_build_writable() {
  local blocked=""
  if [ -e build ]; then
    blocked=$(find build ! -writable -print -quit 2>/dev/null || true)
  elif [ ! -w . ]; then
    blocked=$PWD
  fi
  if [ -n "$blocked" ]; then
    echo "$(basename "$0"): $blocked is not writable by $(id -un) (made by an earlier run as root?); mend it with: sudo chown -R $(id -un): $PWD/build" >&2
    exit 1
  fi
}
