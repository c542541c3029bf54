#!/usr/bin/env bash
# Checks for the build tools, GNU readline, GoogleTest, groff, nlohmann-json,
# pybind11 with Python's headers, pytest and pint, installing Debian's
# packages when they are missing; with the argument "clang", for the fuzz build's
# compiler instead; with "web", for the WebAssembly build and its browser test.
set -euo pipefail
missing=()
if [ "${1:-}" = clang ]; then
  command -v clang++ >/dev/null 2>&1 || missing+=(clang)
  # libFuzzer's runtime is only a recommendation of the compiler's package.
  dpkg -s libclang-rt-dev >/dev/null 2>&1 || missing+=(libclang-rt-dev)
  command -v cmake >/dev/null 2>&1 || missing+=(cmake)
  command -v make >/dev/null 2>&1 || missing+=(make)
  [ -f /usr/include/readline/readline.h ] || missing+=(libreadline-dev)
elif [ "${1:-}" = web ]; then
  command -v em++ >/dev/null 2>&1 || missing+=(emscripten)
  # The optimiser em++ runs at -O1 and above is a Node script that needs acorn.
  [ -d /usr/share/nodejs/acorn ] || missing+=(node-acorn)
  command -v chromium >/dev/null 2>&1 || missing+=(chromium)
  command -v chromedriver >/dev/null 2>&1 || missing+=(chromium-driver)
  /usr/bin/python3 -c 'import selenium' >/dev/null 2>&1 || missing+=(python3-selenium)
  command -v make >/dev/null 2>&1 || missing+=(make)
else
  command -v cmake >/dev/null 2>&1 || missing+=(cmake)
  command -v g++ >/dev/null 2>&1 || missing+=(g++)
  command -v make >/dev/null 2>&1 || missing+=(make)
  [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
  [ -f /usr/include/readline/readline.h ] || missing+=(libreadline-dev)
  command -v groff >/dev/null 2>&1 || missing+=(groff-base)
  [ -f /usr/include/nlohmann/json.hpp ] || missing+=(nlohmann-json3-dev)
  # The Python module and its tests, and pint to measure it against.
  command -v pkg-config >/dev/null 2>&1 || missing+=(pkg-config)
  [ -f /usr/include/pybind11/pybind11.h ] || missing+=(pybind11-dev)
  dpkg -s python3-dev >/dev/null 2>&1 || missing+=(python3-dev)
  /usr/bin/python3 -c 'import pytest' >/dev/null 2>&1 || missing+=(python3-pytest)
  /usr/bin/python3 -c 'import pint' >/dev/null 2>&1 || missing+=(python3-pint)
fi
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else
    echo "Please install: ${missing[*]}" >&2; exit 1; fi
else SUDO=; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
