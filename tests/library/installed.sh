#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds the C example against
# what was installed, through pkg-config, once with the shared library and
# once with the static one; both must convert as the engine does.
# Usage: installed.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
pc=$(dirname "$(find "$scratch/prefix" -name ombrelix.pc)")
export PKG_CONFIG_PATH=$pc
libdir=$(pkg-config --variable=libdir ombrelix)
cc -o "$scratch/shared" "$source/examples/convert.c" $(pkg-config --cflags --libs ombrelix)
cc -o "$scratch/static" "$source/examples/convert.c" $(pkg-config --cflags ombrelix) \
  "$libdir/libombrelix.a" -lstdc++ -lm
expected='60 MPH = KM PER HOUR: 96.5606 [KM PER HOUR] LENGTH^1 TIME^-1'
for program in shared static; do
  got=$(cd "$scratch" && LD_LIBRARY_PATH=$libdir "./$program" "60 MPH = KM PER HOUR")
  if [ "$got" != "$expected" ]; then
    echo "$program: got '$got', expected '$expected'" >&2
    exit 1
  fi
done
# The headers stand alone, in C++ too.
printf '#include <ombrelix.h>\n#include <ombrelix_c.h>\nint main() { return 0; }\n' > "$scratch/alone.cpp"
c++ -std=c++20 -fsyntax-only $(pkg-config --cflags ombrelix) "$scratch/alone.cpp"
echo "installed library works"
