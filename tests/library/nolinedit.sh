#!/usr/bin/env bash
# The engine library knows no terminal: neither the shared library nor the
# static one needs the line editor or a terminal library, while the program
# does link them.
# Usage: nolinedit.sh libombrelix.so libombrelix.a
set -euo pipefail
shared=$1 static=$2
if readelf -d "$shared" | grep NEEDED | grep -Ei 'readline|tinfo|ncurses|edit'; then
  echo "$shared needs a terminal library" >&2
  exit 1
fi
# Symbols of readline and of the terminal library that the line editor uses.
if nm -u "$shared" "$static" 2>/dev/null | grep -E ' (readline|rl_[a-z_]+|add_history|tgetent|tputs|setupterm)$'; then
  echo "the engine library calls the line editor or the terminal library" >&2
  exit 1
fi
echo "no line editor or terminal library in the engine"
