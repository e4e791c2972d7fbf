#!/bin/sh
# Runs a test executable as the unprivileged user "pupil" when CTest runs as root, so that
# the studio meets what a pupil meets: a build tree it cannot write, its own data folder.
exe=$1
if [ "$(id -u)" -eq 0 ] && id pupil >/dev/null 2>&1; then
  exec su pupil -s /bin/sh -c 'cd /tmp && exec env QT_QPA_PLATFORM=offscreen TF_SOURCE_DIR="$1" "$0"' "$exe" "$TF_SOURCE_DIR"
fi
exec "$exe"
