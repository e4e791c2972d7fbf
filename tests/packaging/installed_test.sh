#!/usr/bin/env bash
# Makes the Debian package from this build folder, installs it with dpkg into a clean root
# (an overlay over this machine's root in a private mount and network namespace: the
# packages scripts/setup installed are there, the studio is not, nothing reaches the host)
# and goes the installed studio's road as the user "pupil": the command starts the studio
# with a project against the simulated controller, and a program is built with the
# installed build tree and downloaded. The source and build folders are hidden in there.
set -u
src=${1:?repository root}
build=${2:?build folder}

if [ -z "${TF_INSTALLED_INNER:-}" ]; then
  if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null || ! unshare -mn true 2>/dev/null; then
    echo "SKIP: installing a package into a private root needs root and mount namespaces"
    exit 77
  fi
  work=$(mktemp -d /tmp/tf-installed-XXXXXX)
  trap 'rm -rf "$work"' EXIT
  (cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
  deb=$(ls "$work"/pkg/tile-foundry_*.deb 2>/dev/null | head -1)
  [ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }
  echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
  TF_INSTALLED_INNER=1 unshare -mn --propagation private bash "$0" "$src" "$build" "$work" "$deb"
  exit $?
fi

work=${3:?}
deb=${4:?}
fail() { echo "FAIL: $*"; exit 1; }

# ---- the clean root ----
mkdir -p "$work/t"
mount -t tmpfs tmpfs "$work/t" || fail "tmpfs"
mkdir -p "$work/t/upper" "$work/t/work" "$work/t/root"
R=$work/t/root
mount -t overlay overlay -o "lowerdir=/,upperdir=$work/t/upper,workdir=$work/t/work" "$R" || fail "overlay over /"
mount -t proc proc "$R/proc" || fail "proc"
mount --rbind /dev "$R/dev" || fail "dev"
mount -t tmpfs tmpfs "$R/tmp" && chmod 1777 "$R/tmp"
mount -t tmpfs tmpfs "$R/run"
# What the build machine has and the package must not need.
for hide in "$src" "$build" "$(readlink -f "$src")" "$(readlink -f "$build")"; do
  [ -d "$R$hide" ] && mount -t tmpfs -o ro tmpfs "$R$hide"
done
ip link set lo up && ip addr add 10.20.30.40/32 dev lo || fail "private network"

# The simulated controller and the build test are not in the package: copied in.
cp "$deb" "$R/tmp/"
cp "$build/platform/controller-sim/controller-sim" "$build/tests/download/test_download_userfolder" "$R/tmp/"
mkdir -p "$R/tmp/lessons" && cp "$src/tests/canvas/corpus/motions.zvj" "$R/tmp/lessons/lesson 1.zvj"
chmod -R a+rX "$R/tmp/lessons"
in_root() { chroot "$R" "$@"; }

# The README's commands that need root, as written there; run as root here, so without
# their "sudo" (the root has none), and "$USER" is the pupil's account.
readme_command() {
  local line
  line=$(grep -E "^    sudo $1" "$src/README.md" | head -1 | sed -E 's/^    sudo //; s/[[:space:]]+#.*$//')
  [ -n "$line" ] || { echo "FAIL: the README has no command 'sudo $1'" >&2; return 1; }
  printf '%s\n' "$line"
}
in_root_readme() {  # folder, README command
  echo "README, as root in the clean root: $2"
  chroot "$R" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin USER=pupil DEBIAN_FRONTEND=noninteractive \
    sh -c "cd $1 && $2" </dev/null
}

in_root test -e /usr/bin/tile-foundry && { in_root dpkg -r tile-foundry >/dev/null 2>&1 || fail "a studio is installed and cannot be removed"; }
# The root has no network: apt takes the local package with the dependencies installed
# here, leaves out what the package only recommends, and does not ask.
printf '%s\n' 'APT::Get::Assume-Yes "true";' 'APT::Install-Recommends "false";' \
  >"$R/etc/apt/apt.conf.d/99tf-installed-test"
install_command=$(readme_command 'apt install ') || exit 1
case $install_command in
  "apt install ./$(basename "$deb")") ;;
  *) fail "the README installs '$install_command', the package is $(basename "$deb")" ;;
esac
in_root_readme /tmp "$install_command" >"$work/t/dpkg.txt" 2>&1 || { cat "$work/t/dpkg.txt"; fail "$install_command"; }
in_root dpkg -s tile-foundry >/dev/null 2>&1 || { cat "$work/t/dpkg.txt"; fail "the package is not installed"; }
echo "installed with the README's $install_command"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt5widgets5 libqscintilla2-qt5 libhidapi libjemalloc2 libpython3 make gcc-arm-none-eabi libnewlib-arm-none-eabi; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

app=/usr/lib/tile-foundry
for f in /usr/bin/tile-foundry $app/tile-foundry $app/tile-foundry-updater $app/libBluetoothAPI.so \
         $app/python/pytoc.py $app/UpdateInfo.json $app/Brontel_Module_GCC/mk/firmware.mk $app/Brontel_Module_GCC/src/firmware/runtime \
         $app/Brontel_Module_GCC/lib/libzelvorine.a $app/Brontel_Module_GCC/lib/flags \
         /usr/share/applications/tile-foundry.desktop /usr/share/mime/packages/tile-foundry.xml \
         /usr/share/icons/hicolor/scalable/apps/tile-foundry.svg /usr/share/icons/hicolor/48x48/apps/tile-foundry.png \
         /usr/share/icons/hicolor/256x256/apps/tile-foundry.png /usr/lib/udev/rules.d/70-tile-foundry-hid.rules \
         /usr/share/doc/tile-foundry/copyright; do
  in_root test -e "$f" || fail "$f is not installed"
done
# The example projects File > Example offers, each as the source ships it.
examples=0
while IFS= read -r -d '' example; do
  rel=${example#"$src/examples/"}
  cmp -s "$example" "$R$app/examples/$rel" || fail "$app/examples/$rel is not installed as the source ships it"
  examples=$((examples + 1))
done < <(find "$src/examples" -name '*.zvj' -print0)
[ "$examples" -gt 0 ] || fail "the source ships no example projects"
echo "$examples example projects installed in $app/examples"
[ "$(in_root readlink -f /usr/bin/tile-foundry)" = "$app/tile-foundry" ] || fail "/usr/bin/tile-foundry does not lead to $app"
# Not a word from the validator: a hint (two main categories, say) shows in the menus too.
desktop_check=$(in_root desktop-file-validate /usr/share/applications/tile-foundry.desktop 2>&1) || fail "desktop entry: $desktop_check"
[ -z "$desktop_check" ] || fail "desktop entry: $desktop_check"

if in_root test -f /usr/share/mime/globs2; then
  in_root grep -q ':application/x-tile-foundry-project:\*\.zvj$' /usr/share/mime/globs2 || fail "the .zvj type is not registered"
fi

# No path of the build machine in any installed file.
in_root dpkg -L tile-foundry >"$work/t/files.txt"
leaks=$(while read -r f; do
  [ -f "$R$f" ] && [ ! -L "$R$f" ] || continue
  for p in "$src" "$build" "$(readlink -f "$src")" "$(readlink -f "$build")"; do
    grep -qF -- "$p" "$R$f" && echo "$f holds $p"
  done
done <"$work/t/files.txt" | sort -u)
[ -z "$leaks" ] || { echo "$leaks"; fail "installed files name the build machine's folders"; }
echo "$(wc -l <"$work/t/files.txt") installed paths, none names $src or $build"

in_root id pupil >/dev/null 2>&1 || in_root useradd --create-home --shell /bin/sh pupil || fail "useradd"
# The troubleshooting commands: the serial group and the udev rule for a studio installed
# another way (the udevadm line needs the udev daemon of a running system: not run here).
groups_command=$(readme_command 'usermod ') || exit 1
in_root_readme / "$groups_command" || fail "$groups_command"
in_root id -nG pupil | grep -qw dialout || fail "$groups_command did not put pupil in dialout"
rule_command=$(readme_command 'cp packaging/udev/') || exit 1
rule_file=$(awk '{print $2}' <<<"$rule_command")
mkdir -p "$R/tmp/checkout/$(dirname "$rule_file")" && cp "$src/$rule_file" "$R/tmp/checkout/$rule_file" || fail "$rule_file is not in the repository"
# The folder comes with udev, which every desktop has; this machine may lack it.
mkdir -p "$R/etc/udev/rules.d"
in_root_readme /tmp/checkout "$rule_command" || fail "$rule_command"
cmp -s "$src/$rule_file" "$R/etc/udev/rules.d/$(basename "$rule_file")" || fail "$rule_command copied another file"
cmp -s "$src/$rule_file" "$R/usr/lib/udev/rules.d/$(basename "$rule_file")" || fail "the README's rule is not the one the package installs"
as_pupil() { chroot --userspec=pupil:pupil "$R" env -i HOME=/home/pupil PATH=/usr/bin:/bin LANG=C.UTF-8 \
  QT_QPA_PLATFORM=offscreen "$@"; }
as_pupil sh -c 'test -w "$HOME" && test ! -w /usr/lib/tile-foundry' || fail "pupil cannot write their home or can write the studio's folder"

# ---- the command, a project, the simulated controller over TCP ----
# Started by chroot itself, so that $! is the simulator's and the studio's own process (a
# function run in the background would be a shell of its own, and kill would miss them).
sim= studio=
trap 'for p in $studio $sim; do kill "$p" 2>/dev/null; done; wait' EXIT
chroot "$R" /tmp/controller-sim --tcp 20224 --listen 0.0.0.0 >"$work/t/sim.txt" 2>&1 &
sim=$!
for _ in $(seq 50); do grep -q '^tcp 20224' "$work/t/sim.txt" && break; sleep 0.1; done
grep -q '^tcp 20224' "$work/t/sim.txt" || { cat "$work/t/sim.txt"; fail "the simulator does not listen"; }
chroot --userspec=pupil:pupil "$R" env -i HOME=/home/pupil PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  sh -c 'cd /home/pupil && exec tile-foundry "/tmp/lessons/lesson 1.zvj" --tcp 1 --loglevel debug' >"$work/t/studio.txt" 2>&1 &
studio=$!
linked=
for _ in $(seq 300); do
  grep -q 'socket connected' "$work/t/studio.txt" && { linked=1; break; }
  kill -0 "$studio" 2>/dev/null || break
  sleep 0.1
done
log=$R"/home/pupil/.local/share/Zelvorine tessera/log/tessera-log.txt"
[ -n "$linked" ] || { tail -30 "$work/t/studio.txt"; kill "$studio" "$sim" 2>/dev/null; fail "the installed studio did not link to the simulator"; }
sleep 1
kill -0 "$studio" 2>/dev/null || { tail -30 "$work/t/studio.txt"; fail "the installed studio ended"; }
grep -q "install dir = \"$app\"" "$log" 2>/dev/null || { ls -la "$(dirname "$log")"; fail "the studio's log is not in pupil's data folder or names another folder"; }
# Opening a project records its folder as the last one opened.
grep -q '"/tmp/lessons"' "$R/home/pupil/.config/Zelvorine tessera/configs/config.json" || fail "the project was not opened"
kill "$studio" "$sim" 2>/dev/null
wait "$studio" "$sim" 2>/dev/null
for p in $studio $sim; do kill -0 "$p" 2>/dev/null && fail "process $p is left after kill"; done
studio= sim=
echo "the installed studio started as pupil, opened the project and linked to the simulator"

# ---- a program built with the installed build tree and downloaded ----
as_pupil TF_INSTALLED_APP_DIR=$app sh -c 'cd /tmp && exec /tmp/test_download_userfolder buildsAndDownloadsFromDataFolder:"installed tree"' \
  >"$work/t/userfolder.txt" 2>&1 || { cat "$work/t/userfolder.txt"; fail "building and downloading with the installed tree"; }
grep -q '^PASS   : .*buildsAndDownloadsFromDataFolder(installed tree)' "$work/t/userfolder.txt" \
  || { cat "$work/t/userfolder.txt"; fail "the installed tree's build did not run"; }
echo "pupil built a program with $app/Brontel_Module_GCC and downloaded it to the simulated controller"

# ---- removal ----
remove_command=$(readme_command 'apt remove ') || exit 1
in_root_readme /tmp "$remove_command" >"$work/t/remove.txt" 2>&1 || { cat "$work/t/remove.txt"; fail "$remove_command"; }
for f in /usr/bin/tile-foundry $app /usr/share/applications/tile-foundry.desktop /usr/lib/udev/rules.d/70-tile-foundry-hid.rules; do
  in_root test -e "$f" && fail "$f is left after removal"
done
echo "removed with the README's $remove_command"
