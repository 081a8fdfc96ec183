# The two commands a newcomer needs: `make play` and `make test`.
BUILD      ?= build
BUILD_SAN  ?= build-sanitize
JOBS       ?= $(shell nproc)
CONFIGURE   = cmake -S . -G Ninja -Wno-dev

.PHONY: setup build play test test-sanitize bench-level check-assets clean

setup:
	@bash scripts/setup.sh

build: setup
	@$(CONFIGURE) -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/lane-defence

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, in the developer
# build, so that the debug console and its options are tested too.
test-sanitize: setup
	@$(CONFIGURE) -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DLANE_SANITIZE=ON -DLANE_DEV_MODE=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j $(JOBS)
	ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

# One whole level headless, as fast as it runs: simulated seconds per wall second, the time from
# process start to the first frame, and peak memory (a fresh player each time).
bench-level: build
	@dir=$$(mktemp -d) && ./$(BUILD)/lane-defence --headless --script bench/whole-level.txt --data-dir $$dir 2>/dev/null | tail -1; rm -rf $$dir

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
