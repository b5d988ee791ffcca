# The two commands of the project:
#   make test   installs what is missing, builds, runs every test
#   make play   installs what is missing, builds, starts the game
#               (make play ASSET_NAMES=1: pictures show their file names)
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=
# ASSET_NAMES=1: a debug package with each picture's file name in its corner.
ASSET_NAMES ?= 0
NAMES_ARG := -DDUNMARE_ASSET_NAMES=$(if $(filter 1 ON on yes,$(ASSET_NAMES)),ON,OFF)

.PHONY: test play build deps configure bench clean

deps:
	@tools/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(NAMES_ARG) $(CMAKE_ARGS) > $(BUILD).configure.log 2>&1 || { cat $(BUILD).configure.log; exit 1; }

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600

play: build
	@tools/play.sh $(BUILD)

bench: build
	@$(BUILD)/bench/dunmare-bench

clean:
	rm -rf $(BUILD) $(BUILD).configure.log
