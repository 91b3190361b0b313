#!/usr/bin/env bash
# Runs the fuzzers of the sanitizer build for SECONDS each (default 60), all of them or
# the ones named:  scripts/fuzz.sh [SECONDS] [fuzz_wav fuzz_number fuzz_settings]
# Builds the asan preset first. Each fuzzer keeps its corpus in build-asan/fuzz-corpus/NAME
# (seeded on its first run); an input that crashes, hangs or leaks is saved in
# build-asan/fuzz-findings/ and fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_wav fuzz_number fuzz_settings)

cd "$root"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$(nproc)" --target "${targets[@]}" >/dev/null
build=$root/build-asan
findings=$build/fuzz-findings
mkdir -p "$findings"
# The settings and sound fuzzers write a file per input: keep that in memory.
[[ -w /dev/shm ]] && export TMPDIR=${TMPDIR:-/dev/shm}

seed_wav() {
    # Short sounds in the encodings a WAV file can hold, as sox writes them.
    local n=0
    for enc in "-e signed-integer -b 16" "-e unsigned-integer -b 8" "-e signed-integer -b 24" \
               "-e signed-integer -b 32" "-e floating-point -b 32" "-e a-law" "-e u-law" \
               "-e ima-adpcm" "-e ms-adpcm" "-e gsm-full-rate"; do
        for ch in 1 2; do
            # shellcheck disable=SC2086
            sox -q -n -r 8000 -c $ch $enc "$1/seed$((n++)).wav" synth 0.02 sine 440 2>/dev/null || true
        done
    done
    sox -q -n -r 44100 -c 1 -b 16 "$1/empty.wav" trim 0 0
    # The first sound's chunks rearranged: others before, between and after "fmt " and
    # "data", "data" first, an odd size with and without its pad byte, a chunk cut short.
    python3 - "$1/seed0.wav" "$1" <<'PY'
import struct, sys
riff = open(sys.argv[1], "rb").read()
chunks, at = {}, 12
while at + 8 <= len(riff):
    cid, size = riff[at:at + 4], struct.unpack("<I", riff[at + 4:at + 8])[0]
    chunks[cid] = riff[at:at + 8 + size + (size & 1)]
    at += 8 + size + (size & 1)
fmt, data = chunks[b"fmt "], chunks[b"data"]
def chunk(cid, body, pad=True):
    return cid + struct.pack("<I", len(body)) + body + (b"\0" if pad and len(body) % 2 else b"")
def wav(name, *parts):
    body = b"WAVE" + b"".join(parts)
    open("%s/chunks-%s.wav" % (sys.argv[2], name), "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
junk, lst = chunk(b"JUNK", bytes(28)), chunk(b"LIST", b"INFOINAM\3\0\0\0ab\0\0")
wav("junk-first", junk, fmt, data)
wav("list-first", lst, fmt, data)
wav("bext-first", chunk(b"bext", bytes(602)), fmt, data)
wav("list-between", fmt, lst, data)
wav("list-after", fmt, data, lst)
wav("data-first", data, fmt)
wav("odd-padded", chunk(b"JUNK", b"abc"), fmt, data)
wav("odd-unpadded", chunk(b"JUNK", b"abc", False), fmt, data)
wav("cut-short", fmt, data[:len(data) // 2])
wav("junk-past-end", b"JUNK" + struct.pack("<I", 1 << 20), fmt, data)
PY
}

seed_number() {
    local i=0
    for line in "-m5" "-s0.5" "-h1.5e2" "-d 1" "-m-3" "-s+2" " -m 7" "-s1e400" "-m1e-400" \
                "-s12345678901234567890" "-m.5" "-m5." "2147483647" "-2147483648" "+0" "x-m1"; do
        printf '%s' "$line" >"$1/seed$((i++))"
    done
    printf -- '-m1\0-s30\0-h2' >"$1/seed$((i++))"
    printf -- '-d1e9\0-h1e9\0-m1e9\0-s1e9' >"$1/seed$((i++))"
}

seed_settings() {
    # A file, then optionally a section, a value name and a value to write.
    printf '[Setup]\nsoundfilename=/home/a/b c.wav\n' >"$1/plain"
    printf '[WindowMetrics]\nShell%%20Icon%%20Size=48\n\0Setup\0soundfilename\0/x/y.wav' >"$1/both"
    printf '[Setup]\nsoundfilename=@ByteArray(b\\xe9p.wav)\n\0Setup\0soundfilename\0b\xe9p' >"$1/bytes"
    printf '[Setup]\nsoundfilename="a, b",c\n\0Setup\0other\0 lead and trail ' >"$1/list"
    printf '[Setup]\nsoundfilename=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n' >"$1/variant"
    printf '\xef\xbb\xbf; comment\n[General]\nkey=1\n[Setup]\nsoundfilename=\\x20\n' >"$1/bom"
    printf '[Setup]\r\nsoundfilename=x\\\r\n y\r\n[%%General]\nk=@@v\n' >"$1/crlf"
}

# QUORLE_FUZZ_RUNS=N runs N inputs from a fixed seed instead: the same inputs on every
# machine, as CI wants.
if [[ -n "${QUORLE_FUZZ_RUNS:-}" ]]; then
    budget=(-runs="$QUORLE_FUZZ_RUNS" -seed=1)
else
    budget=(-max_total_time="$seconds")
fi

status=0
for name in "${targets[@]}"; do
    corpus=$build/fuzz-corpus/$name
    if [[ ! -d "$corpus" ]]; then
        mkdir -p "$corpus"
        "seed_${name#fuzz_}" "$corpus"
    fi
    log=$build/fuzz-$name.log
    started=$SECONDS
    extra=()
    [[ $name == fuzz_wav ]] && extra=(-max_len=16384)
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/fuzz/$name" "${budget[@]}" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "${extra[@]}" "$corpus" >"$log" 2>&1; then
        status=1
        echo "$name: FOUND A FAULT, see $log and $findings" >&2
        grep -m1 -A30 -E "ERROR: |runtime error|deadly signal" "$log" >&2 || tail -30 "$log" >&2
    fi
    stat() { grep -oE "$1" "$log" | tail -1 | grep -oE '[0-9]+' | head -1 || echo '?'; }
    echo "$name: $(stat 'number_of_executed_units: *[0-9]+') runs in $((SECONDS - started)) s" \
         "($(stat 'average_exec_per_sec: *[0-9]+')/s), coverage $(stat 'cov: [0-9]+')" \
         "of $(stat '[0-9]+ inline 8-bit counters') edges, corpus $(ls "$corpus" | wc -l) inputs"
done
exit $status
