#!/bin/sh
# Regenerates the wallpapers in this folder from generate.c (needs a C compiler and libjpeg).
set -e
cd "$(dirname "$0")"
cc -O2 -o /tmp/zepik-wallpapers generate.c -ljpeg -lm
/tmp/zepik-wallpapers
rm -f /tmp/zepik-wallpapers
