#!/usr/bin/env bash
# make deps: installs the Debian packages named as arguments (needs root or sudo). Another package
# manager at work (an automatic upgrade, a second install) holds apt's locks meanwhile: the
# install waits for the lock of dpkg itself (DPkg::Lock::Timeout), and the update of the package
# lists, whose lock apt does not wait for, is tried again while another one holds it; both wait
# up to ten minutes before they give up.
set -euo pipefail
wait_seconds=600
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
start=$(date +%s)
said=""
until output=$($sudo apt-get -o DPkg::Lock::Timeout=$wait_seconds update -qq 2>&1); do
  if ! grep -q "Could not get lock" <<<"$output" || [ $(($(date +%s) - start)) -ge $wait_seconds ]; then
    echo "$output" >&2
    exit 1
  fi
  if [ -z "$said" ]; then
    echo "deps: another package manager holds the package lists; waiting for it" >&2
    said=1
  fi
  sleep 5
done
[ -z "$output" ] || echo "$output"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$wait_seconds install -y -qq "$@"
