# The two commands of the project:
#   make test   installs what is missing, builds, runs every test
#   make play   installs what is missing, builds, starts the game
#               (make play ASSET_NAMES=1: pictures show their file names)
# A bare `make` lists every target (make help).
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=
# ASSET_NAMES=1: a debug package with each picture's file name in its corner.
ASSET_NAMES ?= 0
NAMES_ARG := -DDUNMARE_ASSET_NAMES=$(if $(filter 1 ON on yes,$(ASSET_NAMES)),ON,OFF)

FUZZ_SECONDS ?= 30
# fuzz-run: the targets to run (e.g. "script save"); all when empty.
FUZZ_TARGETS ?=

# make play: the host's options, e.g. ARGS="--lang 2 --software".
ARGS ?=

.PHONY: help test play build deps configure bench clean fuzz fuzz-run tsan
.DEFAULT_GOAL := help

# Each line: the name, then what it does; the variables show their values.
HELP_ROW = printf '  %-22s %s\n'
help:
	@echo 'make TARGET [VARIABLE=value ...]'
	@echo
	@echo 'Targets:'
	@$(HELP_ROW) help 'this list (a bare make shows it too)'
	@$(HELP_ROW) test 'install what is missing, configure, build into BUILD, run every test'
	@$(HELP_ROW) play 'the same up to the build, then start the game (tools/play.sh); ARGS are its options'
	@$(HELP_ROW) build 'install what is missing, configure and build, no tests'
	@$(HELP_ROW) configure 'install what is missing and configure BUILD'
	@$(HELP_ROW) deps 'install the missing Debian packages (tools/setup-deps.sh)'
	@$(HELP_ROW) bench 'build and run the benchmarks (BUILD/bench/dunmare-bench)'
	@$(HELP_ROW) tsan "the exchange record's two-thread test under the thread sanitizer, in build-tsan/"
	@$(HELP_ROW) fuzz 'build the fuzz targets (clang, libFuzzer) in build-fuzz/'
	@$(HELP_ROW) fuzz-run 'run the fuzz targets at once; new inputs go to build-fuzz/fuzz-corpus/'
	@$(HELP_ROW) clean 'remove BUILD, build-fuzz/ and build-tsan/'
	@echo
	@echo 'Variables:'
	@$(HELP_ROW) 'BUILD=$(BUILD)' 'the build folder of test, play, build, configure, bench'
	@$(HELP_ROW) 'JOBS=$(JOBS)' 'parallel compile and test jobs'
	@$(HELP_ROW) 'CMAKE_ARGS="..."' 'more configure options, e.g. "-DCMAKE_BUILD_TYPE=Debug"'
	@$(HELP_ROW) 'ASSET_NAMES=1' 'a debug package: each picture shows its file name'
	@$(HELP_ROW) 'ARGS="..."' "make play: the game's options, e.g. \"--lang 2 --software\""
	@$(HELP_ROW) 'FUZZ_SECONDS=$(FUZZ_SECONDS)' 'make fuzz-run: seconds for each target'
	@$(HELP_ROW) 'FUZZ_TARGETS="..."' 'make fuzz-run: only these targets, e.g. "script save"'
	@echo
	@echo 'Examples:'
	@echo '  make test JOBS=6'
	@echo '  make play ARGS="--lang 2 --save-dir /tmp/throwaway"'
	@echo '  make test BUILD=build-asan CMAKE_ARGS="-DDUNMARE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"'

deps:
	@tools/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(NAMES_ARG) $(CMAKE_ARGS) > $(BUILD).configure.log 2>&1 || { cat $(BUILD).configure.log; exit 1; }

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600

play: build
	@tools/play.sh $(BUILD) $(ARGS)

bench: build
	@$(BUILD)/bench/dunmare-bench

# libFuzzer targets (clang, address + undefined) in build-fuzz/; fuzz-run runs
# each for FUZZ_SECONDS and fails on any finding.
fuzz: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DDUNMARE_FUZZ=ON -DDUNMARE_SDL2=OFF \
		-DDUNMARE_BENCH=OFF $(CMAKE_ARGS) > build-fuzz.configure.log 2>&1 || { cat build-fuzz.configure.log; exit 1; }
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets

fuzz-run: fuzz
	@tools/run-fuzz.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The exchange record's two-thread test under the thread sanitizer, in build-tsan/.
tsan: deps
	@cmake -S . -B build-tsan -G Ninja -DDUNMARE_TSAN=ON -DDUNMARE_SDL2=OFF -DDUNMARE_BENCH=OFF \
		-DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS) > build-tsan.configure.log 2>&1 || { cat build-tsan.configure.log; exit 1; }
	@cmake --build build-tsan -j $(JOBS) --target threads_tests
	@TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/threads_tests

clean:
	rm -rf $(BUILD) $(BUILD).configure.log build-fuzz build-fuzz.configure.log build-tsan build-tsan.configure.log
