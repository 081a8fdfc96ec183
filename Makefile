# The two commands a newcomer needs: `make play` and `make test`.
BUILD      ?= build
BUILD_SAN  ?= build-sanitize
JOBS       ?= $(shell nproc)
CONFIGURE   = cmake -S . -G Ninja -Wno-dev

.PHONY: setup build play test test-sanitize check-assets clean

setup:
	@bash scripts/setup.sh

build: setup
	@$(CONFIGURE) -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/lane-defence

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	@$(CONFIGURE) -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DLANE_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j $(JOBS)
	ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
