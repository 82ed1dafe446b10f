# Sourced by test.sh and fuzz.sh: the one instrumented build (clang,
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage) that
# serves both the sanitizer suite and the fuzz targets.
instrumented_folder=build-asan
instrumented_options=(-DCMAKE_CXX_COMPILER=clang++-19 -DHANASO_SANITIZE=ON -DHANASO_FUZZ=ON -DHANASO_BENCH=OFF)
