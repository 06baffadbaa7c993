# A thin face on CMake's presets. Every target first installs the Debian packages that it needs.
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests examples benchmarks -name '*.h' -o -name '*.cpp')
BUILD = cmake --build --preset release -j $(JOBS)

.PHONY: build test demo bench sanitize check-install lint format clean configure-release configure-sanitize

build: configure-release
	$(BUILD)

test: build
	ctest --preset release -j $(JOBS)

demo: configure-release
	$(BUILD) --target settings_form
	build/release/bin/settings_form

bench: configure-release
	$(BUILD) --target form_benchmark
	build/release/bin/form_benchmark

sanitize: configure-sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Every header compiles alone, and the examples build and run against an installed copy, whose entry points are C
# symbols.
check-install: configure-release
	$(BUILD) --target vxzorvapp_form_datamodel all_verify_interface_header_sets
	rm -rf build/installed build/consumer
	cmake --install build/release --prefix build/installed >/dev/null
	cmake -S examples -B build/consumer -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/installed
	cmake --build build/consumer -j $(JOBS)
	ctest --test-dir build/consumer --output-on-failure --no-tests=error

lint: configure-release
	@tools/install-packages clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	find src -name '*.cpp' | xargs -P $(JOBS) -n 2 clang-tidy --quiet -p build/release

format:
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

configure-release configure-sanitize: configure-%:
	@tools/install-packages g++ cmake ninja-build libboost-dev libgtest-dev libgmock-dev libbenchmark-dev
	cmake --preset $*
