#!/usr/bin/env bash
# Builds and checks everything CI checks:
#   test     warnings as errors, all tests           (build/test)
#   package  install, build the example against it   (build/package)
#   asan     the tests under ASan + UBSan + LSan     (build/asan)
#   fuzz     every fuzz_* target for 60 s with clang (build/fuzz)
#   bench    the benchmarks are built, not run       (build/test)
# Usage: ./test.sh [--quick]   --quick runs the first two stages only.
# WY_UPDATE_GOLDENS=1 makes the golden-image tests rewrite their expected pictures.
# The test and asan stages also run each test program whole, in one process, in a shuffled order
# (a case that leans on what an earlier one left behind fails there); WY_SHUFFLE_SEED=N repeats
# the order of an earlier run, which the summary names.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# The comment block at the top of this file, without its '#'.
usage() {
    sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
}

quick=0
for arg in "$@"; do
    if [[ "$arg" == -h || "$arg" == --help ]]; then
        usage
        exit 0
    fi
done
for arg in "$@"; do
    case "$arg" in
        --quick) quick=1 ;;
        *) echo "test.sh: unknown argument '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done

jobs="${WY_JOBS:-$(nproc)}"
fuzz_seconds=60
# Asserts stay on in the optimised test build.
optimised_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g")

tools/install-deps.sh --for test || exit 1

summary=()
failed=0
tests_passed=0
tests_failed=0
# What the running stage found, one line each; they go under its row of the summary.
details=()

# Runs one stage, records its result, its time and its findings.
stage() {
    local name="$1"
    shift
    echo
    echo "=== $name ==="
    local start=$SECONDS
    details=()
    if "$@"; then
        summary+=("$(printf '%-8s ok      %4ds' "$name" $((SECONDS - start)))")
    else
        summary+=("$(printf '%-8s FAILED  %4ds' "$name" $((SECONDS - start)))")
        failed=1
    fi
    local d
    for d in "${details[@]}"; do
        summary+=("         $d")
    done
}

# ctest with its normal output; adds its counts to the totals.
run_ctest() {
    local build="$1" log
    log="$(mktemp)"
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" 2>&1 | tee "$log"
    local rc=${PIPESTATUS[0]}
    local line
    line="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)"
    rm -f "$log"
    if [[ "$line" =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        local bad=${BASH_REMATCH[1]} all=${BASH_REMATCH[2]}
        tests_failed=$((tests_failed + bad))
        tests_passed=$((tests_passed + all - bad))
        if [[ $bad -eq 0 ]]; then
            details+=("$all of $all tests passed in $build")
        else
            details+=("$((all - bad)) of $all tests passed in $build, $bad did not")
        fi
    else
        details+=("no test results from $build")
    fi
    if [[ $rc -ne 0 && -d "$build/test-output" ]]; then
        echo "Pictures of failed comparisons: $build/test-output/"
    fi
    return "$rc"
}

# ctest runs each case in a process of its own; here each test program runs whole, its cases
# in a shuffled order, side by side. Each program counts as one test run in the totals.
shuffle_seed="${WY_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}"
run_whole_shuffled() {
    local build="$1" dir="$1/whole-shuffled"
    rm -rf "$dir"
    mkdir -p "$dir"
    local programs=() p
    for p in "$build"/tests/test_*; do
        [[ -f "$p" && -x "$p" ]] && programs+=("$p")
    done
    for p in "${programs[@]}"; do
        while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do
            wait -n
        done
        local name="${p##*/}"
        (
            WY_BACKEND=headless timeout 1200 "$p" --gtest_shuffle --gtest_random_seed="$shuffle_seed" >"$dir/$name.log" 2>&1
            echo $? >"$dir/$name.rc"
        ) &
    done
    wait
    local bad=() good=0
    for p in "${programs[@]}"; do
        local name="${p##*/}"
        if [[ "$(cat "$dir/$name.rc" 2>/dev/null)" == 0 ]]; then
            good=$((good + 1))
        else
            bad+=("$name")
            echo "$name, whole and shuffled (--gtest_shuffle --gtest_random_seed=$shuffle_seed), failed:"
            grep -E '^\[  FAILED  \]|Failure|ERROR|Sanitizer' "$dir/$name.log" | head -n 40
            echo "(the whole output: $dir/$name.log)"
        fi
    done
    tests_passed=$((tests_passed + good))
    tests_failed=$((tests_failed + ${#bad[@]}))
    if [[ ${#programs[@]} -eq 0 ]]; then
        details+=("no test programs in $build to run whole")
        return 1
    fi
    if [[ ${#bad[@]} -eq 0 ]]; then
        details+=("$good of $good test programs passed whole and shuffled in $build (seed $shuffle_seed)")
        return 0
    fi
    details+=("$good of ${#programs[@]} test programs passed whole and shuffled in $build (seed $shuffle_seed), not ${bad[*]}")
    return 1
}

stage_test() {
    cmake -S . -B build/test -G Ninja "${optimised_flags[@]}" -DWY_WERROR=ON -DWY_TESTS=ON -DWY_BENCH=ON \
        && cmake --build build/test -j "$jobs" || return 1
    local rc=0
    run_ctest build/test || rc=1
    run_whole_shuffled build/test || rc=1
    return "$rc"
}

# The package as another program sees it: build/test installed to a fresh prefix, the example
# configured and built against that prefix alone, its form checked and pictured by the
# installed wyform, and the demonstration's findings compared with the list the README explains.
stage_package() {
    local out=build/package
    local prefix="$PWD/$out/prefix" wyform="$PWD/$out/prefix/bin/wyform"
    rm -rf "$out"
    mkdir -p "$out"
    cmake --install build/test --prefix "$prefix" >"$out/install.log" 2>&1 || { cat "$out/install.log"; return 1; }
    # The example's CMakeLists.txt is the README's lines exactly (below its opening comment).
    if ! diff -u <(sed -n '/^## Using the pack/,/^## /{/^```cmake$/,/^```$/p}' README.md | sed '1d;$d') \
        <(sed '/^#/d' examples/hello-dialog/CMakeLists.txt); then
        echo "the README's CMake lines and examples/hello-dialog/CMakeLists.txt differ"
        return 1
    fi
    cmake -S examples/hello-dialog -B "$out/hello-dialog" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=$prefix" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF || return 1
    cmake --build "$out/hello-dialog" -j "$jobs" || return 1

    # The form class wy_add_form wrote, and what the installed wyform writes, are the stored copy.
    diff -u tests/formclass/HelloDialog.form.h "$out/hello-dialog/wy_forms/hello-dialog/HelloDialog.form.h" \
        || { echo "the example's generated header differs from tests/formclass/HelloDialog.form.h"; return 1; }
    diff -u tests/formclass/HelloDialog.form.h <("$wyform" header examples/hello-dialog/HelloDialog.dfm) \
        || { echo "wyform header of the example differs from tests/formclass/HelloDialog.form.h"; return 1; }
    echo "wyform header of the example: the stored copy"

    # Consumers whose description has a fault: the build stops at the description's FILE:LINE.
    consumer_fails() {
        local name="$1" expected="$2" edit="$3"
        shift 3
        local dir="$out/$name"
        mkdir -p "$dir"
        cp -r examples/hello-dialog "$dir/src"
        sed -i "$edit" "$dir/src/HelloDialog.dfm"
        local line
        line="$(grep -n "$expected" "$dir/src/HelloDialog.dfm" | head -n 1 | cut -d: -f1)"
        cmake -S "$dir/src" -B "$dir/build" -G Ninja "-DCMAKE_PREFIX_PATH=$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF "$@" \
            >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; return 1; }
        cmake --build "$dir/build" >"$dir/build.log" 2>&1
        echo "$dir/src/HelloDialog.dfm:$line"
    }
    local at
    at="$(consumer_fails broken-form Captoin 's/^    Caption = .&More.$/    Captoin = '"'"'\&More'"'"'/')" || return 1
    if ! grep -qF "$at: error: TWySpeedButton has no property 'Captoin'" "$out/broken-form/build.log" \
        || [[ -x "$out/broken-form/build/hello-dialog" ]]; then
        cat "$out/broken-form/build.log"
        echo "a misspelt property did not stop the build at $at"
        return 1
    fi
    echo "a misspelt property stops the build: $(grep -F "$at: error:" "$out/broken-form/build.log")"
    at="$(consumer_fails shared-accelerator "Caption = '&English'" '0,/&Deutsch/s//\&English/')" || return 1
    if ! grep -q "HelloDialog.dfm:[0-9]*: error: .*accelerator" "$out/shared-accelerator/build.log" \
        || [[ -x "$out/shared-accelerator/build/hello-dialog" ]]; then
        cat "$out/shared-accelerator/build.log"
        echo "a finding of wyform check did not stop the build"
        return 1
    fi
    cmake -S "$out/shared-accelerator/src" -B "$out/shared-accelerator/build" -DWY_FORM_FINDINGS_AS_WARNINGS=ON >/dev/null \
        && cmake --build "$out/shared-accelerator/build" >"$out/shared-accelerator/warned.log" 2>&1 \
        && grep -q "HelloDialog.dfm:[0-9]*: warning: .*accelerator" "$out/shared-accelerator/warned.log" \
        || { cat "$out/shared-accelerator/warned.log"; echo "WY_FORM_FINDINGS_AS_WARNINGS did not make the finding a warning"; return 1; }
    echo "a finding stops the build, and with WY_FORM_FINDINGS_AS_WARNINGS=ON is a warning: ok"

    # A description embedded under another name than its class's is refused at configure time.
    local misnamed="$out/misnamed"
    mkdir -p "$misnamed/src"
    printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(Misnamed LANGUAGES CXX)' \
        'find_package(WyButtons 0.1 REQUIRED)' \
        "wy_add_resources(misnamed_resources MYFORM=RCDATA=$PWD/examples/hello-dialog/HelloDialog.dfm)" \
        >"$misnamed/src/CMakeLists.txt"
    if cmake -S "$misnamed/src" -B "$misnamed/build" -G Ninja "-DCMAKE_PREFIX_PATH=$prefix" >"$misnamed/log" 2>&1; then
        echo "a description embedded as MYFORM for class THelloDialog was configured without a word"
        return 1
    fi
    # CMake wraps its messages: the words are compared, not the lines.
    if ! tr -s ' \n' '  ' <"$misnamed/log" \
        | grep -q "HelloDialog.dfm describes class THelloDialog, which ReadComponentResource looks up as THELLODIALOG, not MYFORM"; then
        cat "$misnamed/log"
        echo "wy_add_resources did not name the class and the resource it expected"
        return 1
    fi
    echo "wy_add_resources refuses MYFORM for THelloDialog: ok"

    echo "wyform check examples/hello-dialog/HelloDialog.dfm"
    "$wyform" check examples/hello-dialog/HelloDialog.dfm || { echo "the example's form has findings"; return 1; }
    "$wyform" snap examples/hello-dialog/HelloDialog.dfm -o "$out/hello_dialog.png" || return 1
    if ! cmp -s "$out/hello_dialog.png" tests/golden/hello_dialog.png; then
        if [[ "${WY_UPDATE_GOLDENS:-}" == 1 ]]; then
            cp "$out/hello_dialog.png" tests/golden/hello_dialog.png
            echo "rewrote tests/golden/hello_dialog.png"
        else
            echo "wyform snap of the example differs from tests/golden/hello_dialog.png: see $out/hello_dialog.png"
            return 1
        fi
    fi

    # The second example: a settings dialog of the platform's input controls.
    cmake -S examples/print-settings -B "$out/print-settings" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=$prefix" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF || return 1
    cmake --build "$out/print-settings" -j "$jobs" || return 1
    echo "wyform check examples/print-settings/PrintSettings.dfm"
    "$wyform" check examples/print-settings/PrintSettings.dfm || { echo "the settings example's form has findings"; return 1; }
    "$wyform" snap examples/print-settings/PrintSettings.dfm -o "$out/print_settings.png" || return 1
    if ! cmp -s "$out/print_settings.png" tests/golden/print_settings.png; then
        if [[ "${WY_UPDATE_GOLDENS:-}" == 1 ]]; then
            cp "$out/print_settings.png" tests/golden/print_settings.png
            echo "rewrote tests/golden/print_settings.png"
        else
            echo "wyform snap of the settings example differs from tests/golden/print_settings.png: see $out/print_settings.png"
            return 1
        fi
    fi

    echo "wyform check demo/Sample.dfm"
    local rc=0
    "$wyform" check demo/Sample.dfm >"$out/demo-check.txt" || rc=$?
    if [[ $rc -ne 1 ]]; then
        echo "wyform check demo/Sample.dfm exited with $rc, not 1 (findings)"
        return 1
    fi
    diff -u tests/wyform/demo-check.expected "$out/demo-check.txt" || { echo "the demonstration's findings changed"; return 1; }

    # The example itself, ended by Escape on a virtual display where one can be had.
    if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
        local result
        result="$(timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
            "$1" & pid=$!
            xdotool search --sync --name "^Hello$" windowactivate --sync >/dev/null 2>&1
            xdotool key Escape
            wait $pid' _ "$out/hello-dialog/hello-dialog")"
        echo "hello-dialog: $result"
        [[ "$result" == "modal result: 2 (Cancel)" ]] || return 1
        # Space toggles the focused check box (Duplex), Enter takes the Default button.
        result="$(timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
            "$1" & pid=$!
            xdotool search --sync --name "^Print settings$" windowactivate --sync >/dev/null 2>&1
            xdotool key space Return
            wait $pid' _ "$out/print-settings/print-settings" | tr '\n' ';')"
        echo "print-settings: $result"
        [[ "$result" == "modal result: 1 (OK);printer: none;copies: 1;orientation: Portrait;duplex: yes;collate: yes;colour: as the printer likes;margin: 10 mm;pages: all;" ]] \
            || return 1
        # The menu bar by its keys: Alt+F opens File, P chooses Print, which ends the dialog as OK.
        result="$(timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
            "$1" & pid=$!
            xdotool search --sync --name "^Print settings$" windowactivate --sync >/dev/null 2>&1
            xdotool key alt+f p
            wait $pid' _ "$out/print-settings/print-settings" | head -n 1)"
        echo "print-settings, File > Print: $result"
        [[ "$result" == "modal result: 1 (OK)" ]] || return 1
        # File > Print to File: the save dialog takes a typed name in a folder that exists, adds
        # its default extension and writes nothing; Enter on the settings then ends them as OK.
        # Without a window manager the focus is given, not asked for by activating.
        local to_file="$PWD/$out/print-to-file"
        rm -rf "$to_file" && mkdir -p "$to_file"
        result="$(timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
            "$1" & pid=$!
            xdotool search --sync --name "^Print settings$" windowactivate --sync >/dev/null 2>&1
            xdotool key alt+f f
            xdotool search --sync --name "^Print to file$" windowfocus --sync >/dev/null 2>&1
            xdotool type "$2/report"
            xdotool key Return
            for _ in $(seq 100); do xdotool search --name "^Print to file$" >/dev/null 2>&1 || break; sleep 0.1; done
            xdotool search --name "^Print settings$" windowfocus --sync >/dev/null 2>&1
            xdotool key Return
            wait $pid' _ "$out/print-settings/print-settings" "$to_file" | tail -n 1)"
        echo "print-settings, File > Print to File: $result"
        [[ "$result" == "to file: $to_file/report.prn" ]] || return 1
        [[ -z "$(ls -A "$to_file")" ]] || { echo "the save dialog wrote into its folder"; return 1; }
    fi
}

stage_asan() {
    # LeakSanitizer works in this environment (no ptrace restriction), so leaks fail the tests.
    local -x ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
    local -x UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWY_WERROR=ON -DWY_SANITIZE=ON -DWY_TESTS=ON -DWY_BENCH=OFF \
        && cmake --build build/asan -j "$jobs" || return 1
    local rc=0
    run_ctest build/asan || rc=1
    run_whole_shuffled build/asan || rc=1
    return "$rc"
}

stage_fuzz() {
    local -x ASAN_OPTIONS=detect_leaks=1
    local -x UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" \
        -DWY_WERROR=ON -DWY_FUZZ=ON -DWY_TESTS=OFF -DWY_BENCH=OFF || return 1
    local targets
    mapfile -t targets < <(ninja -C build/fuzz -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): .*/\1/p' | sort -u)
    if [[ ${#targets[@]} -eq 0 ]]; then
        echo "No fuzz targets."
        return 0
    fi
    cmake --build build/fuzz -j "$jobs" --target "${targets[@]}" || return 1

    local work=build/fuzz/run
    rm -rf "$work"
    mkdir -p "$work"
    # Fuzzers run side by side, one per core; each leaves its exit code in a file.
    local target
    for target in "${targets[@]}"; do
        local name="${target#fuzz_}" corpus="$work/$target/corpus"
        mkdir -p "$corpus" "$work/$target/artifacts"
        for seeds in "fuzz/corpus/$name" "fuzz/corpus/$target"; do
            [[ -d "$seeds" ]] && cp -r "$seeds/." "$corpus/"
        done
        while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do
            wait -n
        done
        echo "$target: ${fuzz_seconds}s on $(find "$corpus" -type f | wc -l) seeds"
        (
            "build/fuzz/fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=30 -print_final_stats=1 \
                -artifact_prefix="$work/$target/artifacts/" "$corpus" >"$work/$target/log" 2>&1
            echo $? >"$work/$target/rc"
        ) &
    done
    wait
    local bad=0
    for target in "${targets[@]}"; do
        local runs
        runs="$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target/log" | grep -o '[0-9]*$')"
        if [[ "$(cat "$work/$target/rc" 2>/dev/null)" == 0 ]]; then
            echo "$target: ${runs:-?} runs, no crash"
            details+=("$target: ${runs:-?} runs, 0 crashes")
        else
            echo "$target: CRASHED; the input is in $work/$target/artifacts/"
            tail -n 60 "$work/$target/log"
            details+=("$target: ${runs:-?} runs, 1 crash (input in $work/$target/artifacts/)")
            bad=1
        fi
    done
    return "$bad"
}

stage_bench() {
    local benches
    mapfile -t benches < <(ninja -C build/test -t targets all | sed -n 's/^\(bench_[A-Za-z0-9_]*\): .*/\1/p' | sort -u)
    if [[ ${#benches[@]} -eq 0 ]]; then
        echo "No benchmarks."
        return 0
    fi
    cmake --build build/test -j "$jobs" --target "${benches[@]}" || return 1
    # Listing starts each program without timing anything.
    local b
    for b in "${benches[@]}"; do
        local listed
        listed="$("build/test/bench/$b" --benchmark_list_tests)" || return 1
        echo "$b: $(wc -l <<<"$listed") benchmarks"
        details+=("$b: $(wc -l <<<"$listed") benchmarks listed")
    done
}

total_start=$SECONDS
stage test stage_test
stage package stage_package
if [[ $quick -eq 0 ]]; then
    stage asan stage_asan
    stage fuzz stage_fuzz
    stage bench stage_bench
fi

echo
echo "=== summary ==="
printf '%s\n' "${summary[@]}"
echo "total    $((SECONDS - total_start))s"
# The line CI reads: every test run of every build above, added up.
echo "tests: $tests_passed passed, $tests_failed failed"
exit "$failed"
