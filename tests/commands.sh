#!/usr/bin/env bash
# The programs and scripts as they are called from outside: commands.sh SOURCE_DIR BIN_DIR
set -euo pipefail
source=$1 bin=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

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
until [[ -s outside.json ]]; do kill -0 $! && sleep 0.05; done
for options in '--data-dir own' '--data-dir other --settings outside.json'; do
  "$bin/dornel-drive" $options - <<<$'tap green\nwait curtain' 2>first.log
  "$bin/dornel-drive" $options - <<<'wait curtain' 2>second.log
  grep -q SignupZone first.log
  if grep SignupZone second.log; then exit 1; fi
done

mkdir -p android/plugins
cp -r "$source/android/store-manifests" android/
touch android/plugins/{CafeBazaar,Myket}.aar
for store in Myket CafeBazaar; do
  "$source/tools/prepare-store" $store android
  cmp android/AndroidManifest.xml android/store-manifests/$store.xml
  [[ $(ls android/plugins) == "$store.aar" ]]
done
