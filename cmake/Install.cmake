# The library, its headers, a pkg-config file and a CMake package.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS qqmath EXPORT qqmath INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ TYPE INCLUDE)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/qqmath)
install(EXPORT qqmath NAMESPACE qqmath:: FILE qqmathConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(qqmathConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qqmathConfigVersion.cmake DESTINATION ${package_dir})

# Paths relative to the file itself, so that it holds under `cmake --install --prefix` too.
file(RELATIVE_PATH pkgconfig_to_include
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/qqmath.pc.in qqmath.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qqmath.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
