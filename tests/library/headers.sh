#!/usr/bin/env bash
# Only the program's front and the platform layer include system headers:
# the rest of the engine is plain C++ over the console and the host.
# Usage: headers.sh SOURCE_DIR
set -euo pipefail
cd "$1/src"
if grep -rnE '#include <(unistd|fcntl|poll|termios|dirent|spawn|signal|pwd|readline/[a-z]+|sys/[a-z]+)\.h>' \
     --include='*.cpp' --include='*.h' . | grep -vE '^\./(cli|platform)/'; then
  echo "system headers outside src/cli and src/platform" >&2
  exit 1
fi
