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

FUZZ_SECONDS ?= 30

.PHONY: test play build deps configure bench clean fuzz fuzz-run tsan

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
	@tools/run-fuzz.sh build-fuzz $(FUZZ_SECONDS)

# The exchange record's two-thread test under the thread sanitizer, in build-tsan/.
tsan: deps
	@cmake -S . -B build-tsan -G Ninja -DDUNMARE_TSAN=ON -DDUNMARE_SDL2=OFF -DDUNMARE_BENCH=OFF \
		-DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS) > build-tsan.configure.log 2>&1 || { cat build-tsan.configure.log; exit 1; }
	@cmake --build build-tsan -j $(JOBS) --target threads_tests
	@TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/threads_tests

clean:
	rm -rf $(BUILD) $(BUILD).configure.log build-fuzz build-fuzz.configure.log build-tsan build-tsan.configure.log
