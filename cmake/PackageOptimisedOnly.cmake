# Read by cpack before it packages (CPACK_PROJECT_CONFIG_FILE): a package is
# made only of an optimised build without the sanitizers, so that what users
# install is the program as fast as it is meant to be. The configuration is
# the one cpack packages (cpack -C, for a generator of several) or the build
# type the tree was configured with.
set(packaged "${CPACK_BUILD_CONFIG}")
if(NOT packaged)
  set(packaged "${CPACK_SEXTAVO_BUILD_TYPE}")
endif()
if(NOT packaged MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  message(FATAL_ERROR "sextavo: a package is made only of an optimised build, not of "
    "'${packaged}': configure with -DCMAKE_BUILD_TYPE=Release (or RelWithDebInfo)")
endif()
if(CPACK_SEXTAVO_SANITIZE)
  message(FATAL_ERROR "sextavo: a package is not made of a build with the sanitizers "
    "(SEXTAVO_SANITIZE)")
endif()
