# The two commands of the project:
#   make test   installs what is missing, builds, runs every test
#   make play   installs what is missing, builds, starts the game
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: test play build deps configure bench clean

deps:
	@tools/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) > $(BUILD).configure.log 2>&1 || { cat $(BUILD).configure.log; exit 1; }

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
