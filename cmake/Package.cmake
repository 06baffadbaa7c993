# What find_package(zorvapp_form_datamodel) reads from an installed copy.
include(CMakePackageConfigHelpers)

set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/${PROJECT_NAME})
set(version_file ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-config-version.cmake)

write_basic_package_version_file(${version_file} COMPATIBILITY SameMajorVersion)
install(EXPORT ${PROJECT_NAME} NAMESPACE zorvapp:: FILE ${PROJECT_NAME}-targets.cmake DESTINATION ${destination})
install(FILES cmake/${PROJECT_NAME}-config.cmake ${version_file} DESTINATION ${destination})
