# The two commands a newcomer needs: `make play` and `make test`.
BUILD      ?= build
BUILD_SAN  ?= build-sanitize
BUILD_REL  ?= build-release
BUILD_BENCH ?= build-bench
BUILD_CLANG ?= build-clang
BUILD_FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 45
BENCH_RUNS ?= 9
JOBS       ?= $(shell nproc)
# Our own builds hold every warning as an error; a plain cmake build does not.
CONFIGURE   = cmake -S . -G Ninja -Wno-dev -DLANE_WERROR=ON

.PHONY: setup build play test build-release test-release test-install test-sanitize test-clang fuzz bench bench-build bench-frame bench-step bench-level bench-alloc bench-ui check-assets clean

setup:
	@bash scripts/setup.sh

build: setup
	@$(CONFIGURE) -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/lane-defence

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The Release build a player or packager makes: its whole suite, and its install under a temporary
# prefix, which run from the root folder passes the asset check and plays the first level to its end.
build-release: setup
	@$(CONFIGURE) -B $(BUILD_REL) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_REL) -j $(JOBS)

test-release: build-release
	ctest --test-dir $(BUILD_REL) --output-on-failure -j $(JOBS)

test-install: build-release
	@prefix=$$(mktemp -d) && cmake --install $(BUILD_REL) --prefix $$prefix >/dev/null && cd / && \
	  $$prefix/bin/lane-defence --check-assets && \
	  $$prefix/bin/lane-defence --headless --data-dir $$prefix/data --script $(CURDIR)/scripts/headless/tutorial.txt >/dev/null; \
	  status=$$?; rm -rf $$prefix; exit $$status

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, in the developer
# build, so that the debug console and its options are tested too.
test-sanitize: setup
	@$(CONFIGURE) -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DLANE_SANITIZE=ON -DLANE_DEV_MODE=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j $(JOBS)
	ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

# The whole suite built by clang, which must take the code as GCC does.
test-clang: setup
	@$(CONFIGURE) -B $(BUILD_CLANG) -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(BUILD_CLANG) -j $(JOBS)
	ctest --test-dir $(BUILD_CLANG) --output-on-failure -j $(JOBS)

# Each fuzz target under fuzz/ for FUZZ_SECONDS from its seed corpus (clang, libFuzzer and the
# sanitizers); any finding fails.
fuzz: setup
	@JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_SECONDS) $(BUILD_FUZZ)

# The benchmarks under bench/, built apart with Google Benchmark. Each target prints the median and
# the minimum of BENCH_RUNS repetitions; `make bench` runs them all.
BENCH = ./$(BUILD_BENCH)/lane_bench --benchmark_repetitions=$(BENCH_RUNS) --benchmark_report_aggregates_only=true

bench-build: setup
	@$(CONFIGURE) -B $(BUILD_BENCH) -DLANE_BENCH=ON >/dev/null
	@cmake --build $(BUILD_BENCH) -j $(JOBS) --target lane_bench lane-defence

# One frame of the last level's battle with 250 enemies, drawn offscreen at 540 x 960.
bench-frame: bench-build
	$(BENCH) --benchmark_filter='^BM_BattleFrameDrawn'

# One fixed step of that battle headless, with 10, 50, 100 and 250 enemies.
bench-step: bench-build
	$(BENCH) --benchmark_filter='^BM_BattleStep/'

# Heap allocations per frame over stretches of steady battle, headless and drawn.
bench-alloc: bench-build
	$(BENCH) --benchmark_filter='^BM_AllocationsPerFrame'

# The home screen drawn offscreen at 540 x 960, one pass of the interface with nothing changing,
# and the layout groups of a list alone.
bench-ui: bench-build
	$(BENCH) --benchmark_filter='^BM_(HomeScreenDrawn|InterfacePassUnchanged|LayoutPass)'

# One whole level headless, as fast as it runs, a fresh player each time: start-up to the first
# frame, and the level's own speed with start-up left out.
bench-level: bench-build
	@bench/level.sh ./$(BUILD_BENCH)/lane-defence $(BENCH_RUNS)

bench: bench-build
	$(BENCH)
	@bench/level.sh ./$(BUILD_BENCH)/lane-defence $(BENCH_RUNS)

clean:
	rm -rf $(BUILD) $(BUILD_REL) $(BUILD_SAN) $(BUILD_BENCH) $(BUILD_CLANG) $(BUILD_FUZZ)
