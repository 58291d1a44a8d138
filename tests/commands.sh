#!/usr/bin/env bash
# The programs and scripts as they are called from outside: commands.sh SOURCE_DIR BIN_DIR
set -euo pipefail
source=$1 bin=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

# Waits for the stand-in started last to write its settings.
listening() {
  until [[ -s $1 ]]; do
    kill -0 $! || { echo "the stand-in stopped before writing $1" && exit 1; }
    sleep 0.05
  done
}

refuses() {
  local message=$1
  shift
  if "$@" >output 2>&1; then echo "succeeded: $*" && exit 1; fi
  grep -qF -- "$message" output || { echo "does not say $message: $*" && tail output && exit 1; }
}

echo '{"server": {"port": "x"}}' >bad.json
refuses '"server.port"' "$bin/dornel" --settings bad.json --data-dir data
refuses missing.json "$bin/dornel" --settings missing.json --data-dir data
refuses 'nothing shows' "$bin/dornel-drive" - <<<'wait nothing'
refuses 'stays covered by MessageDialog' "$bin/dornel-drive" - <<<$'wait green\ntap loading/version'
refuses 'cannot be empty' "$bin/dornel-drive" - <<<'expect MessageDialog/title'
refuses 'WIDTHxHEIGHT' "$bin/dornel-drive" --size 540 - <<<'run 0'
"$bin/dornel-drive" --size 768x1024 - <<<'shot wide.png' 2>/dev/null
[[ $(od -An -tx1 -j16 -N8 wide.png | tr -d ' \n') == 0000030000000400 ]]  # 768 by 1024

# A second run finds the first one's account, with a stand-in of its own or one outside.
"$bin/dornel-standin" --write-settings outside.json 2>/dev/null &
listening outside.json
for options in '--data-dir own' '--data-dir other --settings outside.json'; do
  "$bin/dornel-drive" $options - <<<$'tap green\nwait curtain' 2>first.log
  "$bin/dornel-drive" $options - <<<'wait curtain' 2>second.log
  grep -q SignupZone first.log
  if grep SignupZone second.log; then exit 1; fi
done

# Started again, the stand-in listens where the last one did, also just after a client's link to it, so a client
# started on the last run finds it as it was. While another holds those ports, it takes others.
ports() { grep -Po '"port": \K[0-9]+|127\.0\.0\.1:\K[0-9]+' "$1" | sort -u; }
"$bin/dornel-standin" --data-dir kept --write-settings first.json 2>/dev/null &
listening first.json
exec 3<>"/dev/tcp/127.0.0.1/$(grep -Po '"port": \K[0-9]+' first.json)"
kill $!
wait $! || true
exec 3>&-
"$bin/dornel-standin" --data-dir kept --ports-from first.json --write-settings again.json 2>/dev/null &
listening again.json
cmp first.json again.json
"$bin/dornel-standin" --ports-from first.json --write-settings beside.json 2>/dev/null &
listening beside.json
[[ $(ports first.json | wc -l) == 2 && -z $(comm -12 <(ports first.json) <(ports beside.json)) ]]

mkdir -p android/plugins
cp -r "$source/android/store-manifests" android/
touch android/plugins/{CafeBazaar,Myket}.aar
for store in Myket CafeBazaar; do
  "$source/tools/prepare-store" $store android
  cmp android/AndroidManifest.xml android/store-manifests/$store.xml
  [[ $(ls android/plugins) == "$store.aar" ]]
done
