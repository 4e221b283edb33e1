# make run    set up, build and open a copy of the sample project in the workbench (with a display), or
#             run the sample study on the command line (without one)
# make test   set up, build and run every test
# make bench  set up, build and run the benchmarks, ending with the figures of large studies
#             (bench/grandes-estudos.sh)
# make sanitize  set up, build with the address and undefined-behaviour sanitizers in build-san,
#             and run every test there; fails on a failed test or on any sanitizer report
BUILD ?= build
SAN_BUILD ?= build-san
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test sanitize bench clean

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  mkdir -p $(BUILD)/examples && cp -u examples/box.orv $(BUILD)/examples/box.orv && \
	  $(BUILD)/dist/orvalis $(BUILD)/examples/box.orv; \
	else \
	  $(BUILD)/dist/orvalis run examples/box.study --out $(BUILD)/examples/box.results; \
	fi

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_SANITIZE=ON > /dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@bash scripts/sanitized-tests.sh $(SAN_BUILD) $(JOBS)

bench: deps
	@bash scripts/deps.sh bench
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_BUILD_BENCH=ON > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/*; do [ -f "$$b" ] && [ -x "$$b" ] && ! grep -qw "$$(basename $$b)" bench/grandes-estudos.sh && "$$b"; done; true
	@bash bench/grandes-estudos.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
