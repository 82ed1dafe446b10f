#!/bin/sh
# Runs one shard of a test program in an order of its own: a test that needs
# what another left behind fails where it is made. The seed is printed
# first; HANASO_TEST_SEED=<seed> runs the same order again.
seed=${HANASO_TEST_SEED:-$(($(od -An -N4 -tu4 /dev/urandom) % 99999 + 1))}
echo "test order: --gtest_shuffle --gtest_random_seed=$seed"
exec "$@" --gtest_shuffle --gtest_random_seed="$seed"
