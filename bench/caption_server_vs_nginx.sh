#!/usr/bin/env bash
# Page requests per second on loopback, 50 concurrent clients (wrk): the
# caption server with 500 requests held open, beside nginx serving the same
# page saved as a file, measured one after the other in one run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5}
for p in wrk nginx-light; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ -n "${missing[*]:-}" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
bash "$top/scripts/build.sh" >/dev/null

work=$(mktemp -d)
nginx_pid=""
cleanup() {
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The caption server runs a little longer than its wrk run.
HANASO_FAKE_IPV4= "$top/build/bench/bench_caption_server_load" "$work" $((seconds + 3)) &
hanaso_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
hanaso_port=$(cat "$work/port")

# nginx on the first port above the caption server's that it can bind.
start_nginx() {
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
    listen 127.0.0.1:$nginx_port;
    root $work;
    location / { default_type "text/html; charset=Shift_JIS"; index index.html; }
  }
}
CONF
  : >"$work/nginx-error.log"
  nginx -c "$work/nginx.conf" 2>/dev/null &
  nginx_pid=$!
  sleep 0.5
  # nginx logs a failed bind at once, then retries it for seconds.
  grep -q "bind()" "$work/nginx-error.log" || return 0
  kill "$nginx_pid"
  wait "$nginx_pid" 2>/dev/null || true
  nginx_pid=""
  return 1
}
for nginx_port in $(seq $((hanaso_port + 1)) $((hanaso_port + 20))); do
  start_nginx && break
done
[ -n "$nginx_pid" ] || { echo "nginx found no free port" >&2; exit 1; }

rate() { wrk -t2 -c50 -d"${seconds}s" "http://127.0.0.1:$1/" | awk '/Requests\/sec/ {print $2}'; }
hanaso=$(rate "$hanaso_port")
nginx=$(rate "$nginx_port")
echo "caption server: $hanaso requests/s (500 held), nginx one worker: $nginx requests/s"
awk -v a="$hanaso" -v b="$nginx" 'BEGIN { printf "ratio caption server / nginx: %.2f\n", a / b }'
wait "$hanaso_pid"
