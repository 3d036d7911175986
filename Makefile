# make demo: build the program and run it on the bundled examples.
# make test: build and pass all tests, in the normal and in the sanitizer build.
# make bench: build and run the speed benchmarks of the eigenvalue tool, the strain-plane solver,
# the section values of profiles, the reinforced-concrete analyses, the fatigue check and the
# program on the plate-buckling examples (not part of make test); a benchmark that reports an error
# fails it.
# make fuzz: build the fuzz targets with clang and run each for FUZZ_SECONDS (default 60).
# make fuzz-smoke: the same build, each target run for FUZZ_SMOKE_SECONDS (default 5) from its
# corpus; fails when a target does not build or finds a fault (CI runs it after make test).

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 5
# The clang version whose packages fuzz/debian-packages.txt names.
FUZZ_CLANG := $(shell sed -n 's/^clang-\([0-9][0-9]*\)$$/\1/p' fuzz/debian-packages.txt)
JOBS       ?= $(shell nproc)
PACKAGES   := $(shell grep -v '^\#' tools/debian-packages.txt)
# The tests of the window run on a virtual display where none is given (xvfb, installed by deps).
WITH_DISPLAY = $$([ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1 && echo "xvfb-run -a")

.PHONY: all deps build build-asan test test-normal test-asan bench demo fuzz-build fuzz fuzz-smoke clean

all: build

# Installs the Debian packages that are missing (needs root or sudo, as on CI); waits for another
# package manager that holds apt's locks (tools/install_packages.sh).
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  tools/install_packages.sh $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDETAILS_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-normal: build
	$(WITH_DISPLAY) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(WITH_DISPLAY) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test: test-normal test-asan

# A benchmark that reports an error fails it (tools/run_benchmark.sh).
bench: build
	tools/run_benchmark.sh $(BUILD)/bin/plate_eigenvalue_bench
	tools/run_benchmark.sh $(BUILD)/bin/strain_solver_bench
	tools/run_benchmark.sh $(BUILD)/bin/profile_values_bench
	tools/run_benchmark.sh $(BUILD)/bin/rc_analysis_bench
	tools/run_benchmark.sh $(BUILD)/bin/fatigue_check_bench
	tools/run_benchmark.sh $(BUILD)/bin/example_positions_bench

demo: build
	tools/demo.sh $(BUILD)

# clang's libFuzzer with ASan and UBSan; its packages come from fuzz/debian-packages.txt.
fuzz-build:
	$(MAKE) deps PACKAGES="$(PACKAGES) $(shell grep -v '^\#' fuzz/debian-packages.txt)"
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang-$(FUZZ_CLANG) \
	  -DCMAKE_CXX_COMPILER=clang++-$(FUZZ_CLANG) -DDETAILS_SANITIZE=ON -DDETAILS_FUZZ=ON \
	  -DCMAKE_C_FLAGS="-O1 -fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-O1 -fsanitize=fuzzer-no-link"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
