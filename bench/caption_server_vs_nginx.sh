#!/usr/bin/env bash
# Page requests per second: the caption server beside nginx (one worker)
# serving the same page saved as a file, each confined to the same one core,
# with and without keep-alive, 50 clients, all in a network namespace of its
# own; the load generator (wrk) runs on one other core, then on two, since
# how hard the servers are driven moves the ratio. The servers take turns,
# round after round, and each round prints its ratio twice: by the requests
# answered, and by the requests each server answered per second of CPU it
# used (per core).
# Every answer is checked (wrk's script): status 200 and the page's bytes. A
# last round without keep-alive at 64 clients counts read errors.
#
#   sudo bash bench/caption_server_vs_nginx.sh [--seconds S] [--rounds N]
#        [--clients C] [--core K] [--before OTHER_bench_caption_server_load]
#
# The servers run on core K and wrk on the core after it, then on the two
# cores after it (one thread on each; only the first when one is left), all
# among the cores the bench was started on (taskset -c 2-7 bash bench/...
# keeps it off cores 0 and 1); K is the first of them unless given.
#
# The caption server is bench_caption_server_load of this tree, built in a
# folder of its own ($HANASO_BENCH_BUILD, by default
# ${TMPDIR:-/tmp}/hanaso-bench-build), never in the tree's own build folders.
# --before adds another build of it (the tree before a change) to every
# round, compared with nginx serving the page that build made. nginx and wrk are installed from Debian when missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# The cores this bench may use, one a line.
allowed_cores() {
  local list range
  list=$(taskset -pc $$ | sed 's/.*: //')
  for range in ${list//,/ }; do seq "${range%-*}" "${range#*-}"; done
}
seconds=5 rounds=7 clients=50 core=$(allowed_cores | sed -n 1p) before=""
inside=false
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --clients) clients=$2; shift 2 ;;
    --core) core=$2; shift 2 ;;
    --before) before=$(realpath "$2"); shift 2 ;;
    --inside) inside=true; shift ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
build=${HANASO_BENCH_BUILD:-${TMPDIR:-/tmp}/hanaso-bench-build}
# The cores wrk may run on: up to two after the servers' core.
wrk_cores=$(allowed_cores | awk -v k="$core" '$1 > k && n++ < 2' | paste -sd,)
most_wrk_threads=$(tr , '\n' <<<"$wrk_cores" | grep -c . || true)
allowed_cores | grep -x "$core" >/dev/null && [ "$most_wrk_threads" -ge 1 ] ||
  { echo "core $core and a core after it must be among those allowed: $(allowed_cores | paste -sd,)" >&2; exit 2; }

if ! $inside; then
  [ "$(id -u)" -eq 0 ] || { echo "needs root: the bench runs in a network namespace of its own" >&2; exit 1; }
  missing=()
  for p in wrk nginx-light; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
  source "$top/scripts/compiler_cache.sh"
  cmake -S "$top" -B "$build" -G Ninja -DHANASO_PCH=OFF >/dev/null
  cmake --build "$build" -j 3 --target bench_caption_server_load >/dev/null
  args=(--seconds "$seconds" --rounds "$rounds" --clients "$clients" --core "$core")
  [ -n "$before" ] && args+=(--before "$before")
  exec unshare --net -- bash "$0" --inside "${args[@]}"
fi

ip link set lo up
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
echo "load at start: $(cut -d' ' -f1-3 /proc/loadavg); servers on core $core, wrk on cores $wrk_cores"

# Each caption server serves for the whole bench.
modes=$((2 * most_wrk_threads))
servers=$((2 + (${#before} > 0 ? 2 : 0)))  # the targets: each caption server and nginx with its page
serving=$(((rounds * modes * servers + servers + 2) * (seconds + 1) + 20))
declare -A port pid
start_caption_server() { # name binary
  mkdir -p "$work/$1"
  rm -f "$work/$1/port"
  HANASO_FAKE_IPV4= taskset -c "$core" "$2" "$work/$1" "$serving" >"$work/$1/out" &
  pids+=($!)
  pid[$1]=$!
  for _ in $(seq 300); do [ -s "$work/$1/port" ] && break; sleep 0.1; done
  port[$1]=$(cat "$work/$1/port")
}
# Each build serves the page it made; nginx serves each of those pages too
# (/after/, /before/), so that every ratio compares the very same bytes.
start_caption_server after "$build/bench/bench_caption_server_load"
[ -n "$before" ] && start_caption_server before "$before"

port[nginx]=$((port[after] + 1))
cat >"$work/nginx.conf" <<CONF
daemon off;
worker_processes 1;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work;
  proxy_temp_path $work;
  fastcgi_temp_path $work;
  uwsgi_temp_path $work;
  scgi_temp_path $work;
  server {
    listen 127.0.0.1:${port[nginx]};
    root $work/www;
    location / { default_type "text/html; charset=Shift_JIS"; index index.html; }
  }
}
CONF
taskset -c "$core" nginx -c "$work/nginx.conf" &
pids+=($!)
for _ in $(seq 100); do pgrep -P "${pids[-1]}" >/dev/null && break; sleep 0.1; done

# The targets wrk loads: each caption server, and nginx serving its page.
declare -A path page
for server in after ${before:+before}; do
  mkdir -p "$work/www/$server"
  cp "$work/$server/index.html" "$work/www/$server/index.html"
  path[$server]=/ page[$server]=$work/$server/index.html
  port[nginx_$server]=${port[nginx]} path[nginx_$server]=/$server/ page[nginx_$server]=$work/$server/index.html
  pid[nginx_$server]=$(pgrep -P "${pids[-1]}")
done

# wrk's check of every answer: status 200 and the page's very bytes.
for target in "${!page[@]}"; do
  cat >"$work/check-$target.lua" <<LUA
local threads = {}
function setup(thread) table.insert(threads, thread) end
function init()
  local file = io.open("${page[$target]}", "rb")
  page = file:read("*a")
  file:close()
  bad = 0
end
function response(status, headers, body)
  if status ~= 200 or body ~= page then bad = bad + 1 end
end
function done()
  local total = 0
  for _, thread in ipairs(threads) do total = total + thread:get("bad") end
  io.write("wrong answers: ", total, "\n")
end
LUA
  curl -s "http://127.0.0.1:${port[$target]}${path[$target]}" | cmp -s - "${page[$target]}" ||
    { echo "$target does not serve its page" >&2; exit 1; }
done

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Prints "requests/s requests-per-cpu-second errors" for one server, with wrk
# on $client_threads threads on $client_cores.
measure() { # server clients keep|close
  local header=() before_ticks after_ticks out requests errors
  [ "$3" = close ] && header=(-H "Connection: close")
  before_ticks=$(cpu_ticks "${pid[$1]}")
  out=$(taskset -c "$client_cores" wrk -t"$client_threads" -c"$2" -d"${seconds}s" "${header[@]}" -s "$work/check-$1.lua" \
    "http://127.0.0.1:${port[$1]}${path[$1]}")
  after_ticks=$(cpu_ticks "${pid[$1]}")
  requests=$(awk '/requests in/ {print $1}' <<<"$out")
  errors=$(awk '/Socket errors/ {printf "%s", $0} /Non-2xx/ {printf " %s", $0} /wrong answers/ {if ($3 > 0) printf " %s", $0}' <<<"$out")
  awk -v r="$requests" -v s="$seconds" -v t=$((after_ticks - before_ticks)) -v hz="$(getconf CLK_TCK)" -v e="$errors" \
    'BEGIN { printf "%.0f %.0f %s\n", r / s, (t > 0 ? r / (t / hz) : 0), e }'
}

order=(after nginx_after ${before:+before nginx_before})
for client_threads in $(seq "$most_wrk_threads"); do
  client_cores=$(cut -d, -f1-"$client_threads" <<<"$wrk_cores")
  for mode in keep close; do
    declare -A ratios=()
    for round in $(seq "$rounds"); do
      line="wrk on $client_threads core(s), round $round $([ $mode = keep ] && echo "keep-alive   " || echo "no keep-alive")"
      declare -A rate=() percpu=()
      # The servers take turns, each round starting with the next one.
      for i in $(seq 0 $((${#order[@]} - 1))); do
        server=${order[$(((i + round) % ${#order[@]}))]}
        read -r rate[$server] percpu[$server] errors < <(measure "$server" "$clients" "$mode")
        [ -n "$errors" ] && line+=" [$server:$errors]"
      done
      for server in after ${before:+before}; do
        ratio=$(awk -v a="${rate[$server]}" -v b="${rate[nginx_$server]}" 'BEGIN { printf "%.2f", a / b }')
        core_ratio=$(awk -v a="${percpu[$server]}" -v b="${percpu[nginx_$server]}" \
          'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
        line+=" | $server ${rate[$server]}/s (${percpu[$server]}/cpu-s), nginx ${rate[nginx_$server]}/s"
        line+=" (${percpu[nginx_$server]}/cpu-s): ratio $ratio, per core $core_ratio"
        ratios[$server]+="$core_ratio "
      done
      echo "$line"
    done
    for server in after ${before:+before}; do
      echo "wrk on $client_threads core(s), $mode $server/nginx per core, median of $rounds rounds:" \
        "$(tr ' ' '\n' <<<"${ratios[$server]}" | grep . | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')" \
        "(load $(cut -d' ' -f1-3 /proc/loadavg))"
    done
  done
done

client_cores=$wrk_cores client_threads=$most_wrk_threads
for server in "${order[@]}"; do
  read -r r p errors < <(measure "$server" 64 close)
  echo "64 clients without keep-alive, $server: $r/s ${errors:-no errors}"
done
echo "load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
