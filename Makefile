# make run  : install what is missing, build, run the sample batch file
# make test : install what is missing, build, run every test
# make screenshots : draw every window, dialog and printed page into $(BUILD)/screenshots/
BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
JOBS       ?= $(shell nproc)

.PHONY: deps configure build run test bench screenshots clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-sample.sh $(BUILD)

# A sanitizer build checks for leaks; the suppressions cover system libraries only.
LSAN_SUPPRESSIONS := suppressions=$(CURDIR)/scripts/lsan-suppressions.txt

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="$(LSAN_SUPPRESSIONS)$${LSAN_OPTIONS:+:$$LSAN_OPTIONS}" \
		ctest --output-on-failure -j $(JOBS)

screenshots: build
	cmake --build $(BUILD) --target screenshots

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
