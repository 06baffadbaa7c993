set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
# A project that builds the library inside itself decides on its own compile database.
if(PROJECT_IS_TOP_LEVEL)
    set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
endif()
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra)

if(FORM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(FORM_SANITIZE_THREADS)
    # It does not see fences, and says so of each; none stands between the threads of the tests that it runs.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
    add_link_options(-fsanitize=thread)
endif()

# form_add_library(<name> <exported name> <header>...)
# Declares one of the two shared libraries; each folder under src/ then adds its own sources to it. The file is
# lib<name>.so.<version>, its SONAME lib<name>.so.<major>, and lib<name>.so the link by which a host loads it. Installed,
# the form model finds the platform in its own folder.
function(form_add_library name exported_as)
    add_library(${name} SHARED)
    add_library(zorvapp::${exported_as} ALIAS ${name})
    set_target_properties(${name} PROPERTIES
        EXPORT_NAME ${exported_as}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        INSTALL_RPATH "$ORIGIN"
        VERIFY_INTERFACE_HEADER_SETS ON
        VISIBILITY_INLINES_HIDDEN ON)
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_sources(${name} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}/src FILES ${ARGN})
    if(FORM_INSTALL)
        install(TARGETS ${name} EXPORT ${PROJECT_NAME} FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    endif()

    # Nobody interposes our functions, so calls within a library go straight to them.
    target_compile_options(${name} PRIVATE -fno-plt -fno-semantic-interposition)
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
    # The registries keep pointers into both libraries until the process ends.
    target_link_options(${name} PRIVATE LINKER:-z,nodelete)
    if(NOT FORM_SANITIZE AND NOT FORM_SANITIZE_THREADS)  # clang leaves the sanitizer runtime to the executable
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()
