# A thin face on CMake's presets. Every target first installs what it needs.
JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard src tests examples benchmarks) -name '*.h' -o -name '*.cpp')

.PHONY: build test demo bench sanitize lint format clean configure-release configure-sanitize

build: configure-release
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset release -j $(JOBS)

demo: configure-release
	cmake --build --preset release -j $(JOBS) --target settings_form
	build/release/bin/settings_form

bench: configure-release
	cmake --build --preset release -j $(JOBS) --target form_benchmark
	build/release/bin/form_benchmark

sanitize: configure-sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

lint: configure-release
	@tools/install-packages clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	find src -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy --quiet -p build/release

format:
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

configure-release configure-sanitize: configure-%:
	@tools/install-packages g++ cmake ninja-build libboost-dev libgtest-dev libgmock-dev libbenchmark-dev
	cmake --preset $*
