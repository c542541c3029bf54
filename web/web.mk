# The WebAssembly build: the core and the page's engine compiled with
# emscripten, and the page put together in $(OUT)/site. The start-up
# snapshot's source comes from the native build, whose mksnapshot makes it.
OUT ?= build-web
SNAPSHOT ?= build/startupsnapshot.cpp
EMXX ?= em++
# em++ optimises with a Node script that needs Debian's acorn.
export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

# The core folders, as the native library has them: the program's own front
# (src/cli: the terminal's console, the line editor) stays out.
CORE := $(wildcard src/shell/*.cpp src/session/*.cpp src/lexer/*.cpp src/expr/*.cpp src/arith/*.cpp \
                   src/units/*.cpp src/symbols/*.cpp src/platform/*.cpp)
OBJS := $(patsubst %.cpp,$(OUT)/obj/%.o,$(CORE) web/engine.cpp) $(OUT)/obj/startupsnapshot.o

CXXFLAGS := -std=c++20 -O2 -Wall -Wextra -Wshadow -Wno-sign-conversion -fwasm-exceptions \
  -isystem web/compat -Isrc -MMD -MP
LDFLAGS := -O2 -fwasm-exceptions -sMODULARIZE=1 -sEXPORT_NAME=Ombrelix -sSINGLE_FILE=1 \
  -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=8MB -sENVIRONMENT=web,node \
  -sEXPORTED_FUNCTIONS=_omx_start,_omx_line,_omx_complete -sEXPORTED_RUNTIME_METHODS=FS,cwrap \
  --post-js web/fsfix.js --embed-file data/ombrelix.omx@/ombrelix/ombrelix.omx

SITE := $(OUT)/site
PAGE := $(SITE)/index.html $(SITE)/style.css $(SITE)/page.js $(SITE)/ombrelix.js $(SITE)/manual.html

.PHONY: all
all: $(PAGE)

$(OUT)/obj/%.o: %.cpp
	@mkdir -p $(dir $@)
	$(EMXX) $(CXXFLAGS) -c $< -o $@

$(OUT)/obj/startupsnapshot.o: $(SNAPSHOT)
	@mkdir -p $(dir $@)
	$(EMXX) $(CXXFLAGS) -c $< -o $@

$(SITE)/ombrelix.js: $(OBJS) data/ombrelix.omx web/fsfix.js
	@mkdir -p $(dir $@)
	$(EMXX) $(LDFLAGS) $(OBJS) -o $@

$(SITE)/%: web/%
	@mkdir -p $(dir $@)
	cp $< $@

$(SITE)/manual.html: docs/usage.md web/manual.py
	@mkdir -p $(dir $@)
	/usr/bin/python3 web/manual.py $< $@

-include $(OBJS:.o=.d)
