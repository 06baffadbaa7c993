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

# Every header compiles alone, and installed, also with g++ and clang++ under the warnings of a strict build. Against an
# installed copy, the examples build and run, the entry points are C symbols, the libraries are versioned and find each
# other, the README's recipe builds and runs, also once installed itself. The libraries alone configure without the
# tools of the tests.
check-install: configure-release
	@tools/install-packages g++ clang
	$(BUILD) --target vxzorvapp_form_datamodel all_verify_interface_header_sets
	rm -rf build/installed build/consumer build/another_project build/without_tests
	cmake --install build/release --prefix build/installed >/dev/null
	tools/check-headers build/installed/include $(JOBS) g++ clang++
	cmake -S examples -B build/consumer -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/installed
	cmake --build build/consumer -j $(JOBS)
	ctest --test-dir build/consumer --output-on-failure --no-tests=error
	cmake -S examples/another_project -B build/another_project -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/installed \
	    -DCMAKE_INSTALL_RPATH_USE_LINK_PATH=ON
	cmake --build build/another_project -j $(JOBS)
	cmake --install build/another_project --prefix build/another_project/installed >/dev/null
	test "$$(env -u LD_LIBRARY_PATH build/another_project/installed/bin/your_program)" = "3 copies"
	cmake -S . -B build/without_tests -G Ninja -DFORM_BUILD_TESTS=OFF --no-warn-unused-cli \
	    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null

# Prints findings only: clang-tidy's count of the warnings that it does not show, those in system headers, is left out.
lint: configure-release
	@tools/install-packages clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	@bash -o pipefail -c "find src -name '*.cpp' | xargs -P $(JOBS) -n 2 clang-tidy --quiet -p build/release 2>&1 \
	    | sed -E '/^[0-9]+ warnings? generated\.$$/d'"

format:
	@tools/install-packages clang-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

configure-release configure-sanitize: configure-%:
	@tools/install-packages g++ cmake ninja-build libboost-dev libgtest-dev libgmock-dev libbenchmark-dev
	cmake --preset $*
