# Set-up, build, run and test on a fresh Debian machine: `make run`, `make test`.
MAKEFLAGS  += --no-print-directory
JOBS       ?= $(shell nproc)
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
COVERAGE_BUILD ?= build-coverage
# CI sets CI=true: there a warning fails the build.
WERROR     ?= $(if $(filter true,$(CI)),ON,OFF)

.PHONY: deps tools configure build run dist test unit-test sanitizer-test fuzz-test bench screenshots \
        coverage mutants clean

deps:
	@bash scripts/install-deps.sh

tools:
	@bash scripts/install-deps.sh tools

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROVA_WERROR=$(WERROR) > $(BUILD).configure.log || (cat $(BUILD).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# Builds only what it starts, the Planner (configuring copies the distribution files beside
# it, but never over one the user changed); `make dist` builds the installer and the
# uninstaller, `make test` the rest.
run: configure
	@cmake --build $(BUILD) -j$(JOBS) --target ledra
	@cd $(BUILD)/dist && ./ledra.exe

# build/distribution/ with the three programs and the files of dist/ as shipped, and
# build/ledra.zip, its archive.
dist: configure
	@cmake --build $(BUILD) -j$(JOBS) --target dist

test: build unit-test sanitizer-test fuzz-test

unit-test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

sanitizer-test: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON -DKESTROVA_WITH_QT=OFF -DKESTROVA_WERROR=$(WERROR) > $(ASAN_BUILD).configure.log || (cat $(ASAN_BUILD).configure.log; exit 1)
	@cmake --build $(ASAN_BUILD) -j$(JOBS)
	@ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

fuzz-test: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROVA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DKESTROVA_WERROR=$(WERROR) > $(FUZZ_BUILD).configure.log || (cat $(FUZZ_BUILD).configure.log; exit 1)
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD)/fuzz tests/fuzz/corpus $(FUZZ_SECONDS)

# Offscreen unless told otherwise, so the drawing benchmarks run without a desktop as well. The
# start-up benchmark starts the Planner of the distribution, beside the shipped samples.
bench: build dist
	@for b in $(BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} "$$b" || exit 1; done

# Which lines and branches no test reaches, as a guide to where tests are missing:
# $(COVERAGE_BUILD)/coverage/index.html, and a list by file in $(COVERAGE_BUILD)/coverage/files.txt.
coverage: tools
	@cmake -S . -B $(COVERAGE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=--coverage \
	  -DCMAKE_EXE_LINKER_FLAGS=--coverage > $(COVERAGE_BUILD).configure.log || (cat $(COVERAGE_BUILD).configure.log; exit 1)
	@cmake --build $(COVERAGE_BUILD) -j$(JOBS)
	@find $(COVERAGE_BUILD) -name '*.gcda' -delete
	@ctest --test-dir $(COVERAGE_BUILD) --output-on-failure -j$(JOBS)
	@mkdir -p $(COVERAGE_BUILD)/coverage
	@gcovr --root . --object-directory $(COVERAGE_BUILD) --exclude-directories $(COVERAGE_BUILD)/CMakeFiles \
	  --filter common/ --filter planner/ --filter platform/ --filter setup/ \
	  --exclude-unreachable-branches --exclude-throw-branches \
	  --html-details $(COVERAGE_BUILD)/coverage/index.html --txt $(COVERAGE_BUILD)/coverage/files.txt \
	  --print-summary
	@echo "coverage: $(COVERAGE_BUILD)/coverage/index.html"

# Mutation testing, too slow for `make test`: `make mutants ARGS="planner/engine --jobs 2"`,
# `make mutants ARGS="--range main"`; `ARGS=--help` lists the options.
mutants: tools
	@python3 scripts/mutants.py $(ARGS)

# The Planner's pages show its shipped sample, and the installer installs the distribution.
screenshots: build dist
	@bash scripts/screenshots.sh $(BUILD)

# What a user saved beside a Planner of the build (plans, bitmaps, changed samples) is moved out
# first, never deleted.
KEPT_FILES ?= kept-files
clean:
	@for folder in $(BUILD)/dist $(BUILD)/distribution; do \
	  bash scripts/keep-user-files.sh $$folder dist $(BUILD)/dist-programs.txt $(KEPT_FILES) \
	    || exit 1; done
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(COVERAGE_BUILD) build-mutants *.configure.log
