# A thin layer over CMake: `make run` and `make test` work on a fresh machine.
BUILD ?= build
SANBUILD ?= build-sanitize
FUZZBUILD ?= build-fuzz
WEBBUILD ?= build-web
FUZZTIME ?= 60
FUZZJOBS ?= 1
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test test-sanitize fuzz bench clean web test-web

all: build

deps:
	@bash tools/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/ombrelix

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=Debug -DOMBRELIX_SANITIZE=ON
	cmake --build $(SANBUILD) -j $(JOBS)
	ctest --test-dir $(SANBUILD) --output-on-failure -j $(JOBS)

# The libFuzzer targets, built with clang, each run for FUZZTIME seconds in
# FUZZJOBS processes; findings go to $(FUZZBUILD)/fuzz/artifacts.
fuzz:
	@bash tools/deps.sh clang
	CC=clang CXX=clang++ cmake -S . -B $(FUZZBUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBRELIX_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZBUILD) -j $(JOBS)
	FUZZTIME=$(FUZZTIME) FUZZJOBS=$(FUZZJOBS) bash tools/fuzz.sh $(FUZZBUILD)

# The engine in WebAssembly and the page around it, in $(WEBBUILD)/site; the
# native build makes the start-up snapshot's source. tools/deps.sh web
# installs emscripten and the browser for the test.
web: build
	@bash tools/deps.sh web
	$(MAKE) -f web/web.mk -j $(JOBS) OUT=$(WEBBUILD) SNAPSHOT=$(BUILD)/startupsnapshot.cpp

# The page in headless Chromium, beside the native program.
test-web: web
	/usr/bin/python3 tests/web/page_test.py $(WEBBUILD)/site $(BUILD)/ombrelix

bench: build
	bash bench/run $(BUILD)/ombrelix

clean:
	rm -rf $(BUILD) $(SANBUILD) $(FUZZBUILD) $(WEBBUILD)
