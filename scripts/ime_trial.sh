#!/usr/bin/env bash
# The input-method trial on a real X display, by hand (not part of CI):
# Xvfb, a D-Bus session, fcitx5 with Anthy as the second input method and the
# main program, all inside a network namespace of their own, so that the
# program's datagrams never leave it. xdotool types as a person would:
#   1. "nihongo", Space, Return through the input method, then Return again:
#      "日本語" must reach the display;
#   2. a skill measurement over about a minute of such typing: the result must
#      be a figure, not "判定不能";
#   3. the display-only layout, then F1 three times: frameless, framed,
#      frameless.
# Screenshots of each step go to <trial folder>/shots/. Closing the program
# with SIGTERM saves the display log into the program folder: steps 1 and 2
# are checked in it, step 3 by the page tabs along the window's top. The
# script ends with status 1 when a check fails. The clicks go to places of
# the main window at its 640x480 as its layout puts them today.
#
# Run as root (it installs its Debian packages and makes the namespace):
#   [WINDOW_MANAGER=openbox] bash scripts/ime_trial.sh [HanasoMain] [trial folder]
# Without WINDOW_MANAGER the windows have no frames at all, and "framed" shows
# only as the page tabs; with openbox the window manager draws the frame.
# The program is copied into <trial folder>/prog, which becomes its program
# folder; the trial folder (default /tmp/ime-trial) is emptied first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
namespace=hanaso-ime
display=:77
caption_pattern='^Hanaso1\.0\.0'

if [[ ${1:-} != --inside ]]; then
  binary=$(realpath "${1:-$top/build/apps/HanasoMain}")
  trial=${2:-/tmp/ime-trial}
  [[ -x $binary ]] || { echo "no program at $binary" >&2; exit 2; }
  packages=(xvfb dbus-x11 fcitx5 fcitx5-anthy fcitx5-frontend-qt6 xdotool x11-apps imagemagick)
  [[ -n ${WINDOW_MANAGER:-} ]] && packages+=("$WINDOW_MANAGER")
  missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  if ((${#missing[@]})); then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  fi
  if [[ -d $trial && ! -d $trial/prog ]] && [[ -n $(ls -A "$trial") ]]; then
    echo "$trial holds something other than an earlier trial" >&2
    exit 2
  fi
  rm -rf "$trial"
  mkdir -p "$trial/prog" "$trial/shots"
  cp "$binary" "$trial/prog/HanasoMain"
  echo "program: $binary, $(stat -c '%s bytes, built %y' "$binary"), sha256 $(sha256sum "$binary" | cut -c1-16)"
  ip netns add "$namespace"
  trap 'ip netns delete "$namespace"' EXIT
  ip netns exec "$namespace" ip link set lo up
  # The program wants an address of its own besides loopback: a veth pair
  # with both ends in the namespace gives one, and what it sends stays there.
  ip netns exec "$namespace" ip link add hanaso0 type veth peer name hanaso1
  ip netns exec "$namespace" ip link set hanaso1 up
  ip netns exec "$namespace" ip address add 10.77.0.1/24 dev hanaso0
  ip netns exec "$namespace" ip link set hanaso0 up
  status=0
  ip netns exec "$namespace" bash "$0" --inside "$trial" || status=$?
  exit "$status"
fi

# === Inside the namespace ===================================================

trial=$2
shots=$trial/shots
export HOME=$trial/home DISPLAY=$display LANG=C.UTF-8
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_RUNTIME_DIR=$trial/run
mkdir -p "$XDG_CONFIG_HOME/fcitx5/conf" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

started=()
stop_started() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_started EXIT

say() { printf '%s %s\n' "$(date -u +%T)" "$*"; }
shot() {
  import -display "$display" -window root "$shots/$1.png"
  say "screenshot $shots/$1.png"
}
wait_for() {  # seconds, command...
  local tries=$(($1 * 10))
  shift
  until "$@" >/dev/null 2>&1; do
    ((--tries > 0)) || return 1
    sleep 0.1
  done
}

# --- X, D-Bus, fcitx5 ---------------------------------------------------------

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$trial/xvfb.log" 2>&1 &
started+=($!)
wait_for 10 xdpyinfo -display "$display"
if [[ -n ${WINDOW_MANAGER:-} ]]; then
  "$WINDOW_MANAGER" >"$trial/window-manager.log" 2>&1 &
  started+=($!)
  sleep 1
fi

eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
  { read -r address; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS='$address'; dbus_pid=$pid"; })"
started+=("$dbus_pid")

# Keyboard first, Anthy second; Ctrl+Space switches between them.
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=anthy

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=anthy
Layout=

[GroupOrder]
0=Default
EOF
cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'EOF'
[Hotkey/TriggerKeys]
0=Control+space

[Behavior]
ShareInputState=All
EOF

fcitx5 --disable=wayland >"$trial/fcitx5.log" 2>&1 &
started+=($!)
# Asked before it owns its name, the bus would start a second fcitx5.
fcitx_ready() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.fcitx.Fcitx5 | grep -q 'boolean true'
}
wait_for 15 fcitx_ready || { say "fcitx5 did not start"; exit 1; }
say "fcitx5 is running: input method $(fcitx5-remote -n)"

# --- The program --------------------------------------------------------------

cd "$trial/prog"
QT_QPA_PLATFORM=xcb QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx \
  ./HanasoMain --http-port 8080 >"$trial/hanaso.log" 2>&1 &
program_pid=$!
started+=("$program_pid")
main_window() { xdotool search --onlyvisible --name "$caption_pattern" | head -1; }
wait_for 30 bash -c "xdotool search --onlyvisible --name '$caption_pattern' | grep -q ."
window=$(main_window)
message_window=$(xdotool search --onlyvisible --name '^Hanasoからのメッセージ' | head -1 || true)
say "main window $window: $(xdotool getwindowgeometry "$window" | tr -s '\n ' ' ')"
# The first start shows the message window over the main one; it moves aside.
[[ -n $message_window ]] && xdotool windowmove "$message_window" 660 0
sleep 1

# Places in the main window at its 640x480: the tabs of the page control
# and the controls the trial uses, as the layout puts them.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-0.5}"; }
tab_save_beginner=(370 12)   # "保存" while only the beginner's pages show
tab_select=(101 12)          # "選択"
tab_display_input=(40 12)    # "表示・入力"
tab_display1=(316 12)        # "表示1" once every page shows
tab_input1=(588 12)          # "入力1" once every page shows
input_box=(300 470)          # RichEdit1, the input box at the bottom
measure_button=(48 45)       # "計測開始", then "計測終了", on the palette
type_line() {  # romaji typed through the input method, converted, committed, sent
  xdotool type --delay 110 "$1"
  sleep 0.3
  xdotool key space
  sleep 0.4
  xdotool key Return
  sleep 0.3
  xdotool key Return
  sleep 0.5
}

# The display log is saved when the program closes ("Hanaso終了時に自動保存する。").
click "${tab_save_beginner[@]}"
click 13 40
# Every page ("上級者用（全機能）"), for the skill palette and the layouts.
click "${tab_select[@]}"
click 21 89
click "${tab_display_input[@]}"

# --- 1. "にほんご" through the input method --------------------------------------

click "${input_box[@]}"
xdotool key Escape   # clears the guide the input box starts with
xdotool key ctrl+space
sleep 0.5
say "input method after Ctrl+Space: $(fcitx5-remote -n)"
shot 1-before
xdotool type --delay 150 nihongo
sleep 0.5
shot 2-preedit
xdotool key space
sleep 0.5
shot 3-converted
xdotool key Return
sleep 0.5
shot 4-committed
xdotool key Return
sleep 1
shot 5-displayed

# --- 2. A skill measurement over a minute of such typing ---------------------------

click "${tab_input1[@]}"
click 22 346   # "入力技能判定パレット"
click "${tab_display_input[@]}"
shot 6-palette
click "${measure_button[@]}"
click "${input_box[@]}"
lines=(nihongo jimakuwohyoujisuru kyouhaiitenkidesu nyuuryokuwosokuteisimasu kaigiwohajimemasu)
measure_start=$SECONDS
typed=0
while ((SECONDS - measure_start < 60)); do
  type_line "${lines[typed % ${#lines[@]}]}"
  typed=$((typed + 1))
done
shot 7-measuring
click "${measure_button[@]}" 1.5
say "typed $typed lines in $((SECONDS - measure_start)) s, then ended the measurement"
shot 8-measured

# --- 3. F1 in the display-only layout ---------------------------------------------------

click "${tab_display1[@]}"
xdotool mousemove --window "$window" 300 300
for _ in 1 2 3 4 5 6 7 8; do xdotool click 5; done   # down to "入力人数"
sleep 0.5
click 22 422 1   # "表示用"
shot 9-display-only
# The page tabs along the window's top show while it is framed.
tab_bar() { import -display "$display" -window "$(main_window)" -crop 640x22+0+0 +repage "$trial/$1.png"; }
tab_bar tabs-framed
f1_seen=()
for n in 1 2 3; do
  xdotool key F1
  sleep 1.5
  shot "10-f1-$n"
  tab_bar "tabs-$n"
  if compare -metric AE "$trial/tabs-framed.png" "$trial/tabs-$n.png" null: 2>/dev/null; then
    f1_seen+=(framed)
  else
    f1_seen+=(frameless)
  fi
done
say "F1 three times: ${f1_seen[*]}"

# --- Close as a user would, and read the display log ---------------------------------------

kill -TERM "$program_pid"
program_status=0
wait "$program_pid" || program_status=$?
say "the program closed with status $program_status; files in its folder:"
ls -l "$trial/prog"
shopt -s nullglob
logs=("$trial"/prog/[0-9]*.txt)
if ((${#logs[@]} == 0)); then
  say "no display log was saved"
  exit 1
fi
iconv -f CP932 -t UTF-8 "${logs[@]}" >"$trial/display-log.txt"
say "display log ${logs[*]} (as UTF-8 in $trial/display-log.txt)"
verdict=0
if grep -q '日本語' "$trial/display-log.txt"; then say "PASS: 日本語 is on the display"; else say "FAIL: no 日本語 on the display"; verdict=1; fi
if grep -q '入力技能点:判定不能' "$trial/display-log.txt"; then
  say "FAIL: the skill measurement says 判定不能"
  verdict=1
elif grep -q '^入力技能点:[0-9]' "$trial/display-log.txt"; then
  say "PASS: $(grep '^入力技能点:' "$trial/display-log.txt")"
else
  say "FAIL: no skill result in the display log"
  verdict=1
fi
grep -E '^(実入力秒数|変換の回数|変換キーを押した回数|キーストローク数|実入力速度):' "$trial/display-log.txt" |
  sed 's/^/    /'
if [[ ${f1_seen[*]} == "frameless framed frameless" ]]; then
  say "PASS: F1 gave frameless, framed, frameless"
else
  say "FAIL: F1 gave ${f1_seen[*]}"
  verdict=1
fi
exit "$verdict"
