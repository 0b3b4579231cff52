# Set-up, build, run and test on a fresh Debian machine: `make run`, `make test`.
MAKEFLAGS  += --no-print-directory
JOBS       ?= $(shell nproc)
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30

.PHONY: deps configure build run dist test unit-test sanitizer-test fuzz-test bench screenshots clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > $(BUILD).configure.log || (cat $(BUILD).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# Builds only what it starts, the Planner (configuring copies the distribution files beside
# it); `make dist` builds the installer and the uninstaller, `make test` the rest.
run: configure
	@cmake --build $(BUILD) -j$(JOBS) --target ledra
	@cd $(BUILD)/dist && ./ledra.exe

# build/dist/ with the three programs and their files, and build/ledra.zip, its archive.
dist: configure
	@cmake --build $(BUILD) -j$(JOBS) --target dist

test: build unit-test sanitizer-test fuzz-test

unit-test:
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

sanitizer-test: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON -DKESTROVA_WITH_QT=OFF > $(ASAN_BUILD).configure.log || (cat $(ASAN_BUILD).configure.log; exit 1)
	@cmake --build $(ASAN_BUILD) -j$(JOBS)
	@ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

fuzz-test: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROVA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ > $(FUZZ_BUILD).configure.log || (cat $(FUZZ_BUILD).configure.log; exit 1)
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD)/fuzz tests/fuzz/corpus $(FUZZ_SECONDS)

# Offscreen unless told otherwise, so the drawing benchmarks run without a desktop as well.
bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} "$$b" || exit 1; done

screenshots: build
	@bash scripts/screenshots.sh $(BUILD)

# What `make run` saved in $(BUILD)/dist (plans, bitmaps) is moved out first, never deleted.
KEPT_FILES ?= kept-files
clean:
	@bash scripts/keep-user-files.sh $(BUILD)/dist dist $(BUILD)/dist-programs.txt $(KEPT_FILES)
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) *.configure.log
