#!/bin/sh
# Runs a test executable as the unprivileged user "pupil" when CTest runs as root, so that
# the studio meets what a pupil meets: a build tree it cannot write, its own data folder.
# Where pupil cannot reach the build (a checkout below a private home) it runs as is.
# Words after the executable are passed on to it.
exe=$1
shift
if [ "$(id -u)" -eq 0 ] && id pupil >/dev/null 2>&1; then
  if su pupil -s /bin/sh -c 'test -x "$0" && test -r "$1/buildtree/mk/firmware.mk"' "$exe" "$TF_SOURCE_DIR"; then
    exec su pupil -s /bin/sh -c 'cd /tmp && src=$1 && shift && exec env QT_QPA_PLATFORM=offscreen TF_SOURCE_DIR="$src" "$0" "$@"' "$exe" "$TF_SOURCE_DIR" "$@"
  fi
  echo "as_pupil: pupil cannot reach $exe; running as $(id -un)"
fi
exec "$exe" "$@"
