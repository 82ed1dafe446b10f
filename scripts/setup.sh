#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine.
set -euo pipefail
packages=(g++ cmake ninja-build ccache pkg-config lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev
  libharfbuzz-dev                            # the vertical forms of glyphs in vertical writing
  fonts-ipafont-gothic fonts-ipafont-mincho
  iproute2
  nftables                                   # routers that masquerade, in the punching test's namespaces
  libcurl4-openssl-dev                       # the address-exchange server's client
  libboost-dev                               # the caption server's HTTP request parser (Beast, headers only)
  qt6-base-dev qt6-qpa-plugins qt6-wayland  # the desktop front end
  qt6-translations-l10n                      # Qt's own dialogs and buttons in Japanese
  qt6-webengine-dev                          # the web page of the web cover
  qt6-multimedia-dev                         # the page video's player
  # Qt Multimedia plays files through GStreamer here: AVI, MP4, Matroska and
  # Ogg (base, good), their decoders (libav), ASF/WMV (ugly), MPEG program streams (bad).
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  gstreamer1.0-plugins-ugly gstreamer1.0-plugins-bad
  libxcb1-dev                                # asking whether the X display opens
  xvfb xauth x11-utils                       # its tests under a virtual X server
  chromium                                   # a real browser for the caption page's tests
  libreoffice-writer-nogui                   # a real word processor opens the saved note in its test
  ffmpeg                                     # a real caption reader turns the editor's SAMI export into SRT
  # The sanitizer build and the fuzz targets: clang's libFuzzer and sanitizer
  # runtimes. Version 19, not Debian's default 14: the leak check of 14 (and
  # of 16) takes a thread's dynamic TLS block that starts 16 bytes into a page
  # for one with a header before it, reads the allocator's own bytes there as
  # the block's bounds and crashes scanning them at exit; 19 asks its
  # allocator for the block's bounds.
  clang-19 libclang-rt-19-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
