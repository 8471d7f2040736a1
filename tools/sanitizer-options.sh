# Sourced by the sanitizer soaks: a sanitizer report of any kind ends the run with a failure,
# leaks included. The suppressions file names each platform allocation that is let go, and why.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
