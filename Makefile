# A thin face on CMake's presets. Every target first installs the Debian packages that it needs.
# JOBS=N runs N compilers or tests at once (all cores by default). COMPILER=clang builds with clang++ instead of g++,
# in folders of its own (build/release-clang, build/sanitize-clang).
JOBS ?= $(shell nproc)
COMPILER ?= gcc
ifeq ($(COMPILER),gcc)
    PRESET_SUFFIX =
    COMPILER_PACKAGES = g++
    SANITIZER_PACKAGES =
    CXX_COMMAND = g++
else ifeq ($(COMPILER),clang)
    PRESET_SUFFIX = -clang
    COMPILER_PACKAGES = clang
    SANITIZER_PACKAGES = libclang-rt-14-dev
    CXX_COMMAND = clang++
else
    $(error COMPILER is gcc or clang, not $(COMPILER))
endif
RELEASE = release$(PRESET_SUFFIX)
SOURCES = $(shell find src tests examples benchmarks -name '*.h' -o -name '*.cpp')
BUILD = cmake --build --preset $(RELEASE) -j $(JOBS)
INSTALLED = $(CURDIR)/build/installed

.PHONY: build test demo bench sanitize check-install lint format clean configure-release configure-sanitize

build: configure-release
	$(BUILD)

test: build
	ctest --preset $(RELEASE) -j $(JOBS)

demo: configure-release
	$(BUILD) --target settings_form
	build/$(RELEASE)/bin/settings_form

bench: configure-release
	$(BUILD) --target form_benchmark
	build/$(RELEASE)/bin/form_benchmark

sanitize: configure-sanitize
	cmake --build --preset sanitize$(PRESET_SUFFIX) -j $(JOBS)
	ctest --preset sanitize$(PRESET_SUFFIX) -j $(JOBS)

# Every header compiles alone, and installed, also with g++ and clang++ under the warnings of a strict build. Against an
# installed copy, the examples and the programs of the README and the guide build and print what the pages show, the
# entry points are C symbols, the libraries are versioned and find each other, the README's recipe builds and runs, also
# once installed itself, and the README's program builds with the flags of pkg-config alone. The package refuses a
# component that it does not have. The libraries alone configure without the tools of the tests.
check-install: configure-release
	@tools/install-packages g++ clang pkgconf
	$(BUILD) --target vxzorvapp_form_datamodel all_verify_interface_header_sets
	rm -rf build/installed build/consumer build/another_project build/pkg-config build/components build/without_tests
	cmake --install build/$(RELEASE) --prefix build/installed >/dev/null
	tools/check-headers build/installed/include $(JOBS) g++ clang++
	cmake -S examples -B build/consumer -G Ninja -DCMAKE_PREFIX_PATH=$(INSTALLED) -DCMAKE_CXX_COMPILER=$(CXX_COMMAND)
	cmake --build build/consumer -j $(JOBS)
	ctest --test-dir build/consumer --output-on-failure --no-tests=error
	cmake -S examples/another_project -B build/another_project -G Ninja -DCMAKE_PREFIX_PATH=$(INSTALLED) \
	    -DCMAKE_CXX_COMPILER=$(CXX_COMMAND) -DCMAKE_INSTALL_RPATH_USE_LINK_PATH=ON
	cmake --build build/another_project -j $(JOBS)
	cmake --install build/another_project --prefix build/another_project/installed >/dev/null
	test "$$(env -u LD_LIBRARY_PATH build/another_project/installed/bin/your_program)" = "3 copies"
	mkdir build/pkg-config
	export PKG_CONFIG_PATH=$(INSTALLED)/lib/pkgconfig && \
	    $(CXX_COMMAND) build/consumer/readme_1.cpp $$(pkg-config --cflags --libs zorvapp_form_datamodel) \
	        -o build/pkg-config/readme && \
	    LD_LIBRARY_PATH=$$(pkg-config --variable=libdir zorvapp_form_datamodel) build/pkg-config/readme \
	        | diff build/consumer/readme_1.txt -
	cmake -S tests/installed -B build/components -G Ninja -DCMAKE_PREFIX_PATH=$(INSTALLED) \
	    "-DCOMPONENTS=form_datamodel;platform" >/dev/null
	! cmake -S tests/installed -B build/components -DCOMPONENTS=no_such_component >build/components/refusal.txt 2>&1
	tr -s '[:space:]' ' ' <build/components/refusal.txt | grep -qF 'It has no component no_such_component:'
	cmake -S . -B build/without_tests -G Ninja -DFORM_BUILD_TESTS=OFF --no-warn-unused-cli \
	    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null

# Prints findings only: clang-tidy's count of the warnings that it does not show, those in system headers, is left out.
lint: configure-release
	@tools/install-packages clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	@bash -o pipefail -c "find src -name '*.cpp' | xargs -P $(JOBS) -n 2 clang-tidy --quiet -p build/$(RELEASE) 2>&1 \
	    | sed -E '/^[0-9]+ warnings? generated\.$$/d'"

format:
	@tools/install-packages clang-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

configure-release configure-sanitize: configure-%:
	@tools/install-packages $(COMPILER_PACKAGES) $(if $(filter sanitize,$*),$(SANITIZER_PACKAGES)) cmake ninja-build \
	    libboost-dev libgtest-dev libgmock-dev libbenchmark-dev
	cmake --preset $*$(PRESET_SUFFIX)
