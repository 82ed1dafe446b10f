# Sourced by test.sh and fuzz.sh: the one instrumented build (clang,
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage) that
# serves both the sanitizer suite and the fuzz targets. It compiles each
# target's sources eight to a unit (CMake's unity build): the heads they share
# are parsed once per unit, which takes the build's compile time to about a
# quarter, so that CI fits on two cores. File-local names are therefore
# distinct across the files of one target.
instrumented_folder=build-asan
instrumented_options=(-DCMAKE_CXX_COMPILER=clang++-19 -DHANASO_SANITIZE=ON -DHANASO_FUZZ=ON -DHANASO_BENCH=OFF
                      -DCMAKE_UNITY_BUILD=ON)
