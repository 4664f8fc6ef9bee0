#!/bin/bash
# Times the recalculation workloads of bench_recalc and the same workbooks in the peer engine, interleaved:
# round by round ours, then the peer's, each side's best time of the round (the clock of a shared machine
# wanders too much for one run of each). Needs the peer's side made first (see ../shared/bench/README.md):
#   /usr/bin/python3 gen_xlsx.py WORKBOOKS; ./lo_profile.sh PROFILE st
# Usage: bench/beside_peer.sh BENCH_RECALC PEER_BENCH_DIR WORKBOOKS PROFILE [ROUNDS]
set -euo pipefail
BIN=$1; PEER=$2; BOOKS=$3; PROFILE=$4; ROUNDS=${5:-3}

ours() { # filter repetitions
    "$BIN" --benchmark_filter="$1" --benchmark_repetitions="$2" 2>/dev/null |
        awk '$1 !~ /_(mean|median|stddev|cv)$/ && $3 ~ /^(ns|us|ms)$/ {
                 t = $2; if ($3 == "us") t /= 1000; if ($3 == "ns") t /= 1000000
                 if (!($1 in best) || t < best[$1]) best[$1] = t }
             END { for (n in best) printf "ours %s best %.3f ms\n", n, best[n] }' | sort
}

peer() { # reps workbooks...
    local reps=$1; shift
    (cd "$PEER" && LO_PROFILE="$PROFILE" /usr/bin/python3 lo_run.py --reps "$reps" "$@" 2>&1) |
        awk '/calculateAll/ { best = 1e9
                 for (i = 1; i <= NF; i++) if ($i == "calculateAll")
                     for (j = i + 2; j <= NF && $j ~ /^[0-9.]+$/; j++) if ($j + 0 < best) best = $j + 0
                 printf "peer %s best %.3f ms\n", $1, best * 1000 }'
}

for round in $(seq 1 "$ROUNDS"); do
    echo "round $round $(date -u +%T)"
    ours 'RecalcGrid|RecalcChain/road:2' 10
    peer 10 "$BOOKS/grid.xlsx" "$BOOKS/chain.xlsx"
    ours 'RecalcPages' 7
    peer 6 "$BOOKS/page_10.xlsx" "$BOOKS/page_100.xlsx" "$BOOKS/page_1000.xlsx"
done
