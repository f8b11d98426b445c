#!/bin/bash
# Makes the wave files the games play, into OUTDIR (the share folder's Sound/):
#   0.wav        card landing on the table (also the checker sound)
#   dice.wav     dice rattle
#   connect.wav  chime when someone joins, chats or a new online deal starts
#   English/N.wav, English/(N+100).wav and the same under left/ and right/:
#                the man's and the woman's voice saying the words of number N,
#                from the table TABLE (English.txt beside this script).
# Every file is 22050 Hz, 16-bit, stereo. Speech comes from espeak-ng, the rest
# is synthesised with sox; nothing is downloaded.
#
# usage: make-sounds.sh TABLE OUTDIR [JOBS]
set -euo pipefail

readonly RATE=22050
# Voices: espeak-ng voice, words per minute, pitch (0-99).
readonly MAN=(en+m3 150 40)
readonly WOMAN=(en+f3 155 60)
# Gain of the far channel of a panned voice.
readonly FAR=0.12

out_format=(-r "$RATE" -b 16 -e signed-integer)

# Speak one phrase into the centre, left and right files of one number.
speak() {
    local number=$1 voice=$2 rate=$3 pitch=$4 text=$5 dir=$6
    local tmp
    tmp=$(mktemp -d)
    espeak-ng -v "$voice" -s "$rate" -p "$pitch" -w "$tmp/raw.wav" -- "$text"
    # Trim the synthesiser's silence at both ends: a spoken sound holds the game
    # until it ends, so it should be no longer than the words.
    sox "$tmp/raw.wav" "${out_format[@]}" -c 1 "$tmp/mono.wav" \
        silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse \
        norm -1 pad 0.01 0.04
    sox "$tmp/mono.wav" "${out_format[@]}" -c 2 "$dir/$number.wav" remix 1 1
    sox "$tmp/mono.wav" "${out_format[@]}" -c 2 "$dir/left/$number.wav" remix 1 "1v$FAR"
    sox "$tmp/mono.wav" "${out_format[@]}" -c 2 "$dir/right/$number.wav" remix "1v$FAR" 1
    rm -rf "$tmp"
}

if [[ ${1:-} == --speak ]]; then
    shift
    speak "$@"
    exit
fi

table=${1:?usage: make-sounds.sh TABLE OUTDIR [JOBS]}
outdir=${2:?usage: make-sounds.sh TABLE OUTDIR [JOBS]}
jobs=${3:-$(nproc 2>/dev/null || echo 2)}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

lang="$outdir/English"
rm -rf "$lang"
mkdir -p "$lang/left" "$lang/right"

# The card: a short bright snap of filtered noise over a soft low knock.
sox -n "${out_format[@]}" -c 1 "$tmp/snap.wav" synth 0.11 whitenoise vol 0.5 \
    highpass 900 lowpass 5500 fade l 0.001 0.11 0.105
sox -n "${out_format[@]}" -c 1 "$tmp/knock.wav" synth 0.11 sine 190 \
    fade l 0.002 0.11 0.1
sox -m -v 1 "$tmp/snap.wav" -v 0.7 "$tmp/knock.wav" "${out_format[@]}" -c 2 \
    "$outdir/0.wav" norm -3

# The dice: clicks of two dice tumbling to rest, ever quieter and further apart.
clicks=()
i=0
for click in 2600:0.9:0.035 3400:1.0:0.05 2200:0.8:0.03 3000:0.9:0.07 \
             2500:0.7:0.045 3600:0.8:0.09 2800:0.6:0.06 2300:0.5:0.12 \
             3200:0.35:0.1 2700:0.25:0.05; do
    IFS=: read -r freq volume gap <<<"$click"
    sox -n "${out_format[@]}" -c 1 "$tmp/click$i.wav" synth 0.03 whitenoise vol 0.5 \
        bandpass "$freq" 1.2q fade l 0 0.03 0.028 vol "$volume" pad 0 "$gap"
    clicks+=("$tmp/click$i.wav")
    i=$((i + 1))
done
sox "${clicks[@]}" "${out_format[@]}" -c 2 "$outdir/dice.wav" norm -3

# The connection chime: two bell notes a fifth apart, each with a soft octave.
bell() {
    sox -n "${out_format[@]}" -c 1 "$tmp/$1a.wav" synth 0.45 sine "$2" fade l 0.003 0.45 0.44
    sox -n "${out_format[@]}" -c 1 "$tmp/$1b.wav" synth 0.45 sine "$(($2 * 2))" fade l 0.003 0.45 0.44
    sox -m -v 1 "$tmp/$1a.wav" -v 0.3 "$tmp/$1b.wav" "$tmp/$1.wav" pad "$3" 0
}
bell low 784 0 0.14
bell high 1175 0.14 0
sox -m "$tmp/low.wav" "$tmp/high.wav" "${out_format[@]}" -c 2 "$outdir/connect.wav" norm -3

# The voices, in parallel: one job per number and voice.
while IFS=$'\t' read -r number words say || [[ -n $number ]]; do
    [[ -z $number || $number == \#* ]] && continue
    text=${say:-$words}
    printf '%s\0' "$number" "${MAN[@]}" "$text" "$lang"
    printf '%s\0' "$((number + 100))" "${WOMAN[@]}" "$text" "$lang"
done <"$table" | xargs -0 -n 6 -P "$jobs" bash "$0" --speak
