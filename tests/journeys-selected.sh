#!/usr/bin/env bash
# Fails on a journey that none of CTest's filters runs: journeys-selected.sh PROGRAM FILTER...
set -euo pipefail
program=$1
shift
list=$("$program" --gtest_list_tests)

suite='' journeys=0 missed=0
while IFS= read -r line; do
  if [[ $line != ' '* ]]; then
    suite=${line%%  #*}  # a typed suite names its type after it
    continue
  fi
  name=$suite${line#  }
  name=${name%%  #*}
  journeys=$((journeys + 1))
  for filter in "$@"; do
    IFS=: read -ra patterns <<<"$filter"
    for pattern in "${patterns[@]}"; do
      # shellcheck disable=SC2053 # the filter's stars are the pattern
      [[ $name == $pattern ]] && continue 3
    done
  done
  echo "no CTest filter runs $name"
  missed=$((missed + 1))
done <<<"$list"

((journeys > 0)) || { echo "$program lists no journeys" && exit 1; }
((missed == 0))
