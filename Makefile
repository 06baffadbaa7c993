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
# What building the libraries needs; the tests and the benchmark need more.
LIBRARY_PACKAGES = $(COMPILER_PACKAGES) cmake ninja-build libboost-dev
SOURCES = $(shell find src tests examples benchmarks -name '*.h' -o -name '*.cpp')
BUILD = cmake --build --preset $(RELEASE) -j $(JOBS)
INSTALLED = $(CURDIR)/build/installed
# What check-install builds with each compiler, it builds with these; the chosen one comes first and builds the rest.
CHECK_COMPILERS = $(CXX_COMMAND) $(filter-out $(CXX_COMMAND),g++ clang++)
# The other compiler, whose library check-install serves to programs of both as well.
OTHER_COMPILER = $(filter-out $(COMPILER),gcc clang)
OTHER_RELEASE = release$(if $(filter clang,$(OTHER_COMPILER)),-clang)

.PHONY: build test demo bench sanitize check-install lint format clean configure-release configure-sanitize \
    configure-threads

build: configure-release
	$(BUILD)

test: build
	ctest --preset $(RELEASE) -j $(JOBS)

# Needs neither GoogleTest nor Google Benchmark: a tree that is not configured yet is configured without the tests.
demo:
	@tools/install-packages $(LIBRARY_PACKAGES)
	cmake --preset $(RELEASE) -DFORM_BUILD_EXAMPLES=ON \
	    $(if $(wildcard build/$(RELEASE)/CMakeCache.txt),,-DFORM_BUILD_TESTS=OFF)
	$(BUILD) --target settings_form
	build/$(RELEASE)/bin/settings_form

bench: configure-release
	$(BUILD) --target form_benchmark
	build/$(RELEASE)/bin/form_benchmark

# The tests in which another thread meets the model's run under ThreadSanitizer too.
sanitize: configure-sanitize configure-threads
	cmake --build --preset sanitize$(PRESET_SUFFIX) -j $(JOBS)
	ctest --preset sanitize$(PRESET_SUFFIX) -j $(JOBS)
	cmake --build --preset threads$(PRESET_SUFFIX) -j $(JOBS) --target framework_test events_test
	build/threads$(PRESET_SUFFIX)/bin/framework_test --gtest_filter='Threads.*'
	build/threads$(PRESET_SUFFIX)/bin/events_test --gtest_filter='*AnotherThread*'

# Every header compiles alone, and installed, also with g++ and clang++ under each standard from C++20 on that they know
# and the warnings of a strict build. Against an installed copy, the examples and the programs of the README and the
# guide build and print what the pages show, and a page that misquotes its programs fails; the entry points are C
# symbols, and the libraries are versioned and find each other. The README's recipe builds and runs, also once installed
# itself, and so does its program with the flags of pkg-config alone; a program that names the form classes only through
# the scripting host builds and runs with g++ and clang++, each way that CMake and pkg-config link it; under C++17 the
# headers fail in one plain error; all of these again from a moved copy. The package refuses a component that it does
# not have. The libraries alone configure without the tools of the tests; built inside another project, they stay out
# of its install unless asked in, write no compile database for it, and installed with it, serve its program. Then the
# library of the other compiler, in the folder where `make test` builds it with that compiler, is installed and serves
# the same programs of either compiler: so each compiler's programs meet each compiler's library.
check-install: configure-release
	@tools/install-packages g++ clang pkgconf lld
	$(BUILD) --target vxzorvapp_form_datamodel all_verify_interface_header_sets
	rm -rf build/installed build/moved build/consumer build/pages build/without_tests build/embedded \
	    build/installed-$(OTHER_COMPILER)
	cmake --install build/$(RELEASE) --prefix build/installed >/dev/null
	tools/check-headers build/installed/include $(JOBS) g++ clang++
	cmake -S examples -B build/consumer -G Ninja -DCMAKE_PREFIX_PATH=$(INSTALLED) -DCMAKE_CXX_COMPILER=$(CXX_COMMAND)
	cmake --build build/consumer -j $(JOBS)
	ctest --test-dir build/consumer --output-on-failure --no-tests=error
	cmake -S tests/pages -B build/pages -G Ninja -DCMAKE_PREFIX_PATH=$(INSTALLED) -DCMAKE_CXX_COMPILER=$(CXX_COMMAND) \
	    >/dev/null
	cmake --build build/pages -j $(JOBS) >/dev/null
	! ctest --test-dir build/pages -j $(JOBS) >/dev/null 2>&1
	test "$$(grep -o 'page_[0-9]*' build/pages/Testing/Temporary/LastTestsFailed.log | sort | tr '\n' ' ')" = "page_2 page_3 "
	test "$$(ctest --test-dir build/pages -N | grep -c 'Test *#')" = 5
	tools/check-consumers build/installed build/consumers $(JOBS) $(CHECK_COMPILERS)
	mv build/installed build/moved
	tools/check-consumers build/moved build/consumers-moved $(JOBS) $(CHECK_COMPILERS)
	@$(MAKE) --no-print-directory configure-release COMPILER=$(OTHER_COMPILER) >/dev/null
	cmake --build --preset $(OTHER_RELEASE) -j $(JOBS) --target vxzorvapp_form_datamodel
	cmake --install build/$(OTHER_RELEASE) --prefix build/installed-$(OTHER_COMPILER) >/dev/null
	tools/check-consumers build/installed-$(OTHER_COMPILER) build/consumers-$(OTHER_COMPILER) $(JOBS) \
	    $(filter-out $(CXX_COMMAND),g++ clang++) $(CXX_COMMAND)
	cmake -S . -B build/without_tests -G Ninja -DFORM_BUILD_TESTS=OFF --no-warn-unused-cli \
	    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
	cmake -S tests/embedded -B build/embedded -G Ninja -DFORM_SOURCE=$(CURDIR) -DCMAKE_CXX_COMPILER=$(CXX_COMMAND) \
	    >/dev/null
	cmake --build build/embedded -j $(JOBS) --target your_program >/dev/null
	test "$$(build/embedded/your_program 2>&1)" = "3 copies"
	cmake --install build/embedded --prefix build/embedded/installed >/dev/null
	test "$$(cd build/embedded/installed && find . -type f -o -type l)" = ./bin/your_program
	test ! -e build/embedded/compile_commands.json
	cmake build/embedded -DFORM_INSTALL=ON >/dev/null
	cmake --build build/embedded -j $(JOBS) --target your_program >/dev/null
	cmake --install build/embedded --prefix build/embedded/with_library >/dev/null
	test -e build/embedded/with_library/lib/cmake/zorvapp_form_datamodel/zorvapp_form_datamodel-config.cmake
	test "$$(env -u LD_LIBRARY_PATH build/embedded/with_library/bin/your_program 2>&1)" = "3 copies"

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

configure-release configure-sanitize configure-threads: configure-%:
	@tools/install-packages $(LIBRARY_PACKAGES) $(if $(filter sanitize threads,$*),$(SANITIZER_PACKAGES)) libgtest-dev \
	    libgmock-dev libbenchmark-dev g++ clang
	cmake --preset $*$(PRESET_SUFFIX) -DFORM_BUILD_TESTS=ON -DFORM_BUILD_EXAMPLES=ON
