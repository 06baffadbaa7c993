# What find_package(zorvapp_form_datamodel) reads from an installed copy.
include(CMakePackageConfigHelpers)

set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/${PROJECT_NAME})
set(version_file ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-config-version.cmake)
set(config_file ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-config.cmake)

configure_package_config_file(cmake/${PROJECT_NAME}-config.cmake.in ${config_file} INSTALL_DESTINATION ${destination})
write_basic_package_version_file(${version_file} COMPATIBILITY SameMajorVersion)
install(EXPORT ${PROJECT_NAME} NAMESPACE zorvapp:: FILE ${PROJECT_NAME}-targets.cmake DESTINATION ${destination})
install(FILES ${config_file} ${version_file} DESTINATION ${destination})
