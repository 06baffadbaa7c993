# What find_package(zorvapp_form_datamodel) reads from an installed copy.
include(CMakePackageConfigHelpers)

set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/${PROJECT_NAME})
set(version_file ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-config-version.cmake)
set(config_file ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-config.cmake)

configure_package_config_file(cmake/${PROJECT_NAME}-config.cmake.in ${config_file} INSTALL_DESTINATION ${destination})
write_basic_package_version_file(${version_file} COMPATIBILITY SameMajorVersion)
install(EXPORT ${PROJECT_NAME} NAMESPACE zorvapp:: FILE ${PROJECT_NAME}-targets.cmake DESTINATION ${destination})
install(FILES ${config_file} ${version_file} DESTINATION ${destination})

# What pkg-config reads. The file finds the prefix from where it lies, so a copy installed under any prefix, or moved,
# still names its own folders. The Boost headers are named unless they lie where the compiler looks anyway.
set(pc_destination ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
cmake_path(ABSOLUTE_PATH pc_destination BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE pc_folder)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_PREFIX BASE_DIRECTORY ${pc_folder} OUTPUT_VARIABLE pc_to_prefix)
foreach(folder libdir includedir)
    string(TOUPPER ${folder} upper)
    if(IS_ABSOLUTE ${CMAKE_INSTALL_${upper}})
        set(pc_${folder} ${CMAKE_INSTALL_${upper}})
    else()
        set(pc_${folder} "\${prefix}/${CMAKE_INSTALL_${upper}}")
    endif()
endforeach()
get_target_property(boost_includes Boost::headers INTERFACE_INCLUDE_DIRECTORIES)
set(pc_boost_flags "")
foreach(folder IN LISTS boost_includes)
    if(NOT folder IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
        string(APPEND pc_boost_flags " -I${folder}")
    endif()
endforeach()
configure_file(cmake/${PROJECT_NAME}.pc.in ${PROJECT_NAME}.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${PROJECT_NAME}.pc DESTINATION ${pc_destination})
