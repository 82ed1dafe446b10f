#!/bin/sh
# Runs one shard of a test program in an order of its own: a test that needs
# what another left behind fails where it is made. The seed is printed
# first; HANASO_TEST_SEED=<seed> runs the same order again.
#
# With --own-network first, the shard runs in a network namespace of its own
# with only its loopback up, where it may (as root): its cases bind the real
# ports, which are then the shard's alone, whatever else runs on the machine.
if [ "$1" = "--own-network" ]; then
  shift
  if [ "$(id -u)" = 0 ] && command -v unshare >/dev/null && unshare --net true 2>/dev/null; then
    exec unshare --net sh -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
  fi
fi
seed=${HANASO_TEST_SEED:-$(($(od -An -N4 -tu4 /dev/urandom) % 99999 + 1))}
echo "test order: --gtest_shuffle --gtest_random_seed=$seed"
exec "$@" --gtest_shuffle --gtest_random_seed="$seed"
