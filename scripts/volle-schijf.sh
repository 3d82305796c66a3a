#!/bin/sh
# The writers on a disk that is really full: mounts a small tmpfs, lets the
# test fill it, and checks that the CSV export, the settings write and the
# list save fail cleanly and leave the old files as they were.
# Usage: volle-schijf.sh <ab_tests program>
# Exits 77 (skipped) where no tmpfs can be mounted (not root, no rights).
set -u
tests=${1:?usage: volle-schijf.sh ab_tests}
if [ "$(id -u)" != 0 ]; then
    echo "volle-schijf: not root, skipped"
    exit 77
fi
map=$(mktemp -d) || exit 77
if ! mount -t tmpfs -o size=1m,mode=0700 tmpfs "$map" 2>/dev/null; then
    rmdir "$map"
    echo "volle-schijf: cannot mount a tmpfs, skipped"
    exit 77
fi
AB_VOLLE_SCHIJF="$map" "$tests" --gtest_filter='EchteVolleSchijf.*'
rc=$?
umount "$map"
rmdir "$map"
exit $rc
